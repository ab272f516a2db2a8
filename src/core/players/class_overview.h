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
    double recent_average = 0;  // of the last kind's last ten games, unrounded
    std::string rank;           // of that average, "VETERAN"
    std::string next_game;      // as the summary's advance names it

    // The row as the table shows it and the CSV holds it, in column order;
    // the average as the summary shows it, cut to a whole number.
    std::vector<std::string> cells() const;
    // One of them; empty past the last column.
    std::string cell(int column) const;
};

// The kind of each player's last game among some records, added in file
// order: no more than that, for a quick look at the file's last records.
class LastKinds {
public:
    void add(const RecordFields& record);
    void add(const PlayerRecord& record);
    // The kind of the player's last game added, -1 for a player not met.
    int last_kind_of(std::string_view name) const;
    // How many players were met.
    std::size_t players() const { return players_; }

private:
    // Open addressing over a table at least twice as large as the players.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t name_at = 0;  // in names_
        std::uint16_t name_size = 0;
        std::int16_t kind = -1;     // -1: the slot is free
    };
    // The slot of the name, or the free one where it belongs.
    std::size_t find(std::string_view name, std::uint64_t hash) const;
    void grow();
    std::vector<Slot> slots_;
    std::string names_;
    std::size_t players_ = 0;
};

// Gathers the rows record by record, in file order.
class ClassOverview {
public:
    // The most games kept in the players' logs before they are gathered into
    // each kind's last ten scores (see the source); tests make it small.
    static constexpr std::size_t default_log_budget = std::size_t{1} << 19;
    ClassOverview();
    explicit ClassOverview(std::size_t log_budget);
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

    // Takes the kind of each player's last game from `tail`, which holds the
    // file's last records (see TailLook): of the players met there only that
    // kind's scores are kept from then on, those of the records added so far
    // among them. `tail` must outlive this, and overviews joined by append
    // must use the same by then.
    void use_last_kinds_of(const LastKinds& tail);

    // What is kept of each player, in two parts (see the source).
    struct Hot;
    struct Cold;

private:
    // The players by name: open addressing over a table at least four
    // times as large as the players, doubled as they grow, so that a look-up
    // seldom meets another player's slot.
    struct Slot {
        std::uint32_t tag = 0;  // the hash's high half
        int player = -1;        // place in hot_ and cold_, -1 when the slot is free
    };
    static std::uint32_t tag_of(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    std::size_t slot_of(std::uint64_t hash) const;
    bool crowded() const;
    // The place of the player of that name, added with this first record
    // when new.
    int player_of(const RecordFields& first);
    // The place of the player of that name, or -1 with `slot` the free slot
    // where it belongs.
    int find(std::string_view name, std::uint64_t hash, std::size_t& slot) const;
    void grow();
    // The player new, in the free slot `slot` for the name's hash.
    int add_player(const RecordFields& first, std::uint64_t hash, std::size_t slot);
    // A game into the log of the player at `at`, with room made for it.
    void log(int at, std::uint32_t entry);
    void make_room(int at);
    // Every player's logged games into their kinds' last ten scores.
    void gather_all();
    std::vector<Hot> hot_;
    std::vector<Cold> cold_;
    std::vector<Slot> slots_;
    std::size_t log_budget_;
    std::size_t logged_ = 0;  // games in the logs
    const LastKinds* last_kinds_ = nullptr;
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
                          const std::vector<std::uint64_t>& cuts = {}, std::uint64_t tail_bytes = automatic_tail);

}  // namespace duo
