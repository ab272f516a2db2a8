// For readers of the whole data file that keep little of each record: every
// record handed over as it stands in the read buffer, its texts not copied,
// and the quick hash of short texts such as names that the readers look
// names up by.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "players/data_file.h"

namespace duo {

// One record; the texts are valid only during the call that hands it over.
struct RecordFields {
    std::string_view player_name;
    std::string_view game_date;
    std::int16_t game_number = 0;
    bool time_trial_game = false;
    std::int16_t game_score = 0;
    std::int16_t hint_delay = 0;
    std::int16_t way_to_play = 0;
};

using RecordFieldsVisit = void (*)(void* context, const RecordFields& record);

// As for_each_record: `visit` is called with `context` and every record, in
// file order, and lines that are not records are skipped.
FileOutcome for_each_record_fields(const std::filesystem::path& folder, RecordFieldsVisit visit, void* context);

template <class Visit>
FileOutcome for_each_record_fields(const std::filesystem::path& folder, Visit&& visit) {
    using Callable = std::remove_reference_t<Visit>;
    return for_each_record_fields(
        folder, [](void* context, const RecordFields& r) { (*static_cast<Callable*>(context))(r); },
        const_cast<void*>(static_cast<const void*>(std::addressof(visit))));
}

// The whole file read in parts at once, each on a thread of its own. Part k
// holds the records whose lines begin at or after its cut and before the
// next part's, and hands them over in file order as visit(context, k,
// record); the parts' calls come at the same time from their threads. A
// reader keeps what it gathers apart for each part and joins the parts in
// their order, which gives what one pass in file order gives.
using RecordFieldsPartVisit = void (*)(void* context, int part, const RecordFields& record);

// How many parts a whole-file read takes: one a thread the processor runs
// at once, up to four (each part gathers what it keeps of every player on
// its own, so more parts hold more in memory at once).
int reading_parts();

// A look at the file's last records while the parts are read:
// visit(context, record) for each record whose line begins in the file's
// last `bytes` bytes, in file order, on one thread, then over(context) on
// the same thread once the look is done or given up (also when the file is
// too small for one; not when there is no file). The last record of each
// player met there is the player's last in the whole file. The parts are
// read meanwhile: a reader learns what the look found only after `over`.
// automatic_tail leaves the extent to tail_bytes_for.
inline constexpr std::uint64_t automatic_tail = ~std::uint64_t{0};
struct TailLook {
    RecordFieldsVisit visit = nullptr;  // null: no look
    void* context = nullptr;
    std::uint64_t bytes = automatic_tail;
    void (*over)(void* context) = nullptr;
};
// A 64th of the file, within 256 KB and 8 MB; none for a file under 1 MB.
std::uint64_t tail_bytes_for(std::uint64_t file_bytes);

// When asked, a thread that is done with its part takes over the second
// half of what another part's thread has still to read, as a part of its
// own: the parts' threads then end at about the same time, however unevenly
// the processor shares its time between them. The parts are numbered from
// 0 to `most` - 1, the first `parts` of them as without splits, and `order`
// tells their order in the file once the reading is done. The parts a
// reader keeps apart are joined in that order.
struct PartSplits {
    int most = 0;
    // A part is split only when this much of it is still to be read.
    std::uint64_t least_bytes = std::uint64_t{2} << 20;
    std::vector<int> order;  // set by the reading
};

// Reads in `parts` parts at most: the file cut evenly, a small file into
// fewer parts (the later ones then hold no records). `cuts` are for tests:
// the bytes where parts 1 to parts - 1 begin, in order.
FileOutcome for_each_record_fields_in_parts(const std::filesystem::path& folder, int parts,
                                            RecordFieldsPartVisit visit, void* context,
                                            const std::vector<std::uint64_t>& cuts = {}, const TailLook& tail = {},
                                            PartSplits* splits = nullptr);

template <class Visit>
FileOutcome for_each_record_fields_in_parts(const std::filesystem::path& folder, int parts, Visit&& visit,
                                            const std::vector<std::uint64_t>& cuts = {}) {
    using Callable = std::remove_reference_t<Visit>;
    return for_each_record_fields_in_parts(
        folder, parts,
        [](void* context, int part, const RecordFields& r) { (*static_cast<Callable*>(context))(part, r); },
        const_cast<void*>(static_cast<const void*>(std::addressof(visit))), cuts);
}

// read_player_names, read in parts as above.
PlayerNames read_player_names_in_parts(const std::filesystem::path& folder, int parts,
                                       const std::vector<std::uint64_t>& cuts = {});

// A PlayerRecord seen as a record's fields; its texts are not copied.
inline RecordFields fields_of(const PlayerRecord& r) {
    return {r.player_name, r.game_date, r.game_number, r.time_trial_game, r.game_score, r.hint_delay, r.way_to_play};
}

// The record as a PlayerRecord, its texts copied.
inline void copy_record(const RecordFields& from, PlayerRecord& to) {
    to.player_name.assign(from.player_name);
    to.game_date.assign(from.game_date);
    to.game_number = from.game_number;
    to.time_trial_game = from.time_trial_game;
    to.game_score = from.game_score;
    to.hint_delay = from.hint_delay;
    to.way_to_play = from.way_to_play;
}

// Reads one line of the file, without its line end, as a record: false
// when it is not one. The quick reading of a large file may look at up to
// record_parse_slack bytes past the line's end, which must be readable.
inline constexpr std::size_t record_parse_slack = 64;
bool parse_record_line(const char* begin, const char* end, RecordFields& record);
// The same a byte at a time, looking at nothing past the line's end: the
// reading the quick one must agree with.
bool parse_record_line_simply(const char* begin, const char* end, RecordFields& record);

// Whether two texts are the same, quick for short ones such as names: a
// name of 8 to 16 bytes is two words, whatever its length, where a
// library call would cost more than the comparing.
inline bool same_text(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* const x = a.data();
    const char* const y = b.data();
    const auto word = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n >= 8 && n <= 16) return word(x) == word(y) && word(x + n - 8) == word(y + n - 8);
    return n == 0 || std::memcmp(x, y, n) == 0;  // an empty text may have no bytes at all
}

// A quick hash for short texts such as names: eight bytes at a time, the
// last word read from the text's end (overlapping the one before). Every
// bit of it depends on every byte.
inline std::uint64_t name_hash(std::string_view text) {
    const char* const p = text.data();
    const std::size_t n = text.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
    const auto mix = [&h](std::uint64_t word) {
        h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    };
    std::uint64_t word = 0;
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&word, p + i, 8);
            mix(word);
        }
        std::memcpy(&word, p + n - 8, 8);
    } else {
        for (std::size_t i = 0; i < n; ++i) word = word << 8 | static_cast<unsigned char>(p[i]);
    }
    mix(word);
    // The words' bytes reach only the higher bits so far: spread them over
    // the lower ones too, which pick a table's slot.
    h *= 0x94D049BB133111EBULL;
    return h ^ h >> 32;
}

}  // namespace duo
