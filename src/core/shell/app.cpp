#include "shell/app.h"

#include <algorithm>

#include "engine/board_screen.h"
#include "engine/menu_bar.h"
#include "players/class_overview.h"
#include "players/class_overview_screen.h"
#include "players/data_file.h"
#include "players/data_file_checks.h"
#include "players/problem_log.h"
#include "players/progress_screen.h"
#include "ui/player_changes.h"
#include "shell/goodbye_screen.h"
#include "shell/help_screen.h"
#include "shell/language.h"
#include "shell/quitting.h"
#include "players/sign_in_screen.h"
#include "players/summary_screen.h"
#include "shell/start_up.h"
#include "shell/title_screen.h"
#include "text/translation.h"

namespace duo {

namespace {

// What the window says while the data file is at work; looked up with _().
constexpr const char* saving_note = N_("Saving your score\u2026");
// TRANSLATORS: shown while the game notes a problem's answer in the problem log.
constexpr const char* logging_note = N_("Noting your answer\u2026");
constexpr const char* reading_scores_note = N_("Reading your scores\u2026");
constexpr const char* reading_language_note = N_("Reading the texts of the language\u2026");

}  // namespace

App::App(Platform& platform, ScreenId first) : platform_(platform) {
    carrying_out_ = true;  // file work finished meanwhile is taken at the end
    if (first != ScreenId::title) {
        FileJob job = start_up(settings, platform_, [this] {
            if (SignInScreen* s = sign_in()) s->names_read();
        });
        post(std::move(job.work), std::move(job.done), _(reading_players_note), std::nullopt);
    }
    if (first == ScreenId::summary) next_main_ = first;
    else load_main(first);
    carrying_out_ = false;
    run_requests();
}

App::~App() = default;

Screen* App::screen(Slot slot) { return slots_[index(slot)].screen.get(); }

BoardScreen* App::board() { return dynamic_cast<BoardScreen*>(screen(Slot::main)); }

SignInScreen* App::sign_in() { return dynamic_cast<SignInScreen*>(screen(Slot::main)); }

SummaryScreen* App::summary() { return dynamic_cast<SummaryScreen*>(screen(Slot::main)); }

std::unique_ptr<Screen> App::make(ScreenId id) {
    switch (id) {
        case ScreenId::title: return std::make_unique<TitleScreen>(settings, platform_, *this);
        case ScreenId::sign_in: return std::make_unique<SignInScreen>(settings, platform_, *this);
        case ScreenId::summary:  // loads once its scores are read: read_scores_for_summary
        case ScreenId::board: break;
    }
    return std::make_unique<BoardScreen>(settings, platform_, *this);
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
    const bool waiting = summary_waiting_ && slot == Slot::main;
    if (waiting && !quits(event)) return;
    busy_ = true;
    handling_ = slot;
    if (waiting && event.kind == Event::Kind::close) {
        // The screen is on its way out and would not ask.
        ask_quit(false);
    } else {
        take_player_changes(*s, event);
        s->handle(event);
    }
    handling_.reset();
    busy_ = false;
    run_requests();
}

bool App::quits(const Event& e) const {
    return e.kind == Event::Kind::close ||
           (e.kind == Event::Kind::menu && is_exit_item(e.element));
}

void App::tick(int interval_ms, Slot slot) {
    if (busy_ || finished_) return;
    Screen* s = screen(slot);
    if (!s) return;
    busy_ = true;
    handling_ = slot;
    s->tick(interval_ms);
    handling_.reset();
    busy_ = false;
    run_requests();
}

void App::refresh_view_menu() {
    if (BoardScreen* b = board()) apply_view_state(b->screen.menu, settings);
    if (SummaryScreen* s = summary()) apply_view_state(s->screen.menu, settings);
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
    auto saved = std::make_shared<FileOutcome>();
    post([saved, record, storage = platform_.storage()] { *saved = append_game(*storage, record); },
         [this, saved] {
             if (saved->ok())
                 if (std::string why = platform_.storage_refusal(); !why.empty())
                     saved->error = data_file_checks::refusal(data_file_checks::lead_append, why);
             game_stored_ = saved->ok();
             if (saved->ok()) return;
             MessageBox box;
             box.title = _("Score not saved");
             box.text = saved->error;
             box.icon = Icon::exclamation;
             ask(std::move(box));
         },
         _(saving_note), std::nullopt);
}

void App::log_problem(const ProblemDone& problem) {
    ProblemEntry entry;
    entry.player_name = settings.player_name;
    entry.ended = platform_.local_time();
    entry.game_number = problem.game_number;
    entry.function = problem.function;
    entry.formula = problem.formula;
    entry.way_to_play = problem.way_to_play;
    entry.game_option = problem.game_option;
    entry.answer = problem.right ? ProblemAnswer::right : ProblemAnswer::wrong;
    entry.tenths = problem_tenths(problem.seconds);
    entry.hints = problem.hints;
    entry.clock_ran = problem.clock_ran;
    auto error = std::make_shared<std::string>();
    post([error, entry = std::move(entry), storage = platform_.storage()] { *error = append_problem(*storage, entry); },
         [this, error] {
             // A storage that refuses what is written refuses the game's
             // record too, and that is said once, at the game's end.
             // Otherwise the game plays on without the log: said once, not
             // after every problem.
             if (error->empty() || problem_log_failed_) return;
             problem_log_failed_ = true;
             MessageBox box;
             box.title = _("Problem log");
             // TRANSLATORS: in a message box when a problem could not be noted in the problem log;
             // {1} says why.
             box.text = fill(_("{1}\n\nYou can play on; answers that cannot be logged do not count towards "
                               "your mastery."),
                             {*error});
             box.icon = Icon::exclamation;
             ask(std::move(box));
         },
         _(logging_note), std::nullopt);
}

void App::read_scores_for_summary() {
    // Posted after the game's append: the scores are read once it is done,
    // and game_stored_ tells by then whether it worked.
    summary_waiting_ = true;
    auto scores = std::make_shared<Scores>();
    post([scores, kind = kind_of_game(settings), name = settings.player_name,
          storage = platform_.storage()]() mutable {
             kind.player_name = name;
             *scores = read_scores(*storage, kind);
         },
         [this, scores] {
             if (!summary_waiting_) return;  // the player quit meanwhile
             summary_waiting_ = false;
             unload(Slot::main);
             main_id_ = ScreenId::summary;
             load(Slot::main, std::make_unique<SummaryScreen>(settings, platform_, *this, std::move(*scores), game_stored_));
         },
         _(reading_scores_note), std::nullopt);
}

void App::file_work(std::function<void()> work, std::function<void()> done, std::string note) {
    post(std::move(work), std::move(done), std::move(note), generation(Slot::main));
}

void App::post(std::function<void()> work, std::function<void()> done, std::string note,
               std::optional<int> screen_generation) {
    pending_.push_back(Pending{std::move(done), std::move(note), platform_.monotonic_seconds(), screen_generation});
    platform_.post_file_work(std::move(work), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) file_work_finished();
    });
}

void App::file_work_finished() {
    ++file_work_finished_;
    // Taken now unless the core is at work: then once it is done.
    if (!busy_ && !carrying_out_) run_requests();
}

App::FileWait App::file_wait() {
    FileWait wait;
    if (pending_.empty()) return wait;
    wait.busy = true;
    const Pending& oldest = pending_.front();
    const double waited = platform_.monotonic_seconds() - oldest.posted;
    if (waited >= note_after_seconds) wait.note = oldest.note;
    else wait.note_in = note_after_seconds - waited;
    return wait;
}

App::Asker App::asker() const {
    if (!handling_) return {};
    return {handling_, generation(*handling_)};
}

void App::answer(const Asker& who, const std::function<void()>& then) {
    if (finished_) return;
    if (who.slot && (generation(*who.slot) != who.generation || !screen(*who.slot))) return;
    // Answered at once, inside the handler that asked: part of its event.
    if (busy_) return then();
    busy_ = true;
    handling_ = who.slot;
    then();
    handling_.reset();
    busy_ = false;
    run_requests();
    if (after_answer_) after_answer_();
}

void App::ask(MessageBox box, std::function<void(Choice)> answered) { ask_as(asker(), box, std::move(answered)); }

void App::ask_as(const Asker& who, const MessageBox& box, std::function<void(Choice)> answered) {
    platform_.ask(box, [this, alive = std::weak_ptr<bool>(alive_), who, answered = std::move(answered)](Choice choice) {
        if (alive.lock() && answered) answer(who, [&] { answered(choice); });
    });
}

void App::ask_save_file(SaveQuestion question, std::function<void(std::filesystem::path)> chosen) {
    platform_.ask_save_file(question, [this, alive = std::weak_ptr<bool>(alive_), who = asker(),
                                       chosen = std::move(chosen)](std::filesystem::path file) {
        if (alive.lock() && chosen) answer(who, [&] { chosen(std::move(file)); });
    });
}

void App::ask_quit(bool keep_screen, std::function<void()> on_yes) {
    // One quit question at a time: a second way to quit taken before the
    // first is answered asks nothing more.
    if (quit_asked_) return;
    quit_asked_ = true;
    // Quitting is the whole program's: a Yes holds whatever screen is up by
    // then; only the asking screen's own part needs that screen.
    ask_as({}, quit_question(), [this, keep_screen, who = asker(), on_yes = std::move(on_yes)](Choice choice) {
        quit_asked_ = false;
        if (choice != Choice::yes) return;
        if (on_yes) answer(who, on_yes);
        goodbye_pending_ = true;
        unload_main_ = !keep_screen;
    });
}

void App::open_help() {
    help_open_pending_ = true;
    help_close_pending_ = false;
}

void App::close_help() {
    help_close_pending_ = true;
    help_open_pending_ = false;
}

void App::show_about() { ask(about_box()); }

void App::open_window(ExtraWindow window) { extra_pending_.emplace_back(window, true); }

void App::close_window(ExtraWindow window) { extra_pending_.emplace_back(window, false); }

void App::load_extra(ExtraWindow window) {
    const Slot slot = window == ExtraWindow::progress ? Slot::progress : Slot::class_overview;
    // The one read of the data file for these windows, away from the
    // window's thread: every player's row, and the signed-in player's games
    // for the chart. A close or another open asked for meanwhile wins.
    std::optional<std::string> player;
    if (window == ExtraWindow::progress) player = settings.player_name;
    const int asked = ++extra_asked_[index(slot)];
    auto read = std::make_shared<ClassFile>();
    post([read, player, storage = platform_.storage()] { *read = read_class_file(*storage, player); },
         [this, read, window, slot, asked] {
             if (asked != extra_asked_[index(slot)]) return;
             const bool was_open = screen(slot) != nullptr;
             if (window == ExtraWindow::progress)
                 load(slot, std::make_unique<ProgressScreen>(settings, platform_, *this, std::move(read->progress),
                                                             read->error));
             else
                 load(slot, std::make_unique<ClassOverviewScreen>(platform_, *this, std::move(read->rows), read->error));
             if (was_open) ++slots_[index(slot)].raises;
         },
         _(reading_players_note), std::nullopt);
}

void App::end_program() { finished_ = true; }

void App::change_language(std::string code) {
    settings.language = code;
    auto choice = std::make_shared<LanguageChoice>();
    // Whatever screen is up by then, the language changes: it is the
    // whole program's.
    post([choice, code, dir = locale_dir_] { *choice = choose_language(code, nullptr, dir); },
         [this, choice] {
             speak(std::move(*choice));
             platform_.language_changed();
             if (main_id_ == ScreenId::board || main_id_ == ScreenId::summary) reload_board();
         },
         _(reading_language_note), std::nullopt);
}

void App::run_requests() {
    carrying_out_ = true;
    carry_out_requests();
    // The file work finished meanwhile, in order, each like an event.
    while (!finished_ && file_work_finished_ > 0 && !pending_.empty()) {
        Pending piece = std::move(pending_.front());
        pending_.pop_front();
        --file_work_finished_;
        if (piece.screen_generation && (*piece.screen_generation != generation(Slot::main) || !screen(Slot::main)))
            continue;  // its screen is gone
        busy_ = true;
        if (piece.screen_generation) handling_ = Slot::main;
        piece.done();
        handling_.reset();
        busy_ = false;
        carry_out_requests();
    }
    carrying_out_ = false;
}

void App::carry_out_requests() {
    while (!finished_ && next_main_) {
        const ScreenId next = *next_main_;
        next_main_.reset();
        const bool start = start_problem_;
        start_problem_ = false;
        if (next == ScreenId::summary) {
            read_scores_for_summary();
            continue;
        }
        summary_waiting_ = false;
        load_main(next);
        if (start)
            if (BoardScreen* b = board()) {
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
        else {
            const Slot slot = window == ExtraWindow::progress ? Slot::progress : Slot::class_overview;
            ++extra_asked_[index(slot)];  // a read still under way opens nothing
            unload(slot);
        }
    }
    if (goodbye_pending_) {
        goodbye_pending_ = false;
        if (unload_main_) {
            unload(Slot::main);
            summary_waiting_ = false;
        }
        unload_main_ = false;
        unload(Slot::goodbye);
        load(Slot::goodbye, std::make_unique<GoodbyeScreen>(settings, platform_, *this));
    }
}

}  // namespace duo
