#include "players/summary_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/menu_bar.h"
#include "engine/sounds.h"
#include "players/course.h"
#include "players/data_file.h"
#include "text/translation.h"

namespace duo {

namespace {

void set_caption(Label& label, Label& shadow, const std::string& caption) {
    label.caption = caption;
    shadow.caption = caption;
}

// A number in its box, with its shadow beside it.
void place_number(Label& number, Label& shadow, long value) {
    set_caption(number, shadow, space_signed(value));
    number.left = number_left(value);
    shadow.move(number.left + 1, number.top + 1);
}

// One step of a ladder's animation (steps first..first + 7): a gap runs down
// from the top one step per tick, stops above the rank reached, and the
// rank's step then blinks.
void animate(SummaryElements& s, int first, std::int16_t& ticks, int rank) {
    // The counter stays far from the end of its range; only its parity
    // matters once the gap has arrived.
    if (ticks >= 32000) ticks = static_cast<std::int16_t>(ticks - 31990);
    const int t = ++ticks;
    if (t <= rank) {
        s.show_step(first + t - 1, false);
        if (t >= 2) s.show_step(first + t - 2, true);
    } else {
        if (rank > 0) s.show_step(first + rank - 1, true);
        s.show_step(first + rank, t % 2 == 1);
    }
}

}  // namespace

int number_left(long value) { return value >= 1000 ? 119 : 127; }

GameKind kind_of_game(const Settings& settings) {
    GameKind kind;
    kind.player_name = settings.player_name;
    kind.game_number = settings.game_number;
    kind.time_trial_game = settings.time_trial_game;
    kind.way_to_play = static_cast<std::int16_t>(settings.way_to_play);
    return kind;
}

SummaryScreen::SummaryScreen(Settings& s, Platform& p, Requests& r, Scores scores, bool game_on_file)
    : GameScreenOf(s, p, r) {
    load(std::move(scores), game_on_file);
}

void SummaryScreen::load(Scores scores, bool game_on_file) {
    SummaryElements& s = screen;
    SummaryValues& v = values;
    // The course ends at level 21 in Figure Formula and Calculate.
    if (course_ends({settings.game_number, settings.way_to_play})) s.advance_level_command.enabled = false;
    // The menu bar follows the settings.
    apply_menu_state(s.menu, settings);
    reloading_form = false;
    // The promotion panel covers the window, above everything else.
    s.Promotion_screen_container.move(-1, -18);
    s.Promotion_screen_container.to_front();
    s.PLAY_AGAIN_COMMAND.pointer = Pointer::hand;
    // The game's title, in the title bar too.
    v.summary_title = game_title(settings.game_number);
    s.window.caption = window_caption(settings.game_number);
    // Centred on the desktop, 200 twips above centre.
    s.window.centre(platform.screen_width(), platform.screen_height(), 200);
    // The ladders start from the top, to applause.
    v.this_game_ticks = 0;
    v.average_ticks = 0;
    play_applause_sound(settings, platform);
    // A Time Trial's ladders name its own ranks.
    const Ladder& steps = ladder(settings.time_trial_game);
    if (settings.time_trial_game)
        for (int i = 0; i < 16; ++i) set_caption(s.rank_name_label[i], s.rank_name_background[i], _(steps[i % 8].caption));
    // Each rank's name with its shadow.
    for (int i = 0; i < 16; ++i)
        s.rank_name_background[i].move(s.rank_name_label[i].left + 1, s.rank_name_label[i].top + 1);
    // The scores of this kind of game, and the highest of them.
    take_scores(std::move(scores), game_on_file);
    v.highest_score = v.top_scores.front();
    // The average of the recent games, and of the ones before them.
    const Averages averaged = averages(v.last_scores);
    v.recent_average = averaged.recent;
    v.earlier_average = averaged.earlier;
    // The status line lists the highest scores.
    std::string highest;
    for (const std::int16_t score : v.top_scores) highest += " " + plain(score) + "   ";
    // TRANSLATORS: the status line of the score summary, one line in a label
    // 620 px wide, bold 13 px letters; {1} is the list of the player's ten
    // highest scores with their blanks.
    s.high_scores_label.caption = fill(_("Your Highest Scores:  {1}"), {highest});
    // The kind of game and the level, under the ladders.
    // TRANSLATORS: the kind of game, also an item of the menu Options; on the
    // score summary one line in a label 181 px wide, bold 13 px letters.
    set_caption(s.level_label, s.level_label_black, settings.time_trial_game ? _("Time Trial Game") : _("Ten Problem Game"));
    set_caption(s.level_number_label, s.level_number_black,
                // TRANSLATORS: under the rank ladder, a label 181 px wide, bold 13 px
                // letters; {1} is the level's number with a blank in front of it (" 5").
                fill(_(" LEVEL{1}"), {space_signed(level_number(settings.game_number))}));
    // This game's score and the highest.
    place_number(s.player_score, s.player_score_black, settings.game_score);
    place_number(s.player_highest_score, s.player_highest_score_black, v.highest_score);
    // The recent games averaged: as many as there are, up to recent_games.
    const long m = std::min<std::int64_t>(v.matching_games, recent_games);
    const auto count = static_cast<unsigned long>(m);
    const auto [last_games, average] = box_lines(
        // TRANSLATORS: the two lines of a yellow box on the score summary, split
        // at the line break: the first line about 210 px wide, the second 108 px,
        // with the average right of it; {1} is the number of games averaged (at
        // most 10) with a blank in front. Keep one line break. Bold 16 px letters.
        fill(n_("YOUR LAST {1} GAME\nAVERAGE", "YOUR LAST {1} GAME\nAVERAGE", count), {space_signed(m)}));
    set_caption(s.your_last_10_game_label, s.your_last_10_game_black, last_games);
    set_caption(s.average_label, s.average_black, average);
    set_caption(s.rank_for_10_label, s.rank_for_10_black,
                // TRANSLATORS: above the second rank ladder, a label 181 px wide,
                // bold 14 px letters; {1} is the number of games averaged (at most
                // 10) with a blank in front.
                fill(n_("For Your Last {1} Games", "For Your Last {1} Games", count), {space_signed(m)}));
    // A first game has no average to show.
    if (v.matching_games == 1) {
        s.last_panel.visible = false;
        s.your_last_10_game_container.visible = false;
    } else {
        place_number(s.player_average_score, s.player_average_score_black,
                     static_cast<long>(std::floor(v.recent_average)));
    }
    // The ranks of this game and of the recent average.
    v.this_game_rank = rank_of(settings.game_score, steps);
    v.average_rank = rank_of(v.recent_average, steps);
    v.new_rank_name = steps[v.average_rank].name;
    // The ladders show the ranks by the step that blinks; a screen reader
    // says them in words.
    // TRANSLATORS: read aloud by a screen reader; {1} is the rank's word
    // ("LEARNER").
    s.middle_panel.description = fill(_("This game's rank: {1}"), {rank_word(steps[v.this_game_rank])});
    // TRANSLATORS: read aloud by a screen reader; {1} is the number of games
    // averaged (at most 10), {2} the rank's word ("LEARNER").
    s.last_panel.description = fill(n_("Rank for your last {1} games: {2}", "Rank for your last {1} games: {2}", count),
                                    {std::to_string(m), rank_word(steps[v.average_rank])});
    v.old_rank_name = steps[rank_of(v.earlier_average, steps)].name;
    // The promotion screen stays up while the ladders run beneath it; its
    // time is watched on the ticks, and then it goes.
    if (promoted(averaged, steps))
        show_promotion();
    else
        end_promotion();
}

void SummaryScreen::take_scores(Scores read, bool game_on_file) {
    // A file that cannot be read leaves this game alone to rank; the player
    // was told about the file when the game was stored.
    if (!read.ok()) {
        read = Scores{};
        game_on_file = false;
    }
    values.matching_games = read.matching_games;
    values.last_scores = std::move(read.last);
    values.top_scores = std::move(read.top);
    if (!game_on_file || values.last_scores.empty()) {
        const std::int16_t score = settings.game_score;
        std::vector<std::int16_t>& last = values.last_scores;
        if (last.size() == static_cast<std::size_t>(last_scores_kept)) last.erase(last.begin());
        last.push_back(score);
        std::vector<std::int16_t>& top = values.top_scores;
        top.insert(std::upper_bound(top.begin(), top.end(), score, std::greater<>()), score);
        if (top.size() > static_cast<std::size_t>(top_scores_kept)) top.pop_back();
        ++values.matching_games;
    }
}

void SummaryScreen::show_promotion() {
    SummaryElements& s = screen;
    // The congratulations, with the old rank and the new.
    // TRANSLATORS: on the promotion screen; {1} is the player's first name. One
    // line in a label 634 px wide, bold 24 px letters.
    s.congratulations_label.caption = fill(_("Congratulations, {1}!!!!"), {settings.player_first_name});
    // TRANSLATORS: on the promotion screen; {1} is the rank's name in capitals.
    // One line in a label 426 px wide between two stars, bold 24 px letters.
    s.old_rank_label.caption = fill(_("Your old rank was {1}."), {capitals(p_("rank", values.old_rank_name.c_str()))});
    // TRANSLATORS: on the promotion screen; {1} is the rank's name in capitals.
    // One line in a label 426 px wide between two stars, bold 24 px letters.
    s.new_rank_label.caption = fill(_("Your new rank is {1}."), {capitals(p_("rank", values.new_rank_name.c_str()))});
    s.Promotion_screen_container.visible = true;
    play_promotion_sound(settings, platform);
    // It stays up for promotion_seconds.
    promotion_showing = true;
    promotion_deadline = platform.monotonic_seconds() + promotion_seconds;
    s.promotion_timer.enabled = true;
}

void SummaryScreen::end_promotion() {
    // The panel goes, the ladders start to move, and the keyboard is on
    // Play Again.
    promotion_showing = false;
    screen.promotion_timer.enabled = false;
    screen.Timer1.enabled = true;
    screen.Promotion_screen_container.visible = false;
    ++screen.PLAY_AGAIN_COMMAND.focus;
}

void SummaryScreen::timer1_tick() {
    animate(screen, 0, values.this_game_ticks, values.this_game_rank);
    animate(screen, 8, values.average_ticks, values.average_rank);
}

void SummaryScreen::promotion_timer_tick() {
    if (promotion_showing && platform.monotonic_seconds() >= promotion_deadline) end_promotion();
}

void SummaryScreen::play_again_click() {
    play_click_sound(settings, platform);
    reloading_form = true;
    requests.reload_board();
}

void SummaryScreen::advance_level_click() {
    if (!screen.advance_level_command.enabled) return;
    play_click_sound(settings, platform);
    // The next game of the course, when the player agrees.
    const CoursePosition here{settings.game_number, settings.way_to_play};
    const CoursePosition next = next_in_course(here);
    MessageBox box;
    box.title = _(advance_title);
    box.text = advance_message(here, next);
    box.icon = Icon::information;
    box.buttons = Buttons::ok_cancel;
    requests.ask(std::move(box), [this, next](Choice choice) {
        if (choice != Choice::ok) return;
        settings.way_to_play = next.way_to_play;
        settings.game_number = next.game_number;
        reloading_form = true;
        requests.reload_board();
    });
}

void SummaryScreen::menu_click(std::string_view name, int index) {
    switch (menu_command(settings, requests, screen.menu, name, index)) {
        case MenuOutcome::exit:
            // The summary stays open behind the goodbye screen.
            requests.ask_quit(true);
            break;
        case MenuOutcome::reloading: reloading_form = true; break;
        case MenuOutcome::done: break;
    }
}

void SummaryScreen::close() {
    if (!reloading_form) requests.ask_quit(false);
}

void SummaryScreen::tick(int interval_ms) {
    // The promotion's time first: the panel goes before the ladders move on.
    if (screen.promotion_timer.runs_at(interval_ms)) promotion_timer_tick();
    if (screen.Timer1.runs_at(interval_ms)) timer1_tick();
}

bool SummaryScreen::timers_wanted(int interval_ms) const {
    return screen.Timer1.runs_at(interval_ms) ||
           screen.promotion_timer.runs_at(interval_ms);
}

int SummaryScreen::quiet_ticks(int interval_ms) const {
    if (interval_ms != screen.promotion_timer.interval || !promotion_showing) return 0;
    // Nothing shows a change before the promotion's time is up.
    const double left_ms = (promotion_deadline - platform.monotonic_seconds()) * 1000.0;
    const int ticks = static_cast<int>(std::ceil(left_ms / interval_ms));
    return std::max(0, ticks - 1);
}

void SummaryScreen::handle(const Event& e) {
    using K = Event::Kind;
    if (e.kind == K::menu) return menu_click(e.element, e.index);
    if (e.kind == K::close) return close();
    if (e.kind != K::click) return;
    if (e.element == "PLAY_AGAIN_COMMAND") return play_again_click();
    if (e.element == "advance_level_command") return advance_level_click();
    if (e.element == "my_progress_button") return requests.open_window(ExtraWindow::progress);
}

}  // namespace duo
