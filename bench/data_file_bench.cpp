// Drives the player data file for bench/data_file.sh:
//   data_file_bench generate <folder> <records> <players>   writes <folder>/amath.txt
//   data_file_bench names <folder>                          reads the player names
//   data_file_bench scores <folder> <name> <game> <time trial 0|1> <way>
#include "players/data_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A small fixed-seed generator, so every run benchmarks the same file.
struct SplitMix {
    std::uint64_t state = 0x5eed;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

int generate(const std::filesystem::path& folder, long records, int players) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / duo::data_file_name).string();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return 1;
    }
    static const int hints[] = {5, 10, 15, 20, 25, 30, 45, 60, 1000};
    SplitMix rng;
    for (long i = 0; i < records; ++i) {
        const int game = rng.below(2) ? 101 + rng.below(21) : 202 + rng.below(21);
        std::fprintf(out, "\"Player %d\",\"%02d-%02d-%d\",%d,%s,%d,%d,%d\r\n", rng.below(players),
                     1 + rng.below(12), 1 + rng.below(28), 1998 + rng.below(30), game,
                     rng.below(4) == 0 ? "#TRUE#" : "#FALSE#", rng.below(1800) - 200, hints[rng.below(9)],
                     rng.below(3));
    }
    if (std::fclose(out) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc == 5) return generate(argv[2], std::atol(argv[3]), std::atoi(argv[4]));
    if (mode == "names" && argc == 3) {
        const duo::PlayerNames names = duo::read_player_names(argv[2]);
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
        const duo::Scores scores = duo::read_scores(argv[2], kind);
        if (!scores.ok()) {
            std::fprintf(stderr, "%s\n", scores.error.c_str());
            return 1;
        }
        std::printf("%lld scores\n", static_cast<long long>(scores.matching_games));
        return 0;
    }
    std::fprintf(stderr,
                 "usage: data_file_bench generate <folder> <records> <players>\n"
                 "       data_file_bench names <folder>\n"
                 "       data_file_bench scores <folder> <name> <game> <time trial 0|1> <way>\n");
    return 2;
}
