// The class overview: one row for every player in the data file, gathered
// in one pass over the records with a bounded amount kept per player, and
// the same table as CSV.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/data_file.h"
#include "players/progress.h"
#include "players/game_kinds.h"
#include "players/player_table.h"
#include "text/translation.h"

namespace duo {

// The column names, looked up with p_("column", name) where they are shown.
inline constexpr std::array<const char*, 9> overview_columns = {
    // TRANSLATORS: a column of the class overview's table and of its CSV and
    // PDF exports.
    pN_("column", "Player"),
    pN_("column", "Games"),
    pN_("column", "First played"),
    pN_("column", "Last played"),
    pN_("column", "Highest score"),
    pN_("column", "Last game"),
    pN_("column", "Average of last 10"),
    pN_("column", "Rank"),
    pN_("column", "Next recommended game"),
};

// The text of the last column when the course has no next game.
// TRANSLATORS: a cell of the class overview's last column, "Next
// recommended game".
inline constexpr const char* course_complete = N_("None: the course is complete");

struct OverviewRow {
    std::string player;  // as text (see as_text)
    std::int64_t games = 0;
    std::string first_played, last_played;  // YYYY-MM-DD
    std::int16_t highest_score = 0;
    KindOfGame last_kind;
    double recent_average = 0;  // of the last kind's last recent_games games, unrounded
    std::string rank;           // of that average, "VETERAN"
    std::string next_game;      // as the summary's advance names it

    // The row as the table shows it and the CSV holds it, in column order;
    // the average as the summary shows it, cut to a whole number.
    std::vector<std::string> cells() const;
    // One of them; empty past the last column.
    std::string cell(int column) const;
};

// Gathers the rows record by record, in file order. What it keeps of a
// player does not grow with the player's games: the counts and dates, and
// the last recent_games scores of each kind played, since which kind is the
// player's last is known only at the end.
class ClassOverview {
public:
    void add(const RecordFields& record);
    void add(const PlayerRecord& record);
    // One row per player, in the order of their first game.
    std::vector<OverviewRow> rows() const;

private:
    // The last recent_games scores of one kind, kept round robin.
    struct RecentScores {
        std::array<std::int16_t, recent_games> scores{};
        std::uint8_t next = 0;  // where the next one goes
        std::uint8_t kept = 0;
        void keep(std::int16_t score);
        // The scores kept, in the order they were played.
        std::vector<std::int16_t> in_order() const;
    };
    struct Gathered {
        std::int64_t games = 0;
        std::string first_date, last_date;
        std::int16_t highest = 0;
        int last_kind = 0;
        // The recent scores of each kind, by kind number: made whole at the
        // player's first game, so that a game finds its kind's scores at
        // once, wherever the kinds of a player's games change.
        std::vector<RecentScores> recent;
    };
    PlayerTable<Gathered> players_;
};

// The header row and a row for each player, as CSV.
std::string overview_csv(const std::vector<OverviewRow>& rows);

// What the progress chart and the class overview show, read from the data
// file in one pass: every player's row, and the games of `player` when one
// is given.
struct ClassFile {
    std::vector<OverviewRow> rows;
    PlayerProgress progress;
    std::string error;  // why the file could not be read; the rest is then empty
    bool ok() const { return error.empty(); }
};
ClassFile read_class_file(const Storage& storage, const std::optional<std::string>& player = {});

}  // namespace duo
