/*
 * Owns the loaded board and carries out the requests its handlers post. dispatch and tick run one
 * handler at a time behind busy_, and drop input while one runs or after quit. Afterwards
 * run_requests performs any pending reload: load_board destroys the old board before building the
 * new one and raises generation_. A reload's follow-up runs on the new board with busy_ set, and
 * if it asks for another reload, the loop serves that one too.
 */
#include "screens/app.h"

#include "engine/board.h"
#include "players/data_file.h"
#include "screens/player_changes.h"

namespace duo {

App::App(Platform& platform) : platform_(platform) {
    // The data file: created when missing, then its player names are read.
    const std::filesystem::path folder = platform_.working_dir();
    FileOutcome prepared = prepare_data_file(folder);
    PlayerNames names = read_player_names(folder);
    // The preparation's error takes precedence; the names' error is shown only when preparation
    // succeeded.
    const std::string& problem = !prepared.ok() ? prepared.error : names.error;
    if (!problem.empty()) {
        MessageBox box;
        box.title = "Player data file";
        box.text = problem + "\n\nYou can play, but scores may not be kept.";
        box.icon = Icon::exclamation;
        platform_.message_box(box);
    }
    settings.player_names = std::move(names.names);
    settings.player_name_count = static_cast<int>(settings.player_names.size());
    load_board();
}

App::~App() = default;

Screen& App::screen() { return *board_; }

void App::load_board() {
    board_.reset();
    board_ = std::make_unique<Board>(settings, platform_, *this);
    ++generation_;
}

void App::dispatch(const Event& event) {
    if (busy_ || finished_) return;
    busy_ = true;
    take_player_changes(screen(), event);
    screen().handle(event);
    busy_ = false;
    run_requests();
}

void App::tick(int interval_ms) {
    if (busy_ || finished_) return;
    busy_ = true;
    screen().tick(interval_ms);
    busy_ = false;
    run_requests();
}

void App::reload_board(std::function<void(Board&)> then) {
    reload_pending_ = true;
    after_reload_ = std::move(then);
}

void App::show_summary() {
    // Until the score summary exists, the game's record is already stored and
    // the player goes on with a fresh board of the same game.
    reload_board();
}

void App::quit() { finished_ = true; }

void App::run_requests() {
    while (reload_pending_ && !finished_) {
        reload_pending_ = false;
        // The follow-up is moved out before it runs, so a reload it posts keeps its own callback
        // for the next pass instead of being overwritten.
        auto then = std::move(after_reload_);
        after_reload_ = {};
        load_board();
        if (then) {
            busy_ = true;
            then(*board_);
            busy_ = false;
        }
    }
}

}  // namespace duo
