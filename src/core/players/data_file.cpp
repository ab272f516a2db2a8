// The player data file: writer, streaming reader and the three selections.
#include "players/data_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <locale.h>
#include <memory>
#include <new>
#include <string.h>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace duo {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- reasons

constexpr std::string_view lead_prepare = "The player data file could not be created";
constexpr std::string_view lead_names = "The list of players could not be read";
constexpr std::string_view lead_history = "Your earlier settings could not be read";
constexpr std::string_view lead_append = "Your score could not be saved";
constexpr std::string_view lead_scores = "Your earlier scores could not be read";

// The cause of a failure in words a player understands.
std::string_view plain_cause(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM: return "permission was denied";
    case EROFS: return "the disk is read-only";
    case EISDIR: return "a folder named amath.txt stands where the file should be";
    case ENOENT: return "the folder does not exist";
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

// "<lead>: <cause>. Details: <action> <path> failed: <system message>."
std::string failure(std::string_view lead, int err, std::string_view action, const fs::path& file) {
    std::string text{lead};
    text += ": ";
    text += plain_cause(err);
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

// The parsers below work on a buffer that ends in a line feed. They never
// step over a line feed, so after a failure the damaged line's end is still
// ahead of `p`.

// A quoted text: no quote, CR or LF inside (the writer can hold no other).
bool parse_text(const char*& p, std::string_view& out) {
    if (*p != '"') return false;
    const char* const start = ++p;
    while (*p != '"') {
        if (*p == '\n' || *p == '\r') return false;
        ++p;
    }
    out = std::string_view(start, p - start);
    ++p;
    return true;
}

// A decimal number with an optional minus sign, within -32768..32767.
bool parse_number(const char*& p, std::int16_t& out) {
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* const digits = p;
    std::int32_t value = 0;
    while (static_cast<unsigned char>(*p - '0') < 10) {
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
    const std::size_t left = end - p;
    if (left >= 6 && std::memcmp(p, "#TRUE#", 6) == 0) {
        out = true;
        p += 6;
        return true;
    }
    if (left >= 7 && std::memcmp(p, "#FALSE#", 7) == 0) {
        out = false;
        p += 7;
        return true;
    }
    return false;
}

bool skip(const char*& p, char c) {
    if (*p != c) return false;
    ++p;
    return true;
}

// One record and its line end (CR LF or LF alone).
bool parse_record(const char*& p, const char* end, RecordView& r) {
    return parse_text(p, r.player_name) && skip(p, ',') &&
           parse_text(p, r.game_date) && skip(p, ',') &&
           parse_number(p, r.game_number) && skip(p, ',') &&
           parse_flag(p, end, r.time_trial_game) && skip(p, ',') &&
           parse_number(p, r.game_score) && skip(p, ',') &&
           parse_number(p, r.hint_delay) && skip(p, ',') &&
           parse_number(p, r.way_to_play) && (skip(p, '\r'), skip(p, '\n'));
}

// ---------------------------------------------------------------- reading

constexpr std::size_t chunk_bytes = 256 * 1024;
// The longest line a record can make is well below this; longer lines are
// damaged and are skipped without being held in memory.
constexpr std::size_t max_line_bytes = 8192;

struct ScanResult {
    std::int64_t damaged_lines = 0;
    std::string error;
};

// Calls on_record for each record of [p, end), which ends in a line feed.
template <class OnRecord>
void scan_lines(const char* p, const char* const end, std::int64_t& damaged, OnRecord& on_record) {
    RecordView record;
    while (p != end) {
        const char* const start = p;
        if (*p == '\n' || (*p == '\r' && p[1] == '\n')) {  // an empty line: no record, no damage
            p += *p == '\n' ? 1 : 2;
            continue;
        }
        if (parse_record(p, end, record) && static_cast<std::size_t>(p - 1 - start) <= max_line_bytes) {
            on_record(record);
        } else {
            ++damaged;
            p = static_cast<const char*>(std::memchr(p, '\n', end - p)) + 1;
        }
    }
}

// Streams the file through a fixed buffer and calls on_record for every line
// that holds one record. A missing file reads as an empty one.
template <class OnRecord>
ScanResult scan_records(const fs::path& folder, std::string_view lead, OnRecord&& on_record) {
    ScanResult result;
    const fs::path file = file_in(folder);
    Descriptor in;
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) {
        if (errno != ENOENT) result.error = failure(lead, errno, "opening", file);
        return result;
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) {
        result.error = failure(lead, errno, "examining", file);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.error = failure(lead, EISDIR, "opening", file);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = failure(lead, ENXIO, "opening", file);
        return result;
    }
    ::posix_fadvise(in.fd, 0, 0, POSIX_FADV_SEQUENTIAL);

    // Room for an unfinished line carried over, a chunk, and a closing line feed.
    const std::unique_ptr<char[]> buffer(new char[max_line_bytes + chunk_bytes + 1]);
    char* const base = buffer.get();
    std::size_t kept = 0;     // bytes of an unfinished line at the start of the buffer
    bool skipping = false;    // inside an overlong line, dropping bytes up to its end

    for (;;) {
        const ssize_t got = ::read(in.fd, base + kept, chunk_bytes);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.error = failure(lead, errno, "reading", file);
            result.damaged_lines = 0;
            return result;
        }
        if (got == 0) break;
        const char* p = base;
        const char* const end = base + kept + got;
        if (skipping) {
            const char* const lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (!lf) continue;  // still inside it; kept stays 0
            skipping = false;
            ++result.damaged_lines;
            p = lf + 1;
        }
        const char* const last_lf = static_cast<const char*>(::memrchr(p, '\n', end - p));
        const char* const whole_lines_end = last_lf ? last_lf + 1 : p;
        scan_lines(p, whole_lines_end, result.damaged_lines, on_record);
        const std::size_t rest = end - whole_lines_end;
        if (rest > max_line_bytes) {
            skipping = true;
            kept = 0;
        } else {
            std::memmove(base, whole_lines_end, rest);
            kept = rest;
        }
    }
    if (skipping) {
        ++result.damaged_lines;
    } else if (kept > 0) {  // the last line has no line end
        base[kept] = '\n';
        scan_lines(base, base + kept + 1, result.damaged_lines, on_record);
    }
    return result;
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

// Why the format cannot hold this record, or empty when it can.
std::string_view unwritable(const PlayerRecord& r) {
    const std::string_view name = r.player_name;
    if (name.find('"') != std::string_view::npos)
        return "a player name cannot contain a double quote (\")";
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return "a player name cannot contain a line break";
    if (name.size() > static_cast<std::size_t>(max_player_name_bytes))
        return "the player name is longer than 4000 bytes";
    if (!is_date(r.game_date)) return "the date is not in the form mm-dd-yyyy";
    return {};
}

// True when the file's last byte is not a line feed: an earlier write was
// cut short or the file was edited by hand.
bool ends_inside_a_line(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
    char last = '\n';
    return ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n';
}

FileOutcome append(const fs::path& folder, const PlayerRecord& record) {
    FileOutcome outcome;
    if (const std::string_view why = unwritable(record); !why.empty()) {
        outcome.error = refusal(lead_append, why);
        return outcome;
    }
    const fs::path file = file_in(folder);
    constexpr int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | flags, 0666);
    if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_WRONLY | flags, 0666);
    if (fd < 0) {
        outcome.error = failure(lead_append, errno, "opening", file);
        return outcome;
    }
    // A record always starts a line of its own, so an unfinished last line
    // damages only itself.
    std::string text = ends_inside_a_line(fd) ? "\r\n" : "";
    text += record_line(record);

    ssize_t written;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        outcome.error = failure(lead_append, errno, "writing to", file);
    } else if (static_cast<std::size_t>(written) != text.size()) {
        outcome.error = failure(lead_append, ENOSPC, "writing all of the record to", file);
    } else if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
        outcome.error = failure(lead_append, errno, "flushing", file);
    }
    if (::close(fd) != 0 && errno != EINTR && outcome.ok())
        outcome.error = failure(lead_append, errno, "closing", file);
    return outcome;
}

FileOutcome prepare(const fs::path& folder) {
    FileOutcome outcome;
    const fs::path file = file_in(folder);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        outcome.error = failure(lead_prepare, errno, "opening", file);
        return outcome;
    }
    ::close(fd);
    return outcome;
}

// ---------------------------------------------------------------- selections

PlayerNames names(const fs::path& folder) {
    PlayerNames result;
    result.names.reserve(max_player_names);  // never reallocates: `seen` points into it
    std::unordered_set<std::string_view> seen;
    seen.reserve(2 * max_player_names);
    ScanResult scan = scan_records(folder, lead_names, [&](const RecordView& r) {
        if (seen.contains(r.player_name)) return;
        if (result.names.size() == static_cast<std::size_t>(max_player_names)) {
            result.names_left_out = true;
            return;
        }
        seen.insert(result.names.emplace_back(r.player_name));
    });
    result.damaged_lines = scan.damaged_lines;
    if (!scan.error.empty()) {
        result = PlayerNames{};
        result.error = std::move(scan.error);
    }
    return result;
}

PlayerHistory history(const fs::path& folder, std::string_view player_name) {
    PlayerHistory result;
    RecordView last{};
    ScanResult scan = scan_records(folder, lead_history, [&](const RecordView& r) {
        if (r.player_name != player_name) return;
        ++result.games;
        if (r.way_to_play == 2) result.played_figure_formula = true;
        last = r;
        // The texts of `last` live in the read buffer: keep a copy of them.
        if (!result.last) result.last.emplace();
        result.last->game_date.assign(r.game_date);
    });
    if (!scan.error.empty()) {
        PlayerHistory failed;
        failed.error = std::move(scan.error);
        return failed;
    }
    result.damaged_lines = scan.damaged_lines;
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
    // The last max_scores matches, kept round robin.
    std::vector<std::int16_t> ring;
    ScanResult scan = scan_records(folder, lead_scores, [&](const RecordView& r) {
        if (r.game_number != kind.game_number || r.way_to_play != kind.way_to_play ||
            r.time_trial_game != kind.time_trial_game || r.player_name != kind.player_name)
            return;
        if (ring.size() < static_cast<std::size_t>(max_scores))
            ring.push_back(r.game_score);
        else
            ring[result.matching_games % max_scores] = r.game_score;
        ++result.matching_games;
    });
    if (!scan.error.empty()) {
        Scores failed;
        failed.error = std::move(scan.error);
        return failed;
    }
    if (result.matching_games > max_scores)
        std::rotate(ring.begin(), ring.begin() + result.matching_games % max_scores, ring.end());
    result.scores = std::move(ring);
    result.damaged_lines = scan.damaged_lines;
    return result;
}

}  // namespace

FileOutcome prepare_data_file(const std::filesystem::path& folder) {
    return guarded<FileOutcome>(lead_prepare, [&] { return prepare(folder); });
}

PlayerNames read_player_names(const std::filesystem::path& folder) {
    return guarded<PlayerNames>(lead_names, [&] { return names(folder); });
}

PlayerHistory read_player_history(const std::filesystem::path& folder, std::string_view player_name) {
    return guarded<PlayerHistory>(lead_history, [&] { return history(folder, player_name); });
}

FileOutcome append_game(const std::filesystem::path& folder, const PlayerRecord& record) {
    return guarded<FileOutcome>(lead_append, [&] { return append(folder, record); });
}

Scores read_scores(const std::filesystem::path& folder, const GameKind& kind) {
    return guarded<Scores>(lead_scores, [&] { return scores(folder, kind); });
}

}  // namespace duo
