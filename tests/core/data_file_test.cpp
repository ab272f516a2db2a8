// The player data file, on real files in a folder of each test's own.
#include "players/data_file.h"
#include "players/folder_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "players/write_calls.h"

namespace duo {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "duo-data-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "amath.txt";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void write_file(const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good());
    }
    std::string file_bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The records of the player, in file order.
    std::vector<PlayerRecord> records_of(std::string_view name) {
        std::vector<PlayerRecord> found;
        const FileOutcome visited = for_each_record(FolderStorage(dir), [&](const PlayerRecord& r) {
            if (r.player_name == name) found.push_back(r);
        });
        EXPECT_TRUE(visited.ok()) << visited.error;
        return found;
    }
    // Every score of the kind, in file order, as every record read shows
    // them; what read_scores says of the kind must agree: their count, the
    // last of them and the highest.
    std::vector<std::int16_t> scores_of(std::string_view name, int game, bool time_trial, int way) {
        std::vector<std::int16_t> all;
        const FileOutcome visited = for_each_record(FolderStorage(dir), [&](const PlayerRecord& r) {
            if (r.player_name == name && r.game_number == game && r.time_trial_game == time_trial &&
                r.way_to_play == way)
                all.push_back(r.game_score);
        });
        EXPECT_TRUE(visited.ok()) << visited.error;
        const Scores s = read_scores(FolderStorage(dir), {name, std::int16_t(game), time_trial, std::int16_t(way)});
        EXPECT_TRUE(s.ok()) << s.error;
        EXPECT_EQ(s.matching_games, static_cast<std::int64_t>(all.size()));
        const std::size_t last = std::min<std::size_t>(all.size(), last_scores_kept);
        EXPECT_EQ(s.last, std::vector<std::int16_t>(all.end() - last, all.end()));
        std::vector<std::int16_t> top = all;
        std::sort(top.begin(), top.end(), std::greater<>());
        top.resize(std::min<std::size_t>(top.size(), top_scores_kept));
        EXPECT_EQ(s.top, top);
        return all;
    }

    fs::path dir, file;
};

// A line of the file, written out by hand for test data.
std::string line(std::string_view name, int game, bool time_trial, int score, int hint = 30,
                 int way = 0, std::string_view end = "\r\n") {
    std::ostringstream out;
    out << '"' << name << "\",\"05-13-1998\"," << game << (time_trial ? ",#TRUE#," : ",#FALSE#,")
        << score << ',' << hint << ',' << way << end;
    return out.str();
}

PlayerRecord record(std::string name, int game, bool time_trial, int score, int hint, int way,
                    std::string date = "05-13-1998") {
    return {std::move(name), std::move(date), std::int16_t(game), time_trial,
            std::int16_t(score), std::int16_t(hint), std::int16_t(way)};
}

TEST_F(DataFileTest, PrepareCreatesAMissingFileAndLeavesAnExistingOneAlone) {
    const Scores before = read_scores(FolderStorage(dir), {"Ann", 101, false, 0});
    EXPECT_TRUE(before.ok()) << before.error;  // no file yet: no records, no failure
    EXPECT_FALSE(fs::exists(file));

    ASSERT_TRUE(prepare_data_file(FolderStorage(dir)).ok());
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    const PlayerNames none = read_player_names(FolderStorage(dir));
    EXPECT_TRUE(none.ok());
    EXPECT_TRUE(none.names.empty());

    const std::string stored = line("Ann", 203, false, 1040) + "half a line";
    write_file(stored);
    ASSERT_TRUE(prepare_data_file(FolderStorage(dir)).ok());
    EXPECT_EQ(file_bytes(), stored);
}

TEST_F(DataFileTest, AppendWritesExactlyTheDocumentedLine) {
    ASSERT_TRUE(append_game(FolderStorage(dir), record("Jo Example", 203, false, 1040, 30, 1)).ok());
    EXPECT_EQ(file_bytes(), "\"Jo Example\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n");

    ASSERT_TRUE(append_game(FolderStorage(dir), record("Jo Example", 121, true, -20, 1000, 2, "12-31-2024")).ok());
    EXPECT_EQ(file_bytes(),
              "\"Jo Example\",\"05-13-1998\",203,#FALSE#,1040,30,1\r\n"
              "\"Jo Example\",\"12-31-2024\",121,#TRUE#,-20,1000,2\r\n");
}

TEST_F(DataFileTest, RecordsReadBackAsTheyWereWritten) {
    const std::vector<PlayerRecord> games = {
        record("Ann", 101, false, 0, 30, 0),
        record("ann", 222, true, 32767, 1000, 2, "01-02-2003"),
        record("Jo, Example", -32768, false, -32768, -32768, -32768),
        record("Zo\xC3\xAB \xE6\x9D\x8E", 32767, true, -1, 32767, 32767),  // UTF-8
        record("Ren\xE9\x80\xFF", 150, false, 1234, 5, 1),                 // Latin-1 and high bytes
        record("  blanks  ", 202, true, 560, 15, 0),
        record("Ann", 110, true, 900, 20, 1),
    };
    for (const PlayerRecord& g : games) ASSERT_TRUE(append_game(FolderStorage(dir), g).ok());

    const PlayerNames names = read_player_names(FolderStorage(dir));
    ASSERT_TRUE(names.ok()) << names.error;
    EXPECT_EQ(names.names, (std::vector<std::string>{"Ann", "ann", "Jo, Example", "Zo\xC3\xAB \xE6\x9D\x8E",
                                                     "Ren\xE9\x80\xFF", "  blanks  "}));

    for (std::size_t i = 1; i + 1 < games.size(); ++i)
        EXPECT_EQ(records_of(games[i].player_name), std::vector<PlayerRecord>{games[i]});
    EXPECT_EQ(records_of("Ann"), (std::vector<PlayerRecord>{games.front(), games.back()}));
    EXPECT_EQ(records_of("ANN"), std::vector<PlayerRecord>{});

    // Sign-in's history holds only the records whose settings it can
    // restore: not Ann's last game, Choose Formula in practice, which no
    // menu offers.
    const PlayerHistory ann = read_player_history(FolderStorage(dir), "Ann");
    ASSERT_TRUE(ann.ok()) << ann.error;
    EXPECT_EQ(ann.games, 1);
    ASSERT_TRUE(ann.last.has_value());
    EXPECT_EQ(*ann.last, games.front());
    EXPECT_FALSE(ann.played_figure_formula);
    const PlayerHistory other_ann = read_player_history(FolderStorage(dir), "ann");
    EXPECT_EQ(other_ann.games, 1);
    EXPECT_TRUE(other_ann.played_figure_formula);
    EXPECT_EQ(read_player_history(FolderStorage(dir), "Jo, Example").games, 0);
    const PlayerHistory nobody = read_player_history(FolderStorage(dir), "ANN");
    EXPECT_EQ(nobody.games, 0);
    EXPECT_FALSE(nobody.last.has_value());
}

TEST_F(DataFileTest, LineFeedAloneAndAMissingLastLineEndAreAccepted) {
    write_file(line("Ann", 101, false, 100, 30, 0, "\n") + "\n" + line("Bob", 101, false, 1, 30, 0, "\r\n") +
               line("Ann", 101, false, 200, 30, 0, "\n") + line("Ann", 101, false, 300, 30, 0, ""));
    EXPECT_EQ(scores_of("Ann", 101, false, 0), (std::vector<std::int16_t>{100, 200, 300}));
    const PlayerNames names = read_player_names(FolderStorage(dir));
    EXPECT_EQ(names.names, (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(DataFileTest, DamagedLinesAreSkippedWithoutShiftingLaterRecords) {
    // Damaged lines of Ann's that would count among her scores if they were read.
    const std::string good = "\"Ann\",\"05-13-1998\",203,#FALSE#,999,30,0";
    const std::vector<std::string> damaged = {
        "\"Ann\",\"05-13-1998\",203,#FALSE#,999,30",          // six fields
        "\"Ann\",\"05-13-1998\",203,#FALSE#,999,30,0,0",      // eight fields
        "\"Ann\",\"05-13-1998\",203,#false#,999,30,0",        // flag in lower case
        "\"Ann\",\"05-13-1998\",203,FALSE,999,30,0",          // flag without hash marks
        "\"Ann\",\"05-13-1998\",203,0,999,30,0",              // number for a flag
        "\"Ann\",\"05-13-1998\",203,#F",                      // cut short in the flag
        "\"Ann\",\"05-13-1998\",203,#FALSE#,32768,30,0",      // above 16 bits
        "\"Ann\",\"05-13-1998\",203,#FALSE#,-32769,30,0",     // below 16 bits
        "\"Ann\",\"05-13-1998\",203,#FALSE#,999,99999999999999999999,0",
        "\"Ann\",05-13-1998,203,#FALSE#,999,30,0",              // date without quotes
        "\"Ann\",\"05-13-1998,203,#FALSE#,999,30,0",           // date without closing quote
        "\"Ann\",\"05-13-1998\",\"203\",#FALSE#,999,30,0",    // quoted number
        "\"Ann\", \"05-13-1998\",203,#FALSE#,999,30,0",        // blank after a comma
        "\"Ann\",\"05-13-1998\",203 ,#FALSE#,999,30,0",        // blank before a comma
        "\"Ann\",\"05-13-1998\",203,#FALSE#,,30,0",            // empty number
        "\"Ann\",\"05-13-1998\",203,#FALSE#,+999,30,0",        // plus sign
        "\"Ann\",\"05-13-1998\",203,#FALSE#,999,30,0x",        // trailing text
        "\"Ann\",\"05-13-1998\",203,#FALSE#,999,30,0\r",       // two carriage returns
        "\"Ann\",\"05-1\r3-1998\",203,#FALSE#,999,30,0",       // carriage return in a text
        "\"Ann\",\"05-1",                                       // a write cut short
        good + good,                                            // two records on one line
        "\"" + std::string(9000, 'A') + good.substr(4),         // a name longer than a record can hold
        std::string(600000, 'x') + good,                        // a record after a very long run of bytes
    };
    for (const std::string& d : damaged) {
        SCOPED_TRACE(d.substr(0, 60));
        write_file(line("Ann", 203, false, 100) + d + "\r\n" + line("Ann", 203, false, 200));
        EXPECT_EQ(scores_of("Ann", 203, false, 0), (std::vector<std::int16_t>{100, 200}));
        EXPECT_EQ(read_player_history(FolderStorage(dir), "Ann").games, 2);

        // The same damage under a new name adds no name.
        std::string other = d;
        for (std::size_t at; (at = other.find("Ann")) != std::string::npos;) other.replace(at, 3, "Bob");
        write_file(line("Ann", 203, false, 100) + other + "\r\n" + line("Cy", 203, false, 200));
        EXPECT_EQ(read_player_names(FolderStorage(dir)).names, (std::vector<std::string>{"Ann", "Cy"}));
    }
    // Damaged names (quotes missing, a CR inside) do not count as Bob's first game.
    write_file("Bob,\"05-13-1998\",203,#FALSE#,999,30,0\r\n\"Bob,\"05-13-1998\",203,#FALSE#,999,30,0\r\n"
               "\"B\rob\",\"05-13-1998\",203,#FALSE#,999,30,0\r\n" +
               line("Cy", 203, false, 200) + line("Bob", 203, false, 300) + line("B\rob", 203, false, 400));
    EXPECT_EQ(read_player_names(FolderStorage(dir)).names, (std::vector<std::string>{"Cy", "Bob"}));
}

// However the last line ends, a new record starts a line of its own and the
// records before it still count.
TEST_F(DataFileTest, AppendStartsALineOfItsOwnAfterAnyLastLine) {
    const std::string first = line("Ann", 101, false, 100);
    const std::string added = line("Ann", 101, false, 200);
    const struct {
        const char* name;
        std::string stored;
        std::string after;
        std::vector<std::int16_t> scores;
    } cases[] = {
        {"an empty file", "", added, {200}},
        {"a whole line", first, first + added, {100, 200}},
        {"an unfinished line", first + "\"Ann\",\"05-1", first + "\"Ann\",\"05-1\r\n" + added, {100, 200}},
        {"a record without its line end", line("Ann", 101, false, 100, 30, 0, ""), first + added, {100, 200}},
        {"a record without its line feed", line("Ann", 101, false, 100, 30, 0, "\r"), first + added, {100, 200}},
        {"a record ending in a line feed alone", line("Ann", 101, false, 100, 30, 0, "\n"),
         line("Ann", 101, false, 100, 30, 0, "\n") + added, {100, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(c.stored);
        ASSERT_EQ(append_game(FolderStorage(dir), record("Ann", 101, false, 200, 30, 0)).error, "");
        EXPECT_EQ(file_bytes(), c.after);
        EXPECT_EQ(scores_of("Ann", 101, false, 0), c.scores);
    }
}

// Line ends at every place of the reader's blocks, several in one block
// (short lines, empty lines) and none in others (long lines).
TEST_F(DataFileTest, EveryLineLengthIsReadWhole) {
    std::string text;
    std::vector<std::string> expected;
    for (int length = 1; length <= 200; ++length) {
        const std::string name(length, static_cast<char>('a' + length % 26));
        text += line(name, 101, false, length, 30, 0, length % 3 == 0 ? "\n" : "\r\n");
        if (length % 7 == 0) text += "\n\r\n";
        expected.push_back(name);
    }
    for (int copy = 0; copy < 4; ++copy) text += text;  // sixteen times: past the first read's end
    write_file(text);
    EXPECT_EQ(read_player_names(FolderStorage(dir)).names, expected);
    for (int length : {1, 63, 64, 65, 127, 200}) {
        SCOPED_TRACE(length);
        const std::int16_t score = static_cast<std::int16_t>(length);
        EXPECT_EQ(scores_of(expected[length - 1], 101, false, 0), std::vector<std::int16_t>(16, score));
    }
}

// Lines at the readers' limit with their line ends at every place of the
// reader's blocks: one of the longest record is read, one a byte longer is not.
TEST_F(DataFileTest, TheLongestLineIsReadWhereverItsLineEndFalls) {
    const std::string name(max_player_name_bytes, 'N');
    const std::string longest = "\"" + name + "\",\"05-13-1998\",-32768,#FALSE#,-32768,-32768,-32768";
    const std::string too_long = "\"" + name + "\",\"05-13-1998\",-032768,#FALSE#,-32768,-32768,-32768";
    ASSERT_EQ(longest.size(), std::size_t(max_record_line_bytes));
    for (int shift = 0; shift < 64; ++shift) {  // empty lines before it
        SCOPED_TRACE(shift);
        const std::string before(shift, '\n');
        write_file(before + longest + "\r\n" + line("Cy", 101, false, 2));
        EXPECT_EQ(read_player_names(FolderStorage(dir)).names, (std::vector<std::string>{name, "Cy"}));
        write_file(before + too_long + "\r\n" + line("Cy", 101, false, 2));
        EXPECT_EQ(read_player_names(FolderStorage(dir)).names, std::vector<std::string>{"Cy"});
    }
}

TEST_F(DataFileTest, EveryNameIsListed) {
    std::string text;
    std::vector<std::string> expected;
    for (int i = 0; i < 30000; ++i) {
        const std::string name = std::string("P").append(std::to_string(i));
        text += line(name, 101, false, i % 2000) + line("P0", 101, false, 0);
        expected.push_back(name);
    }
    write_file(text);
    const PlayerNames names = read_player_names(FolderStorage(dir));
    ASSERT_TRUE(names.ok()) << names.error;
    EXPECT_EQ(names.names, expected);
}

TEST_F(DataFileTest, ScoresAreThoseOfOnePlayerGameOptionAndWay) {
    write_file(line("Ann", 203, false, 10, 30, 1) +    // selected
               line("ann", 203, false, 11, 30, 1) +    // other player (case counts)
               line("Ann ", 203, false, 12, 30, 1) +   // other player (blank counts)
               line("Ann", 204, false, 13, 30, 1) +    // other game
               line("Ann", 203, true, 14, 30, 1) +     // other option
               line("Ann", 203, false, 15, 30, 2) +    // other way to play
               line("Ann", 203, false, -20, 1000, 1) + // selected: the hint delay plays no part
               line("Ann", 203, true, 16, 30, 2) +
               line("Ann", 203, false, 30, 5, 1));     // selected
    EXPECT_EQ(scores_of("Ann", 203, false, 1), (std::vector<std::int16_t>{10, -20, 30}));
    EXPECT_EQ(scores_of("Ann", 203, true, 2), std::vector<std::int16_t>{16});
    EXPECT_EQ(scores_of("ann", 203, false, 1), std::vector<std::int16_t>{11});
    EXPECT_TRUE(scores_of("Ann", 203, false, 0).empty());
}

// The highest scores come from all of the kind's games, however many; the
// averages need only the last ones.
TEST_F(DataFileTest, ScoresCoverEveryGameOfTheKind) {
    std::string text;
    for (int i = 0; i < 10006; ++i) text += line("Ann", 101, false, i == 3 ? 1300 : i == 7 ? 1250 : i % 1000);
    write_file(text);
    const Scores s = read_scores(FolderStorage(dir), {"Ann", 101, false, 0});
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(s.matching_games, 10006);
    EXPECT_EQ(s.top, (std::vector<std::int16_t>{1300, 1250, 999, 999, 999, 999, 999, 999, 999, 999}));
    EXPECT_EQ(s.last, (std::vector<std::int16_t>{995, 996, 997, 998, 999, 0, 1, 2, 3, 4, 5}));
}

TEST_F(DataFileTest, AppendRefusesWhatTheFormatCannotHold) {
    const std::string stored = line("Ann", 101, false, 100);
    write_file(stored);
    const struct {
        PlayerRecord game;
        std::string reason;
    } cases[] = {
        {record("Jo \"JJ\" Example", 101, false, 0, 30, 0),
         "Your score could not be saved: a player name cannot contain a double quote (\")."},
        {record("Jo\r", 101, false, 0, 30, 0),
         "Your score could not be saved: a player name cannot contain a line break."},
        {record("Jo\nAnn", 101, false, 0, 30, 0),
         "Your score could not be saved: a player name cannot contain a line break."},
        {record(std::string(max_player_name_bytes + 1, 'J'), 101, false, 0, 30, 0),
         "Your score could not be saved: the player name is longer than 8172 bytes."},
        {record("Jo", 101, false, 0, 30, 0, "5-13-1998"),
         "Your score could not be saved: the date is not in the form mm-dd-yyyy."},
        {record("Jo", 101, false, 0, 30, 0, "05/13/1998"),
         "Your score could not be saved: the date is not in the form mm-dd-yyyy."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(append_game(FolderStorage(dir), c.game).error, c.reason);
        EXPECT_EQ(file_bytes(), stored);
    }
}

// One limit for names: a name the readers list can be written again, and
// the writer refuses only names they never list, whose lines stay in the file.
TEST_F(DataFileTest, ANameTheReadersListCanBeWrittenAgain) {
    const std::string longest_rest = ",\"05-13-1998\",-32768,#FALSE#,-32768,-32768,-32768";
    const std::string shortest_rest = ",\"\",0,#TRUE#,0,0,0";
    const std::string too_long = "Your score could not be saved: the player name is longer than 8172 bytes.";
    const int limit = max_player_name_bytes;
    const struct {
        const char* name;
        int name_bytes;
        std::string rest;  // of the stored line after the name's closing quote
        std::size_t line_bytes;
        bool listed;
        std::string error;  // of appending a game of that name
        int games_after;
    } cases[] = {
        {"a name of 5000 bytes", 5000, ",\"05-13-1998\",101,#FALSE#,500,30,0", 5036, true, "", 2},
        {"the longest name in the longest line", limit, longest_rest, 8223, true, "", 2},
        {"the longest name in a line of 8192 bytes", limit, shortest_rest, 8192, true, "", 2},
        {"a byte more in a line of 8193 bytes", limit + 1, shortest_rest, 8193, false, too_long, 0},
        {"a byte more in a line a byte longer than the longest", limit + 1, longest_rest, 8224, false, too_long, 0},
        {"the longest name in a line a byte longer than the longest",
         limit, ",\"05-13-1998\",-032768,#FALSE#,-32768,-32768,-32768", 8224, false, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name(c.name_bytes, 'N');
        const std::string stored_line = "\"" + name + "\"" + c.rest;
        ASSERT_EQ(stored_line.size(), c.line_bytes);
        const std::string stored = line("Ann", 101, false, 1) + stored_line + "\r\n" + line("Cy", 101, false, 2);
        write_file(stored);
        EXPECT_EQ(read_player_names(FolderStorage(dir)).names,
                  (c.listed ? std::vector<std::string>{"Ann", name, "Cy"} : std::vector<std::string>{"Ann", "Cy"}));
        EXPECT_EQ(records_of(name).size(), c.listed ? 1u : 0u);

        EXPECT_EQ(append_game(FolderStorage(dir), record(name, 101, false, 510, 30, 0)).error, c.error);
        EXPECT_EQ(file_bytes(), c.error.empty() ? stored + line(name, 101, false, 510) : stored);
        EXPECT_EQ(records_of(name).size(), static_cast<std::size_t>(c.games_after));
    }
}

TEST_F(DataFileTest, AFolderWhereTheFileShouldBeFailsEveryAccess) {
    fs::create_directory(file);
    std::ofstream(file / "keep.txt") << "kept";
    // The writers cannot open a folder; the readers open it and find it is one.
    const std::string cause = ": a folder named amath.txt stands where the file should be. Details: ";
    const std::string write_tail = cause + "opening " + file.string() + " failed: Is a directory.";
    const std::string read_tail = cause + file.string() + " is a folder.";

    EXPECT_EQ(prepare_data_file(FolderStorage(dir)).error, "The player data file could not be created" + write_tail);
    EXPECT_EQ(read_player_names(FolderStorage(dir)).error, "The list of players could not be read" + read_tail);
    EXPECT_EQ(read_player_history(FolderStorage(dir), "Ann").error, "Your earlier settings could not be read" + read_tail);
    EXPECT_EQ(append_game(FolderStorage(dir), record("Ann", 101, false, 1, 30, 0)).error,
              "Your score could not be saved" + write_tail);
    const Scores s = read_scores(FolderStorage(dir), {"Ann", 101, false, 0});
    EXPECT_EQ(s.error, "Your earlier scores could not be read" + read_tail);
    EXPECT_TRUE(s.last.empty());
    EXPECT_TRUE(s.top.empty());
    int visited = 0;
    EXPECT_EQ(for_each_record(FolderStorage(dir), [&](const PlayerRecord&) { ++visited; }).error,
              "The player data file could not be read" + read_tail);
    EXPECT_EQ(visited, 0);

    EXPECT_TRUE(fs::is_directory(file));
    std::ifstream kept(file / "keep.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

// Runs `act` as a user whom file permissions bind (root passes over them)
// and returns what it returned.
std::string as_ordinary_user(const fs::path& folder, const std::function<std::string()>& act) {
    if (::geteuid() != 0) return act();
    fs::permissions(folder, fs::perms::all);
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const std::string text = act();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(out[1], text.data() + done, text.size() - done);
            if (n <= 0) ::_exit(3);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "the ordinary user's run failed";
}

// What stands at the file's place, and what each access says of it: a
// record is never reported saved where it cannot be kept or read back.
TEST_F(DataFileTest, WhatCannotHoldRecordsIsSaidForWhatItIs) {
    const std::string stored = line("Ann", 101, false, 100);
    const struct {
        const char* name;
        std::function<void(DataFileTest&)> make;
        // What start-up, the reading of the names and an append say; "@" stands for the file's path.
        std::string prepare, names, append;
        std::string bytes_after;  // of an ordinary file
    } cases[] = {
        {"a link to /dev/full",
         [](DataFileTest& t) { fs::create_symlink("/dev/full", t.file); },
         "The player data file cannot be written to: amath.txt is not an ordinary file. Details: @ is a "
         "character device.",
         "The list of players could not be read: amath.txt is not an ordinary file. Details: @ is a character device.",
         "Your score could not be saved: amath.txt is not an ordinary file. Details: @ is a character device.",
         ""},
        {"a link to /dev/null",
         [](DataFileTest& t) { fs::create_symlink("/dev/null", t.file); },
         "The player data file cannot be written to: amath.txt is not an ordinary file. Details: @ is a "
         "character device.",
         "The list of players could not be read: amath.txt is not an ordinary file. Details: @ is a character device.",
         "Your score could not be saved: amath.txt is not an ordinary file. Details: @ is a character device.",
         ""},
        {"a named pipe",
         [](DataFileTest& t) {
             ASSERT_EQ(::mkfifo(t.file.c_str(), 0666), 0);
             fs::permissions(t.file, fs::perms::all);
         },
         "The player data file cannot be written to: amath.txt is not an ordinary file. Details: opening @ failed: "
         "No such device or address.",
         "The list of players could not be read: amath.txt is not an ordinary file. Details: @ is a named pipe.",
         "Your score could not be saved: amath.txt is not an ordinary file. Details: @ is a named pipe.",
         ""},
        {"a link to a place that does not exist",
         [](DataFileTest& t) { fs::create_symlink(t.dir / "gone" / "amath.txt", t.file); },
         "The player data file could not be created: amath.txt is a link to a place that does not exist. "
         "Details: opening @ failed: No such file or directory.",
         "",  // read as a file with no records yet
         "Your score could not be saved: amath.txt is a link to a place that does not exist. Details: opening @ "
         "failed: No such file or directory.",
         ""},
        {"a file that may only be read",
         [&](DataFileTest& t) {
             t.write_file(stored);
             fs::permissions(t.file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "The player data file cannot be written to: permission was denied. Details: opening @ failed: Permission "
         "denied.",
         "",
         "Your score could not be saved: permission was denied. Details: opening @ failed: Permission denied.",
         stored},
        {"a file that may only be written",
         [&](DataFileTest& t) {
             t.write_file(stored);
             fs::permissions(t.file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
         },
         "",
         "The list of players could not be read: permission was denied. Details: opening @ failed: Permission "
         "denied.",
         "Your score could not be saved: amath.txt can be written to but not read, so the end of its last line "
         "cannot be checked. Details: opening @ failed: Permission denied.",
         stored},
        {"an empty file that may only be written",
         [&](DataFileTest& t) {
             t.write_file("");
             fs::permissions(t.file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
         },
         "",
         "The list of players could not be read: permission was denied. Details: opening @ failed: Permission "
         "denied.",
         "",  // nothing to check: the record is its first line
         line("Ann", 101, false, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        c.make(*this);
        const std::string said = as_ordinary_user(dir, [&] {
            return prepare_data_file(FolderStorage(dir)).error + "\n" + read_player_names(FolderStorage(dir)).error + "\n" +
                   append_game(FolderStorage(dir), record("Ann", 101, false, 1, 30, 0)).error;
        });
        std::string expected = c.prepare + "\n" + c.names + "\n" + c.append;
        for (std::size_t at; (at = expected.find('@')) != std::string::npos;) expected.replace(at, 1, file.string());
        EXPECT_EQ(said, expected);
        if (fs::is_regular_file(fs::symlink_status(file))) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(file_bytes(), c.bytes_after);
        }
    }
}

// The process may grow no file past a limit: the write stops there for
// real, part of the way into the record or before it. A record cut short
// is taken back off the file; one that lacks only its line end is kept.
TEST_F(DataFileTest, AnAppendCutShortIsSavedOnlyWhenItReadsBack) {
    const std::string stored = line("Ann", 101, false, 100) + line("Bob", 101, false, 200);
    const std::string cut = line("Ann", 101, false, 300);
    const std::string too_large = "Your score could not be saved: the file has grown too large. Details: writing to " +
                                  file.string() + " failed: File too large.";
    const struct {
        const char* name;
        std::size_t room;  // bytes the file may grow by
        std::string error;
        std::size_t kept;  // bytes of the record left in the file
        std::vector<std::int16_t> scores_after_next;  // once the next append has room
    } cases[] = {
        {"no room", 0, too_large, 0, {100, 400}},
        {"room for part of the record", 10, too_large, 0, {100, 400}},
        {"room for all but the line end", cut.size() - 2, "", cut.size() - 2, {100, 300, 400}},
        {"room for all but the line feed", cut.size() - 1, "", cut.size() - 1, {100, 300, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(stored);
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit tight = old;
        tight.rlim_cur = stored.size() + c.room;
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        const FileOutcome outcome = append_game(FolderStorage(dir), record("Ann", 101, false, 300, 30, 0));
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);

        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(file_bytes(), stored + cut.substr(0, c.kept));
        ASSERT_TRUE(append_game(FolderStorage(dir), record("Ann", 101, false, 400, 30, 0)).ok());
        EXPECT_EQ(scores_of("Ann", 101, false, 0), c.scores_after_next);
    }
}

// What the system does to an append in the tests below.
struct Faults {
    std::size_t most = SIZE_MAX;  // bytes a write stores at most
    int interruptions = 0;        // of the first calls of each kind, before they do anything
    std::size_t room = SIZE_MAX;  // bytes the disk takes before it is full
    int flush_error = 0;
    int truncate_error = 0;
};

// The real system calls, but for the faults asked for.
class ScriptedSystem final : public WriteCalls {
public:
    explicit ScriptedSystem(Faults faults)
        : f_(faults), writes_interrupted_(faults.interruptions), flushes_interrupted_(faults.interruptions),
          truncates_interrupted_(faults.interruptions) {}

    ssize_t write(int fd, const void* bytes, std::size_t count) override {
        if (writes_interrupted_ > 0) {
            --writes_interrupted_;
            return fail(EINTR);
        }
        if (f_.room == 0) return fail(ENOSPC);
        const ssize_t n = WriteCalls::write(fd, bytes, std::min({count, f_.most, f_.room}));
        if (n > 0) f_.room -= static_cast<std::size_t>(n);
        return n;
    }
    int fsync(int fd) override {
        if (flushes_interrupted_ > 0) {
            --flushes_interrupted_;
            return fail(EINTR);
        }
        return f_.flush_error != 0 ? fail(f_.flush_error) : WriteCalls::fsync(fd);
    }
    int ftruncate(int fd, off_t length) override {
        if (truncates_interrupted_ > 0) {
            --truncates_interrupted_;
            return fail(EINTR);
        }
        return f_.truncate_error != 0 ? fail(f_.truncate_error) : WriteCalls::ftruncate(fd, length);
    }

private:
    static int fail(int err) {
        errno = err;
        return -1;
    }
    Faults f_;
    int writes_interrupted_, flushes_interrupted_, truncates_interrupted_;
};

// An append that fails takes back what it wrote; what the file held before
// stays as it was whatever the system does.
TEST_F(DataFileTest, AnAppendThatFailsLeavesTheFileAsItWas) {
    // The last line unfinished: the append begins with a line end of its own.
    const std::string stored = line("Ann", 101, false, 100) + "\"Ann\",\"05-1";
    const std::string text = "\r\n" + line("Ann", 101, false, 300);
    const std::string disk_full = "Your score could not be saved: the disk is full. Details: writing to " +
                                  file.string() + " failed: No space left on device.";
    // The system's own words for EIO, which differ between C libraries.
    const std::string flush_failed = "Your score could not be saved: the disk reported an error. Details: flushing " +
                                     file.string() + " failed: " + std::strerror(EIO) + ".";
    const struct {
        const char* name;
        Faults faults;
        std::string error;
        std::string added;  // to the stored bytes
    } cases[] = {
        {"writes of one byte", {.most = 1}, "", text},
        {"every kind of call interrupted twice", {.most = 5, .interruptions = 2}, "", text},
        {"no room", {.room = 0}, disk_full, ""},
        {"room for the line end before the record only", {.room = 2}, disk_full, ""},
        {"room for part of the record", {.most = 3, .room = 10}, disk_full, ""},
        {"no room after part of the record, every call interrupted twice", {.interruptions = 2, .room = 10},
         disk_full, ""},
        {"room for all but the record's own line end", {.room = text.size() - 2}, "", text.substr(0, text.size() - 2)},
        {"room for all but the line feed", {.room = text.size() - 1}, "", text.substr(0, text.size() - 1)},
        {"a flush that fails", {.flush_error = EIO}, flush_failed, ""},
        {"a file system that cannot flush", {.flush_error = EINVAL}, "", text},
        {"no room, and a file that will not be shortened", {.room = 10, .truncate_error = EPERM}, disk_full,
         text.substr(0, 10)},
        {"a flush that fails, and a file that will not be shortened", {.flush_error = EIO, .truncate_error = EPERM},
         flush_failed, text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(stored);
        ScriptedSystem system(c.faults);
        EXPECT_EQ(append_game(FolderStorage(dir, system), record("Ann", 101, false, 300, 30, 0)).error, c.error);
        EXPECT_EQ(file_bytes(), stored + c.added);
    }
}

TEST_F(DataFileTest, AMissingFolderIsReported) {
    const fs::path missing = dir / "gone";
    EXPECT_EQ(prepare_data_file(FolderStorage(missing)).error,
              "The player data file could not be created: the folder does not exist. Details: opening " +
                  (missing / "amath.txt").string() + " failed: No such file or directory.");
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace duo
