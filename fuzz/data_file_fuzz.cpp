// Any bytes as the player data file, then one to three games appended to it,
// some while the system cuts writes short, interrupts them, runs out of room
// or refuses a flush. After every step:
//   - each reader says what the small parser below finds in the file's bytes;
//   - every byte that was in the file before an append is still there;
//   - an append succeeds or fails as the system let it, says exactly why when
//     it fails, and leaves exactly the bytes it should: the new line when it
//     succeeds (perhaps without its line end, when the disk filled up there),
//     nothing when it fails, and the part it wrote only when the file could
//     not be shortened again.
//
// An input is the file's bytes, followed, if it holds the marker "\n%%%%", by
// orders after the marker, read a byte at a time (zero once they run out):
//   runs   0 to 3 runs of one byte put into the file, each as place (2 bytes),
//          length (2 bytes, below 9000) and byte, so that lines longer than
//          the readers' limit are within reach of a short input;
//   games  1 to 3 games appended, each as
//     name    0: a name the readers listed at first (which: 1 byte); 1: a
//             name from the input (length, bytes); 2: such a listed name
//             (1 byte) grown with a byte (1 byte) to within three of the
//             longest a record holds (1 byte); 3: the name of the game before;
//     values  a byte whose bit 0 takes the numbers and flag of the player's
//             last record, else of the next 7 bytes (game, flag, hint, way),
//             whose bit 1 asks for a date the writer refuses; then the score
//             (2 bytes);
//     faults  a byte of bits: 1 writes of at most (1 byte + 1) bytes, 2 the
//             first eight writes interrupted as the bits of 1 byte say, 4 no
//             room left after (2 bytes) bytes, 8 the flush failing as 1 byte
//             says, 16 the file refusing to be shortened, 32 the first
//             shortening interrupted.
// Without the marker, the whole input is the file, and one game, its numbers
// all zero, is appended to the first listed name without faults.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "players/data_file.h"
#include "players/folder_storage.h"
#include "players/write_calls.h"

namespace {

namespace fs = std::filesystem;
using duo::PlayerRecord;

void require(bool ok) {
    if (!ok) std::abort();
}

// The folder for the file: every run writes and flushes it, so the caller
// names one in memory (DUO_FUZZ_FOLDER; ./dev check makes and removes it).
const fs::path& folder() {
    static const fs::path named = [] {
        const char* given = std::getenv("DUO_FUZZ_FOLDER");
        return fs::path(given && *given ? given : ".");
    }();
    return named;
}

const fs::path& file() {
    static const fs::path path = folder() / duo::data_file_name;
    return path;
}

void write_file(std::string_view bytes) {
    const int fd = ::open(file().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    require(fd >= 0);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        require(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string file_bytes() {
    const int fd = ::open(file().c_str(), O_RDONLY | O_CLOEXEC);
    require(fd >= 0);
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        require(n > 0);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// ------------------------------------------------ the file as plain rules read it

std::optional<std::string_view> quoted(std::string_view& rest) {
    if (rest.empty() || rest[0] != '"') return std::nullopt;
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view text = rest.substr(1, close - 1);
    if (text.find('\r') != std::string_view::npos) return std::nullopt;
    rest.remove_prefix(close + 1);
    return text;
}

std::optional<std::int16_t> number(std::string_view field) {
    long value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc{} || end != field.data() + field.size() || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

// "name","date",number,flag,number,number,number
std::optional<PlayerRecord> record_of(std::string_view line) {
    if (line.size() > static_cast<std::size_t>(duo::max_record_line_bytes)) return std::nullopt;
    const auto name = quoted(line);
    if (!name || name->size() > static_cast<std::size_t>(duo::max_player_name_bytes) || !line.starts_with(','))
        return std::nullopt;
    line.remove_prefix(1);
    const auto date = quoted(line);
    if (!date || !line.starts_with(',')) return std::nullopt;
    line.remove_prefix(1);
    std::vector<std::string_view> fields;
    for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1))
        fields.push_back(line.substr(0, comma));
    fields.push_back(line);
    if (fields.size() != 5 || (fields[1] != "#TRUE#" && fields[1] != "#FALSE#")) return std::nullopt;
    const auto game = number(fields[0]), score = number(fields[2]), hint = number(fields[3]),
               way = number(fields[4]);
    if (!game || !score || !hint || !way) return std::nullopt;
    return PlayerRecord{std::string(*name), std::string(*date), *game, fields[1] == "#TRUE#", *score, *hint, *way};
}

// Lines end in LF, or CR LF; the last may have no end.
std::vector<PlayerRecord> records_of(std::string_view bytes) {
    std::vector<PlayerRecord> records;
    while (!bytes.empty()) {
        const std::size_t lf = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(std::min(lf + 1, bytes.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto r = record_of(line)) records.push_back(std::move(*r));
    }
    return records;
}

// The records sign-in restores: games of a practice function (101 to 121)
// or an Algebra Game level (202 to 222), played as Calculate Value (0) or
// Figure Formula and Calculate (2), or as Choose Formula (1) on a level
// after the first, with a hint delay the menu offers: 5 to 60 seconds in
// steps of 5, or 1000 for none.
bool counts(const PlayerRecord& r) {
    const int g = r.game_number;
    const bool game = (g >= 101 && g <= 121) || (g >= 202 && g <= 222);
    return game && (r.way_to_play == 0 || r.way_to_play == 2 || (r.way_to_play == 1 && g >= 203));
}

bool restorable(const PlayerRecord& r) {
    const int d = r.hint_delay;
    return counts(r) && (d == 1000 || (d >= 5 && d <= 60 && d % 5 == 0));
}

struct Expected {
    duo::PlayerNames names;
    duo::PlayerHistory history;
    duo::Scores scores;
};

void add_to(duo::PlayerHistory& h, const PlayerRecord& r) {
    if (!restorable(r)) return;
    ++h.games;
    h.last = r;
    if (r.way_to_play == 2) h.played_figure_formula = true;
}

Expected expected_from(const std::vector<PlayerRecord>& records, const PlayerRecord& game) {
    Expected e;
    for (const PlayerRecord& r : records) {
        if (std::find(e.names.names.begin(), e.names.names.end(), r.player_name) == e.names.names.end()) {
            e.names.names.push_back(r.player_name);
        }
        if (r.player_name != game.player_name) continue;
        add_to(e.history, r);
        if (r.game_number == game.game_number && r.time_trial_game == game.time_trial_game &&
            r.way_to_play == game.way_to_play) {
            e.scores.last.push_back(r.game_score);
            e.scores.top.push_back(r.game_score);
            ++e.scores.matching_games;
        }
    }
    auto& last = e.scores.last;
    if (last.size() > static_cast<std::size_t>(duo::last_scores_kept))
        last.erase(last.begin(), last.end() - duo::last_scores_kept);
    auto& top = e.scores.top;
    std::stable_sort(top.begin(), top.end(), std::greater<>());
    if (top.size() > static_cast<std::size_t>(duo::top_scores_kept)) top.resize(duo::top_scores_kept);
    return e;
}

bool same(const duo::PlayerHistory& a, const duo::PlayerHistory& b) {
    return a.ok() && a.games == b.games && a.last == b.last && a.played_figure_formula == b.played_figure_formula;
}

// The readers say what the rules above find in `bytes`, for `game`'s player
// and kind; returns what they said.
Expected check_readers(std::string_view bytes, const PlayerRecord& game) {
    const std::vector<PlayerRecord> records = records_of(bytes);
    const Expected e = expected_from(records, game);
    const fs::path& dir = folder();
    const duo::PlayerNames names = duo::read_player_names(duo::FolderStorage(dir));
    require(names.ok() && names.names == e.names.names);
    require(same(duo::read_player_history(duo::FolderStorage(dir), game.player_name), e.history));
    const duo::Scores scores = duo::read_scores(duo::FolderStorage(
        dir), {game.player_name, game.game_number, game.time_trial_game, game.way_to_play});
    require(scores.ok() && scores.last == e.scores.last && scores.top == e.scores.top &&
            scores.matching_games == e.scores.matching_games);
    std::vector<PlayerRecord> visited;
    require(duo::for_each_record(duo::FolderStorage(dir), [&](const PlayerRecord& r) { visited.push_back(r); }).ok());
    require(visited == records);
    return e;
}

// ------------------------------------------------ the orders

class Orders {
public:
    explicit Orders(std::string_view bytes) : rest_(bytes) {}
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_[0]);
        rest_.remove_prefix(1);
        return b;
    }
    std::uint16_t two() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::string text(std::size_t n) {
        n = std::min(n, rest_.size());
        std::string t(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return t;
    }

private:
    std::string_view rest_;
};

// The system as the orders would have it: each call does what the real one
// does, unless it is to fail, be interrupted or store less.
class ScriptedCalls final : public duo::WriteCalls {
public:
    std::size_t most_per_write = SIZE_MAX;
    std::uint8_t interrupted = 0;  // bit i: the write call i is interrupted before it writes
    std::size_t room = SIZE_MAX;   // bytes the disk takes before it is full
    int flush_error = 0;           // 0, or the error of every flush (EINTR: of the first)
    bool truncate_refused = false;
    bool truncate_interrupted = false;  // the first call only

    ssize_t write(int fd, const void* bytes, std::size_t count) override {
        const unsigned call = calls_++;
        if (call < 8 && (interrupted >> call & 1)) return fail(EINTR);
        if (room == 0) return fail(ENOSPC);
        const ssize_t n = duo::WriteCalls::write(fd, bytes, std::min({count, most_per_write, room}));
        require(n > 0);
        room -= static_cast<std::size_t>(n);
        return n;
    }
    int fsync(int fd) override {
        ++flushes_;
        if (flush_error == EINTR && flushes_ == 1) return fail(EINTR);
        if (flush_error != 0 && flush_error != EINTR) return fail(flush_error);
        return duo::WriteCalls::fsync(fd);
    }
    int ftruncate(int fd, off_t length) override {
        if (truncate_interrupted && truncates_++ == 0) return fail(EINTR);
        if (truncate_refused) return fail(EPERM);
        return duo::WriteCalls::ftruncate(fd, length);
    }

private:
    static int fail(int err) {
        errno = err;
        return -1;
    }
    unsigned calls_ = 0;
    int flushes_ = 0;
    int truncates_ = 0;
};

std::string refusal(const PlayerRecord& r) {
    const std::string lead = "Your score could not be saved: ";
    if (r.player_name.find('"') != std::string::npos)
        return lead + "a player name cannot contain a double quote (\").";
    if (r.player_name.find_first_of("\r\n") != std::string::npos)
        return lead + "a player name cannot contain a line break.";
    if (r.player_name.size() > static_cast<std::size_t>(duo::max_player_name_bytes))
        return lead + "the player name is longer than " + std::to_string(duo::max_player_name_bytes) + " bytes.";
    const std::string& d = r.game_date;
    const auto digits = [&](std::size_t at, std::size_t n) {
        return std::all_of(d.begin() + at, d.begin() + at + n, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (d.size() != 10 || d[2] != '-' || d[5] != '-' || !digits(0, 2) || !digits(3, 2) || !digits(6, 4))
        return lead + "the date is not in the form mm-dd-yyyy.";
    return {};
}

std::string line_of(const PlayerRecord& r) {
    return "\"" + r.player_name + "\",\"" + r.game_date + "\"," + std::to_string(r.game_number) +
           (r.time_trial_game ? ",#TRUE#," : ",#FALSE#,") + std::to_string(r.game_score) + "," +
           std::to_string(r.hint_delay) + "," + std::to_string(r.way_to_play) + "\r\n";
}

// What goes before a new line after the file's last byte.
std::string_view separator(std::string_view old) {
    if (old.empty() || old.back() == '\n') return "";
    return old.back() == '\r' ? "\n" : "\r\n";
}

std::string failure(std::string_view cause, std::string_view action, std::string_view system) {
    return "Your score could not be saved: " + std::string(cause) + ". Details: " + std::string(action) + " " +
           file().string() + " failed: " + std::string(system) + ".";
}

PlayerRecord next_game(Orders& orders, const std::vector<std::string>& listed, const std::string& before) {
    PlayerRecord game{"Fuzz Player", "05-13-1998", 203, false, 0, 30, 1};
    const auto listed_name = [&](std::uint8_t which) {
        return listed.empty() ? game.player_name : listed[which % listed.size()];
    };
    switch (orders.byte() % 4) {
    case 0: game.player_name = listed_name(orders.byte()); break;
    case 1: game.player_name = orders.text(orders.byte()); break;
    case 2: {
        std::string name = listed_name(orders.byte());
        const char pad = static_cast<char>(orders.byte());
        name.resize(static_cast<std::size_t>(duo::max_player_name_bytes - 3 + orders.byte() % 7), pad);
        game.player_name = std::move(name);
        break;
    }
    default:
        if (!before.empty()) game.player_name = before;
    }
    const std::uint8_t values = orders.byte();
    if (values & 1) {
        const auto last = expected_from(records_of(file_bytes()), game).history.last;
        if (last) {
            game.game_number = last->game_number;
            game.time_trial_game = last->time_trial_game;
            game.hint_delay = last->hint_delay;
            game.way_to_play = last->way_to_play;
        }
    } else {
        game.game_number = static_cast<std::int16_t>(orders.two());
        game.time_trial_game = orders.byte() & 1;
        game.hint_delay = static_cast<std::int16_t>(orders.two());
        game.way_to_play = static_cast<std::int16_t>(orders.two());
    }
    if (values & 2) game.game_date = "5-13-1998";
    game.game_score = static_cast<std::int16_t>(orders.two());
    return game;
}

// Appends the next game. The readers were checked on the file as it is for
// the game before; `first` has them checked for this game's player first.
void append_one(Orders& orders, const std::vector<std::string>& listed, std::string& last_name, bool first) {
    const PlayerRecord game = next_game(orders, listed, last_name);
    last_name = game.player_name;
    ScriptedCalls calls;
    const std::uint8_t faults = orders.byte();
    if (faults & 1) calls.most_per_write = orders.byte() + 1u;
    if (faults & 2) calls.interrupted = orders.byte();
    if (faults & 4) calls.room = orders.two();
    if (faults & 8) {
        static constexpr int errors[] = {EIO, ENOSPC, EINTR, EINVAL};
        calls.flush_error = errors[orders.byte() % 4];
    }
    calls.truncate_refused = faults & 16;
    calls.truncate_interrupted = faults & 32;

    const std::size_t room = calls.room;
    const std::string old = file_bytes();
    const Expected before = first ? check_readers(old, game) : expected_from(records_of(old), game);
    const duo::FileOutcome outcome = duo::append_game(duo::FolderStorage(folder(), calls), game);
    const std::string now = file_bytes();
    require(now.size() >= old.size() && now.compare(0, old.size(), old) == 0);

    std::string error = refusal(game);
    std::string stays = old;
    if (error.empty()) {
        const std::string text = std::string(separator(old)) + line_of(game);
        const std::size_t written = std::min(room, text.size());
        if (written + 2 < text.size())
            error = failure("the disk is full", "writing to", "No space left on device");
        else if (calls.flush_error == EIO)
            error = failure("the disk reported an error", "flushing", "Input/output error");
        else if (calls.flush_error == ENOSPC)
            error = failure("the disk is full", "flushing", "No space left on device");
        if (error.empty() || calls.truncate_refused) stays += text.substr(0, written);
    }
    require(outcome.error == error);
    require(now == stays);

    const Expected after = check_readers(now, game);
    if (outcome.ok()) {
        require(after.history.games == before.history.games + (restorable(game) ? 1 : 0));
        require(after.history.last == (restorable(game) ? std::optional<PlayerRecord>(game) : before.history.last));
        require(after.scores.matching_games == before.scores.matching_games + 1 &&
                after.scores.last.back() == game.game_score);
    } else if (now == old) {
        require(after.history.games == before.history.games && after.names.names == before.names.names);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static constexpr std::string_view marker = "\n%%%%";
    const void* const at = ::memmem(input.data(), input.size(), marker.data(), marker.size());
    const std::size_t split = at ? static_cast<std::size_t>(static_cast<const char*>(at) - input.data()) : size;
    Orders orders(at ? input.substr(split + marker.size()) : std::string_view{});

    std::string bytes(input.substr(0, split));
    for (int runs = orders.byte() % 4; runs > 0; --runs) {
        const std::size_t place = orders.two() % (bytes.size() + 1);
        const std::size_t length = orders.two() % 9000;
        bytes.insert(place, length, static_cast<char>(orders.byte()));
    }
    write_file(bytes);

    const duo::PlayerNames listed = duo::read_player_names(duo::FolderStorage(folder()));
    require(listed.ok());
    std::string last_name;
    const int games = 1 + orders.byte() % 3;
    for (int game = 0; game < games; ++game) append_one(orders, listed.names, last_name, game == 0);
    return 0;
}
