// What a screen may ask of the program around it. A handler never unloads
// its own screen: it posts a request and returns, and the App carries the
// requests out after the handler, before the next event.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "ui/platform.h"

namespace duo {

// The main screens, one at a time in the program's main window.
enum class ScreenId { title, sign_in, board, summary };

// Windows that open beside the main one, read from the data file.
enum class ExtraWindow { progress, class_overview };

// A problem of a one-player game that has just ended, for the problem log.
struct ProblemDone {
    std::int16_t game_number = 0;
    int function = 0;  // the family drawn
    int formula = 0;
    int way_to_play = 0;
    int game_option = 0;
    bool right = false;  // the answer, as the game judged it: a wrong one ends the problem
    double seconds = 0;  // from the problem's start to its end
    int hints = 0;       // the hints on show when it was answered
    bool clock_ran = true;
};

struct Requests {
    virtual ~Requests() = default;
    // Unload the main screen and load `next` in its place.
    virtual void show(ScreenId next) = 0;
    // Load the board afresh; with `start_problem` the new board goes straight
    // on to its first problem, as if its start button had been clicked.
    virtual void reload_board(bool start_problem = false) = 0;
    // Append the game just finished (taken from the settings) to the data file.
    virtual void store_game() = 0;
    // Note the problem just ended, by the player signed in, in the problem log.
    virtual void log_problem(const ProblemDone& problem) = 0;
    // Asks a question and returns at once. `answered` runs with the
    // player's choice as an event of the screen that asked, unless that
    // screen has been unloaded by then.
    virtual void ask(MessageBox box, std::function<void(Choice)> answered = {}) = 0;
    // Asks where to save, as ask() does; an empty path when cancelled.
    virtual void ask_save_file(SaveQuestion question, std::function<void(std::filesystem::path)> chosen) = 0;
    // Asks the quit question. On Yes, `on_yes` runs as an event of the
    // asking screen (if it is still loaded), then the goodbye screen
    // follows; the asking screen stays open behind it when `keep_screen`,
    // and is unloaded otherwise.
    virtual void ask_quit(bool keep_screen, std::function<void()> on_yes = {}) = 0;
    // Opens the help window beside the current screen, showing
    // settings.help_topic; a help window that is open already keeps its text
    // and only comes to the front.
    virtual void open_help() = 0;
    // Unloads the help window.
    virtual void close_help() = 0;
    // The about box.
    virtual void show_about() = 0;
    // Ends the program: every window closes and nothing more is asked.
    virtual void end_program() = 0;
    // Opens the window, read afresh from the data file; one that is open
    // already is loaded again and comes to the front.
    virtual void open_window(ExtraWindow window) = 0;
    virtual void close_window(ExtraWindow window) = 0;
    // Runs `work` away from the window's thread, after all file work asked
    // for before it; it may touch only what it was given. Then `done` runs
    // as an event of the main screen that asked, unless that screen has been
    // unloaded meanwhile. `note` says in a few words what waits meanwhile.
    virtual void file_work(std::function<void()> work, std::function<void()> done, std::string note) = 0;
    // Speaks the language of catalogue code `code` ("en" for English) from
    // now on, once its catalogue is read; then the board loads afresh in it.
    virtual void change_language(std::string code) = 0;
};

}  // namespace duo
