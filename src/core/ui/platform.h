// Everything the game needs from the machine it runs on. The Qt front end
// provides the real services; tests provide a fake with a hand-driven clock,
// a scripted random source and recorded sounds and message boxes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/translation.h"
#include "ui/local_time.h"
#include "ui/storage.h"

namespace duo {

enum class Icon { none, question, exclamation, information };
enum class Buttons { ok, ok_cancel, yes_no };
enum class Choice { ok, cancel, yes, no };

struct MessageBox {
    std::string title;
    std::string text;
    Icon icon = Icon::none;
    Buttons buttons = Buttons::ok;
    // Yes and No boxes have No as their default button.
};

// The question of a file to save to.
struct SaveQuestion {
    std::string title;
    std::string file_name;  // offered
    std::string filter;     // "CSV files (*.csv)"
};

// A table to print.
struct TableDocument {
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

struct Platform {
    virtual ~Platform() = default;
    virtual double seconds_since_midnight() = 0;  // for what the player sees
    virtual double monotonic_seconds() = 0;       // for every elapsed time
    virtual std::string today_mm_dd_yyyy() = 0;
    // The local date and time now, with the offset from UTC in force.
    virtual LocalTime local_time() = 0;
    virtual double random() = 0;                  // uniform in [0, 1)
    virtual void play_wave(std::string_view file) = 0;  // asynchronous, never waited for
    virtual void beep() = 0;
    // Shows the box and returns at once: nothing waits on the player.
    // `answered` runs with the player's choice once they have made it, on
    // the window's thread; a platform without a player may answer at once,
    // from inside this call.
    virtual void ask(const MessageBox&, std::function<void(Choice)> answered) = 0;
    // The folder the game was started in, where a file to save is first offered.
    virtual std::filesystem::path working_dir() = 0;
    // Where the player's files are kept: the data file and the problem log.
    // Shared, so that file work away from the window's thread may hold it.
    virtual std::shared_ptr<const Storage> storage() = 0;
    virtual int screen_width() = 0;   // pixels of the desktop
    virtual int screen_height() = 0;
    // Asks the player where to save, as ask() does; `chosen` gets an empty
    // path when they cancel (as on a machine without such a question).
    virtual void ask_save_file(const SaveQuestion&, std::function<void(std::filesystem::path)> chosen) {
        chosen({});
    }
    // Prints the table into a PDF file; returns why it failed, or empty.
    virtual std::string write_table_pdf(const std::filesystem::path&, const TableDocument&) {
        return _("This computer cannot print.");
    }
    // Hands the table to the machine's own print, whose dialogue asks where
    // it goes, a printer or a PDF file (a browser's print); returns false
    // when there is none, and the game asks for a PDF file to write instead.
    virtual bool print_table(const TableDocument&) { return false; }
    // Work that waits on the outside: the data file. `work` runs away from
    // the window's thread, one piece at a time in the order posted, and
    // touches only what it was given. After each piece the platform calls
    // `finished` on the window's thread, in the same order; a platform that
    // does the work at once may call it at once, from inside this call.
    // This default does the work here and now, for tools without a window.
    // The language spoken has changed (text/translation.h): texts the
    // platform itself shows follow it.
    virtual void language_changed() {}
    virtual void post_file_work(std::function<void()> work, std::function<void()> finished) {
        work();
        finished();
    }
    // Why the machine's storage would not keep what the last piece of file
    // work wrote, in the player's language; empty when it kept it. Asked in
    // that piece's `finished`. A file on a disk is kept once written (the
    // data file is flushed); a browser's storage may refuse it (a private
    // window, or its room used up).
    virtual std::string storage_refusal() { return {}; }
};

}  // namespace duo
