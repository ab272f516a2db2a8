// The player data file: writer, streaming reader and the three selections.
#include "players/data_file.h"

#include "players/write_calls.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace duo {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- reasons

constexpr std::string_view lead_prepare = "The player data file could not be created";
constexpr std::string_view lead_prepare_existing = "The player data file cannot be written to";
constexpr std::string_view lead_names = "The list of players could not be read";
constexpr std::string_view lead_history = "Your earlier settings could not be read";
constexpr std::string_view lead_append = "Your score could not be saved";
constexpr std::string_view lead_scores = "Your earlier scores could not be read";
constexpr std::string_view lead_records = "The player records could not be read";

// The cause of a failure in words a player understands.
std::string_view plain_cause(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM: return "permission was denied";
    case EROFS: return "the disk is read-only";
    case EISDIR: return "a folder named amath.txt stands where the file should be";
    case ENOENT: return "the folder does not exist";  // a link that leads nowhere is told apart below
    case ENOTDIR: return "the folder's path does not lead to a folder";
    case ENXIO: return "amath.txt is not an ordinary file";
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return "the file is in use";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ENAMETOOLONG: return "the folder's path is too long";
    case ELOOP: return "amath.txt is a link that loops";
    case EFBIG: return "the file has grown too large";
    case ENOMEM: return "the computer ran out of memory";
    case EIO: return "the disk reported an error";
    default: return "the system reported an unexpected error";
    }
}

// The system's own message, always in English whatever the user's locale.
std::string system_message(int err) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c_locale != locale_t{}) return strerror_l(err, c_locale);
    return "error " + std::to_string(err);
}

bool is_link(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// "<lead>: <cause>. Details: <action> <path> failed: <system message>."
// The cause is said in plain words from the error unless given.
std::string failure(std::string_view lead, int err, std::string_view action, const fs::path& file,
                    std::string_view cause = {}) {
    std::string text{lead};
    text += ": ";
    // A file that is not there although its folder is: a link to a place that is gone.
    if (cause.empty())
        cause = err == ENOENT && is_link(file) ? "amath.txt is a link to a place that does not exist"
                                               : plain_cause(err);
    text += cause;
    text += ". Details: ";
    text += action;
    text += ' ';
    text += file.string();
    text += " failed: ";
    text += system_message(err);
    text += '.';
    return text;
}

std::string refusal(std::string_view lead, std::string_view why) {
    std::string text{lead};
    text += ": ";
    text += why;
    text += '.';
    return text;
}

// Runs `body`, turning anything it throws into a reason.
template <class Result, class Body>
Result guarded(std::string_view lead, Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        Result r;
        r.error = refusal(lead, "the computer ran out of memory");
        return r;
    } catch (...) {
        Result r;
        r.error = refusal(lead, "the system reported an unexpected error");
        return r;
    }
}

fs::path file_in(const fs::path& folder) { return folder / data_file_name; }

// For a file that opened but is no ordinary file: what stands there instead.
std::string not_a_file(std::string_view lead, mode_t mode, const fs::path& file) {
    std::string text{lead};
    if (S_ISDIR(mode)) {
        text += ": a folder named amath.txt stands where the file should be. Details: ";
        text += file.string();
        text += " is a folder.";
        return text;
    }
    std::string_view kind = "neither a file nor a folder";
    if (S_ISCHR(mode)) kind = "a character device";
    if (S_ISBLK(mode)) kind = "a block device";
    if (S_ISFIFO(mode)) kind = "a named pipe";
    if (S_ISSOCK(mode)) kind = "a socket";
    text += ": amath.txt is not an ordinary file. Details: ";
    text += file.string();
    text += " is ";
    text += kind;
    text += '.';
    return text;
}

// Closes a descriptor when the scope ends (readers only; the writer checks close).
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// ---------------------------------------------------------------- parsing

// A record seen in the read buffer; the texts point into the buffer.
struct RecordView {
    std::string_view player_name;
    std::string_view game_date;
    std::int16_t game_number;
    bool time_trial_game;
    std::int16_t game_score;
    std::int16_t hint_delay;
    std::int16_t way_to_play;
};

// The parsers take one line without its line end, [p, end), and advance p.

// A quoted text: no quote, CR or LF inside (the writer can hold no other).
bool parse_text(const char*& p, const char* end, std::string_view& out) {
    if (p == end || *p != '"') return false;
    const char* const start = p + 1;
    const char* const close = static_cast<const char*>(std::memchr(start, '"', end - start));
    if (!close || std::memchr(start, '\r', close - start)) return false;
    out = std::string_view(start, close - start);
    p = close + 1;
    return true;
}

// A decimal number with an optional minus sign, within -32768..32767.
bool parse_number(const char*& p, const char* end, std::int16_t& out) {
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    std::int32_t value = 0;
    while (p != end && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        if (value > 32768) return false;
        ++p;
    }
    if (p == digits) return false;
    if (negative) value = -value;
    if (value > 32767) return false;
    out = static_cast<std::int16_t>(value);
    return true;
}

bool parse_flag(const char*& p, const char* end, bool& out) {
    for (const auto& [token, value] : {std::pair{std::string_view("#TRUE#"), true},
                                       std::pair{std::string_view("#FALSE#"), false}}) {
        if (std::string_view(p, end - p).starts_with(token)) {
            out = value;
            p += token.size();
            return true;
        }
    }
    return false;
}

bool comma(const char*& p, const char* end) {
    if (p == end || *p != ',') return false;
    ++p;
    return true;
}

// The line holds exactly one record.
bool parse_line(const char* p, const char* end, RecordView& r) {
    return parse_text(p, end, r.player_name) &&
           r.player_name.size() <= static_cast<std::size_t>(max_player_name_bytes) && comma(p, end) &&
           parse_text(p, end, r.game_date) && comma(p, end) &&
           parse_number(p, end, r.game_number) && comma(p, end) &&
           parse_flag(p, end, r.time_trial_game) && comma(p, end) &&
           parse_number(p, end, r.game_score) && comma(p, end) &&
           parse_number(p, end, r.hint_delay) && comma(p, end) &&
           parse_number(p, end, r.way_to_play) && p == end;
}

// What stands between the line's first two quotes: the player name if the
// line is a record. Cheap enough to look at every line of a large file.
std::string_view leading_text(const char* p, const char* end) {
    if (p == end || *p != '"') return {};
    const char* const close = static_cast<const char*>(std::memchr(p + 1, '"', end - p - 1));
    return close ? std::string_view(p + 1, close - p - 1) : std::string_view{};
}

// ---------------------------------------------------------------- reading

// The checked build reads in small, odd chunks, so that its tests and fuzz
// runs cross chunk boundaries everywhere in a line.
#ifdef DUO_READ_CHUNK_BYTES
constexpr std::size_t chunk_bytes = DUO_READ_CHUNK_BYTES;
#else
constexpr std::size_t chunk_bytes = 256 * 1024;
#endif
// No record's line is longer. A longer line is damaged and is dropped
// without being held in memory.
constexpr std::size_t max_line_bytes = max_record_line_bytes;

// Calls line(begin, end) for every line that ends in [p, end), that is up
// to each line feed, and returns where the unfinished rest begins. Lines are
// short: their line feeds are found sixty-four bytes at a time rather than
// by one search per line, which keeps the reading near the speed of the copy
// from the system's file cache.
template <class OnLine>
const char* split_lines(const char* p, const char* const end, OnLine&& line) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const auto mask16 = [&](const char* at) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lf))));
    };
    for (const char* block = p; end - block >= 64; block += 64) {
        std::uint64_t mask =
            mask16(block) | mask16(block + 16) << 16 | mask16(block + 32) << 32 | mask16(block + 48) << 48;
        for (; mask != 0; mask &= mask - 1) {
            const char* const at = block + __builtin_ctzll(mask);
            line(p, at);
            p = at + 1;
        }
    }
#endif
    while (const char* const at = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
        line(p, at);
        p = at + 1;
    }
    return p;
}

// Streams the file through a fixed buffer and calls on_line(begin, end) for
// every line that is not empty, without its line end (LF, or CR LF). A last
// line without line end counts too. A missing file reads as an empty one.
// Returns the reason of a failure, or an empty text.
//
// The callers parse a whole line only when it can matter to them: a line
// whose name they can tell at a glance is of no interest is passed over
// without looking further, whether it would parse or not.
template <class OnLine>
std::string scan_lines(const fs::path& folder, std::string_view lead, OnLine&& on_line) {
    const fs::path file = file_in(folder);
    Descriptor in;
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) return errno == ENOENT ? std::string() : failure(lead, errno, "opening", file);
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return failure(lead, errno, "examining", file);
    if (!S_ISREG(st.st_mode)) return not_a_file(lead, st.st_mode, file);  // reading a device might never end
    ::posix_fadvise(in.fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    const auto line = [&](const char* begin, const char* end) {
        if (end != begin && end[-1] == '\r') --end;
        if (end != begin && static_cast<std::size_t>(end - begin) <= max_line_bytes) on_line(begin, end);
    };

    // Room for an unfinished line carried over from the last chunk, and a chunk.
    const std::unique_ptr<char[]> buffer(new char[max_line_bytes + 1 + chunk_bytes]);
    char* const base = buffer.get();
    std::size_t kept = 0;   // bytes of an unfinished line at the start of the buffer
    bool skipping = false;  // inside an overlong line, dropping its bytes up to its end
    for (;;) {
        const ssize_t got = ::read(in.fd, base + kept, chunk_bytes);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(lead, errno, "reading", file);
        }
        if (got == 0) break;
        const char* p = base;
        const char* const end = base + kept + got;
        if (skipping) {
            const char* const lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (!lf) continue;  // still inside it, and kept stays 0
            skipping = false;
            p = lf + 1;
        }
        p = split_lines(p, end, line);
        kept = end - p;
        if (kept > max_line_bytes + 1) {  // one more byte for a CR before the LF
            skipping = true;
            kept = 0;
        } else {
            std::memmove(base, p, kept);
        }
    }
    if (!skipping) line(base, base + kept);
    return {};
}

// ---------------------------------------------------------------- writing

bool is_date(std::string_view d) {
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

void put_number(std::string& out, std::int16_t v) {
    char digits[8];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, end);
}

std::string record_line(const PlayerRecord& r) {
    std::string out;
    out.reserve(r.player_name.size() + 64);
    out += '"';
    out += r.player_name;
    out += "\",\"";
    out += r.game_date;
    out += "\",";
    put_number(out, r.game_number);
    out += r.time_trial_game ? ",#TRUE#," : ",#FALSE#,";
    put_number(out, r.game_score);
    out += ',';
    put_number(out, r.hint_delay);
    out += ',';
    put_number(out, r.way_to_play);
    out += "\r\n";
    return out;
}

const std::string name_too_long =
    "the player name is longer than " + std::to_string(max_player_name_bytes) + " bytes";

// Why the format cannot hold this record, or empty when it can.
std::string_view unwritable(const PlayerRecord& r) {
    const std::string_view name = r.player_name;
    if (name.find('"') != std::string_view::npos)
        return "a player name cannot contain a double quote (\")";
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return "a player name cannot contain a line break";
    if (name.size() > static_cast<std::size_t>(max_player_name_bytes)) return name_too_long;
    if (!is_date(r.game_date)) return "the date is not in the form mm-dd-yyyy";
    return {};
}

// What must come before a record so that it starts a line of its own,
// after the file's last byte: nothing after a line feed or in an empty
// file, the line feed alone after a carriage return (a write cut short
// between the two), a whole line end after anything else (a write cut
// short earlier, or a hand edit). An unfinished last line thus damages
// only itself, and a last record missing only its line feed still counts.
// Sets `err` when the last byte cannot be read.
std::string_view line_start(int fd, const struct stat& st, int& err) {
    if (st.st_size == 0) return {};
    char last = 0;
    ssize_t got;
    do {
        got = ::pread(fd, &last, 1, st.st_size - 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) {
        err = got < 0 ? errno : EIO;
        return {};
    }
    if (last == '\n') return {};
    if (last == '\r') return "\n";
    return "\r\n";
}

// After a failed append: cuts the `written` bytes it added off the file's
// end again, so that the file is as the append found it (`old_size` bytes).
// Only when the file has grown by exactly those bytes: had another program
// written to it meanwhile, the end would not be the append's own.
void take_back(int fd, off_t old_size, std::size_t written, WriteCalls& calls) {
    struct stat now {};
    if (written == 0 || ::fstat(fd, &now) != 0 || now.st_size != old_size + static_cast<off_t>(written)) return;
    while (calls.ftruncate(fd, old_size) != 0 && errno == EINTR) {
    }
}

// fsync, again when a signal interrupts it. A file system that cannot flush
// (EINVAL, ENOTSUP) or is read-only keeps what was written as well as it can.
int flush(int fd, WriteCalls& calls) {
    for (;;) {
        if (calls.fsync(fd) == 0) return 0;
        if (errno == EINVAL || errno == EROFS || errno == ENOTSUP) return 0;
        if (errno != EINTR) return errno;
    }
}

FileOutcome append(const fs::path& folder, const PlayerRecord& record, WriteCalls& calls) {
    FileOutcome outcome;
    if (const std::string_view why = unwritable(record); !why.empty()) {
        outcome.error = refusal(lead_append, why);
        return outcome;
    }
    const fs::path file = file_in(folder);
    constexpr int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    // Read and write: the last byte is read before anything is written.
    int fd = ::open(file.c_str(), O_RDWR | flags, 0666);
    int read_denied = 0;
    if (fd < 0 && errno == EACCES) {
        // A file that may be written but not read is fine as long as it is empty.
        read_denied = errno;
        fd = ::open(file.c_str(), O_WRONLY | flags, 0666);
    }
    if (fd < 0) {
        outcome.error = failure(lead_append, errno, "opening", file);
        return outcome;
    }
    Descriptor closer;  // closes on the early returns; the normal path closes and checks
    closer.fd = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        outcome.error = failure(lead_append, errno, "examining", file);
        return outcome;
    }
    // Written to a device or a pipe, the record would simply be gone.
    if (!S_ISREG(st.st_mode)) {
        outcome.error = not_a_file(lead_append, st.st_mode, file);
        return outcome;
    }
    if (read_denied && st.st_size > 0) {
        outcome.error = failure(lead_append, read_denied, "opening", file,
                                "amath.txt can be written to but not read, so the end of its last line "
                                "cannot be checked");
        return outcome;
    }
    int err = 0;
    std::string text{line_start(fd, st, err)};
    if (err != 0) {
        outcome.error = failure(lead_append, err, "reading the last byte of", file);
        return outcome;
    }
    text += record_line(record);
    // The record can be read back once everything before its own line end
    // is in the file.
    const std::size_t readable = text.size() - 2;

    // A write may store only part of the text: the rest follows until all
    // of it is written or the system refuses more.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = calls.write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            err = n == 0 ? EIO : errno;
            break;
        }
    }
    if (done < readable) {
        outcome.error = failure(lead_append, err, "writing to", file);
    } else if (const int flush_err = flush(fd, calls); flush_err != 0) {
        outcome.error = failure(lead_append, flush_err, "flushing", file);
    }
    if (!outcome.ok()) take_back(fd, st.st_size, done, calls);
    closer.fd = -1;
    if (::close(fd) != 0 && errno != EINTR && outcome.ok())
        outcome.error = failure(lead_append, errno, "closing", file);
    return outcome;
}

FileOutcome prepare(const fs::path& folder) {
    FileOutcome outcome;
    const fs::path file = file_in(folder);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    struct stat st {};
    if (fd < 0) {
        const int err = errno;
        // A file that is there but cannot be opened was not to be created.
        const bool there = ::stat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
        outcome.error = failure(there ? lead_prepare_existing : lead_prepare, err, "opening", file);
        return outcome;
    }
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode))
        outcome.error = not_a_file(lead_prepare_existing, st.st_mode, file);
    ::close(fd);
    return outcome;
}

// ---------------------------------------------------------------- selections

// A quick hash for short texts such as names: eight bytes at a time, the
// last word read from the text's end (overlapping the one before).
std::uint64_t name_hash(std::string_view text) {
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
    return h;
}

// The distinct names met so far, kept in `names` and found again by hash:
// open addressing over a fixed table with eight times as many slots as names.
class NameSet {
public:
    explicit NameSet(std::vector<std::string>& names) : names_(names) {
        names_.reserve(max_player_names);
        slots_.fill(Slot{0, -1});
    }
    bool contains(std::string_view name) const { return slots_[find(name, name_hash(name))].index >= 0; }
    bool full() const { return names_.size() == static_cast<std::size_t>(max_player_names); }
    // Adds a name that is not in the set yet, when the set is not full.
    void add(std::string_view name) {
        const std::uint64_t h = name_hash(name);
        slots_[find(name, h)] = Slot{h, static_cast<int>(names_.size())};
        names_.emplace_back(name);
    }

private:
    struct Slot {
        std::uint64_t hash;
        int index;  // place in names_, -1 when the slot is free
    };
    static constexpr int slot_bits = 12;
    static constexpr std::size_t slot_count = std::size_t{1} << slot_bits;
    static_assert(slot_count >= 8 * max_player_names);

    // The slot that holds `name`, or else the free slot where it belongs.
    std::size_t find(std::string_view name, std::uint64_t h) const {
        std::size_t i = h >> (64 - slot_bits);  // the best mixed bits of the hash
        while (slots_[i].index >= 0 && (slots_[i].hash != h || names_[slots_[i].index] != name))
            i = (i + 1) & (slot_count - 1);
        return i;
    }

    std::vector<std::string>& names_;
    std::array<Slot, slot_count> slots_;
};

PlayerNames names(const fs::path& folder) {
    PlayerNames result;
    NameSet seen(result.names);
    std::string error = scan_lines(folder, lead_names, [&](const char* begin, const char* end) {
        // Only a name not seen yet needs its line checked.
        if (seen.contains(leading_text(begin, end))) return;
        RecordView r;
        if (!parse_line(begin, end, r)) return;
        if (seen.full())
            result.names_left_out = true;
        else
            seen.add(r.player_name);
    });
    if (!error.empty()) {
        result = PlayerNames{};
        result.error = std::move(error);
    }
    return result;
}

// Whether `accept` takes the record's values (no check: every record).
bool accepted(RecordCheck accept, const RecordView& r) {
    if (!accept) return true;
    PlayerRecord values;
    values.game_number = r.game_number;
    values.time_trial_game = r.time_trial_game;
    values.game_score = r.game_score;
    values.hint_delay = r.hint_delay;
    values.way_to_play = r.way_to_play;
    return accept(values);
}

PlayerHistory history(const fs::path& folder, std::string_view player_name, RecordCheck accept) {
    PlayerHistory result;
    RecordView last{};
    std::string error = scan_lines(folder, lead_history, [&](const char* begin, const char* end) {
        RecordView r;
        if (leading_text(begin, end) != player_name || !parse_line(begin, end, r) || !accepted(accept, r)) return;
        ++result.games;
        if (r.way_to_play == 2) result.played_figure_formula = true;
        last = r;
        // The texts of `last` live in the read buffer: keep a copy of the date.
        if (!result.last) result.last.emplace();
        result.last->game_date.assign(r.game_date);
    });
    if (!error.empty()) {
        PlayerHistory failed;
        failed.error = std::move(error);
        return failed;
    }
    if (result.last) {
        result.last->player_name.assign(player_name);
        result.last->game_number = last.game_number;
        result.last->time_trial_game = last.time_trial_game;
        result.last->game_score = last.game_score;
        result.last->hint_delay = last.hint_delay;
        result.last->way_to_play = last.way_to_play;
    }
    return result;
}

Scores scores(const fs::path& folder, const GameKind& kind) {
    Scores result;
    std::vector<std::int16_t> ring;  // the last max_scores matches, kept round robin
    std::string error = scan_lines(folder, lead_scores, [&](const char* begin, const char* end) {
        RecordView r;
        if (leading_text(begin, end) != kind.player_name || !parse_line(begin, end, r) ||
            r.game_number != kind.game_number || r.time_trial_game != kind.time_trial_game ||
            r.way_to_play != kind.way_to_play)
            return;
        if (ring.size() < static_cast<std::size_t>(max_scores))
            ring.push_back(r.game_score);
        else
            ring[result.matching_games % max_scores] = r.game_score;
        ++result.matching_games;
    });
    if (!error.empty()) {
        Scores failed;
        failed.error = std::move(error);
        return failed;
    }
    if (result.matching_games > max_scores)
        std::rotate(ring.begin(), ring.begin() + result.matching_games % max_scores, ring.end());
    result.scores = std::move(ring);
    return result;
}

FileOutcome records(const fs::path& folder, const std::function<void(const PlayerRecord&)>& visit) {
    // One record, refilled line after line: its texts keep their room.
    PlayerRecord record;
    FileOutcome outcome;
    outcome.error = scan_lines(folder, lead_records, [&](const char* begin, const char* end) {
        RecordView r;
        if (!parse_line(begin, end, r)) return;
        record.player_name.assign(r.player_name);
        record.game_date.assign(r.game_date);
        record.game_number = r.game_number;
        record.time_trial_game = r.time_trial_game;
        record.game_score = r.game_score;
        record.hint_delay = r.hint_delay;
        record.way_to_play = r.way_to_play;
        visit(record);
    });
    return outcome;
}

}  // namespace

FileOutcome prepare_data_file(const std::filesystem::path& folder) {
    return guarded<FileOutcome>(lead_prepare, [&] { return prepare(folder); });
}

PlayerNames read_player_names(const std::filesystem::path& folder) {
    return guarded<PlayerNames>(lead_names, [&] { return names(folder); });
}

PlayerHistory read_player_history(const std::filesystem::path& folder, std::string_view player_name) {
    return guarded<PlayerHistory>(lead_history, [&] { return history(folder, player_name, nullptr); });
}

PlayerHistory read_player_history(const std::filesystem::path& folder, std::string_view player_name,
                                  RecordCheck accept) {
    return guarded<PlayerHistory>(lead_history, [&] { return history(folder, player_name, accept); });
}

FileOutcome append_game(const std::filesystem::path& folder, const PlayerRecord& record) {
    WriteCalls system;
    return append_game(folder, record, system);
}

FileOutcome append_game(const std::filesystem::path& folder, const PlayerRecord& record, WriteCalls& calls) {
    return guarded<FileOutcome>(lead_append, [&] { return append(folder, record, calls); });
}

ssize_t WriteCalls::write(int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); }
int WriteCalls::fsync(int fd) { return ::fsync(fd); }
int WriteCalls::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

Scores read_scores(const std::filesystem::path& folder, const GameKind& kind) {
    return guarded<Scores>(lead_scores, [&] { return scores(folder, kind); });
}

FileOutcome for_each_record(const std::filesystem::path& folder,
                            const std::function<void(const PlayerRecord&)>& visit) {
    return guarded<FileOutcome>(lead_records, [&] { return records(folder, visit); });
}

}  // namespace duo
