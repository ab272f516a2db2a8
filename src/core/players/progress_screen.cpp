#include "players/progress_screen.h"
#include "text/translation.h"

namespace duo {

ProgressElements::ProgressElements() {
    window.name = "progress_form";
    window.caption = _("My Progress");
    window.width = 900;
    window.height = 560;
    window.back = cyan;

    kind_label.name = "kind_label";
    // TRANSLATORS: a label 280 px wide above the list of kinds of game, bold 13 px letters.
    kind_label.caption = _("Kind of game:");
    kind_label.move(8, 8);
    kind_label.width = 280;
    kind_label.height = 18;
    kind_label.transparent = true;
    kind_label.font.bold = true;

    kind_list.name = "kind_list";
    kind_list.move(8, 28);
    kind_list.width = 884;
    kind_list.height = 96;
    kind_list.description = _("Kind of game");

    progress_chart.name = "progress_chart";
    progress_chart.move(8, 132);
    progress_chart.width = 884;
    progress_chart.height = 384;
    // TRANSLATORS: the chart's points and the title of its value axis.
    progress_chart.points_name = _("Score");
    // TRANSLATORS: the chart's line, in its legend.
    progress_chart.line_name = _("Average of the last ten");
    progress_chart.value_title = _("Score");

    summary_label.name = "summary_label";
    summary_label.move(8, 526);
    summary_label.width = 790;
    summary_label.height = 18;
    summary_label.transparent = true;

    close_button.name = "close_button";
    // TRANSLATORS: the button that closes My Progress and the class overview, 75 px wide, 13 px
    // letters.
    close_button.caption = _("Close");
    close_button.move(817, 522);
    close_button.width = 75;
    close_button.height = 28;
}

std::string point_tip(const ProgressPoint& p) {
    // TRANSLATORS: what a point of the chart tells; {1} is the game's date
    // (2026-05-13), {2} its score.
    return fill(p_("chart point", "{1}: {2}"), {p.date, std::to_string(p.score)});
}

ProgressScreen::ProgressScreen(const Settings& settings, Platform& platform, Requests& requests,
                               PlayerProgress progress, const std::string& error)
    : requests_(requests), progress_(std::move(progress)) {
    ProgressElements& s = screen;
    // TRANSLATORS: the window's title; {1} is the player's name.
    if (!settings.player_name.empty()) s.window.caption = fill(_("My Progress - {1}"), {as_text(settings.player_name)});
    s.window.centre(platform.screen_width(), platform.screen_height());
    // The kind of game now chosen first, then every other kind played.
    const KindOfGame current{settings.game_number, settings.time_trial_game,
                             static_cast<std::int16_t>(settings.way_to_play)};
    std::vector<KindCount> played = progress_.kinds();
    std::int64_t current_games = 0;
    for (const KindCount& k : played)
        if (k.kind == current) current_games = k.games;
    const auto entry = [](const KindOfGame& kind, std::int64_t games) {
        // TRANSLATORS: an entry of the list of kinds of game; {1} is the kind
        // ("Level 5 - any of six functions; Calculate Value; Ten Problem
        // Game"), {2} the number of games played. One line in a list 884 px wide, 13 px letters.
        return fill(n_("{1} ({2} game)", "{1} ({2} games)", static_cast<unsigned long>(games)),
                    {kind_caption(kind), std::to_string(games)});
    };
    if (kind_number(current) >= 0) {
        kinds.push_back(current);
        s.kind_list.entries.push_back(entry(current, current_games));
    }
    for (const KindCount& k : played) {
        if (k.kind == current) continue;
        kinds.push_back(k.kind);
        s.kind_list.entries.push_back(entry(k.kind, k.games));
    }
    if (!error.empty()) {
        s.summary_label.caption = error;
        s.progress_chart.empty_text = error;
        s.progress_chart.description = error;
    } else if (!kinds.empty()) {
        show_kind(0);
    } else {
        // TRANSLATORS: in place of the chart of My Progress, and in the line under it: a label 790 px
        // wide, 13 px letters.
        s.progress_chart.empty_text = _("No games yet.");
        s.progress_chart.description = s.summary_label.caption = _("No games yet.");
    }
    ++s.close_button.focus;
}

void ProgressScreen::show_kind(int index) {
    if (index < 0 || index >= static_cast<int>(kinds.size())) return;
    ProgressElements& s = screen;
    s.kind_list.selected = index;
    shown = progress_.series(kinds[index]);
    Chart& c = s.progress_chart;
    c.points.clear();
    c.line.clear();
    c.bands.clear();
    for (const ProgressPoint& p : shown.points) {
        c.points.push_back({p.day, static_cast<double>(p.score), point_tip(p)});
        c.line.push_back({p.day, p.moving_average, {}});
    }
    for (const RankBand& b : shown.bands) c.bands.push_back({static_cast<double>(b.from), static_cast<double>(b.to), b.name});
    c.empty_text = shown.summary;
    c.description = shown.summary;
    s.summary_label.caption = shown.summary;
}

void ProgressScreen::kind_list_selection(int selected) { show_kind(selected); }

void ProgressScreen::close() { requests_.close_window(ExtraWindow::progress); }

void ProgressScreen::handle(const Event& e) {
    using K = Event::Kind;
    if (e.kind == K::close) return close();
    if (window_key(e)) return;
    if (e.kind == K::click && e.element == "close_button") return close();
    if (e.kind == K::selection_change && e.element == "kind_list") return kind_list_selection(e.selected);
}

}  // namespace duo
