// Drives the class overview and the report for bench/progress.sh:
//   progress_bench overview <folder> [parts]  reads the file and fills the overview's table, as its window
//                                             does; in that many parts at once when told (1: one pass)
//   progress_bench report <folder>            writes the report's CSV to standard output
//   progress_bench records <folder> [parts]   only hands every record over, as both read them; in one
//                                             pass unless told the parts
//   progress_bench pages                      what a page of fresh memory costs here, the first time it
//                                             is written (the gathering's own pages pay it)
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <sys/mman.h>

#include "no_requests.h"
#include "players/class_overview.h"
#include "players/class_overview_screen.h"
#include "shell/report.h"

namespace {

struct QuietPlatform final : duo::Platform {
    double seconds_since_midnight() override { return 0; }
    double monotonic_seconds() override { return 0; }
    std::string today_mm_dd_yyyy() override { return "01-01-2026"; }
    double random() override { return 0; }
    void play_wave(std::string_view) override {}
    void beep() override {}
    duo::Choice message_box(const duo::MessageBox&) override { return duo::Choice::ok; }
    std::filesystem::path working_dir() override { return {}; }
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
};

using duo::bench::NoRequests;

}  // namespace

int main(int argc, char** argv) {
    const int parts = argc == 4 ? std::atoi(argv[3]) : 0;
    if ((argc == 3 || (argc == 4 && parts > 0)) && std::strcmp(argv[1], "overview") == 0) {
        duo::ClassFile read = parts > 0 ? duo::read_class_file(argv[2], std::nullopt, parts) : duo::read_class_file(argv[2]);
        QuietPlatform platform;
        NoRequests requests;
        const duo::ClassOverviewScreen screen(platform, requests, std::move(read.rows), read.error);
        std::printf("%zu players\n", screen.screen.overview_table.rows.size());
        return read.ok() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "records") == 0) {
        long records = 0;
        const duo::FileOutcome read = duo::for_each_record_fields(argv[2], [&](const duo::RecordFields&) { ++records; });
        std::printf("%ld records\n", records);
        return read.ok() ? 0 : 1;
    }
    if (argc == 4 && parts > 0 && std::strcmp(argv[1], "records") == 0) {
        // Each part's count in a cache line of its own, so that the parts'
        // threads do not take the line from each other at every record.
        struct alignas(64) Count {
            long n = 0;
        };
        std::vector<Count> records(parts);
        const duo::FileOutcome read = duo::for_each_record_fields_in_parts(
            argv[2], parts, [&](int part, const duo::RecordFields&) { ++records[part].n; });
        long all = 0;
        for (const Count& c : records) all += c.n;
        std::printf("%ld records\n", all);
        return read.ok() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "report") == 0) return duo::write_report(argv[2], std::cout, std::cerr);
    if (argc == 2 && std::strcmp(argv[1], "pages") == 0) {
        constexpr std::size_t bytes = std::size_t{64} << 20, page = 4096;
        void* const memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return 1;
        volatile char* const p = static_cast<char*>(memory);
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < bytes; i += page) p[i] = 1;
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        std::printf("%.2f us a page of fresh memory (4 KB pages)\n", took.count() / (bytes / page));
        return 0;
    }
    std::fprintf(stderr, "usage: progress_bench overview|report|records <folder> [parts] | pages\n");
    return 2;
}
