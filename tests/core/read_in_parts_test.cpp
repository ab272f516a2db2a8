// The whole-file readers that read the file in parts at once: for every
// place the parts can be cut, they give what one pass in file order gives.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <string>
#include <vector>

#include "player_folder.h"
#include "players/class_overview.h"
#include "players/data_file.h"
#include "players/progress.h"
#include "players/record_fields.h"

namespace duo {
namespace {

using testing::PlayerFolder;
using testing::dated_record;
using testing::record;

// Many games of a few kinds, more than ten of each, the scores all
// different, so that every kind's last ten depend on the order kept.
std::string many_games() {
    std::string out;
    for (int i = 0; i < 40; ++i) {
        const int day = 1 + i % 28;
        const std::string date = (day < 10 ? "03-0" : "03-") + std::to_string(day) + "-2026";
        out += dated_record(i % 3 == 0 ? "Ann" : "Bob", date, i % 2 == 0 ? 101 : 203, i % 5 == 0, 10 * i + 7,
                            i % 4 == 0 ? 2 : 0);
    }
    return out;
}

// Files a reader can meet: damage of every sort between the records.
struct NastyFile {
    const char* what;
    std::string bytes;
};

std::vector<NastyFile> nasty_files() {
    const std::string overlong = "\"" + std::string(max_record_line_bytes, 'x') + "\",\"01-01-2026\",101,#FALSE#,5,30,0\r\n";
    return {
        {"records of several kinds", many_games()},
        {"line feeds alone and no last line end",
         "\"Cy\",\"01-02-2026\",101,#FALSE#,300,30,0\n\"Di\",\"01-03-2026\",203,#TRUE#,400,30,1\n"
         "\"Cy\",\"01-04-2026\",101,#FALSE#,500,30,0"},
        {"damaged lines",
         record("Ann", 101, false, 100) + "\"Ann\",\"05-14-2026\",101,#FALSE#,9\r\n" + "\r\n\n" +
             "\"Bob\",\"01-01-2026\",101,#MAYBE#,5,30,0\r\n" + record("Bob", 101, false, 200) +
             "\"Ann\",\"01-01-2026\",101,#FALSE#,40000,30,0\r\n" + "\"A\rn\",\"01-01-2026\",101,#FALSE#,5,30,0\r\n" +
             " \"Ann\",\"01-01-2026\",101,#FALSE#,5,30,0\r\n" + record("Ann", 101, false, 300) +
             "\"Ann\",\"01-01-2026\",101,#FALSE#,5,30,0,\r\n" + "\r\r\n" + record("Cy", 999, false, 1200) +
             record("Ann", 101, false, 400)},
        {"names that are not UTF-8 or differ only in case",
         record("B\xE9" "a", 222, true, 400, 30, 2) + record("bob", 101, false, 1) + record("BOB", 101, false, 2) +
             record("\xFF\xFE", 203, false, 3) + record("B\xE9" "a", 222, true, 500, 30, 2) +
             record("bob", 101, false, 4)},
        {"an overlong line among the records",
         record("Ann", 101, false, 100) + overlong + record("Bob", 101, false, 200) + record("Ann", 101, false, 300)},
        {"an empty file", ""},
    };
}

struct Read {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    std::vector<double> averages;
    std::vector<KindCount> kinds;
    std::vector<std::vector<ProgressPoint>> series;
    std::vector<std::string> records;  // each record's fields, in the order handed over
    std::string errors;
};

std::string fields(const RecordFields& r) {
    return std::string(r.player_name) + '|' + std::string(r.game_date) + '|' + std::to_string(r.game_number) + '|' +
           (r.time_trial_game ? "T" : "F") + '|' + std::to_string(r.game_score) + '|' +
           std::to_string(r.hint_delay) + '|' + std::to_string(r.way_to_play);
}

Read read(const PlayerFolder& folder, int parts, const std::vector<std::uint64_t>& cuts, const std::string& player,
          std::uint64_t tail_bytes = 0) {
    Read out;
    const PlayerNames names = read_player_names_in_parts(folder.dir, parts, cuts);
    out.names = names.names;
    out.errors += names.error;
    const ClassFile file = read_class_file(folder.dir, player, parts, cuts, tail_bytes);
    out.errors += file.error;
    for (const OverviewRow& row : file.rows) {
        out.rows.push_back(row.cells());
        out.averages.push_back(row.recent_average);
    }
    out.kinds = file.progress.kinds();
    for (const KindCount& k : out.kinds) out.series.push_back(file.progress.series(k.kind).points);
    std::vector<std::vector<std::string>> by_part(parts);
    const FileOutcome records = for_each_record_fields_in_parts(
        folder.dir, parts, [&](int part, const RecordFields& r) { by_part.at(part).push_back(fields(r)); }, cuts);
    out.errors += records.error;
    for (const auto& part : by_part) out.records.insert(out.records.end(), part.begin(), part.end());
    return out;
}

void expect_same(const Read& parts, const Read& whole, const std::string& where) {
    EXPECT_EQ(parts.names, whole.names) << where;
    EXPECT_EQ(parts.rows, whole.rows) << where;
    EXPECT_EQ(parts.averages, whole.averages) << where;
    EXPECT_EQ(parts.kinds, whole.kinds) << where;
    EXPECT_EQ(parts.series, whole.series) << where;
    EXPECT_EQ(parts.records, whole.records) << where;
    EXPECT_EQ(parts.errors, "") << where;
}

// Whether `at` is within a short record's length of a line feed.
bool near_a_line_end(const std::string& bytes, std::uint64_t at) {
    constexpr std::uint64_t near = 80;
    const std::uint64_t from = at > near ? at - near : 0;
    return bytes.find('\n', from) <= at + near;
}

TEST(ReadInPartsTest, TwoPartsCutAnywhereReadAsOnePass) {
    for (const NastyFile& file : nasty_files()) {
        PlayerFolder folder;
        folder.write(file.bytes);
        const std::string player = "Ann";
        const Read whole = read(folder, 1, {}, player);
        for (std::uint64_t cut = 0; cut <= file.bytes.size(); ++cut) {
            // Inside a long line only some places, all of them near its ends.
            if (!near_a_line_end(file.bytes, cut) && cut % 97 != 0) continue;
            expect_same(read(folder, 2, {cut}, player), whole, std::string(file.what) + ", cut at " + std::to_string(cut));
        }
    }
}

TEST(ReadInPartsTest, ThreePartsCutAnywhereReadAsOnePass) {
    for (const NastyFile& file : nasty_files()) {
        if (file.bytes.size() > 400) continue;  // every pair of cuts of the shorter files
        PlayerFolder folder;
        folder.write(file.bytes);
        const Read whole = read(folder, 1, {}, "Bob");
        for (std::uint64_t a = 0; a <= file.bytes.size(); a += 3)
            for (std::uint64_t b = a; b <= file.bytes.size(); b += 5)
                expect_same(read(folder, 3, {a, b}, "Bob"), whole,
                            std::string(file.what) + ", cut at " + std::to_string(a) + " and " + std::to_string(b));
    }
}

TEST(ReadInPartsTest, ALookAtTheFileEndReadsAsOnePass) {
    // The overview looks at the file's last lines for each player's last
    // kind of game: a look of any length, begun anywhere in a line, made
    // before one part or while the first of two is read.
    for (const NastyFile& file : nasty_files()) {
        PlayerFolder folder;
        folder.write(file.bytes);
        const Read whole = read(folder, 1, {}, "Ann");
        for (std::uint64_t tail = 1; tail <= file.bytes.size() + 1; tail += file.bytes.size() > 400 ? 7 : 1) {
            const std::string where = std::string(file.what) + ", a look at the last " + std::to_string(tail) + " bytes";
            expect_same(read(folder, 1, {}, "Ann", tail), whole, where);
            expect_same(read(folder, 2, {file.bytes.size() / 2}, "Ann", tail), whole, where + " and two parts");
        }
    }
}

TEST(ReadInPartsTest, AFileCutEvenlyReadsAsOnePass) {
    // Large enough for every part of eight to be read on a thread of its own.
    std::string bytes;
    while (bytes.size() < (std::size_t{9} << 20)) bytes += many_games();
    PlayerFolder folder;
    folder.write(bytes);
    const Read whole = read(folder, 1, {}, "Ann");
    EXPECT_EQ(whole.names, (std::vector<std::string>{"Ann", "Bob"}));
    expect_same(read(folder, 8, {}, "Ann", automatic_tail), whole, "eight parts and a look at the file's end");
}

TEST(ReadInPartsTest, PartsSplitWhileReadTogetherReadAsOnePass) {
    // Part 0's thread stops at its first record until the other has taken
    // over the rest of part 0 bit by bit, as parts of its own: those parts,
    // in the order the reading tells, hold the records one pass does.
    std::string bytes;
    while (bytes.size() < (std::size_t{2} << 20)) bytes += many_games();
    PlayerFolder folder;
    folder.write(bytes);
    std::vector<std::string> whole;
    ASSERT_TRUE(for_each_record_fields(folder.dir, [&](const RecordFields& r) { whole.push_back(fields(r)); }).ok());

    PartSplits splits;
    splits.most = 6;
    splits.least_bytes = 1;
    std::vector<std::vector<std::string>> by_part(splits.most);
    std::atomic<int> last_part{0};
    const auto visit = [&](int part, const RecordFields& r) {
        if (part == 0 && by_part[0].empty()) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (last_part < splits.most - 1 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (part > last_part) last_part = part;
        by_part.at(part).push_back(fields(r));
    };
    const FileOutcome read = for_each_record_fields_in_parts(
        folder.dir, 2, [](void* context, int part, const RecordFields& r) { (*static_cast<decltype(visit)*>(context))(part, r); },
        const_cast<void*>(static_cast<const void*>(&visit)), {bytes.size() / 2}, {}, &splits);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(splits.order, (std::vector<int>{0, 5, 4, 3, 2, 1}));
    std::vector<std::string> joined;
    for (const int part : splits.order) {
        EXPECT_FALSE(by_part[part].empty()) << "part " << part;
        joined.insert(joined.end(), by_part[part].begin(), by_part[part].end());
    }
    EXPECT_EQ(joined, whole);
}

TEST(ReadInPartsTest, AMissingFileHoldsNoRecordsInAnyPart) {
    PlayerFolder folder;
    const Read parts = read(folder, 4, {}, "Ann");
    EXPECT_TRUE(parts.names.empty());
    EXPECT_TRUE(parts.rows.empty());
    EXPECT_TRUE(parts.records.empty());
    EXPECT_EQ(parts.errors, "");
}

}  // namespace
}  // namespace duo
