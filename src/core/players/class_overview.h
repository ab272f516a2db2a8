// The class overview: one row for every player in the data file, gathered
// in one pass over the records with a bounded amount kept per player, and
// the same table as CSV.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/data_file.h"
#include "players/progress.h"
#include "players/record_fields.h"
#include "screens/translation.h"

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
    double recent_average = 0;  // of the last kind's last ten games, unrounded
    std::string rank;           // of that average, "VETERAN"
    std::string next_game;      // as the summary's advance names it

    // The row as the table shows it and the CSV holds it, in column order;
    // the average as the summary shows it, cut to a whole number.
    std::vector<std::string> cells() const;
};

// Gathers the rows record by record, in file order.
class ClassOverview {
public:
    ClassOverview();
    ~ClassOverview();
    ClassOverview(ClassOverview&&) noexcept;
    ClassOverview& operator=(ClassOverview&&) noexcept;

    void add(const PlayerRecord& record);
    void add(const RecordFields& record);
    // Adds what `later` gathered from the records that follow all of this
    // one's, as if they had been added here; `later` is left empty.
    void append(ClassOverview&& later);
    // One row per player, in the order of their first game.
    std::vector<OverviewRow> rows() const;

private:
    struct Player;
    // The players by name: open addressing over a table at least twice as
    // large as the players, doubled as they grow.
    struct Slot {
        std::uint64_t hash = 0;
        int player = -1;  // place in players_, -1 when the slot is free
    };
    // The player of that name, added with this first record when new.
    Player& player_of(const RecordFields& first);
    // The place in players_ of the player of that name, or -1 with `slot`
    // the free slot where it belongs.
    int find(std::string_view name, std::uint64_t hash, std::size_t& slot) const;
    void grow();
    std::vector<Player> players_;
    std::vector<Slot> slots_;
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
ClassFile read_class_file(const std::filesystem::path& folder, const std::optional<std::string>& player = {});
// The same, read in `parts` parts at once (see for_each_record_fields_in_parts).
ClassFile read_class_file(const std::filesystem::path& folder, const std::optional<std::string>& player, int parts,
                          const std::vector<std::uint64_t>& cuts = {});

}  // namespace duo
