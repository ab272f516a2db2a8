// The App is the one place that knows every screen. It owns the settings of
// the run and the loaded screens: the main screen (title, sign-in, board or
// summary), the goodbye screen and the help window. Screens post requests
// (ui/requests.h); the App carries them out after the handler that
// posted them has returned, before the next event.
#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/settings.h"
#include "engine/view_menu.h"
#include "ui/platform.h"
#include "ui/requests.h"
#include "ui/screen.h"

namespace duo {

class BoardScreen;
class SignInScreen;
class SummaryScreen;

// The windows the front end shows, each with its own screen or none.
enum class Slot { main = 0, goodbye = 1, help = 2, progress = 3, class_overview = 4 };
inline constexpr int slot_count = 5;

class App final : public Requests {
public:
    // Loads the first screen. The title screen starts the run up itself;
    // a run that begins on another screen is started up first.
    explicit App(Platform& platform, ScreenId first = ScreenId::title);
    ~App() override;

    Settings settings;

    // The screen of a window, nullptr when that window is closed.
    Screen* screen(Slot slot);
    // The main screen; there is one until it was unloaded on the way to the
    // goodbye screen.
    Screen& screen() { return *screen(Slot::main); }
    ScreenId main_screen() const { return main_id_; }
    BoardScreen* board();
    SignInScreen* sign_in();
    SummaryScreen* summary();
    // Counts the loads of a window's screen: the front end re-syncs every
    // widget of that window when it changes.
    int generation(Slot slot = Slot::main) const { return slots_[index(slot)].generation; }
    // Counts the times a window was asked to come to the front while its
    // screen stayed loaded (a help command while the help window is open).
    int raises(Slot slot) const { return slots_[index(slot)].raises; }
    bool finished() const { return finished_; }

    // One event at a time: what arrives while a handler runs is dropped.
    // While the main window waits on the data file before it changes
    // screens, its screen takes only what quits.
    void dispatch(const Event& event, Slot slot = Slot::main);
    void tick(int interval_ms, Slot slot = Slot::main);

    // How the windows are drawn (engine/view_menu.h): a View command from
    // the keyboard in any window, and the zoom that the main window's size
    // gives and the largest zoom the screen has room for. The menus of the
    // main screen follow.
    void view(ViewCommand command);
    void set_zoom(int zoom_percent, int zoom_limit);
    // What the window shows while file work is under way: a busy pointer,
    // and once the oldest piece has waited note_after_seconds, a line that
    // says what for. While the note does not show yet, `note_in` is the
    // time in seconds until it does.
    struct FileWait {
        bool busy = false;
        std::string note;
        double note_in = 0;
    };
    static constexpr double note_after_seconds = 0.5;
    FileWait file_wait();

    // Requests
    void show(ScreenId next) override;
    void reload_board(bool start_problem = false) override;
    void store_game() override;
    void log_problem(const ProblemDone& problem) override;
    void ask(MessageBox box, std::function<void(Choice)> answered = {}) override;
    void ask_save_file(SaveQuestion question, std::function<void(std::filesystem::path)> chosen) override;
    void ask_quit(bool keep_screen, std::function<void()> on_yes = {}) override;
    void open_help() override;
    void close_help() override;
    void show_about() override;
    void end_program() override;
    void open_window(ExtraWindow window) override;
    void close_window(ExtraWindow window) override;
    void file_work(std::function<void()> work, std::function<void()> done, std::string note) override;
    void change_language(std::string code) override;
    // Where the catalogues of settings.languages are.
    void set_locale_dir(std::filesystem::path dir) { locale_dir_ = std::move(dir); }
    // Runs after an answer to a question has been taken, outside any event
    // of the front end's: the windows show what followed.
    void set_after_answer(std::function<void()> after) { after_answer_ = std::move(after); }
    // The quit question is open, waiting on the player.
    bool asking_quit() const { return quit_asked_; }

private:
    struct Open {
        std::unique_ptr<Screen> screen;
        int generation = 0;
        int raises = 0;
    };
    static constexpr int index(Slot s) { return static_cast<int>(s); }
    std::unique_ptr<Screen> make(ScreenId id);
    void load_main(ScreenId id);
    void load(Slot slot, std::unique_ptr<Screen> screen);
    void unload(Slot slot);
    void run_requests();
    void load_extra(ExtraWindow window);
    void refresh_view_menu();
    void carry_out_requests();
    // Posts file work; `done` runs in order once it is finished, unless
    // `screen_generation` is set and the main screen has changed by then.
    void post(std::function<void()> work, std::function<void()> done, std::string note,
              std::optional<int> screen_generation);
    void file_work_finished();
    // Who handles an event now: a window's screen at one of its loads, or
    // the App itself (no slot). An answer that comes later is an event of
    // the same one, dropped if that screen has been unloaded meanwhile.
    struct Asker {
        std::optional<Slot> slot;
        int generation = 0;
    };
    Asker asker() const;
    void answer(const Asker& who, const std::function<void()>& then);
    void ask_as(const Asker& who, const MessageBox& box, std::function<void(Choice)> answered);
    void read_scores_for_summary();
    bool quits(const Event& event) const;

    Platform& platform_;
    std::filesystem::path locale_dir_;
    std::array<Open, slot_count> slots_;
    ScreenId main_id_ = ScreenId::title;
    bool busy_ = false;
    std::optional<Slot> handling_;  // the window whose screen handles an event now
    bool quit_asked_ = false;       // the quit question is open
    std::function<void()> after_answer_;
    bool finished_ = false;
    std::optional<ScreenId> next_main_;
    bool start_problem_ = false;
    bool goodbye_pending_ = false;
    bool unload_main_ = false;
    bool help_open_pending_ = false;
    bool help_close_pending_ = false;
    // The extra windows to open (true) or close (false), in the order asked.
    std::vector<std::pair<ExtraWindow, bool>> extra_pending_;
    // Raised by every open and close of an extra window: the read an open
    // posted loads the window only if nothing was asked of it since.
    std::array<int, slot_count> extra_asked_{};
    bool problem_log_failed_ = false;  // said once that a problem could not be logged
    bool game_stored_ = true;  // the last game's record reached the data file

    struct Pending {
        std::function<void()> done;
        std::string note;
        double posted = 0;  // monotonic seconds
        std::optional<int> screen_generation;
    };
    std::deque<Pending> pending_;   // file work posted, in order, its `done` not run yet
    int file_work_finished_ = 0;    // of these, the pieces whose work is finished
    bool carrying_out_ = false;     // run_requests is on the stack
    bool summary_waiting_ = false;  // the summary loads when its scores are read
    // Gone with the App: a piece of work that finishes later finds no App.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace duo
