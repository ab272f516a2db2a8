#include "players/class_overview.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "players/course.h"
#include "players/csv.h"
#include "players/ranks.h"

namespace duo {

// What is kept of a player is in two parts. What every record touches is
// in one cache line, the players' lines side by side: the name's first
// bytes to tell it, the counts and the last date, and a log of the games not
// yet gathered. The rest is looked at now and then: the whole name, the
// first date, and the last ten scores of each kind played (the last kind's
// are the ones the row needs; which kind comes last is known only at the
// end).
//
// When the kind of the player's last game is known beforehand, from a look
// at the file's last records (use_last_kinds_of), only that kind's last ten
// scores are kept, beside the counts. Otherwise each game, kind and score,
// goes into its player's log. The logs are gathered into the kinds' last
// ten scores only when they hold the budget's games between them, a player
// at a time, and when parts are joined: a player's kinds are then fetched
// from memory once for many games rather than once a game, and a file of up
// to the budget's records is read without gathering at all.
struct alignas(64) ClassOverview::Hot {
    std::array<char, 16> name_head{};  // the name's first bytes
    std::int64_t games = 0;
    std::array<char, 16> last_date_bytes{};  // when it has at most 16 bytes, as the game writes them
    std::uint32_t* log = nullptr;            // held by Cold::log
    std::uint32_t logged = 0;
    std::uint16_t name_size = 0;  // 0xFFFF: that many or more
    std::int16_t highest = 0;
    std::int16_t last_kind = 0;
    // The kind of the player's last game in the file when known beforehand
    // (use_last_kinds_of), -1 when not: only that kind's scores are kept
    // then, in Cold::final_ten, and nothing is logged.
    std::int16_t final_kind = -1;
    static constexpr std::uint8_t long_date = 0xFF;
    std::uint8_t last_date_size = 0;  // long_date: in Cold::long_last_date
    std::uint8_t log_room_shift = 0;  // the log has room for 8 << log_room_shift games
    std::uint32_t log_room() const { return log ? std::uint32_t{8} << log_room_shift : 0; }
};
static_assert(sizeof(ClassOverview::Hot) == 64);

struct ClassOverview::Cold {
    std::string name;
    std::string first_date;
    std::string long_last_date;
    std::unique_ptr<std::uint32_t[]> log;
    struct Recent {
        std::uint8_t kind = 0;
        std::uint8_t kept = 0;  // scores kept, up to ten
        std::uint8_t next = 0;  // where the next one goes, round robin
        std::array<std::int16_t, 10> scores{};
    };
    static_assert(kinds_of_game <= 256);
    Recent final_ten;            // the scores of Hot::final_kind, when known
    std::vector<Recent> recent;  // the kinds gathered, in the order first gathered
    // Index into recent for each kind, -1: none gathered. Made once a player
    // has played several kinds: a player of few kinds, as most are, has them
    // looked for in `recent` instead.
    std::unique_ptr<std::array<std::int16_t, kinds_of_game>> slots;
    static constexpr std::size_t few_kinds = 8;

    static void keep(Recent& recent, std::int16_t score) {
        recent.scores[recent.next] = score;
        recent.next = static_cast<std::uint8_t>(recent.next == 9 ? 0 : recent.next + 1);
        if (recent.kept < 10) ++recent.kept;
    }
    // The kind's scores gathered so far, or null.
    const Recent* find_recent(int kind) const {
        if (slots) return (*slots)[kind] < 0 ? nullptr : &recent[(*slots)[kind]];
        for (const Recent& r : recent)
            if (r.kind == kind) return &r;
        return nullptr;
    }
    Recent& recent_of(int kind) {
        if (const Recent* found = find_recent(kind)) return const_cast<Recent&>(*found);
        if (!slots && recent.size() == few_kinds) {
            slots = std::make_unique<std::array<std::int16_t, kinds_of_game>>();
            slots->fill(-1);
            for (std::size_t i = 0; i < recent.size(); ++i) (*slots)[recent[i].kind] = static_cast<std::int16_t>(i);
        }
        if (slots) (*slots)[kind] = static_cast<std::int16_t>(recent.size());
        Recent& added = recent.emplace_back();
        added.kind = static_cast<std::uint8_t>(kind);
        return added;
    }
};

namespace {

using Hot = ClassOverview::Hot;
using Cold = ClassOverview::Cold;

constexpr std::uint32_t log_entry(int kind, std::int16_t score) {
    return static_cast<std::uint32_t>(kind) << 16 | static_cast<std::uint16_t>(score);
}
constexpr int kind_of_entry(std::uint32_t entry) { return static_cast<int>(entry >> 16); }
constexpr std::int16_t score_of_entry(std::uint32_t entry) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(entry & 0xFFFF));
}

std::string_view last_date(const Hot& h, const Cold& c) {
    return h.last_date_size == Hot::long_date ? std::string_view(c.long_last_date)
                                              : std::string_view(h.last_date_bytes.data(), h.last_date_size);
}

inline void set_last_date(Hot& h, Cold& c, std::string_view date) {
    const std::size_t n = date.size();
    if (n > h.last_date_bytes.size()) {
        c.long_last_date.assign(date);
        h.last_date_size = Hot::long_date;
        return;
    }
    char* const to = h.last_date_bytes.data();
    const char* const from = date.data();
    if (n >= 8) {  // two words, overlapping when shorter than 16
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
    h.last_date_size = static_cast<std::uint8_t>(n);
}

inline bool same_name(const Hot& h, const Cold& c, std::string_view name) {
    const std::size_t n = name.size();
    if (h.name_size != std::min<std::size_t>(n, 0xFFFF)) return false;
    if (n <= h.name_head.size()) return same_text(std::string_view(h.name_head.data(), n), name);
    return same_text(c.name, name);
}

// The player's logged games gathered into its kinds' last ten scores.
void gather(Hot& h, Cold& c) {
    for (std::uint32_t i = 0; i < h.logged; ++i)
        Cold::keep(c.recent_of(kind_of_entry(h.log[i])), score_of_entry(h.log[i]));
    h.logged = 0;
}

// Calls f(score) for the scores kept, in the order they were played.
template <class F>
void each_in_order(const Cold::Recent& r, F&& f) {
    for (int i = 10 - r.kept; i < 10; ++i) f(r.scores[(r.next + i) % 10]);
}

// The scores kept, in the order they were played.
std::vector<std::int16_t> in_order(const Cold::Recent& r) {
    std::vector<std::int16_t> scores;
    each_in_order(r, [&](std::int16_t score) { scores.push_back(score); });
    return scores;
}

// `later`'s scores kept after those of `into`.
void keep_all(Cold::Recent& into, const Cold::Recent& later) {
    each_in_order(later, [&](std::int16_t score) { Cold::keep(into, score); });
}

// The last ten scores of the player's last kind, in the order they were played.
std::vector<std::int16_t> last_ten(const Hot& h, const Cold& c) {
    if (h.final_kind >= 0) return in_order(c.final_ten);
    Cold::Recent r;
    if (const Cold::Recent* gathered = c.find_recent(h.last_kind)) r = *gathered;
    for (std::uint32_t i = 0; i < h.logged; ++i)
        if (kind_of_entry(h.log[i]) == h.last_kind) Cold::keep(r, score_of_entry(h.log[i]));
    return in_order(r);
}

}  // namespace

ClassOverview::ClassOverview() : ClassOverview(default_log_budget) {}
ClassOverview::ClassOverview(std::size_t log_budget) : log_budget_(std::max<std::size_t>(log_budget, 1)) {}
ClassOverview::~ClassOverview() = default;
ClassOverview::ClassOverview(ClassOverview&&) noexcept = default;
ClassOverview& ClassOverview::operator=(ClassOverview&&) noexcept = default;

void ClassOverview::add(const PlayerRecord& r) { add(fields_of(r)); }

std::size_t ClassOverview::slot_of(std::uint64_t hash) const { return hash & (slots_.size() - 1); }

[[gnu::noinline]] void ClassOverview::grow() {
    std::vector<Slot> old(std::max<std::size_t>(slots_.size() * 2, 1024));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.player < 0) continue;
        std::size_t i = slot_of(name_hash(cold_[s.player].name));
        while (slots_[i].player >= 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

inline int ClassOverview::find(std::string_view name, std::uint64_t h, std::size_t& slot) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = tag_of(h);
    std::size_t i = slot_of(h);
    for (; slots_[i].player >= 0; i = (i + 1) & mask) {
        const int at = slots_[i].player;
        if (slots_[i].tag == tag && same_name(hot_[at], cold_[at], name)) return at;
    }
    slot = i;
    return -1;
}

bool ClassOverview::crowded() const { return (hot_.size() + 1) * 4 > slots_.size(); }

inline int ClassOverview::player_of(const RecordFields& r) {
    if (slots_.empty()) grow();
    const std::uint64_t h = name_hash(r.player_name);
    std::size_t i = 0;
    if (const int at = find(r.player_name, h, i); at >= 0) return at;
    return add_player(r, h, i);
}

[[gnu::noinline]] int ClassOverview::add_player(const RecordFields& r, std::uint64_t h, std::size_t i) {
    if (crowded()) {  // only a new player can crowd the table
        grow();
        find(r.player_name, h, i);
    }
    if (hot_.empty() && last_kinds_) {  // as many players as the look met, most likely
        hot_.reserve(last_kinds_->players());
        cold_.reserve(last_kinds_->players());
    }
    const int at = static_cast<int>(hot_.size());
    slots_[i] = Slot{tag_of(h), at};
    Hot& hot = hot_.emplace_back();
    Cold& cold = cold_.emplace_back();
    cold.name.assign(r.player_name);
    hot.name_size = static_cast<std::uint16_t>(std::min<std::size_t>(r.player_name.size(), 0xFFFF));
    std::memcpy(hot.name_head.data(), r.player_name.data(), std::min(r.player_name.size(), hot.name_head.size()));
    cold.first_date.assign(r.game_date);
    hot.highest = r.game_score;
    if (last_kinds_) hot.final_kind = static_cast<std::int16_t>(last_kinds_->last_kind_of(r.player_name));
    return at;
}

void ClassOverview::use_last_kinds_of(const LastKinds& tail) {
    last_kinds_ = &tail;
    // The players met so far: of their games only the last kind's scores
    // are kept from now on, those gathered before the ones still logged.
    for (std::size_t at = 0; at < hot_.size(); ++at) {
        Hot& h = hot_[at];
        Cold& c = cold_[at];
        const int kind = h.final_kind >= 0 ? -1 : tail.last_kind_of(c.name);
        if (kind < 0) continue;
        if (const Cold::Recent* scores = c.find_recent(kind)) c.final_ten = *scores;
        for (std::uint32_t i = 0; i < h.logged; ++i)
            if (kind_of_entry(h.log[i]) == kind) Cold::keep(c.final_ten, score_of_entry(h.log[i]));
        logged_ -= h.logged;
        h.logged = 0;
        c.recent.clear();
        c.slots.reset();
        c.log.reset();
        h.log = nullptr;
        h.log_room_shift = 0;
        h.final_kind = static_cast<std::int16_t>(kind);
    }
}

std::size_t LastKinds::find(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.kind < 0 || (s.hash == hash && same_text(std::string_view(names_).substr(s.name_at, s.name_size), name)))
            return i;
    }
}

[[gnu::noinline]] void LastKinds::grow() {
    std::vector<Slot> old(std::max<std::size_t>(slots_.size() * 2, 1024));
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.kind < 0) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].kind >= 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void LastKinds::add(const RecordFields& r) {
    const int kind = kind_number(r.game_number, r.time_trial_game, r.way_to_play, r.hint_delay);
    if (kind < 0) return;  // not a game: the overview passes it over too
    // A name the file can hold is short; a longer one is no record's and
    // is not looked up here.
    if (r.player_name.size() > 0xFFFF || names_.size() + r.player_name.size() > 0xFFFFFFFF) return;
    if ((players_ + 1) * 2 > slots_.size()) grow();
    const std::uint64_t h = name_hash(r.player_name);
    Slot& s = slots_[find(r.player_name, h)];
    if (s.kind < 0) {
        s.hash = h;
        s.name_at = static_cast<std::uint32_t>(names_.size());
        s.name_size = static_cast<std::uint16_t>(r.player_name.size());
        names_.append(r.player_name);
        ++players_;
    }
    s.kind = static_cast<std::int16_t>(kind);
}

void LastKinds::add(const PlayerRecord& r) { add(fields_of(r)); }

int LastKinds::last_kind_of(std::string_view name) const {
    if (slots_.empty()) return -1;
    return slots_[find(name, name_hash(name))].kind;
}

[[gnu::noinline]] void ClassOverview::gather_all() {
    for (std::size_t at = 0; at < hot_.size(); ++at) gather(hot_[at], cold_[at]);
    logged_ = 0;
}

[[gnu::noinline]] void ClassOverview::make_room(int at) {
    if (logged_ >= log_budget_) gather_all();
    Hot& h = hot_[at];
    if (h.logged == h.log_room()) {
        if (h.log) ++h.log_room_shift;
        std::unique_ptr<std::uint32_t[]> more(new std::uint32_t[std::uint32_t{8} << h.log_room_shift]);
        if (h.logged != 0) std::memcpy(more.get(), h.log, h.logged * sizeof *h.log);
        cold_[at].log = std::move(more);
        h.log = cold_[at].log.get();
    }
}

inline void ClassOverview::log(int at, std::uint32_t entry) {
    Hot& h = hot_[at];
    if (logged_ >= log_budget_ || h.logged == h.log_room()) make_room(at);
    h.log[h.logged++] = entry;
    ++logged_;
}

void ClassOverview::append(ClassOverview&& later) {
    for (std::size_t from = 0; from < later.hot_.size(); ++from) {
        Hot& qh = later.hot_[from];
        Cold& qc = later.cold_[from];
        if (crowded()) grow();
        const std::uint64_t h = name_hash(qc.name);
        std::size_t i = 0;
        const int at = find(qc.name, h, i);
        if (at < 0) {  // first met in `later`: all of it is the player's
            slots_[i] = Slot{tag_of(h), static_cast<int>(hot_.size())};
            hot_.push_back(qh);
            cold_.push_back(std::move(qc));
            logged_ += qh.logged;
            continue;
        }
        Hot& ph = hot_[at];
        Cold& pc = cold_[at];
        ph.games += qh.games;
        set_last_date(ph, pc, last_date(qh, qc));
        ph.highest = std::max(ph.highest, qh.highest);
        ph.last_kind = qh.last_kind;
        if (ph.final_kind >= 0) {  // and so is the later one's: both know the same last kinds
            keep_all(pc.final_ten, qc.final_ten);
            continue;
        }
        // The player's games here, then those `later` gathered, then those
        // in its log, which becomes this player's log.
        logged_ -= ph.logged;
        gather(ph, pc);
        for (const Cold::Recent& scores : qc.recent) keep_all(pc.recent_of(scores.kind), scores);
        pc.log = std::move(qc.log);
        ph.log = qh.log;
        ph.logged = qh.logged;
        ph.log_room_shift = qh.log_room_shift;
        logged_ += qh.logged;
    }
    later = ClassOverview(later.log_budget_);
    later.last_kinds_ = last_kinds_;
    if (logged_ > log_budget_) gather_all();
}

// Every record passes here: what it calls is inline, and what only a new
// player or a full log needs is not.
[[gnu::flatten]] void ClassOverview::add(const RecordFields& r) {
    // Only the numbers tell the kind.
    const int kind = kind_number(r.game_number, r.time_trial_game, r.way_to_play, r.hint_delay);
    if (kind < 0) return;
    const int at = player_of(r);
    Hot& p = hot_[at];
    ++p.games;
    set_last_date(p, cold_[at], r.game_date);
    if (r.game_score > p.highest) p.highest = r.game_score;
    p.last_kind = static_cast<std::int16_t>(kind);
    if (p.final_kind < 0) {
        log(at, log_entry(kind, r.game_score));
    } else if (kind == p.final_kind) {
        Cold::keep(cold_[at].final_ten, r.game_score);
    }
}

std::vector<OverviewRow> ClassOverview::rows() const {
    std::vector<OverviewRow> out;
    out.reserve(hot_.size());
    for (std::size_t at = 0; at < hot_.size(); ++at) {
        const Hot& h = hot_[at];
        const Cold& c = cold_[at];
        OverviewRow row;
        row.player = as_text(c.name);
        row.games = h.games;
        row.first_played = iso_date(c.first_date);
        row.last_played = iso_date(last_date(h, c));
        row.highest_score = h.highest;
        row.last_kind = kind_of(h.last_kind);
        row.recent_average = averages(last_ten(h, c)).recent;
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

ClassFile read_class_file(const std::filesystem::path& folder, const std::optional<std::string>& player) {
    return read_class_file(folder, player, reading_parts());
}

ClassFile read_class_file(const std::filesystem::path& folder, const std::optional<std::string>& player, int parts,
                          const std::vector<std::uint64_t>& cuts, std::uint64_t tail_bytes) {
    parts = std::max(parts, 1);
    // A thread done before the others takes over half of what one of them
    // has left, as a part of its own (see PartSplits).
    PartSplits splits;
    splits.most = parts > 1 ? 4 * parts : 1;
    // What each part gathers, joined in the parts' file order at the end.
    // Each part's in cache lines of its own: the parts' threads change
    // theirs at every record, and would otherwise take the lines from each
    // other.
    struct alignas(64) Part {
        ClassOverview overview;
        std::vector<PlayerRecord> mine;  // the records of `player`
        bool knows_last_kinds = false;
    };
    std::vector<Part> gathered(splits.most);
    // The players' last kinds, from a look at the file's last records made
    // while the parts are read: from its first record after the look is
    // over, each part keeps only that kind's scores of each player met
    // there (of the games it logged before too).
    struct Reading {
        std::vector<Part>& gathered;
        LastKinds last_kinds;
        std::atomic<bool> look_over{false};
        std::string_view player;  // whose games to keep, for the chart
        // The part, told of the look's findings once it is over.
        Part& part(int k) {
            Part& here = gathered[k];
            if (!here.knows_last_kinds && look_over.load(std::memory_order_acquire)) [[unlikely]] {
                here.overview.use_last_kinds_of(last_kinds);
                here.knows_last_kinds = true;
            }
            return here;
        }
    } reading{gathered, {}, {}, player ? std::string_view(*player) : std::string_view()};
    const TailLook tail{[](void* context, const RecordFields& r) { static_cast<Reading*>(context)->last_kinds.add(r); },
                        &reading, tail_bytes,
                        [](void* context) {
                            static_cast<Reading*>(context)->look_over.store(true, std::memory_order_release);
                        }};
    const auto gather = [](void* context, int part, const RecordFields& r) {
        static_cast<Reading*>(context)->part(part).overview.add(r);
    };
    // With a player's games too, for the chart.
    const auto gather_mine = [](void* context, int part, const RecordFields& r) {
        Reading& reading = *static_cast<Reading*>(context);
        Part& here = reading.part(part);
        here.overview.add(r);
        if (r.player_name == reading.player) copy_record(r, here.mine.emplace_back());
    };
    const FileOutcome read =
        player ? for_each_record_fields_in_parts(folder, parts, gather_mine, &reading, cuts, tail, &splits)
               : for_each_record_fields_in_parts(folder, parts, gather, &reading, cuts, tail, &splits);
    ClassFile result;
    if (!read.ok()) {
        result.error = read.error;
        return result;
    }
    // A part read before the look was over learns of it now: joined parts
    // must all know the same last kinds.
    for (Part& part : gathered)
        if (!part.knows_last_kinds) part.overview.use_last_kinds_of(reading.last_kinds);
    ClassOverview& all = gathered[splits.order.front()].overview;
    for (std::size_t k = 1; k < splits.order.size(); ++k) all.append(std::move(gathered[splits.order[k]].overview));
    result.rows = all.rows();
    if (player) {
        result.progress = PlayerProgress(*player);
        for (const int part : splits.order)
            for (const PlayerRecord& r : gathered[part].mine) result.progress.add(r);
    }
    return result;
}

}  // namespace duo
