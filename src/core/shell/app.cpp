#include "shell/app.h"

#include "engine/board.h"
#include "players/data_file.h"
#include "players/sign_in.h"
#include "players/summary.h"
#include "shell/start_up.h"

namespace duo {

App::App(Platform& platform, ScreenId first) : platform_(platform) {
    start_up(settings, platform_);
    load_main(first);
}

App::~App() = default;

Screen* App::screen(Slot slot) { return slots_[index(slot)].screen.get(); }

Board* App::board() { return dynamic_cast<Board*>(screen(Slot::main)); }

SignIn* App::sign_in() { return dynamic_cast<SignIn*>(screen(Slot::main)); }

Summary* App::summary() { return dynamic_cast<Summary*>(screen(Slot::main)); }

std::unique_ptr<Screen> App::make(ScreenId id) {
    switch (id) {
        case ScreenId::title:
            // Until the title screen is built, a run starts at the sign-in.
            main_id_ = ScreenId::sign_in;
            return std::make_unique<SignIn>(settings, platform_, *this);
        case ScreenId::sign_in: return std::make_unique<SignIn>(settings, platform_, *this);
        case ScreenId::summary: return std::make_unique<Summary>(settings, platform_, *this, game_stored_);
        case ScreenId::board: break;
    }
    return std::make_unique<Board>(settings, platform_, *this);
}

void App::load_main(ScreenId id) {
    Open& main = slots_[index(Slot::main)];
    // The old screen goes before the new one loads: a fresh load starts from
    // the designed state.
    main.screen.reset();
    main_id_ = id;
    main.screen = make(id);
    ++main.generation;
}

void App::dispatch(const Event& event, Slot slot) {
    if (busy_ || finished_) return;
    Screen* s = screen(slot);
    if (!s) return;
    busy_ = true;
    s->handle(event);
    busy_ = false;
    run_requests();
}

void App::tick(int interval_ms, Slot slot) {
    if (busy_ || finished_) return;
    Screen* s = screen(slot);
    if (!s) return;
    busy_ = true;
    s->tick(interval_ms);
    busy_ = false;
    run_requests();
}

void App::show(ScreenId next) {
    next_main_ = next;
    start_problem_ = false;
}

void App::reload_board(bool start_problem) {
    next_main_ = ScreenId::board;
    start_problem_ = start_problem;
}

void App::store_game() {
    PlayerRecord record;
    record.player_name = settings.player_name;
    record.game_date = platform_.today_mm_dd_yyyy();
    record.game_number = settings.game_number;
    record.time_trial_game = settings.time_trial_game;
    record.game_score = settings.game_score;
    record.hint_delay = settings.hint_delay;
    record.way_to_play = static_cast<std::int16_t>(settings.way_to_play);
    const FileOutcome saved = append_game(platform_.working_dir(), record);
    game_stored_ = saved.ok();
    if (!saved.ok()) {
        MessageBox box;
        box.title = "Score not saved";
        box.text = saved.error;
        box.icon = Icon::exclamation;
        platform_.message_box(box);
    }
}

bool App::ask_quit(bool keep_screen) {
    MessageBox box;
    box.title = "Quit?";
    box.text = "Are You Sure You Want To Quit?";
    box.icon = Icon::question;
    box.buttons = Buttons::yes_no;
    if (platform_.message_box(box) != Choice::yes) return false;
    goodbye_pending_ = true;
    unload_main_ = !keep_screen;
    return true;
}

void App::open_help() {}

void App::close_help() {}

void App::show_about() {}

void App::end_program() { finished_ = true; }

void App::run_requests() {
    while (!finished_ && next_main_) {
        const ScreenId next = *next_main_;
        next_main_.reset();
        const bool start = start_problem_;
        start_problem_ = false;
        load_main(next);
        if (start)
            if (Board* b = board()) {
                busy_ = true;
                b->start_image_click();
                busy_ = false;
            }
    }
    if (!finished_ && goodbye_pending_) {
        goodbye_pending_ = false;
        // Until the goodbye screen is built, a confirmed quit ends the run.
        if (unload_main_) slots_[index(Slot::main)].screen.reset();
        unload_main_ = false;
        finished_ = true;
    }
}

}  // namespace duo
