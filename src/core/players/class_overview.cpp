#include "players/class_overview.h"

#include <algorithm>
#include <cmath>

#include "players/course.h"
#include "players/csv.h"
#include "players/ranks.h"

namespace duo {

// What is kept of one player: counts and dates, and the last ten scores of
// each kind played (the last kind's are the ones the row needs; which kind
// comes last is known only at the end).
struct ClassOverview::Player {
    std::string name;
    std::int64_t games = 0;
    std::string first_date, last_date;
    std::int16_t highest = 0;
    int last_kind = 0;
    struct Recent {
        std::uint8_t kept = 0;  // scores kept, up to ten
        std::uint8_t next = 0;  // where the next one goes, round robin
        std::array<std::int16_t, 10> scores{};
    };
    std::vector<Recent> recent;                       // the kinds played
    // Index into recent, -1: not played. Apart from the rest, which every
    // record touches, so that the players' records stay small in the cache.
    std::unique_ptr<std::array<std::int16_t, kinds_of_game>> slots =
        std::make_unique<std::array<std::int16_t, kinds_of_game>>();
    // The latest games, kind and score, not yet in `recent`: they go there
    // in batches, whose updates the processor can overlap, rather than one
    // wait for memory a record.
    static constexpr int batch = 32;
    std::array<std::uint32_t, batch> pending{};
    int pending_count = 0;

    explicit Player(std::string_view n) : name(n) { slots->fill(-1); }

    static void keep(Recent& recent, std::int16_t score) {
        recent.scores[recent.next] = score;
        recent.next = static_cast<std::uint8_t>(recent.next == 9 ? 0 : recent.next + 1);
        if (recent.kept < 10) ++recent.kept;
    }
    static int kind_of_pending(std::uint32_t entry) { return static_cast<int>(entry >> 16); }
    static std::int16_t score_of_pending(std::uint32_t entry) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(entry & 0xFFFF));
    }
    void flush() {
        std::array<std::int16_t, kinds_of_game>& slot = *slots;
        for (int i = 0; i < pending_count; ++i) {
            const int kind = kind_of_pending(pending[i]);
            if (slot[kind] < 0) {
                slot[kind] = static_cast<std::int16_t>(recent.size());
                recent.emplace_back();
            }
            keep(recent[slot[kind]], score_of_pending(pending[i]));
        }
        pending_count = 0;
    }
    // The last ten scores of a kind, in the order they were played.
    std::vector<std::int16_t> last_ten(int kind) const {
        const std::int16_t at = (*slots)[kind];
        Recent r = at < 0 ? Recent{} : recent[at];
        for (int i = 0; i < pending_count; ++i)
            if (kind_of_pending(pending[i]) == kind) keep(r, score_of_pending(pending[i]));
        std::vector<std::int16_t> scores;
        for (int i = 10 - r.kept; i < 10; ++i) scores.push_back(r.scores[(r.next + i) % 10]);
        return scores;
    }
};

ClassOverview::ClassOverview() = default;
ClassOverview::~ClassOverview() = default;
ClassOverview::ClassOverview(ClassOverview&&) noexcept = default;
ClassOverview& ClassOverview::operator=(ClassOverview&&) noexcept = default;

void ClassOverview::add(const PlayerRecord& r) {
    add(RecordFields{r.player_name, r.game_date, r.game_number, r.time_trial_game, r.game_score, r.hint_delay,
                     r.way_to_play});
}

void ClassOverview::grow() {
    std::vector<Slot> old(std::max<std::size_t>(slots_.size() * 2, 1024));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.player < 0) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].player >= 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

int ClassOverview::find(std::string_view name, std::uint64_t h, std::size_t& slot) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    for (; slots_[i].player >= 0; i = (i + 1) & mask)
        if (slots_[i].hash == h && same_text(players_[slots_[i].player].name, name)) return slots_[i].player;
    slot = i;
    return -1;
}

ClassOverview::Player& ClassOverview::player_of(const RecordFields& r) {
    if ((players_.size() + 1) * 2 > slots_.size()) grow();
    const std::uint64_t h = name_hash(r.player_name);
    std::size_t i = 0;
    if (const int at = find(r.player_name, h, i); at >= 0) return players_[at];
    slots_[i] = Slot{h, static_cast<int>(players_.size())};
    Player& p = players_.emplace_back(r.player_name);
    p.first_date = r.game_date;
    p.highest = r.game_score;
    return p;
}

void ClassOverview::append(ClassOverview&& later) {
    for (Player& q : later.players_) {
        if ((players_.size() + 1) * 2 > slots_.size()) grow();
        const std::uint64_t h = name_hash(q.name);
        std::size_t i = 0;
        const int at = find(q.name, h, i);
        if (at < 0) {  // first met in `later`: all of it is the player's
            slots_[i] = Slot{h, static_cast<int>(players_.size())};
            players_.push_back(std::move(q));
            continue;
        }
        Player& p = players_[at];
        p.games += q.games;
        p.last_date = std::move(q.last_date);
        p.highest = std::max(p.highest, q.highest);
        p.last_kind = q.last_kind;
        // Each kind's scores of `later` come after the ones kept here.
        p.flush();
        q.flush();
        for (int kind = 0; kind < kinds_of_game; ++kind) {
            const std::int16_t from = (*q.slots)[kind];
            if (from < 0) continue;
            std::int16_t& slot = (*p.slots)[kind];
            if (slot < 0) {
                slot = static_cast<std::int16_t>(p.recent.size());
                p.recent.emplace_back();
            }
            const Player::Recent& scores = q.recent[from];
            for (int i = 10 - scores.kept; i < 10; ++i)
                Player::keep(p.recent[slot], scores.scores[(scores.next + i) % 10]);
        }
    }
    later = ClassOverview();
}

void ClassOverview::add(const RecordFields& r) {
    // Only the numbers tell the kind.
    const int kind = kind_number(r.game_number, r.time_trial_game, r.way_to_play, r.hint_delay);
    if (kind < 0) return;
    Player& p = player_of(r);
    ++p.games;
    p.last_date = r.game_date;
    if (r.game_score > p.highest) p.highest = r.game_score;
    p.last_kind = kind;
    if (p.pending_count == Player::batch) p.flush();
    p.pending[p.pending_count++] =
        static_cast<std::uint32_t>(kind) << 16 | static_cast<std::uint16_t>(r.game_score);
}

std::vector<OverviewRow> ClassOverview::rows() const {
    std::vector<OverviewRow> out;
    out.reserve(players_.size());
    for (const Player& p : players_) {
        OverviewRow row;
        row.player = as_text(p.name);
        row.games = p.games;
        row.first_played = iso_date(p.first_date);
        row.last_played = iso_date(p.last_date);
        row.highest_score = p.highest;
        row.last_kind = kind_of(p.last_kind);
        row.recent_average = averages(p.last_ten(p.last_kind)).recent;
        const Ladder& steps = ladder(row.last_kind.time_trial_game);
        row.rank = rank_word(steps[rank_of(row.recent_average, steps)]);
        const CoursePosition here{row.last_kind.game_number, row.last_kind.way_to_play};
        row.next_game = course_ends(here) ? _(course_complete) : game_description(next_in_course(here), true);
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<std::string> OverviewRow::cells() const {
    return {player,
            std::to_string(games),
            first_played,
            last_played,
            std::to_string(highest_score),
            kind_caption(last_kind),
            std::to_string(static_cast<long>(std::floor(recent_average))),
            rank,
            next_game};
}

std::string overview_csv(const std::vector<OverviewRow>& rows) {
    std::string out;
    std::vector<std::string> header;
    for (const char* column : overview_columns) header.emplace_back(p_("column", column));
    append_csv_record(out, header);
    for (const OverviewRow& row : rows) append_csv_record(out, row.cells());
    return out;
}

ClassFile read_class_file(const std::filesystem::path& folder, const std::optional<std::string>& player) {
    return read_class_file(folder, player, reading_parts());
}

ClassFile read_class_file(const std::filesystem::path& folder, const std::optional<std::string>& player, int parts,
                          const std::vector<std::uint64_t>& cuts) {
    parts = std::max(parts, 1);
    // What each part gathers, joined in the parts' order at the end.
    std::vector<ClassOverview> overviews(parts);
    std::vector<std::vector<PlayerRecord>> mine(parts);  // the records of `player`
    const FileOutcome read = for_each_record_fields_in_parts(
        folder, parts,
        [&](int part, const RecordFields& r) {
            overviews[part].add(r);
            if (player && r.player_name == *player) copy_record(r, mine[part].emplace_back());
        },
        cuts);
    ClassFile result;
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    for (int part = 1; part < parts; ++part) overviews[0].append(std::move(overviews[part]));
    result.rows = overviews[0].rows();
    if (player) {
        result.progress = PlayerProgress(*player);
        for (const std::vector<PlayerRecord>& records : mine)
            for (const PlayerRecord& r : records) result.progress.add(r);
    }
    return result;
}

}  // namespace duo
