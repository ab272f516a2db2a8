// The player data file's reader: a streaming line reader and the selections
// made with it (names, one player's history, the scores of one kind, every
// record).
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/data_file.h"
#include "players/data_file_checks.h"
#include "players/record_fields.h"
#include "players/write_calls.h"

namespace duo {
namespace {

using namespace data_file_checks;

// ---------------------------------------------------------------- parsing

// A record seen in the read buffer; the texts point into the buffer.
using RecordView = RecordFields;

// The parsers take one line without its line end, [p, end), and advance p.
// Each comes in two kinds that accept exactly the same lines: one a byte at
// a time, and a quick one that reads a word of bytes at once and may look
// at up to 16 bytes past the line's end. The quick one hands a case it is
// not made for (a number of more than seven digits) to the other. A line
// shorter than 64 bytes, as records are, is read quicker still (short_line
// below), looking at up to record_parse_slack bytes past its end.

namespace simply {

// A quoted text: no quote, CR or LF inside (the writer can hold no other).
bool parse_text(const char*& p, const char* end, std::string_view& out) {
    if (p == end || *p != '"') return false;
    const char* const start = ++p;
    for (; p != end; ++p) {
        if (*p == '"') {
            out = std::string_view(start, p - start);
            ++p;
            return true;
        }
        if (*p == '\r') return false;
    }
    return false;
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
    constexpr std::string_view yes = "#TRUE#", no = "#FALSE#";
    const std::string_view rest(p, end - p);
    if (rest.starts_with(yes)) {
        out = true;
        p += yes.size();
        return true;
    }
    if (rest.starts_with(no)) {
        out = false;
        p += no.size();
        return true;
    }
    return false;
}

}  // namespace simply

namespace quick {

[[gnu::always_inline]] inline std::uint64_t word_at(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The first quote or CR at or after p; it may lie past `end`. The names and
// dates of records are short: sixteen bytes are looked at in one step.
[[gnu::always_inline]] inline const char* quote_or_cr(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r');
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, cr))));
        if (mask != 0) return p + __builtin_ctz(mask);
        if (end - p <= 16) return end;
    }
#else
    while (p != end && *p != '"' && *p != '\r') ++p;
    return p;
#endif
}

[[gnu::always_inline]] inline bool parse_text(const char*& p, const char* end, std::string_view& out) {
    if (p == end || *p != '"') return false;
    const char* const start = p + 1;
    const char* const stop = quote_or_cr(start, end);
    if (stop >= end || *stop != '"') return false;
    out = std::string_view(start, stop - start);
    p = stop + 1;
    return true;
}

// Eight bytes of digits as a number, the first the highest.
[[gnu::always_inline]] inline std::uint32_t eight_digits(std::uint64_t digits) {
    digits = digits * 10 + (digits >> 8);
    return static_cast<std::uint32_t>(((digits & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)) +
                                       ((digits >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32))) >>
                                      32);
}

[[gnu::always_inline]] inline bool parse_number(const char*& p, const char* end, std::int16_t& out) {
    if (p == end) return false;
    const bool negative = *p == '-';
    const char* const digits = p + negative;
    // Each byte less '0': a digit is 0..9, and the bytes up to the first
    // other one are right (a borrow only runs towards the later bytes).
    const std::uint64_t values = word_at(digits) - 0x3030303030303030ULL;
    const std::uint64_t others = ((values + 0x7676767676767676ULL) | values) & 0x8080808080808080ULL;
    const int count = others == 0 ? 8 : __builtin_ctzll(others) / 8;
    if (count == 8 || digits + count > end) return simply::parse_number(p, end, out);
    if (count == 0) return false;
    const std::int32_t value = static_cast<std::int32_t>(eight_digits(values << (64 - 8 * count)));
    if (value > (negative ? 32768 : 32767)) return false;
    out = static_cast<std::int16_t>(negative ? -value : value);
    p = digits + count;
    return true;
}

// The flags as the words that hold them, and the bytes of those that count.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t word_of(std::string_view text) {
    std::uint64_t w = 0;
    for (std::size_t i = text.size(); i-- > 0;) w = w << 8 | static_cast<unsigned char>(text[i]);
    return w;
}
constexpr std::uint64_t yes = word_of("#TRUE#"), yes_bytes = 0xFFFFFFFFFFFFULL;
constexpr std::uint64_t no = word_of("#FALSE#"), no_bytes = 0xFFFFFFFFFFFFFFULL;

[[gnu::always_inline]] inline bool parse_flag(const char*& p, const char* end, bool& out) {
    const std::uint64_t w = word_at(p);
    if ((w & yes_bytes) == yes && end - p >= 6) {
        out = true;
        p += 6;
        return true;
    }
    if ((w & no_bytes) == no && end - p >= 7) {
        out = false;
        p += 7;
        return true;
    }
    return false;
}

}  // namespace quick

bool comma(const char*& p, const char* end) {
    if (p == end || *p != ',') return false;
    ++p;
    return true;
}

// The line holds exactly one record.
template <bool (*text)(const char*&, const char*, std::string_view&),
          bool (*number)(const char*&, const char*, std::int16_t&), bool (*flag)(const char*&, const char*, bool&)>
bool parse_line_with(const char* p, const char* end, RecordView& r) {
    return text(p, end, r.player_name) &&
           r.player_name.size() <= static_cast<std::size_t>(max_player_name_bytes) && comma(p, end) &&
           text(p, end, r.game_date) && comma(p, end) &&
           number(p, end, r.game_number) && comma(p, end) &&
           flag(p, end, r.time_trial_game) && comma(p, end) &&
           number(p, end, r.game_score) && comma(p, end) &&
           number(p, end, r.hint_delay) && comma(p, end) &&
           number(p, end, r.way_to_play) && p == end;
}

#if defined(__SSE2__)
namespace short_line {

// A line shorter than 64 bytes read from the places of its quotes and
// commas, found for all its bytes at once, rather than field after field:
// each field's bounds are then known without reading the one before. Looks
// at the 64 bytes from the line's start and at most 8 bytes past that.
constexpr std::ptrdiff_t longest = 63;

// A number field [p, end) as simply::parse_number reads one followed by a
// comma or the line's end; false when it is not one. A field of more than
// eight digits is handed to it.
[[gnu::always_inline]] inline bool number_field(const char* p, const char* end, std::int16_t& out) {
    const bool negative = *p == '-';
    const char* const digits = p + negative;
    const std::ptrdiff_t count = end - digits;
    if (count <= 0) return false;
    if (count > 8) {
        const char* at = p;
        return simply::parse_number(at, end, out) && at == end;
    }
    // Each byte less '0', the field's digits moved to the word's top bytes
    // and zeros below them: every byte must then be 0..9 (a borrow runs
    // only towards later bytes, past the first byte that is no digit).
    std::int32_t value = 0;
    if (count <= 4) {  // as nearly every field is: half a word does
        std::uint32_t word;
        std::memcpy(&word, digits, sizeof word);
        std::uint32_t values = (word - 0x30303030U) << (32 - 8 * count);
        if ((((values + 0x76767676U) | values) & 0x80808080U) != 0) return false;
        values = values * 10 + (values >> 8);  // pairs of digits in bytes 0 and 2
        value = static_cast<std::int32_t>((values & 0xFF) * 100 + ((values >> 16) & 0xFF));
    } else {
        const std::uint64_t values = (quick::word_at(digits) - 0x3030303030303030ULL) << (64 - 8 * count);
        if ((((values + 0x7676767676767676ULL) | values) & 0x8080808080808080ULL) != 0) return false;
        value = static_cast<std::int32_t>(quick::eight_digits(values));
    }
    if (value > (negative ? 32768 : 32767)) return false;
    out = static_cast<std::int16_t>(negative ? -value : value);
    return true;
}

// Either flag, told apart by the field's length, without a jump: the
// flags of a file's records come in no order the processor could guess.
[[gnu::always_inline]] inline bool flag_field(const char* p, const char* end, bool& out) {
    const std::ptrdiff_t n = end - p;
    const bool six = n == 6;
    const std::uint64_t bytes = six ? quick::yes_bytes : quick::no_bytes;
    const std::uint64_t wanted = six ? quick::yes : quick::no;
    out = six;
    return (six | (n == 7)) & ((quick::word_at(p) & bytes) == wanted);
}

[[gnu::always_inline]] inline bool parse(const char* const line, const char* const end, RecordView& r) {
    const std::ptrdiff_t n = end - line;
    // Bit i: byte i is a quote or a CR, or a comma; of the line's bytes only.
    const __m128i quote = _mm_set1_epi8('"'), cr = _mm_set1_epi8('\r'), comma = _mm_set1_epi8(',');
    std::uint64_t quotes = 0, commas = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + 16 * i));
        quotes |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(
                      _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, cr)))))
                  << (16 * i);
        commas |= static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, comma))))
                  << (16 * i);
    }
    const std::uint64_t in_line = (std::uint64_t{1} << n) - 1;
    quotes &= in_line;
    commas &= in_line;
    // A record has no CR and four quotes: "name","date", the second two
    // right after the first comma. Whatever follows the date holds no quote.
    // (Bits are taken off one by one: the processors the program is built
    // for need not count them in one instruction.)
    if ((quotes & 1) == 0) return false;
    std::uint64_t rest = quotes & (quotes - 1);
    const int name_end = std::countr_zero(rest);  // 64 when there is none
    rest &= rest - 1;
    const int date_start = std::countr_zero(rest);
    rest &= rest - 1;
    const int date_end = std::countr_zero(rest);
    if (rest == 0 || (rest & (rest - 1)) != 0 || date_start != name_end + 2 || line[0] != '"' ||
        line[name_end] != '"' || line[date_start] != '"' || line[date_end] != '"' || line[name_end + 1] != ',')
        return false;
    // After the date: a comma, then five fields and four commas between them.
    std::uint64_t after = commas >> date_end >> 1;  // bit 0: the byte after the date's quote
    if ((after & 1) == 0) return false;
    const char* const fields = line + date_end + 1;
    const auto next_comma = [&] {
        after &= after - 1;
        return fields + std::countr_zero(after);
    };
    const char* const c1 = next_comma();
    const char* const c2 = next_comma();
    const char* const c3 = next_comma();
    const char* const c4 = next_comma();
    if ((after & (after - 1)) != 0 || c4 >= end) return false;  // fewer commas, or more
    r.player_name = std::string_view(line + 1, name_end - 1);
    r.game_date = std::string_view(line + date_start + 1, date_end - date_start - 1);
    return number_field(fields + 1, c1, r.game_number) && flag_field(c1 + 1, c2, r.time_trial_game) &&
           number_field(c2 + 1, c3, r.game_score) && number_field(c3 + 1, c4, r.hint_delay) &&
           number_field(c4 + 1, end, r.way_to_play);
}

}  // namespace short_line
#endif

// A line longer than short_line's.
[[gnu::noinline]] bool parse_long_line(const char* p, const char* end, RecordView& r) {
    return parse_line_with<quick::parse_text, quick::parse_number, quick::parse_flag>(p, end, r);
}

// A line in the read buffer, which has record_parse_slack bytes past its end.
// Inline in every reader's loop: a call a line costs more than it seems.
[[gnu::always_inline]] inline bool parse_line(const char* p, const char* end, RecordView& r) {
#if defined(__SSE2__)
    if (end - p <= short_line::longest) return short_line::parse(p, end, r);
#endif
    return parse_long_line(p, end, r);
}

// What stands between the line's first two quotes: the player name if the
// line is a record. Cheap enough to look at every line of a large file.
// A CR ends the look as a quote does: such a name is no record's.
[[gnu::always_inline]] inline std::string_view leading_text(const char* p, const char* end) {
    if (p == end || *p != '"') return {};
    const char* const close = quick::quote_or_cr(p + 1, end);
    return close < end && *close == '"' ? std::string_view(p + 1, close - p - 1) : std::string_view{};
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
// short: each line's feed is looked for in the 64 bytes from its start at
// once, which takes the same few steps for a line of any length below
// that, so the processor never has to guess how long a line is.
template <class OnLine>
const char* split_lines(const char* p, const char* const end, OnLine&& line) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const auto mask16 = [&](const char* at) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), lf))));
    };
    while (end - p >= 64) {
        const std::uint64_t mask =
            mask16(p) | mask16(p + 16) << 16 | mask16(p + 32) << 32 | mask16(p + 48) << 48;
        const char* const at = mask != 0 ? p + std::countr_zero(mask)
                                         : static_cast<const char*>(std::memchr(p + 64, '\n', end - p - 64));
        if (!at) return p;
        line(p, at);
        p = at + 1;
    }
#endif
    while (const char* const at = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
        line(p, at);
        p = at + 1;
    }
    return p;
}

// How far the file's whole records reach: its size while no append is under
// way, learnt under a shared lock. An append adds whole records under its
// own lock, so whatever is written beyond this point is left to the next read.
// Returns 0 or the error.
int whole_records_size(int fd, off_t& size) {
    WriteCalls system;
    if (const int err = lock_file(fd, false, system); err != 0) return err;
    struct stat st {};
    const int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    size = st.st_size;
    struct flock unlock {};
    unlock.l_type = F_UNLCK;
    unlock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    ::fcntl(fd, F_OFD_SETLK, &unlock);
#else
    ::fcntl(fd, F_SETLK, &unlock);
#endif
    return err;
}

// Opens the file and learns how far its whole records reach. Leaves the
// descriptor closed when there is no file, which reads as an empty one.
// Returns the reason of a failure, or an empty text.
std::string open_for_reading(const fs::path& file, std::string_view lead, Descriptor& in, off_t& size) {
    size = 0;
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) return errno == ENOENT ? std::string() : failure(lead, errno, N_("opening"), file);
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return failure(lead, errno, N_("examining"), file);
    if (!S_ISREG(st.st_mode)) return not_a_file(lead, st.st_mode, file);  // reading a device might never end
    if (const int err = whole_records_size(in.fd, size); err != 0) return failure(lead, err, N_("locking"), file);
    ::posix_fadvise(in.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return {};
}

// A scan's buffer: room for an unfinished line carried over from the last
// chunk, and a chunk. The slack past the end lets the parsers look past a
// line's end. Zeroed, and made with its pages in place at once where the
// system allows: on some machines the first touch of each page costs as
// much as reading many kilobytes of the file.
class ReadBuffer {
public:
    static constexpr std::size_t bytes = max_line_bytes + 1 + chunk_bytes + record_parse_slack;
    ReadBuffer() {
        void* const mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS
#ifdef MAP_POPULATE
                                        | MAP_POPULATE
#endif
                                    ,
                                    -1, 0);
        if (mapped != MAP_FAILED) {
            mapped_ = static_cast<char*>(mapped);
        } else {
            owned_.reset(new char[bytes]());
        }
    }
    ~ReadBuffer() {
        if (mapped_) ::munmap(mapped_, bytes);
    }
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;
    char* data() { return mapped_ ? mapped_ : owned_.get(); }

private:
    char* mapped_ = nullptr;
    std::unique_ptr<char[]> owned_;
};

// Streams the lines that begin in [from, to) of the file's first `size`
// bytes through a fixed buffer, and calls on_line(begin, end) for every one
// that is not empty, without its line end (LF, or CR LF). A last line
// without line end counts too. A line begins at the file's start or after
// a line feed: a part that starts inside the file passes over the bytes up
// to its first line feed, which the part before reads to their end. Reads
// with pread, so that parts can be read at once through one descriptor.
// Returns the reason of a failure, or an empty text.
//
// `claim`, when given, is called before each read with where the read ends,
// and returns where the lines handed over end now: another thread may take
// over the range's later lines meanwhile, though none that begins before a
// read claimed (see PartSplits).
struct FixedEnd {
    off_t operator()(off_t) const { return std::numeric_limits<off_t>::max(); }
};
template <class OnLine, class Claim = FixedEnd>
std::string scan_range(int fd, off_t from, off_t to, off_t size, const fs::path& file, std::string_view lead,
                       OnLine&& on_line, ReadBuffer* reuse = nullptr, Claim&& claim = Claim{}) {
    if (from >= to) return {};
    const auto line = [&](const char* begin, const char* end) {
        if (end != begin && end[-1] == '\r') --end;
        if (end != begin && static_cast<std::size_t>(end - begin) <= max_line_bytes) on_line(begin, end);
    };

    std::optional<ReadBuffer> own;
    char* const base = reuse ? reuse->data() : own.emplace().data();
    std::size_t kept = 0;          // bytes of an unfinished line at the start of the buffer
    bool skipping = from > 0;      // dropping bytes up to the next line end: the part's lead-in, or an overlong line
    off_t at = from > 0 ? from - 1 : 0;  // where the next read begins
    while (at < size) {
        const off_t want = std::min<off_t>(chunk_bytes, size - at);
        to = std::min(to, claim(at + want));
        const ssize_t got = ::pread(fd, base + kept, want, at);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(lead, errno, N_("reading"), file);
        }
        if (got == 0) break;  // the file was cut shorter meanwhile
        const off_t base_at = at - static_cast<off_t>(kept);  // where the buffer's first byte stands in the file
        at += got;
        const char* p = base;
        const char* const end = base + kept + got;
        if (skipping) {
            const char* const lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (!lf) continue;  // still inside it, and kept stays 0
            skipping = false;
            p = lf + 1;
        }
        if (to >= size) {  // the last part: every line up to the end
            p = split_lines(p, end, line);
        } else {
            const auto in_part = [&](const char* begin) { return base_at + (begin - base) < to; };
            p = split_lines(p, end, [&](const char* begin, const char* line_end) {
                if (in_part(begin)) line(begin, line_end);
            });
            if (!in_part(p)) return {};  // the lines after belong to the next part
        }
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

// Streams the whole file, calling on_line(begin, end) for every line as
// above. A missing file reads as an empty one.
//
// The callers parse a whole line only when it can matter to them: a line
// whose name they can tell at a glance is of no interest is passed over
// without looking further, whether it would parse or not.
template <class OnLine>
std::string scan_lines(const fs::path& folder, std::string_view lead, OnLine&& on_line) {
    const fs::path file = file_in(folder);
    Descriptor in;
    off_t size = 0;
    if (std::string error = open_for_reading(file, lead, in, size); !error.empty() || in.fd < 0) return error;
    return scan_range(in.fd, 0, size, size, file, lead, on_line);
}

// A part smaller than this is not worth a thread of its own. The checked
// build cuts its small files into parts too.
#ifdef DUO_READ_CHUNK_BYTES
constexpr off_t min_part_bytes = 4 * DUO_READ_CHUNK_BYTES;
#else
constexpr off_t min_part_bytes = off_t{1} << 20;
#endif

// Reads the whole file in `parts` parts at once, part 0 on the calling
// thread and each other on a thread of its own, calling on_line(part,
// begin, end) for the lines of each part as scan_range does. `cuts` are
// where parts 1 onwards begin; without them the file is cut evenly, into
// fewer parts when it is small (the rest stay empty). When asked, it also
// calls on_tail(begin, end) for the lines that begin in the file's last
// tail_bytes (as tail_bytes_for chooses, when automatic_tail), then
// on_tail_over(), once the look is done or given up.
//
// The look is made by part 1's thread before its part, while part 0 is
// read on the calling thread: no thread waits for it. Without another
// thread, the calling one makes it before part 0.
struct NoTail {
    void operator()(const char*, const char*) const {}
};
struct NoTailOver {
    void operator()() const {}
};

// What the parts' threads wait for before they begin: their maker, done
// with placing them (see Placement), or giving up. A waiting thread stays
// ready to run for a while, giving way to any other, rather than sleep: a
// processor that goes idle may be slow to wake (on a virtual machine,
// milliseconds).
class StartSignal {
public:
    enum State { waiting, go, stop };
    // Lets the threads go, or tells them to give up, unless told already.
    void set(State state) {
        int expected = waiting;
        if (state_.compare_exchange_strong(expected, state, std::memory_order_release)) state_.notify_all();
    }
    // Whether to go.
    bool await() const {
        const auto until = std::chrono::steady_clock::now() + ready_for;
        for (int round = 0;; ++round) {
            if (const int s = state_.load(std::memory_order_acquire); s != waiting) return s == go;
            if (round % 1024 == 1023 && std::chrono::steady_clock::now() > until) break;
            // Not a processor's pause: a virtual machine may take a loop of
            // those for a lock held elsewhere and stop the processor.
            std::this_thread::yield();
        }
        state_.wait(waiting, std::memory_order_acquire);
        return state_.load(std::memory_order_acquire) == go;
    }

private:
    // Far longer than making the threads takes.
    static constexpr std::chrono::milliseconds ready_for{20};
    std::atomic<int> state_{waiting};
};

// Where the parts' threads begin. A new thread is often queued first on
// the processor of the thread that made it, and moved to an idle one only
// milliseconds later: on a virtual machine an idle processor is slow to
// take up work. Each is therefore started on the processors other than the
// caller's, and free to move as usual once it runs.
class Placement {
public:
    Placement() {
#if defined(__linux__)
        CPU_ZERO(&all_);
        if (::sched_getaffinity(0, sizeof all_, &all_) != 0) return;
        elsewhere_ = all_;
        const int here = ::sched_getcpu();
        if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &elsewhere_)) return;
        CPU_CLR(here, &elsewhere_);
        usable_ = CPU_COUNT(&elsewhere_) > 0;
#endif
    }
    // Called by the maker of `thread` at once.
    void start_elsewhere(std::thread& thread) const {
#if defined(__linux__)
        if (usable_) ::pthread_setaffinity_np(thread.native_handle(), sizeof elsewhere_, &elsewhere_);
#else
        (void)thread;
#endif
    }
    // Called by the thread itself, once its maker is surely done with
    // start_elsewhere.
    void free_this_thread() const {
#if defined(__linux__)
        if (usable_) ::pthread_setaffinity_np(::pthread_self(), sizeof all_, &all_);
#endif
    }

private:
#if defined(__linux__)
    cpu_set_t all_, elsewhere_;
#endif
    bool usable_ = false;
};

// The ranges of the file the parts' threads read, when a thread that is
// done may take over the second half of what another has still to read
// (see PartSplits): each range gets a number of its own.
class Ranges {
public:
    Ranges(int most, std::uint64_t least_bytes) : most_(most), least_bytes_(static_cast<off_t>(least_bytes)) {
        ranges_.reserve(most);
    }
    int add(off_t from, off_t to) {
        ranges_.push_back(Range{from, to, from, true});
        return static_cast<int>(ranges_.size()) - 1;
    }
    off_t from(int k) {
        const std::lock_guard<std::mutex> hold(mutex_);
        return ranges_[k].from;
    }
    off_t to(int k) {
        const std::lock_guard<std::mutex> hold(mutex_);
        return ranges_[k].to;
    }
    // Range k's thread is about to read up to `until`: where its lines end now.
    off_t claim(int k, off_t until) {
        const std::lock_guard<std::mutex> hold(mutex_);
        ranges_[k].claimed = until;
        return ranges_[k].to;
    }
    // The thread reading range k is done with it: the second half of the
    // largest range still unread by another thread becomes a new range,
    // returned for it to read; -1 when none is worth it.
    int next_after(int k, bool split) {
        const std::lock_guard<std::mutex> hold(mutex_);
        ranges_[k].reading = false;
        if (!split || static_cast<int>(ranges_.size()) >= most_) return -1;
        int largest = -1;
        off_t unread = 0;
        for (int r = 0; r < static_cast<int>(ranges_.size()); ++r) {
            const Range& range = ranges_[r];
            if (range.reading && range.to - range.claimed > unread) {
                largest = r;
                unread = range.to - range.claimed;
            }
        }
        if (largest < 0 || unread < least_bytes_ || unread < 2) return -1;
        Range& victim = ranges_[largest];
        const off_t middle = victim.claimed + unread / 2;  // past every read its thread has begun
        ranges_.push_back(Range{middle, victim.to, middle, true});
        victim.to = middle;
        return static_cast<int>(ranges_.size()) - 1;
    }
    // The ranges in file order.
    std::vector<int> order() const {
        std::vector<int> order(ranges_.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ranges_[a].from < ranges_[b].from; });
        return order;
    }

private:
    struct Range {
        off_t from, to;
        off_t claimed;  // where the reads its thread has begun end
        bool reading;
    };
    std::mutex mutex_;
    std::vector<Range> ranges_;  // never moved once reading starts: room for `most`
    int most_;
    off_t least_bytes_;
};

template <class OnLine, class OnTail = NoTail, class OnTailOver = NoTailOver>
std::string scan_parts(const fs::path& folder, std::string_view lead, int parts,
                       const std::vector<std::uint64_t>& cuts, OnLine&& on_line, std::uint64_t tail_bytes = 0,
                       OnTail&& on_tail = OnTail{}, OnTailOver&& on_tail_over = OnTailOver{},
                       PartSplits* splits = nullptr) {
    if (splits) {  // as long as no part is split
        splits->order.resize(std::max(parts, 1));
        for (std::size_t k = 0; k < splits->order.size(); ++k) splits->order[k] = static_cast<int>(k);
    }
    const fs::path file = file_in(folder);
    Descriptor in;
    off_t size = 0;
    if (std::string error = open_for_reading(file, lead, in, size); !error.empty() || in.fd < 0) return error;
    if (tail_bytes == automatic_tail) tail_bytes = tail_bytes_for(static_cast<std::uint64_t>(size));
    parts = std::max(parts, 1);
    const int most = splits ? std::max(splits->most, parts) : parts;
    const off_t used = cuts.empty() ? std::clamp<off_t>(size / min_part_bytes, 1, parts) : parts;
    std::vector<off_t> from(static_cast<std::size_t>(parts) + 1, size);
    from[0] = 0;
    for (int k = 1; k < used; ++k) {
        const off_t cut = cuts.empty() ? size / used * k
                                       : static_cast<off_t>(std::min<std::uint64_t>(
                                             cuts.size() >= static_cast<std::size_t>(k) ? cuts[k - 1] : size, size));
        from[k] = std::max(cut, from[k - 1]);
    }
    Ranges ranges(most, splits ? splits->least_bytes : 0);
    for (int k = 0; k < parts; ++k) ranges.add(from[k], from[k + 1]);
    std::vector<std::string> errors(most);
    std::vector<std::exception_ptr> thrown(most);
    std::atomic<bool> failed{false};
    // Reads range k, then whatever it is given to read after it.
    const auto read_from = [&](int k, ReadBuffer* buffer) {
        while (k >= 0) {
            try {
                errors[k] = scan_range(
                    in.fd, ranges.from(k), ranges.to(k), size, file, lead,
                    [&](const char* begin, const char* end) { on_line(k, begin, end); }, buffer,
                    [&](off_t until) { return ranges.claim(k, until); });
            } catch (...) {
                thrown[k] = std::current_exception();
            }
            if (!errors[k].empty() || thrown[k]) failed = true;
            k = ranges.next_after(k, splits && !failed);
        }
    };

    // The look at the file's end, on the thread that makes it.
    std::string look_error;
    std::exception_ptr look_thrown;
    const auto look = [&](ReadBuffer* buffer) {
        if (tail_bytes > 0 && buffer) {
            const off_t tail_from =
                static_cast<std::uint64_t>(size) > tail_bytes ? size - static_cast<off_t>(tail_bytes) : 0;
            try {
                look_error = scan_range(in.fd, tail_from, size, size, file, lead, on_tail, buffer);
            } catch (...) {
                look_thrown = std::current_exception();
            }
            if (!look_error.empty() || look_thrown) failed = true;
        }
        on_tail_over();
    };

    // The other parts' threads, each with its buffer made while it waits
    // to be placed; the first of them makes the look.
    StartSignal start;
    const Placement placement;
    std::vector<std::thread> helpers;
    std::vector<int> unstarted;  // no thread to be had: read here after part 0
    bool looker = false;         // a thread makes the look
    helpers.reserve(parts);
    for (int k = 1; k < parts; ++k) {
        if (from[k] >= from[k + 1]) {
            ranges.next_after(k, false);  // nothing to read
            continue;
        }
        try {
            helpers.emplace_back([&, k, looks = !looker] {
                std::optional<ReadBuffer> buffer;
                try {
                    buffer.emplace();
                } catch (...) {
                    thrown[k] = std::current_exception();
                    failed = true;
                }
                const bool go = start.await();
                placement.free_this_thread();
                if (looks) look(go && buffer ? &*buffer : nullptr);
                if (go && buffer) {
                    read_from(k, &*buffer);
                } else {
                    ranges.next_after(k, false);
                }
            });
            looker = true;
            placement.start_elsewhere(helpers.back());
        } catch (...) {
            unstarted.push_back(k);
        }
    }
    // However this ends, the threads are let go and joined.
    struct Join {
        StartSignal& start;
        std::vector<std::thread>& helpers;
        ~Join() {
            start.set(StartSignal::stop);
            for (std::thread& helper : helpers) helper.join();
        }
    } join{start, helpers};
    start.set(StartSignal::go);

    ReadBuffer first;  // part 0's, and the look's when no thread makes it
    if (!looker) look(&first);
    read_from(0, &first);
    for (const int k : unstarted) read_from(k, &first);
    for (std::thread& helper : helpers) helper.join();
    helpers.clear();
    if (look_thrown) std::rethrow_exception(look_thrown);
    for (const std::exception_ptr& e : thrown)
        if (e) std::rethrow_exception(e);
    if (!look_error.empty()) return look_error;
    for (std::string& error : errors)
        if (!error.empty()) return std::move(error);
    if (splits) splits->order = ranges.order();
    return {};
}

// ---------------------------------------------------------------- selections

// The distinct names met so far, kept in `names` and found again by hash:
// open addressing over a table at least four times as large as the names,
// doubled as they grow. A slot is small, so that a class of many thousand
// players costs little fresh memory, and holds the hash's high half, which
// also tells the slot's place: growing never reads the names again.
class NameSet {
public:
    explicit NameSet(std::vector<std::string>& names) : names_(names), slots_(std::size_t{1} << 10, free_slot) {}
    bool contains(std::string_view name) const { return slots_[find(name, name_hash(name))].index != free_index; }
    // Adds a name that is not in the set yet; returns false for one that is.
    bool add(std::string_view name) {
        if ((names_.size() + 1) * 4 > slots_.size()) grow();
        const std::uint64_t h = name_hash(name);
        Slot& slot = slots_[find(name, h)];
        if (slot.index != free_index) return false;
        slot = Slot{tag(h), static_cast<std::uint32_t>(names_.size())};
        names_.emplace_back(name);
        return true;
    }

private:
    static constexpr std::uint32_t free_index = 0xFFFFFFFF;
    struct Slot {
        std::uint32_t tag;    // the hash's high half
        std::uint32_t index;  // place in names_, free_index when the slot is free
    };
    static constexpr Slot free_slot{0, free_index};

    static std::uint32_t tag(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }
    std::size_t home(std::uint32_t tag) const { return tag & (slots_.size() - 1); }

    // The slot that holds `name`, or else the free slot where it belongs.
    std::size_t find(std::string_view name, std::uint64_t h) const {
        std::size_t i = home(tag(h));
        while (slots_[i].index != free_index && (slots_[i].tag != tag(h) || !same_text(names_[slots_[i].index], name)))
            i = (i + 1) & (slots_.size() - 1);
        return i;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2, free_slot);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (s.index == free_index) continue;
            std::size_t i = home(s.tag);
            while (slots_[i].index != free_index) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = s;
        }
    }

    std::vector<std::string>& names_;
    std::vector<Slot> slots_;
};

// Adds the name of a line that is a record, when it is new: only a name not
// seen yet needs its line checked.
[[gnu::always_inline]] inline void take_name(NameSet& seen, const char* begin, const char* end) {
    if (seen.contains(leading_text(begin, end))) return;
    RecordView r;
    if (parse_line(begin, end, r)) seen.add(r.player_name);
}

PlayerNames names(const fs::path& folder, int parts, const std::vector<std::uint64_t>& cuts) {
    parts = std::max(parts, 1);
    if (parts == 1) {
        PlayerNames result;
        NameSet seen(result.names);
        std::string error = scan_lines(folder, lead_names,
                                       [&](const char* begin, const char* end) { take_name(seen, begin, end); });
        if (!error.empty()) {
            result = PlayerNames{};
            result.error = std::move(error);
        }
        return result;
    }
    // The names of each part in the order met there, joined in the parts'
    // order: the distinct names of the whole file in the order of their first game.
    std::vector<std::vector<std::string>> met(parts);
    std::vector<NameSet> seen;
    seen.reserve(parts);
    for (std::vector<std::string>& names : met) seen.emplace_back(names);
    std::string error = scan_parts(folder, lead_names, parts, cuts, [&](int part, const char* begin, const char* end) {
        take_name(seen[part], begin, end);
    });
    PlayerNames result;
    if (!error.empty()) {
        result.error = std::move(error);
        return result;
    }
    for (int part = 1; part < parts; ++part)
        for (const std::string& name : met[part]) seen[0].add(name);
    result.names = std::move(met[0]);
    return result;
}

// The numbers and the flag of a record, its texts left empty.
PlayerRecord values_of(const RecordView& r) {
    PlayerRecord values;
    values.game_number = r.game_number;
    values.time_trial_game = r.time_trial_game;
    values.game_score = r.game_score;
    values.hint_delay = r.hint_delay;
    values.way_to_play = r.way_to_play;
    return values;
}

PlayerHistory history(const fs::path& folder, std::string_view player_name, RecordCheck accept) {
    PlayerHistory result;
    RecordView last{};
    std::string error = scan_lines(folder, lead_history, [&](const char* begin, const char* end) {
        RecordView r;
        if (!same_text(leading_text(begin, end), player_name) || !parse_line(begin, end, r)) return;
        if (accept && !accept(values_of(r))) return;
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
        std::string date = std::move(result.last->game_date);
        *result.last = values_of(last);
        result.last->player_name.assign(player_name);
        result.last->game_date = std::move(date);
    }
    return result;
}

Scores scores(const fs::path& folder, const GameKind& kind) {
    Scores result;
    std::int16_t ring[last_scores_kept];  // the last matches, kept round robin
    std::vector<std::int16_t>& top = result.top;
    top.reserve(top_scores_kept + 1);
    std::string error = scan_lines(folder, lead_scores, [&](const char* begin, const char* end) {
        RecordView r;
        if (!same_text(leading_text(begin, end), kind.player_name) || !parse_line(begin, end, r) ||
            r.game_number != kind.game_number || r.time_trial_game != kind.time_trial_game ||
            r.way_to_play != kind.way_to_play)
            return;
        ring[result.matching_games % last_scores_kept] = r.game_score;
        ++result.matching_games;
        if (top.size() < static_cast<std::size_t>(top_scores_kept) || r.game_score > top.back()) {
            top.insert(std::upper_bound(top.begin(), top.end(), r.game_score, std::greater<>()), r.game_score);
            if (top.size() > static_cast<std::size_t>(top_scores_kept)) top.pop_back();
        }
    });
    if (!error.empty()) {
        Scores failed;
        failed.error = std::move(error);
        return failed;
    }
    const std::int64_t kept = std::min<std::int64_t>(result.matching_games, last_scores_kept);
    for (std::int64_t i = result.matching_games - kept; i < result.matching_games; ++i)
        result.last.push_back(ring[i % last_scores_kept]);
    return result;
}

// Calls visit(record) with every record, its texts in the read buffer.
template <class Visit>
FileOutcome records(const fs::path& folder, Visit&& visit) {
    FileOutcome outcome;
    outcome.error = scan_lines(folder, lead_records, [&](const char* begin, const char* end) {
        RecordView r;
        if (parse_line(begin, end, r)) visit(r);
    });
    return outcome;
}

FileOutcome copied_records(const fs::path& folder, const std::function<void(const PlayerRecord&)>& visit) {
    PlayerRecord record;
    return records(folder, [&](const RecordView& r) {
        copy_record(r, record);
        visit(record);
    });
}

}  // namespace

bool parse_record_line(const char* begin, const char* end, RecordFields& record) {
    return parse_line(begin, end, record);
}

bool parse_record_line_simply(const char* begin, const char* end, RecordFields& record) {
    return parse_line_with<simply::parse_text, simply::parse_number, simply::parse_flag>(begin, end, record);
}

PlayerNames read_player_names(const std::filesystem::path& folder) {
    // In parts, one a processor thread: each part's table holds every name
    // once, and joining the tables costs little beside the reading. Measured
    // with 5,000,000 records, two parts took 0.6 of the time of one pass on an
    // idle processor, and 0.8 on one kept busy by two other programs.
    return guarded<PlayerNames>(lead_names, [&] { return names(folder, reading_parts(), {}); });
}

PlayerHistory read_player_history(const std::filesystem::path& folder, std::string_view player_name) {
    return guarded<PlayerHistory>(lead_history, [&] { return history(folder, player_name, nullptr); });
}

PlayerHistory read_player_history(const std::filesystem::path& folder, std::string_view player_name,
                                  RecordCheck accept) {
    return guarded<PlayerHistory>(lead_history, [&] { return history(folder, player_name, accept); });
}

Scores read_scores(const std::filesystem::path& folder, const GameKind& kind) {
    return guarded<Scores>(lead_scores, [&] { return scores(folder, kind); });
}

FileOutcome for_each_record(const std::filesystem::path& folder,
                            const std::function<void(const PlayerRecord&)>& visit) {
    return guarded<FileOutcome>(lead_records, [&] { return copied_records(folder, visit); });
}

FileOutcome for_each_record_fields(const std::filesystem::path& folder, RecordFieldsVisit visit, void* context) {
    return guarded<FileOutcome>(lead_records, [&] {
        return records(folder, [&](const RecordView& r) { visit(context, r); });
    });
}

int reading_parts() {
    // Even on a processor busy with other work: a part whose thread gets
    // little time is taken over by the others (see PartSplits). The count
    // of threads the system runs at this instant would say little anyway:
    // the program's own launcher is often still running as it starts.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

std::uint64_t tail_bytes_for(std::uint64_t file_bytes) {
    constexpr std::uint64_t least = 256 * 1024, most = 8 * 1024 * 1024;
    if (file_bytes < 4 * least) return 0;  // read whole in less time than a look would save
    return std::clamp(file_bytes / 64, least, most);
}

FileOutcome for_each_record_fields_in_parts(const std::filesystem::path& folder, int parts,
                                            RecordFieldsPartVisit visit, void* context,
                                            const std::vector<std::uint64_t>& cuts, const TailLook& tail,
                                            PartSplits* splits) {
    return guarded<FileOutcome>(lead_records, [&] {
        FileOutcome outcome;
        outcome.error = scan_parts(
            folder, lead_records, parts, cuts,
            [&](int part, const char* begin, const char* end) {
                RecordView r;
                if (parse_line(begin, end, r)) visit(context, part, r);
            },
            tail.visit ? tail.bytes : 0,
            [&](const char* begin, const char* end) {
                RecordView r;
                if (parse_line(begin, end, r)) tail.visit(tail.context, r);
            },
            [&] {
                if (tail.over) tail.over(tail.context);
            },
            splits);
        return outcome;
    });
}

PlayerNames read_player_names_in_parts(const std::filesystem::path& folder, int parts,
                                       const std::vector<std::uint64_t>& cuts) {
    return guarded<PlayerNames>(lead_names, [&] { return names(folder, parts, cuts); });
}

}  // namespace duo
