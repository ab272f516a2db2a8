#include "players/progress.h"

#include <algorithm>
#include <cmath>

#include "players/data_file.h"
#include "players/ranks.h"
#include "text/translation.h"

namespace duo {

namespace {

std::string summary_of(const ProgressSeries& s, double recent) {
    const std::size_t n = s.points.size();
    // TRANSLATORS: in place of the chart of My Progress, and in the line under it: a label 790 px
    // wide, 13 px letters.
    if (n == 0) return _("No games of this kind yet.");
    const std::string rank = rank_word(ladder(s.kind.time_trial_game)[s.rank]);
    const std::string average = std::to_string(static_cast<long>(std::floor(recent)));
    // TRANSLATORS: under the chart of My Progress; {1} is the date of the
    // only game (2026-05-13), {2} its score, {3} the rank's word ("LEARNER"). One line in a label
    // 790 px wide, 13 px letters.
    if (n == 1) return fill(_("1 game on {1}, score {2}, rank {3}"), {s.points[0].date, average, rank});
    const std::string count = std::to_string(n);
    if (n >= static_cast<std::size_t>(recent_games))
        // TRANSLATORS: under the chart of My Progress; {1} is the number of
        // games (10 or more), {2} and {3} the dates of the first and the last
        // (2026-05-13), {4} the average of the last ten, {5} the rank's word. One line in a label
        // 790 px wide, 13 px letters.
        return fill(n_("{1} games from {2} to {3}, average of the last ten {4}, rank {5}",
                       "{1} games from {2} to {3}, average of the last ten {4}, rank {5}", n),
                    {count, s.points.front().date, s.points.back().date, average, rank});
    // TRANSLATORS: under the chart of My Progress; {1} is the number of games
    // (2 to 9), {2} and {3} the dates of the first and the last
    // (2026-05-13), {4} their average, {5} the rank's word ("LEARNER"). One line in a label
    // 790 px wide, 13 px letters.
    return fill(n_("{1} games from {2} to {3}, average of the last {1} {4}, rank {5}",
                   "{1} games from {2} to {3}, average of the last {1} {4}, rank {5}", n),
                {count, s.points.front().date, s.points.back().date, average, rank});
}

}  // namespace

PlayerProgress::PlayerProgress(std::string player_name) : name_(std::move(player_name)) {}

void PlayerProgress::add(const PlayerRecord& r) {
    if (r.player_name != name_) return;
    const int kind = kind_number(r);
    if (kind < 0) return;
    games_[kind].push_back({r.game_date, r.game_score});
}

std::vector<KindCount> PlayerProgress::kinds() const {
    std::vector<KindCount> out;
    for (int k = 0; k < kinds_of_game; ++k)
        if (!games_[k].empty()) out.push_back({kind_of(k), static_cast<std::int64_t>(games_[k].size())});
    return out;
}

ProgressSeries PlayerProgress::series(const KindOfGame& kind) const {
    ProgressSeries s;
    s.kind = kind;
    const Ladder& steps = ladder(kind.time_trial_game);
    for (int k = 0; k < ladder_steps; ++k)
        s.bands.push_back({steps[k].from, k + 1 < ladder_steps ? steps[k + 1].from : band_ceiling,
                           rank_word(steps[k])});

    const int number = kind_number(kind);
    if (number < 0) {
        s.summary = summary_of(s, 0);
        return s;
    }
    const std::vector<Game>& games = games_[number];
    // A date that is no real date stands where the game before it stood
    // (the first real date, for games before any).
    int day = 0;
    for (const Game& g : games)
        if (const auto d = day_number(g.date)) {
            day = *d;
            break;
        }
    std::vector<std::int16_t> recent_scores;
    double recent = 0;
    for (const Game& g : games) {
        if (const auto d = day_number(g.date)) day = *d;
        if (recent_scores.size() == static_cast<std::size_t>(recent_games)) recent_scores.erase(recent_scores.begin());
        recent_scores.push_back(g.score);
        recent = averages(recent_scores).recent;
        s.points.push_back({iso_date(g.date), day, g.score, recent});
    }
    s.rank = rank_of(recent, steps);
    s.summary = summary_of(s, recent);
    return s;
}

}  // namespace duo
