// A record's line as the program writes and reads it, the reading held to
// one written apart a byte at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "players/record_format.h"
#include "record_line_oracle.h"

namespace duo {
namespace {

struct Fields {
    std::string name, date;
    int game = 0;
    bool time_trial = false;
    int score = 0, hint = 0, way = 0;
    friend bool operator==(const Fields&, const Fields&) = default;
};

std::optional<Fields> fields_of(bool ok, const RecordFields& r) {
    if (!ok) return std::nullopt;
    return Fields{std::string(r.player_name), std::string(r.game_date), r.game_number, r.time_trial_game,
                  r.game_score, r.hint_delay, r.way_to_play};
}

// The program's reading, of the line alone in memory of its own, so that
// the sanitizers see any look past its end.
std::optional<Fields> plain(const std::string& line) {
    const std::unique_ptr<char[]> alone(new char[line.size()]);
    std::memcpy(alone.get(), line.data(), line.size());
    RecordFields r;
    const bool ok = read_record_line(std::string_view(alone.get(), line.size()), r);
    return fields_of(ok, r);
}

std::optional<Fields> simply(const std::string& line) {
    RecordFields r;
    const bool ok = oracle::read_line(line, r);
    return fields_of(ok, r);
}

TEST(RecordLine, ReadsTheFieldsOrRefusesTheLine) {
    struct Case {
        std::string line;
        std::optional<Fields> expected;
    };
    const std::vector<Case> cases = {
        {"\"Ana Ruiz\",\"11-01-2026\",210,#FALSE#,700,30,2", Fields{"Ana Ruiz", "11-01-2026", 210, false, 700, 30, 2}},
        {"\"\",\"\",-32768,#TRUE#,32767,-0,0", Fields{"", "", -32768, true, 32767, 0, 0}},
        // Names of any length up to the limit, commas inside texts.
        {"\"Smith, Ana Maria de los Angeles\",\"1,2\",1,#TRUE#,2,3,4",
         Fields{"Smith, Ana Maria de los Angeles", "1,2", 1, true, 2, 3, 4}},
        // Leading zeros, however many.
        {"\"A\",\"d\",0000210,#FALSE#,-0001300,00000000000000005,000000002",
         Fields{"A", "d", 210, false, -1300, 5, 2}},
        {"\"A\",\"d\",32768,#FALSE#,1,1,1", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,-32769,1,1", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,99999999999,1,1", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,1,1,", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,1,1,-", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,1,1,2x", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,1,1,2,", std::nullopt},
        {"\"A\",\"d\",1,#FALSE#,1,--1,2", std::nullopt},
        {"\"A\",\"d\",1 ,#FALSE#,1,1,2", std::nullopt},
        {"\"A\",\"d\",1,#TRUE,1,1,2", std::nullopt},
        {"\"A\",\"d\",1,#FALSE,1,1,2", std::nullopt},
        {"\"A\",\"d\",1,#TRUE#X,1,1,2", std::nullopt},
        {"\"A\",\"d\",1,#true#,1,1,2", std::nullopt},
        // A CR, or a missing quote, anywhere in a text.
        {"\"A\rB\",\"d\",1,#TRUE#,1,1,2", std::nullopt},
        {"\"A\",\"d\r\",1,#TRUE#,1,1,2", std::nullopt},
        {"\"A\",\"d\",1,#TRUE#,1,1,2\r", std::nullopt},
        {"\"A\",d,1,#TRUE#,1,1,2", std::nullopt},
        {"\"A,\"d\",1,#TRUE#,1,1,2", std::nullopt},
        {"\"A\"\"B\",\"d\",1,#TRUE#,1,1,2", std::nullopt},
        {"\"A", std::nullopt},
        {"\"", std::nullopt},
        {"A", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(simply(c.line), c.expected);
        EXPECT_EQ(plain(c.line), c.expected);
    }
}

TEST(RecordLine, WhatTheWriterWritesReadsBack) {
    const std::vector<PlayerRecord> records = {
        {"Jo Example", "05-13-1998", 203, false, 1040, 30, 1},
        {"", "12-31-2026", -32768, true, 32767, 1000, 2},
        {"Ana, Maria \xC3\xB1 #TRUE#", "01-01-2000", 101, true, -5, 5, 0},
        {std::string(max_player_name_bytes, 'n'), "02-29-2028", 222, false, 0, 60, 2},
    };
    for (const PlayerRecord& record : records) {
        const std::string line = record_line(record);
        SCOPED_TRACE(line.substr(0, 60));
        ASSERT_TRUE(line.ends_with("\r\n"));
        RecordFields read;
        ASSERT_TRUE(read_record_line(std::string_view(line).substr(0, line.size() - 2), read));
        EXPECT_EQ(copy_of(read), record);
    }
    EXPECT_EQ(record_line({"Jo Example", "05-13-1998", 203, false, 1040, 30, 1}),
              "\"Jo Example\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n");
    // A name one byte longer than the limit is no record's.
    const std::string too_long = record_line({std::string(max_player_name_bytes + 1, 'n'), "02-29-2028", 1, false, 0, 0, 0});
    RecordFields read;
    EXPECT_FALSE(read_record_line(std::string_view(too_long).substr(0, too_long.size() - 2), read));
}

TEST(RecordLine, PlainAndByteByByteAgreeOnMangledLines) {
    // Records cut, doubled and spliced with the pieces that matter to a
    // reader, each followed by bytes of those kinds.
    const std::vector<std::string> pieces = {"\"", ",", "\r", "-", "0", "9", "#TRUE#", "#FALSE#", "#FALS", "Ana",
                                             "32767", "32768", "-32768", "00000000", "1234567", " ", "\"B\",\"e\","};
    std::mt19937 random(20261214);
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int records = 0;
    for (int i = 0; i < 200000; ++i) {
        // Names of many lengths.
        std::string line = "\"P" + std::to_string(below(1000)) + std::string(below(24), 'n') + "\",\"12-18-2026\"," +
                           std::to_string(below(300)) +
                           (below(2) ? ",#TRUE#," : ",#FALSE#,") + std::to_string(int(below(70000)) - 35000) + "," +
                           std::to_string(below(100)) + "," + std::to_string(below(3));
        for (std::size_t edits = below(4); edits > 0; --edits) {
            const std::size_t at = below(line.size());
            if (below(2)) line.erase(at, 1 + below(3));
            else line.insert(at, pieces[below(pieces.size())]);
        }
        const std::optional<Fields> expected = simply(line);
        ASSERT_EQ(plain(line), expected) << line;
        records += expected.has_value();
    }
    // Most lines stay records, and many do not.
    EXPECT_GT(records, 50000);
    EXPECT_LT(records, 150000);
}

}  // namespace
}  // namespace duo
