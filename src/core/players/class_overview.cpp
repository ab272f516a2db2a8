/*
 * Builds a summary of each player in one pass over the data file. add skips records whose kind
 * number is negative. For every other record it updates the player's game count, first and last
 * dates and highest score, and pushes the score into a small ring kept for that kind. rows then
 * turns each player into an OverviewRow: the average of the last kind's ring, the rank for that
 * average, and the next game in the course. cells and overview_csv render those rows.
 * read_class_file drives the pass, feeding the overview and, when a name is given, that player's
 * progress.
 */
#include "players/class_overview.h"

#include <algorithm>
#include <cmath>

#include "players/course.h"
#include "players/csv.h"
#include "players/ranks.h"

namespace duo {

void ClassOverview::RecentScores::keep(std::int16_t score) {
    scores[next] = score;
    // next wraps round the ring and kept stops at recent_games, so once the ring is full each new
    // score overwrites the oldest one.
    next = static_cast<std::uint8_t>((next + 1) % recent_games);
    kept = static_cast<std::uint8_t>(std::min(kept + 1, recent_games));
}

std::vector<std::int16_t> ClassOverview::RecentScores::in_order() const {
    std::vector<std::int16_t> out;
    // The loop starts at the oldest score. While the ring is not full, next equals kept, so it
    // starts at slot 0: with kept 3, the slots read are 0, 1 and 2. Once the ring is full, it
    // starts at next.
    for (int i = recent_games - kept; i < recent_games; ++i) out.push_back(scores[(next + i) % recent_games]);
    return out;
}

void ClassOverview::add(const PlayerRecord& r) { add(fields_of(r)); }

void ClassOverview::add(const RecordFields& r) {
    const int kind = kind_number(r);
    if (kind < 0) return;
    bool added = false;
    Gathered& p = players_.find_or_add(r.player_name, &added).gathered;
    // A new player takes first_date and highest from its first record, so an all-negative run of
    // scores still yields a true maximum. recent is sized to kinds_of_game so that recent[kind]
    // can be indexed at once.
    if (added) {
        p.first_date.assign(r.game_date);
        p.highest = r.game_score;
        p.recent.resize(kinds_of_game);
    }
    ++p.games;
    // The last date and the last kind follow file order, not date order.
    p.last_date.assign(r.game_date);
    p.highest = std::max(p.highest, r.game_score);
    p.last_kind = kind;
    p.recent[kind].keep(r.game_score);
}

std::vector<OverviewRow> ClassOverview::rows() const {
    std::vector<OverviewRow> out;
    out.reserve(players_.size());
    for (const auto& [name, p] : players_.players()) {
        OverviewRow row;
        row.player = as_text(name);
        row.games = p.games;
        row.first_played = iso_date(p.first_date);
        row.last_played = iso_date(p.last_date);
        row.highest_score = p.highest;
        row.last_kind = kind_of(p.last_kind);
        // The average covers only the scores of the last kind played, not the player's other
        // kinds.
        row.recent_average = averages(p.recent[p.last_kind].in_order()).recent;
        const Ladder& steps = ladder(row.last_kind.time_trial_game);
        row.rank = rank_word(steps[rank_of(row.recent_average, steps)]);
        const CoursePosition here{row.last_kind.game_number, row.last_kind.way_to_play};
        row.next_game = course_ends(here) ? _(course_complete) : game_description(next_in_course(here), true);
        out.push_back(std::move(row));
    }
    return out;
}

std::string OverviewRow::cell(int column) const {
    switch (column) {
        case 0: return player;
        case 1: return std::to_string(games);
        case 2: return first_played;
        case 3: return last_played;
        case 4: return std::to_string(highest_score);
        case 5: return kind_caption(last_kind);
        // floor rounds downward, so a negative average such as -2.5 shows as -3.
        case 6: return std::to_string(static_cast<long>(std::floor(recent_average)));
        case 7: return rank;
        case 8: return next_game;
        default: return {};
    }
}

std::vector<std::string> OverviewRow::cells() const {
    std::vector<std::string> out;
    out.reserve(overview_columns.size());
    for (int column = 0; column < static_cast<int>(overview_columns.size()); ++column) out.push_back(cell(column));
    return out;
}

std::string overview_csv(const std::vector<OverviewRow>& rows) {
    std::string out;
    out.reserve(256 * (rows.size() + 1));  // more than most rows take: the text grows once or not at all
    std::vector<std::string> header;
    for (const char* column : overview_columns) header.emplace_back(p_("column", column));
    append_csv_record(out, header);
    for (const OverviewRow& row : rows) append_csv_record(out, row.cells());
    return out;
}

ClassFile read_class_file(const Storage& storage, const std::optional<std::string>& player) {
    ClassFile result;
    ClassOverview overview;
    if (player) result.progress = PlayerProgress(*player);
    const FileOutcome read = for_each_record_fields(storage, [&](const RecordFields& r) {
        overview.add(r);
        // Only records of the named player reach its progress. The overview takes every record.
        if (player && r.player_name == *player) result.progress.add(copy_of(r));
    });
    // On a failed read a fresh ClassFile is returned, so the rows and progress gathered so far are
    // dropped and only the error is set.
    if (!read.ok()) {
        ClassFile failed;
        failed.error = read.error;
        return failed;
    }
    result.rows = overview.rows();
    return result;
}

}  // namespace duo
