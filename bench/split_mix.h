// A small fixed-seed generator, so that every run of a benchmark reads the
// same file.
#pragma once

#include <cstdint>

namespace duo::bench {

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

}  // namespace duo::bench
