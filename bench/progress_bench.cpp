// Drives the class overview and the report for bench/progress.sh:
//   progress_bench overview <folder>  reads the file and fills the overview's table, as its window does
//   progress_bench report <folder>    writes the report's CSV to standard output
//   progress_bench records <folder>   only hands every record over, as both read them
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "players/folder_storage.h"
#include "no_requests.h"
#include "players/class_overview.h"
#include "players/class_overview_screen.h"
#include "shell/report.h"

namespace {

struct QuietPlatform final : duo::Platform {
    double seconds_since_midnight() override { return 0; }
    double monotonic_seconds() override { return 0; }
    std::string today_mm_dd_yyyy() override { return "01-01-2026"; }
    duo::LocalTime local_time() override { return {2026, 1, 1, 0, 0, 0, 0}; }
    double random() override { return 0; }
    void play_wave(std::string_view) override {}
    void beep() override {}
    void ask(const duo::MessageBox&, std::function<void(duo::Choice)> answered) override { answered(duo::Choice::ok); }
    std::filesystem::path working_dir() override { return {}; }
    std::shared_ptr<const duo::Storage> storage() override { return std::make_shared<duo::FolderStorage>(working_dir()); }
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
};

using duo::bench::NoRequests;

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "overview") == 0) {
        duo::ClassFile read = duo::read_class_file(duo::FolderStorage(argv[2]));
        QuietPlatform platform;
        NoRequests requests;
        const duo::ClassOverviewScreen screen(platform, requests, std::move(read.rows), read.error);
        std::printf("%zu players\n", screen.screen.overview_table.rows.size());
        return read.ok() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "records") == 0) {
        long records = 0;
        const duo::FileOutcome read = duo::for_each_record_fields(duo::FolderStorage(argv[2]), [&](const duo::RecordFields&) { ++records; });
        std::printf("%ld records\n", records);
        return read.ok() ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "report") == 0) return duo::write_report(argv[2], std::cout, std::cerr);
    std::fprintf(stderr, "usage: progress_bench overview|report|records <folder>\n");
    return 2;
}
