// The selections made from the player data file: the players' names, one
// player's history, the scores of one kind, every record.
#include <algorithm>
#include <functional>
#include <string>
#include <variant>

#include "engine/settings.h"
#include "players/data_file.h"
#include "players/data_file_checks.h"
#include "players/data_file_scan.h"
#include "players/game_kinds.h"
#include "players/player_table.h"

namespace duo {
namespace {

using namespace data_file_checks;

// Collects the distinct player names in the order each first appears in the file; the table only
// answers whether a name is new, so a name found on a later line is not added twice.
PlayerNames names(const Storage& storage) {
    PlayerNames result;
    PlayerTable<std::monostate> seen;
    std::string error = scan_data_file(storage, lead_names, [&](std::string_view line) {
        RecordFields r;
        bool added = false;
        if (read_record_line(line, r)) seen.find_or_add(r.player_name, &added);
        if (added) result.names.emplace_back(r.player_name);
    });
    // A failed scan drops the names gathered so far, so the caller gets only the error and never a
    // partial list.
    if (!error.empty()) {
        result = PlayerNames{};
        result.error = std::move(error);
    }
    return result;
}

// Counts only this player's records that read and restore; `last` ends up holding the latest of
// them in file order, and the figure-formula flag stays set once any of them used that way to
// play.
PlayerHistory history(const Storage& storage, std::string_view player_name) {
    PlayerHistory result;
    std::string error = scan_data_file(storage, lead_history, [&](std::string_view line) {
        RecordFields r;
        if (!read_record_line(line, r) || r.player_name != player_name) return;
        PlayerRecord record = copy_of(r);
        // A line that reads but cannot be restored is skipped, so it neither counts as a game nor
        // replaces `last`.
        if (!is_restorable(record)) return;
        ++result.games;
        if (r.way_to_play == figure_formula) result.played_figure_formula = true;
        result.last = std::move(record);
    });
    if (!error.empty()) {
        result = PlayerHistory{};
        result.error = std::move(error);
    }
    return result;
}

// A record counts only when all five fields match the kind; `last` keeps the newest scores in file
// order, the oldest going first, while `top` stays sorted high to low.
Scores scores(const Storage& storage, const GameKind& kind) {
    Scores result;
    std::string error = scan_data_file(storage, lead_scores, [&](std::string_view line) {
        RecordFields r;
        if (!read_record_line(line, r) || r.player_name != kind.player_name || r.game_number != kind.game_number ||
            r.time_trial_game != kind.time_trial_game || r.way_to_play != kind.way_to_play)
            return;
        ++result.matching_games;
        std::vector<std::int16_t>& last = result.last;
        if (last.size() == static_cast<std::size_t>(last_scores_kept)) last.erase(last.begin());
        last.push_back(r.game_score);
        std::vector<std::int16_t>& top = result.top;
        // upper_bound with greater<> puts a score after any equal ones; with top {90, 80} and a
        // new 80 it lands at index 2, giving {90, 80, 80}, and if top_scores_kept is 2 the
        // pop_back drops it again.
        top.insert(std::upper_bound(top.begin(), top.end(), r.game_score, std::greater<>()), r.game_score);
        if (top.size() > static_cast<std::size_t>(top_scores_kept)) top.pop_back();
    });
    if (!error.empty()) {
        result = Scores{};
        result.error = std::move(error);
    }
    return result;
}

// Unlike the other selections this keeps no result to reset: records before a failure have already
// been visited when the error is returned.
FileOutcome records(const Storage& storage, const std::function<void(const RecordFields&)>& visit) {
    FileOutcome outcome;
    outcome.error = scan_data_file(storage, lead_records, [&](std::string_view line) {
        RecordFields r;
        if (read_record_line(line, r)) visit(r);
    });
    return outcome;
}

}  // namespace

PlayerNames read_player_names(const Storage& storage) {
    return guarded<PlayerNames>(lead_names, [&] { return names(storage); });
}

PlayerHistory read_player_history(const Storage& storage, std::string_view player_name) {
    return guarded<PlayerHistory>(lead_history, [&] { return history(storage, player_name); });
}

Scores read_scores(const Storage& storage, const GameKind& kind) {
    return guarded<Scores>(lead_scores, [&] { return scores(storage, kind); });
}

// Each record is handed over as a PlayerRecord made by copy_of from the fields read.
FileOutcome for_each_record(const Storage& storage,
                            const std::function<void(const PlayerRecord&)>& visit) {
    return guarded<FileOutcome>(lead_records,
                                [&] { return records(storage, [&](const RecordFields& r) { visit(copy_of(r)); }); });
}

FileOutcome for_each_record_fields(const Storage& storage,
                                   const std::function<void(const RecordFields&)>& visit) {
    return guarded<FileOutcome>(lead_records, [&] { return records(storage, visit); });
}

}  // namespace duo
