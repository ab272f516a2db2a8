// Any bytes as the player data file: every reader gets through it, the
// names it finds are distinct and within their limit, and one record
// appended after whatever the file ends with reads back as its player's
// last game, counted once, without losing any name found before.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "players/data_file.h"

namespace {

namespace fs = std::filesystem;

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

void write_file(const std::uint8_t* data, std::size_t size) {
    const int fd = ::open((folder() / duo::data_file_name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    require(fd >= 0);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        require(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duo;
    write_file(data, size);
    const fs::path& dir = folder();

    const PlayerNames before = read_player_names(dir);
    require(before.ok());
    require(before.names.size() <= static_cast<std::size_t>(max_player_names));
    for (std::size_t i = 0; i < before.names.size(); ++i)
        require(std::find(before.names.begin() + i + 1, before.names.end(), before.names[i]) == before.names.end());

    // One more game of a player met in the file, when there is one to write.
    PlayerRecord game{"Fuzz Player", "05-13-1998", 203, size % 2 == 1, static_cast<std::int16_t>(size), 30, 1};
    if (!before.names.empty()) {
        const std::string& met = before.names[size % before.names.size()];
        if (met.size() <= static_cast<std::size_t>(max_player_name_bytes)) game.player_name = met;
    }
    const GameKind kind{game.player_name, game.game_number, game.time_trial_game, game.way_to_play};
    const PlayerHistory history = read_player_history(dir, game.player_name);
    const Scores scores = read_scores(dir, kind);
    require(history.ok() && scores.ok());

    require(append_game(dir, game).ok());

    const PlayerHistory history_after = read_player_history(dir, game.player_name);
    require(history_after.ok() && history_after.games == history.games + 1);
    require(history_after.last == game);
    const Scores scores_after = read_scores(dir, kind);
    require(scores_after.ok() && scores_after.matching_games == scores.matching_games + 1);
    require(!scores_after.scores.empty() && scores_after.scores.back() == game.game_score);
    const PlayerNames after = read_player_names(dir);
    require(after.ok());
    std::vector<std::string> expected = before.names;
    if (expected.size() < static_cast<std::size_t>(max_player_names) &&
        std::find(expected.begin(), expected.end(), game.player_name) == expected.end())
        expected.push_back(game.player_name);
    require(after.names == expected);
    return 0;
}
