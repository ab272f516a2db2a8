#include "screens/app.h"

#include "engine/board.h"

namespace duo {

App::App(Platform& platform) : platform_(platform) { load_board(); }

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
