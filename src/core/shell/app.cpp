#include "shell/app.h"

#include <algorithm>

#include "engine/board.h"
#include "players/class_overview.h"
#include "players/class_overview_screen.h"
#include "players/data_file.h"
#include "players/progress_screen.h"
#include "screens/player_changes.h"
#include "shell/goodbye_screen.h"
#include "shell/help_screen.h"
#include "shell/quitting.h"
#include "players/sign_in.h"
#include "players/summary.h"
#include "shell/start_up.h"
#include "shell/title_screen.h"

namespace duo {

App::App(Platform& platform, ScreenId first) : platform_(platform) {
    if (first != ScreenId::title) start_up(settings, platform_);
    load_main(first);
}

App::~App() = default;

Screen* App::screen(Slot slot) { return slots_[index(slot)].screen.get(); }

Board* App::board() { return dynamic_cast<Board*>(screen(Slot::main)); }

SignIn* App::sign_in() { return dynamic_cast<SignIn*>(screen(Slot::main)); }

Summary* App::summary() { return dynamic_cast<Summary*>(screen(Slot::main)); }

std::unique_ptr<Screen> App::make(ScreenId id) {
    switch (id) {
        case ScreenId::title: return std::make_unique<TitleScreen>(settings, platform_, *this);
        case ScreenId::sign_in: return std::make_unique<SignIn>(settings, platform_, *this);
        case ScreenId::summary: return std::make_unique<Summary>(settings, platform_, *this, game_stored_);
        case ScreenId::board: break;
    }
    return std::make_unique<Board>(settings, platform_, *this);
}

void App::load_main(ScreenId id) {
    // The old screen goes before the new one loads: a fresh load starts from
    // the designed state.
    unload(Slot::main);
    main_id_ = id;
    load(Slot::main, make(id));
}

void App::load(Slot slot, std::unique_ptr<Screen> screen) {
    Open& open = slots_[index(slot)];
    open.screen = std::move(screen);
    ++open.generation;
}

void App::unload(Slot slot) { slots_[index(slot)].screen.reset(); }

void App::dispatch(const Event& event, Slot slot) {
    if (busy_ || finished_) return;
    Screen* s = screen(slot);
    if (!s) return;
    busy_ = true;
    take_player_changes(*s, event);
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

void App::refresh_view_menu() {
    if (Board* b = board()) apply_view_state(b->screen.menu, settings);
    if (Summary* s = summary()) apply_view_state(s->screen.menu, settings);
}

void App::view(ViewCommand command) {
    if (finished_) return;
    apply_view_command(settings, command);
    refresh_view_menu();
}

void App::set_zoom(int zoom_percent, int zoom_limit) {
    settings.zoom_limit = std::clamp(zoom_limit, zoom_smallest, zoom_largest);
    settings.zoom_percent = std::clamp(zoom_percent, zoom_smallest, zoom_largest);
    refresh_view_menu();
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
    if (platform_.message_box(quit_question()) != Choice::yes) return false;
    goodbye_pending_ = true;
    unload_main_ = !keep_screen;
    return true;
}

void App::open_help() {
    help_open_pending_ = true;
    help_close_pending_ = false;
}

void App::close_help() {
    help_close_pending_ = true;
    help_open_pending_ = false;
}

void App::show_about() { platform_.message_box(about_box()); }

void App::open_window(ExtraWindow window) { extra_pending_.emplace_back(window, true); }

void App::close_window(ExtraWindow window) { extra_pending_.emplace_back(window, false); }

void App::load_extra(ExtraWindow window) {
    const Slot slot = window == ExtraWindow::progress ? Slot::progress : Slot::class_overview;
    // The one read of the data file for these windows: every player's row,
    // and the signed-in player's games for the chart.
    std::optional<std::string> player;
    if (window == ExtraWindow::progress) player = settings.player_name;
    ClassFile read = read_class_file(platform_.working_dir(), player);
    const bool was_open = screen(slot) != nullptr;
    if (window == ExtraWindow::progress)
        load(slot, std::make_unique<ProgressScreen>(settings, platform_, *this, std::move(read.progress), read.error));
    else
        load(slot, std::make_unique<ClassOverviewScreen>(platform_, *this, std::move(read.rows), read.error));
    if (was_open) ++slots_[index(slot)].raises;
}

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
    if (finished_) return;
    if (help_close_pending_) {
        help_close_pending_ = false;
        unload(Slot::help);
    }
    if (help_open_pending_) {
        help_open_pending_ = false;
        // An open help window keeps its text and only comes to the front.
        if (screen(Slot::help)) ++slots_[index(Slot::help)].raises;
        else load(Slot::help, std::make_unique<HelpScreen>(settings, platform_, *this));
    }
    for (const auto& [window, opening] : std::exchange(extra_pending_, {})) {
        if (opening) load_extra(window);
        else unload(window == ExtraWindow::progress ? Slot::progress : Slot::class_overview);
    }
    if (goodbye_pending_) {
        goodbye_pending_ = false;
        if (unload_main_) unload(Slot::main);
        unload_main_ = false;
        unload(Slot::goodbye);
        load(Slot::goodbye, std::make_unique<GoodbyeScreen>(settings, platform_, *this));
    }
}

}  // namespace duo
