// The quick reading of a record's line, which looks at words of bytes and
// past the line's end, against the reading a byte at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "players/record_fields.h"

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

// The line as the reader holds it: in a buffer, followed by `after` (what
// the buffer holds past the line) and the slack.
std::vector<char> in_buffer(const std::string& line, const std::string& after) {
    std::vector<char> buffer(line.size() + after.size() + record_parse_slack, '7');
    std::memcpy(buffer.data(), line.data(), line.size());
    std::memcpy(buffer.data() + line.size(), after.data(), after.size());
    return buffer;
}

std::optional<Fields> quick(const std::string& line, const std::string& after = "\r\n") {
    const std::vector<char> buffer = in_buffer(line, after);
    RecordFields r;
    const bool ok = parse_record_line(buffer.data(), buffer.data() + line.size(), r);
    return fields_of(ok, r);
}

std::optional<Fields> simply(const std::string& line) {
    RecordFields r;
    const bool ok = parse_record_line_simply(line.data(), line.data() + line.size(), r);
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
        // Leading zeros: seven digits are read at once, more a digit at a time.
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
        EXPECT_EQ(quick(c.line), c.expected);
    }
}

TEST(RecordLine, StopsAtTheLineEndWhateverFollowsIt) {
    // The last line of a file may have no line end, and the buffer past it
    // holds digits, quotes or the next line.
    const std::string line = "\"A\",\"d\",210,#FALSE#,700,30,2";
    const Fields fields{"A", "d", 210, false, 700, 30, 2};
    for (const std::string after : {"", "345", "\"", ",", "\r\n\"B\",\"e\",1,#TRUE#,1,1,1", "#TRUE#"}) {
        SCOPED_TRACE(after);
        EXPECT_EQ(quick(line, after), fields);
    }
    EXPECT_EQ(quick("\"A\",\"d\",210,#FALSE#,700,30,", "2"), std::nullopt);
    EXPECT_EQ(quick("\"A\",\"d\",210,#FALS", "E#,700,30,2"), std::nullopt);
    EXPECT_EQ(quick("\"A\",\"d", "\",210,#FALSE#,700,30,2"), std::nullopt);
}

TEST(RecordLine, LinesOfAboutSixtyFourBytesAreReadWhole) {
    // A line shorter than 64 bytes is read in one look at 64 bytes; a longer
    // one field by field. Around that length, every field is still read to
    // the line's end and no further.
    for (std::size_t name = 18; name <= 34; ++name) {  // lines of 57 to 73 bytes
        const std::string player(name, 'n');
        const std::string line = "\"" + player + "\",\"12-18-2026\",-210,#FALSE#,12345,30,2";
        SCOPED_TRACE(line.size());
        const Fields fields{player, "12-18-2026", -210, false, 12345, 30, 2};
        EXPECT_EQ(quick(line, "9,\"\r\n"), fields);
        EXPECT_EQ(quick(line.substr(0, line.size() - 1), "2"), std::nullopt);
        EXPECT_EQ(quick(line + "\"", ""), std::nullopt);
        EXPECT_EQ(quick(line.substr(0, line.size() - 1) + "x", ""), std::nullopt);
    }
}

TEST(RecordLine, QuickAndByteByByteAgreeOnMangledLines) {
    // Records cut, doubled and spliced with the pieces that matter to a
    // reader, each followed by bytes of those kinds.
    const std::vector<std::string> pieces = {"\"", ",", "\r", "-", "0", "9", "#TRUE#", "#FALSE#", "#FALS", "Ana",
                                             "32767", "32768", "-32768", "00000000", "1234567", " ", "\"B\",\"e\","};
    std::mt19937 random(20261214);
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int records = 0;
    for (int i = 0; i < 200000; ++i) {
        // Names of many lengths, so that lines are read both ways: those
        // shorter than 64 bytes from the places of their quotes and commas.
        std::string line = "\"P" + std::to_string(below(1000)) + std::string(below(24), 'n') + "\",\"12-18-2026\"," +
                           std::to_string(below(300)) +
                           (below(2) ? ",#TRUE#," : ",#FALSE#,") + std::to_string(int(below(70000)) - 35000) + "," +
                           std::to_string(below(100)) + "," + std::to_string(below(3));
        for (std::size_t edits = below(4); edits > 0; --edits) {
            const std::size_t at = below(line.size());
            if (below(2)) line.erase(at, 1 + below(3));
            else line.insert(at, pieces[below(pieces.size())]);
        }
        std::string after;
        for (std::size_t n = below(6); n > 0; --n) after += pieces[below(pieces.size())];
        const std::optional<Fields> expected = simply(line);
        ASSERT_EQ(quick(line, after), expected) << line;
        records += expected.has_value();
    }
    // Most lines stay records, and many do not.
    EXPECT_GT(records, 50000);
    EXPECT_LT(records, 150000);
}

TEST(SameText, ComparesEveryByteOfTextsOfAnyLength) {
    struct Case {
        std::string_view a, b;
        bool same;
    };
    const std::vector<Case> cases = {
        {std::string_view{}, std::string_view{}, true},  // no bytes at all, as a line without a name gives
        {std::string_view{}, "", true},
        {"", "A", false},
        {"Ana", "Ana", true},
        {"Ana", "Anb", false},
        {"Player 7", "Player 7", true},
        {"Player 7", "player 7", false},
        {"Player 70", "Player 71", false},
        {"Player 70", "Qlayer 70", false},
        {"Ana Maria Ruiz 1", "Ana Maria Ruiz 1", true},
        {"Ana Maria Ruiz 1", "Ana Maria Ruiz 2", false},
        {"Ana Maria Ruiz 1", "Ana Maria Ruiz 1x", false},
        {"Ana Maria Ruiz Lopez", "Ana Maria Ruiz Lopez", true},
        {"Ana Maria Ruiz Lopez", "Ana Maria Ruiz Lopes", false},
        {"Ana Maria Ruiz Lopez", "Ana Marta Ruiz Lopez", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + std::string(c.b));
        EXPECT_EQ(same_text(c.a, c.b), c.same);
        EXPECT_EQ(same_text(c.b, c.a), c.same);
    }
}

}  // namespace
}  // namespace duo
