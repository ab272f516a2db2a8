// Drives the player data file for bench/data_file.sh:
//   data_file_bench generate <folder> <records> <players>   writes <folder>/amath.txt
//   data_file_bench name <n>                                the name generate gives player n
//   data_file_bench names <folder>                          reads the player names
//   data_file_bench scores <folder> <name> <game> <time trial 0|1> <way>
//   data_file_bench sign_in <folder> <name>                 signs in a known player
//   data_file_bench summary <folder> <name> <game> <time trial 0|1> <way>
//                                                           opens the score summary
// The last two go through the screens themselves, as a player's click does.
#include "players/folder_storage.h"
#include "engine/settings.h"
#include "no_requests.h"
#include "players/data_file.h"
#include "players/sign_in_screen.h"
#include "players/summary_screen.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "split_mix.h"

namespace {

using duo::bench::SplitMix;

// The name of player `n`: "Player <n>" grown to one of many lengths, some
// with accented letters in UTF-8 and some in Latin-1, which is no UTF-8.
std::string player_name(int n) {
    std::string name = "Player " + std::to_string(n);
    if (n % 20 == 3) name += " Jos\xC3\xA9 Mu\xC3\xB1oz";   // UTF-8
    if (n % 20 == 7) name += " Fran\xE7ois";                // Latin-1
    name.resize(name.size() + static_cast<std::size_t>(n * 7 % 41), n % 2 ? 'x' : ' ');
    return name;
}

// A file like a large class's over many years: every kind of game, Time
// Trials among them, lines ending in CR LF and some in LF alone (as an
// editor may leave them), and about one line in a hundred damaged.
int generate(const std::filesystem::path& folder, long records, int players) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / duo::data_file_name).string();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return 1;
    }
    std::vector<std::string> names;
    for (int n = 0; n < players; ++n) names.push_back(player_name(n));
    static const int hints[] = {5, 10, 15, 20, 25, 30, 45, 60, 1000};
    static const char* const damage[] = {"\"Player 1\",\"05-13-1998\",203,#FALSE#,9", "\"Player 2\",05-13-1998,101",
                                         "\"Player 3\",\"05-13-1998\",203,#MAYBE#,100,30,0",
                                         "\"Player 4\",\"05-13-1998\",203,#TRUE#,99999,30,0", ""};
    SplitMix rng;
    for (long i = 0; i < records; ++i) {
        const char* const end = rng.below(10) == 0 ? "\n" : "\r\n";
        if (rng.below(100) == 0) {
            std::fprintf(out, "%s%s", damage[rng.below(5)], end);
            continue;
        }
        const int game = rng.below(2) ? 101 + rng.below(21) : 202 + rng.below(21);
        const int way = game > 202 ? rng.below(3) : 2 * rng.below(2);
        std::fprintf(out, "\"%s\",\"%02d-%02d-%d\",%d,%s,%d,%d,%d%s", names[rng.below(players)].c_str(),
                     1 + rng.below(12), 1 + rng.below(28), 1998 + rng.below(30), game,
                     rng.below(4) == 0 ? "#TRUE#" : "#FALSE#", rng.below(1800) - 200, hints[rng.below(9)], way, end);
    }
    if (std::fclose(out) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}

// The machine as the screens see it, without a window or sound.
struct QuietPlatform final : duo::Platform {
    std::filesystem::path dir;
    double seconds_since_midnight() override { return 36000; }
    double monotonic_seconds() override { return 0; }
    std::string today_mm_dd_yyyy() override { return "05-13-1998"; }
    duo::LocalTime local_time() override { return {1998, 5, 13, 10, 0, 0, 0}; }
    double random() override { return 0; }
    void play_wave(std::string_view) override {}
    void beep() override {}
    void ask(const duo::MessageBox& box, std::function<void(duo::Choice)> answered) override {
        std::fprintf(stderr, "%s\n", box.text.c_str());
        answered(duo::Choice::ok);
    }
    std::filesystem::path working_dir() override { return dir; }
    std::shared_ptr<const duo::Storage> storage() override { return std::make_shared<duo::FolderStorage>(working_dir()); }
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
};

using duo::bench::NoRequests;

int sign_in(const std::filesystem::path& folder, const char* name) {
    QuietPlatform platform;
    platform.dir = folder;
    NoRequests requests;
    duo::Settings settings;
    settings.player_names = {name};
    settings.player_name_count = 1;
    settings.player_names_read = true;
    duo::SignInScreen screen(settings, platform, requests);
    duo::Event pick;
    pick.kind = duo::Event::Kind::double_click;
    pick.element = "player_name_list";
    pick.selected = 0;
    screen.handle(pick);
    if (!requests.shown) return 1;
    std::printf("resumes game %d, way %d\n", settings.game_number, settings.way_to_play);
    return 0;
}

int summary(const std::filesystem::path& folder, char** kind) {
    QuietPlatform platform;
    platform.dir = folder;
    NoRequests requests;
    duo::Settings settings;
    settings.player_name = kind[0];
    settings.game_number = static_cast<std::int16_t>(std::atoi(kind[1]));
    settings.time_trial_game = std::strcmp(kind[2], "1") == 0;
    settings.way_to_play = std::atoi(kind[3]);
    settings.game_score = 1000;
    const duo::SummaryScreen screen(settings, platform, requests, duo::read_scores(duo::FolderStorage(folder), duo::kind_of_game(settings)));
    std::printf("%lld games, average %s\n", static_cast<long long>(screen.values.matching_games),
                screen.screen.player_average_score.caption.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc == 5) return generate(argv[2], std::atol(argv[3]), std::atoi(argv[4]));
    if (mode == "names" && argc == 3) {
        const duo::PlayerNames names = duo::read_player_names(duo::FolderStorage(argv[2]));
        if (!names.ok()) {
            std::fprintf(stderr, "%s\n", names.error.c_str());
            return 1;
        }
        std::printf("%zu names\n", names.names.size());
        return 0;
    }
    if (mode == "scores" && argc == 7) {
        const duo::GameKind kind{argv[3], static_cast<std::int16_t>(std::atoi(argv[4])),
                                 std::strcmp(argv[5], "1") == 0, static_cast<std::int16_t>(std::atoi(argv[6]))};
        const duo::Scores scores = duo::read_scores(duo::FolderStorage(argv[2]), kind);
        if (!scores.ok()) {
            std::fprintf(stderr, "%s\n", scores.error.c_str());
            return 1;
        }
        std::printf("%lld scores\n", static_cast<long long>(scores.matching_games));
        return 0;
    }
    if (mode == "name" && argc == 3) {
        std::printf("%s\n", player_name(std::atoi(argv[2])).c_str());
        return 0;
    }
    if (mode == "sign_in" && argc == 4) return sign_in(argv[2], argv[3]);
    if (mode == "summary" && argc == 7) return summary(argv[2], argv + 3);
    std::fprintf(stderr,
                 "usage: data_file_bench generate <folder> <records> <players>\n"
                 "       data_file_bench name <n>\n"
                 "       data_file_bench names <folder>\n"
                 "       data_file_bench scores <folder> <name> <game> <time trial 0|1> <way>\n"
                 "       data_file_bench sign_in <folder> <name>\n"
                 "       data_file_bench summary <folder> <name> <game> <time trial 0|1> <way>\n");
    return 2;
}
