// Drives the problem log and the mastery read from it for bench/mastery_bench.sh:
//   mastery_bench generate <folder> <lines>   writes <folder>/amath-problems.txt: a class
//                                             of 30 over five school years
//   mastery_bench name <n>                    the name generate gives pupil n (0..29)
//   mastery_bench entries <folder>            only hands every entry over, the reading both share
//   mastery_bench player <folder> <name>      one pupil's mastery, as at sign-in
//   mastery_bench class <folder>              every pupil's mastery, the class's grid
//   mastery_bench append <folder> <appends> fsync|no-fsync
//                                             appends one line at a time and prints the
//                                             median, least and most time of an append
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/settings.h"
#include "players/folder_storage.h"
#include "players/mastery.h"
#include "players/problem_log.h"
#include "players/write_calls.h"
#include "ui/local_time.h"

#include "split_mix.h"

namespace {

using duo::bench::SplitMix;

// A class of 30, some names with letters beyond ASCII (UTF-8).
// ("\xC3\xAD" "a": the string is cut so that the a is not read as a hex digit.)
constexpr std::array<const char*, 30> pupil_names = {
    "Ana Souza", "Ben Carter", "Chloe Martin", "Dmitri Volkov", "Emma Schmidt",
    "Fatima Benali", "Gabriel Rossi", "Hannah Weber", "Ibrahim Diallo", "Julia Nowak",
    "Karim Haddad", "Lea M\xC3\xBCller", "Mateo Garc\xC3\xAD" "a", "Nina Jensen", "Oliver Brown",
    "Paula Costa", "Quentin Moreau", "Rosa Fern\xC3\xA1ndez", "Samuel Okafor", "Tara Singh",
    "Ugo Bianchi", "Vera Kov\xC3\xA1\xC4\x8D", "William Evans", "Xenia Petrova", "Yusuf Demir",
    "Zoe Lambert", "Jos\xC3\xA9 Mu\xC3\xB1oz", "Ines Ribeiro", "Lukas Fischer", "Mia Andersen"};

int weekday(int day) { return (day + 4) % 7; }  // 0 Sunday: 1970-01-01 was a Thursday

// The day number of the last Sunday of a month of 31 days.
int last_sunday(int year, int month) {
    const int last = duo::day_number(year, month, 31);
    return last - weekday(last);
}

// Central European time: +02:00 from the last Sunday of March to the last
// Sunday of October (changing at 01:00 UTC, never during a school day), +01:00 else.
int offset_minutes(int year, int day) {
    return day >= last_sunday(year, 3) && day < last_sunday(year, 10) ? 120 : 60;
}

// The school days of five years from September 2021: weekdays, without the
// summer (July, August) and the days from Christmas to New Year.
std::vector<int> school_days() {
    std::vector<int> days;
    for (int day = duo::day_number(2021, 9, 1); day < duo::day_number(2026, 9, 1); ++day) {
        const std::string date = duo::iso_date(day);  // "2026-12-15"
        const int month = std::atoi(date.c_str() + 5);
        const int dom = std::atoi(date.c_str() + 8);
        if (weekday(day) == 0 || weekday(day) == 6 || month == 7 || month == 8) continue;
        if ((month == 12 && dom >= 24) || (month == 1 && dom == 1)) continue;
        days.push_back(day);
    }
    return days;
}

// The formulas of each function, 1..21.
std::array<std::vector<int>, duo::catalogue::family_count + 1> formulas_of_functions() {
    std::array<std::vector<int>, duo::catalogue::family_count + 1> of;
    for (int formula = 1; formula <= duo::catalogue::formula_count; ++formula)
        of[static_cast<std::size_t>(duo::catalogue::family_of_formula(formula))].push_back(formula);
    return of;
}

// The game a pupil plays on a day: a practice of one function now and then,
// else the Algebra Game at a level that rises over the five years.
struct Kind {
    int game = 202;
    int way = duo::calculate_value;
    int option = duo::ten_problem_game;
};

Kind kind_of_day(SplitMix& rng, double through) {
    Kind k;
    if (rng.below(10) < 3) {
        k.game = 101 + rng.below(21);
        k.way = rng.below(2) ? duo::calculate_value : duo::figure_formula;
    } else {
        k.game = std::min(222, 202 + static_cast<int>(through * 20) + rng.below(3) - 1);
        k.game = std::max(202, k.game);
        // Choose Formula from the second level on.
        k.way = rng.below(k.game > 202 ? 3 : 2);
        if (k.game == 202 && k.way == duo::choose_formula) k.way = duo::figure_formula;
    }
    k.option = rng.below(5) == 0 ? duo::time_trial_game_option : duo::ten_problem_game;
    return k;
}

// A problem of the kind, the function and formula drawn as the game draws
// them, answered right `skill_per_mille` times in a thousand.
duo::ProblemEntry problem(SplitMix& rng, const Kind& k, int skill_per_mille,
                          const std::array<std::vector<int>, duo::catalogue::family_count + 1>& formulas) {
    duo::ProblemEntry e;
    e.game_number = static_cast<std::int16_t>(k.game);
    e.way_to_play = k.way;
    e.game_option = k.option;
    e.function = k.game <= 121 ? k.game - 100 : 1 + rng.below(std::min(k.game - 200, 21));
    const std::vector<int>& of = formulas[static_cast<std::size_t>(e.function)];
    e.formula = of[static_cast<std::size_t>(rng.below(static_cast<int>(of.size())))];
    if (rng.below(1000) < skill_per_mille) e.answer = duo::ProblemAnswer::right;
    else e.answer = rng.below(3) ? duo::ProblemAnswer::wrong : duo::ProblemAnswer::skipped;
    e.hints = rng.below(8) == 0 ? 1 + rng.below(4) : 0;
    e.tenths = 40 + rng.below(rng.below(10) == 0 ? 3000 : 600);
    e.clock_ran = k.option == duo::time_trial_game_option || rng.below(10) != 0;
    return e;
}

struct Timed {
    duo::ProblemEntry entry;
    int second;  // of the day
};

// The log of a class over five school years, `lines` lines in all spread
// evenly over the days: each day most pupils play one kind of game in the
// lesson from 10:00, their problems interleaved in the order they ended.
int generate(const std::filesystem::path& folder, long lines) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / duo::problem_log_file_name).string();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return 1;
    }
    const std::vector<int> days = school_days();
    const auto formulas = formulas_of_functions();
    SplitMix rng;
    long written = 0;
    std::vector<Timed> day_lines;
    for (std::size_t d = 0; d < days.size(); ++d) {
        const long due = lines * static_cast<long>(d + 1) / static_cast<long>(days.size()) - written;
        const double through = static_cast<double>(d) / static_cast<double>(days.size());
        std::vector<int> present;
        for (int p = 0; p < static_cast<int>(pupil_names.size()); ++p)
            if (rng.below(10) != 0) present.push_back(p);
        if (present.empty()) present.push_back(rng.below(static_cast<int>(pupil_names.size())));
        day_lines.clear();
        for (std::size_t i = 0; i < present.size(); ++i) {
            const long pupils = static_cast<long>(present.size());
            const long count = due / pupils + (static_cast<long>(i) < due % pupils ? 1 : 0);
            const Kind kind = kind_of_day(rng, through);
            int second = 10 * 3600 + rng.below(300);
            for (long n = 0; n < count; ++n) {
                // From 65 to 97 right answers in a hundred, pupil by pupil.
                const int skill = 650 + 320 * (present[i] % 8) / 7;
                duo::ProblemEntry e = problem(rng, kind, skill, formulas);
                e.player_name = pupil_names[static_cast<std::size_t>(present[i])];
                second = std::min(second + e.tenths / 10 + 3, 86399);
                day_lines.push_back({std::move(e), second});
            }
        }
        std::stable_sort(day_lines.begin(), day_lines.end(), [](const Timed& a, const Timed& b) { return a.second < b.second; });
        const std::string date = duo::iso_date(days[d]);
        const int year = std::atoi(date.c_str());
        for (Timed& t : day_lines) {
            t.entry.ended = {year, std::atoi(date.c_str() + 5), std::atoi(date.c_str() + 8), t.second / 3600,
                             t.second / 60 % 60, t.second % 60, offset_minutes(year, days[d])};
            if (const std::string why = duo::unloggable(t.entry); !why.empty()) {
                std::fprintf(stderr, "generated an entry the log cannot hold: %s\n", why.c_str());
                return 1;
            }
            std::fputs(duo::problem_line(t.entry).c_str(), out);
        }
        written += static_cast<long>(day_lines.size());
    }
    if (std::fclose(out) != 0) {
        std::perror(path.c_str());
        return 1;
    }
    return 0;
}

int today(const duo::PlayerMastery& p) {
    int last = 0;
    for (const duo::FormulaTrack& t : p.formulas) last = std::max(last, t.last_tried_day);
    return last;
}

// "<problems> problems, <m> mastered, <d> due, <l> learning" as of the day of its last entry.
void print_mastery(const duo::PlayerMastery& p) {
    int count[4] = {};
    for (const duo::MasteryState s : p.states(today(p))) ++count[static_cast<int>(s)];
    std::printf("%lld problems, %d mastered, %d due, %d learning", static_cast<long long>(p.problems), count[2],
                count[3], count[1]);
}

// A flush that is done at once: the append without waiting for the disk.
struct NoFlush final : duo::WriteCalls {
    int fsync(int) override { return 0; }
};

int append(const std::filesystem::path& folder, int appends, bool flush) {
    NoFlush no_flush;
    duo::WriteCalls system;
    const duo::FolderStorage storage(folder, flush ? system : static_cast<duo::WriteCalls&>(no_flush));
    duo::ProblemEntry e;
    e.player_name = pupil_names[0];
    e.ended = {2026, 9, 1, 10, 0, 0, 120};
    e.game_number = 210;
    e.function = 7;
    e.formula = duo::catalogue::first_formula(7);
    e.way_to_play = duo::choose_formula;
    e.tenths = 125;
    std::vector<double> micros;
    for (int i = -5; i < appends; ++i) {  // five not counted, to warm up
        const auto start = std::chrono::steady_clock::now();
        const std::string why = duo::append_problem(storage, e);
        const auto end = std::chrono::steady_clock::now();
        if (!why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
        if (i >= 0) micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%.1f %.1f %.1f\n", micros[micros.size() / 2], micros.front(), micros.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "generate" && argc == 4) return generate(argv[2], std::atol(argv[3]));
    if (mode == "name" && argc == 3) {
        std::printf("%s\n", pupil_names.at(static_cast<std::size_t>(std::atoi(argv[2]))));
        return 0;
    }
    if (mode == "entries" && argc == 3) {
        long entries = 0;
        const std::string why = duo::for_each_problem(duo::FolderStorage(argv[2]), [&](const duo::ProblemEntry&) { ++entries; });
        std::printf("%ld entries\n", entries);
        if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
        return why.empty() ? 0 : 1;
    }
    if (mode == "player" && argc == 4) {
        duo::PlayerMastery mastery;
        const std::string why = duo::read_player_mastery(duo::FolderStorage(argv[2]), argv[3], mastery);
        print_mastery(mastery);
        std::printf("\n");
        if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
        return why.empty() ? 0 : 1;
    }
    if (mode == "class" && argc == 3) {
        duo::ClassMastery mastery;
        const std::string why = duo::read_class_mastery(duo::FolderStorage(argv[2]), mastery);
        std::printf("%zu pupils; the first: ", mastery.players().size());
        if (!mastery.players().empty()) print_mastery(mastery.players().front());
        std::printf("\n");
        if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
        return why.empty() ? 0 : 1;
    }
    if (mode == "append" && argc == 5 && std::atoi(argv[3]) > 0)
        return append(argv[2], std::atoi(argv[3]), std::strcmp(argv[4], "fsync") == 0);
    std::fprintf(stderr,
                 "usage: mastery_bench generate <folder> <lines>\n"
                 "       mastery_bench name <n>\n"
                 "       mastery_bench entries|class <folder>\n"
                 "       mastery_bench player <folder> <name>\n"
                 "       mastery_bench append <folder> <appends> fsync|no-fsync\n");
    return 2;
}
