// The class overview, the progress series, the CSV they are written in, and
// the command line's report: read from a data file written by hand.
#include "players/class_overview.h"
#include "players/folder_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "fake_requests.h"
#include "player_folder.h"
#include "players/csv.h"
#include "players/progress.h"
#include "players/progress_texts.h"
#include "players/ranks.h"
#include "players/summary_screen.h"
#include "shell/report.h"

namespace duo {
namespace {

using testing::PlayerFolder;

// Shorthand for one line of the data file: the arguments go to testing::dated_record in the same
// order, so the fourth is the time-trial flag and the last is the way to play.
std::string line(std::string_view name, std::string_view date, int game, bool time_trial, int score, int way) {
    return testing::dated_record(name, date, game, time_trial, score, way);
}

// Three players, with a damaged line, a record of no game the menus know
// and a name that is not UTF-8 among them.
const std::string class_file =
    line("Ann", "05-13-2026", 203, false, 850, 0) +
    line("Bob", "01-02-2026", 101, false, 700, 0) +
    "\"Ann\",\"05-14-2026\",203,#FALSE#,9\r\n" +
    line("Ann", "05-14-2026", 203, false, 950, 0) +
    line("Ann", "05-15-2026", 999, false, 1200, 0) +
    line("B\xE9" "a", "12-31-2025", 222, true, 400, 2) +
    line("Ann", "05-20-2026", 110, true, 100, 2) +
    "Ann,05-21-2026,110,#TRUE#,900,30,2\n" +
    line("Ann", "06-02-2026", 110, true, 200, 2);

// The report expected from class_file, with one row per player in the order each first appears.
// Ann counts four games, because the game 999 record and the two damaged lines are left out. So
// her highest score is 950 and not 1200, her last kind is game 110 as a time trial, and the
// average of its two games, 100 and 200, is 150. Bob's last game is quoted for the comma in its
// caption, his next game ends in a blank, and Bea's name comes out as UTF-8.
const std::string class_csv =
    "Player,Games,First played,Last played,Highest score,Last game,Average of last 10,Rank,Next recommended game\r\n"
    "Ann,4,2026-05-13,2026-06-02,950,Function 10  z = axy + b; Figure Formula and Calculate; Time Trial Game,150,"
    "LEARNER,Algebra Game...Level 9...Calculate Value\r\n"
    "Bob,1,2026-01-02,2026-01-02,700,\"Function 1  z = Maximum(x,y) or z = Minimum(x,y); Calculate Value; Ten "
    "Problem Game\",700,NOVICE,Individual Function Practice Game...Function 1...Figure Formula and Calculate \r\n"
    "B\xC3\xA9" "a,1,2025-12-31,2025-12-31,400,Level 21 - Numerion! More Parameters; Figure Formula and Calculate; "
    "Time Trial Game,400,VETERAN,None: the course is complete\r\n";

// The reader hands over the game 999 record and the non-UTF-8 name as they stand, in file order.
// Neither the short damaged line nor the unquoted 05-21 line reaches the callback.
TEST(ForEachRecord, HandsOverTheRecordsInFileOrderSkippingDamage) {
    PlayerFolder folder;
    folder.write(class_file);
    std::vector<std::string> seen;
    const FileOutcome read = for_each_record(FolderStorage(folder.dir), [&](const PlayerRecord& r) {
        seen.push_back(r.player_name + " " + r.game_date + " " + std::to_string(r.game_number) + " " +
                       std::to_string(r.game_score));
    });
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(seen, (std::vector<std::string>{"Ann 05-13-2026 203 850", "Bob 01-02-2026 101 700",
                                              "Ann 05-14-2026 203 950", "Ann 05-15-2026 999 1200",
                                              "B\xE9" "a 12-31-2025 222 400", "Ann 05-20-2026 110 100",
                                              "Ann 06-02-2026 110 200"}));
}

// A data file that is not there reads as no records and no error. A folder of the same name is an
// error, and neither read calls the callback.
TEST(ForEachRecord, AMissingFileHasNoRecordsAndAFolderInItsPlaceIsAnError) {
    PlayerFolder folder;
    int visits = 0;
    EXPECT_TRUE(for_each_record(FolderStorage(folder.dir), [&](const PlayerRecord&) { ++visits; }).ok());
    std::filesystem::create_directory(folder.dir / "amath.txt");
    const FileOutcome read = for_each_record(FolderStorage(folder.dir), [&](const PlayerRecord&) { ++visits; });
    EXPECT_EQ(read.error, "The player data file could not be read: a folder named amath.txt stands where the file "
                          "should be. Details: " + (folder.dir / "amath.txt").string() + " is a folder.");
    EXPECT_EQ(visits, 0);
}

// Reading the file and writing its rows as CSV gives class_csv byte for byte, with a CRLF after
// every record.
TEST(ClassOverview, OneRowPerPlayerAsCsv) {
    PlayerFolder folder;
    folder.write(class_file);
    const ClassFile read = read_class_file(FolderStorage(folder.dir));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(overview_csv(read.rows), class_csv);
}

// With no rows only the header is written, still ended by CRLF.
TEST(ClassOverview, AnEmptyFileIsTheHeaderAlone) {
    EXPECT_EQ(overview_csv({}),
              "Player,Games,First played,Last played,Highest score,Last game,Average of last 10,Rank,Next "
              "recommended game\r\n");
}

// The row's average, rank and next game are the summary's own for the
// player's last game: its average box, its ladder and its advance.
struct SummaryCase {
    const char* name;
    int game_number;
    bool time_trial;
    int way;
    // The player's scores of this one kind, in file order; the last is also the score the summary
    // screen is given as the game just played.
    std::vector<int> scores;
    int odd_hint_delay_at = -1;  // this game's hint delay is one no menu offers
};
// Lets gtest name each case by its name field when it prints a parameter.
void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

class OverviewAgreesWithTheSummary : public ::testing::TestWithParam<SummaryCase> {};

// Each case writes a data file for the one player Cy and reads the overview row. It then builds
// the summary screen for Cy's last game from the same folder. Cells 6, 7 and 8 of the row are the
// average, the rank and the next recommended game.
TEST_P(OverviewAgreesWithTheSummary, AverageRankAndNextGame) {
    const SummaryCase& c = GetParam();
    testing::FakePlatform platform;
    // A Level 21 game of another kind comes first, with a score of 1300 that would show in any
    // average taken over all of Cy's games.
    std::string bytes = line("Cy", "01-01-2026", 222, false, 1300, 0);  // another kind before
    for (std::size_t i = 0; i < c.scores.size(); ++i) {
        // Dates run from 02-01 to 02-09 and start again at the tenth game, since 1 + i % 9 is
        // always one digit.
        std::string game = line("Cy", "02-0" + std::to_string(1 + i % 9) + "-2026", c.game_number, c.time_trial,
                                c.scores[i], c.way);
        // dated_record writes the hint delay as 30, and the last ",30," of the line is that field;
        // here it becomes 7.
        if (static_cast<int>(i) == c.odd_hint_delay_at) game.replace(game.rfind(",30,"), 4, ",7,");
        bytes += game;
    }
    // Written in binary, so the bytes reach the file unchanged.
    std::ofstream(platform.working_dir() / "amath.txt", std::ios::binary) << bytes;

    const ClassFile read = read_class_file(FolderStorage(platform.working_dir()));
    ASSERT_TRUE(read.ok());
    // Cy is the only player, so there is one row.
    ASSERT_EQ(read.rows.size(), 1u);
    const std::vector<std::string> cells = read.rows[0].cells();

    // The settings the board would hold after Cy's last game; the game option follows the
    // time-trial flag.
    Settings settings;
    settings.player_name = settings.player_first_name = "Cy";
    settings.game_number = static_cast<std::int16_t>(c.game_number);
    settings.time_trial_game = c.time_trial;
    settings.game_option = c.time_trial ? time_trial_game_option : ten_problem_game;
    settings.way_to_play = c.way;
    settings.game_score = static_cast<std::int16_t>(c.scores.back());
    testing::RecordingRequests requests;
    // read_scores is given the kind of that game with the player's name set on it, so the summary
    // sees Cy's games of that kind.
    GameKind kind = kind_of_game(settings);
    kind.player_name = settings.player_name;
    SummaryScreen summary(settings, platform, requests, read_scores(FolderStorage(platform.working_dir()), kind));
    // With more than one game, the summary's average caption is the cell with a blank in front.
    // With one game, the cell is simply that game's score.
    if (c.scores.size() > 1) {
        EXPECT_EQ(" " + cells[6], summary.screen.player_average_score.caption);
    } else {
        EXPECT_EQ(cells[6], std::to_string(c.scores[0]));
    }
    // The rank cell is the word of the ladder rung that the summary reaches with its average, on
    // the time-trial ladder or the other one as the flag says.
    EXPECT_EQ(cells[7], rank_word(ladder(c.time_trial)[summary.values.average_rank]));
    // When the summary offers an advance, its message box is answered with cancel and must end
    // with the cell's game followed by ". ". The 16 characters skipped are "advanced to the ".
    // When no advance is offered, the cell says the course is complete.
    if (summary.screen.advance_level_command.enabled) {
        requests.answer = Choice::cancel;
        summary.advance_level_click();
        ASSERT_EQ(requests.boxes.size(), 1u);
        const std::string& text = requests.boxes[0].text;
        EXPECT_EQ(text.substr(text.find("advanced to the ") + 16), cells[8] + ". ");
    } else {
        EXPECT_EQ(cells[8], "None: the course is complete");
    }
}

// The numbers behind the names: AverageCutToAWholeNumber totals 2704 over three games, which is
// 901.33. In LastTenOfTwelve the two 1250s are the games that fall outside the last ten.
// EndOfTheCourse is Level 21 as a time trial played the third way, which RecordTexts shows is the
// last kind of all.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewAgreesWithTheSummary,
    ::testing::Values(SummaryCase{"OneGame", 105, false, 0, {815}},
                      SummaryCase{"AverageCutToAWholeNumber", 207, false, 1, {900, 901, 903}},
                      SummaryCase{"LastTenOfTwelve", 215, false, 2,
                                  {1250, 1250, 905, 910, 915, 920, 925, 930, 935, 940, 945, 951}},
                      SummaryCase{"TimeTrial", 121, true, 2, {300, 460, 452}},
                      SummaryCase{"EndOfTheCourse", 222, true, 2, {1249, 1251}},
                      SummaryCase{"AHintDelayNoMenuOffers", 207, false, 1, {900, 1240, 903}, 1}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// Games of three players: one of few kinds, one of many, whose names are
// short, long and not UTF-8. Each player keeps to a kind for a few games, so
// that kinds reach ten games and more; some dates are longer than the game
// writes them, and some scores are below zero.
std::vector<PlayerRecord> games_of_three() {
    const std::vector<std::string> names = {"Ann", "A player whose name is long", "B\xE9" "a"};
    // Ann draws only the first two games and way 0, so she has few kinds. The others draw from all
    // six games and all three ways.
    const int games[] = {101, 105, 110, 121, 203, 207};
    std::uint32_t seed = 12345;
    // The fixed seed makes the same 900 records on every run. The low eight bits of each step are
    // dropped before the modulo.
    const auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % n);
    };
    std::vector<PlayerRecord> out;
    // Each player's next record starts from their previous one, so the game, the flag and the way
    // carry over until a change is drawn.
    std::vector<PlayerRecord> latest(names.size());
    for (int i = 0; i < 900; ++i) {
        const int who = next(3);
        PlayerRecord& r = latest[who];
        r.player_name = names[who];
        // Games 5, 102, 199 and every 97th after get a date of more than sixteen bytes; the others
        // fall between 05-10 and 05-28.
        r.game_date = i % 97 == 5 ? "a date longer than sixteen bytes" : "05-" + std::to_string(10 + i % 19) + "-2026";
        // A player's first record still has game number 0 and so always draws a kind; after that a
        // new kind is drawn about one time in four.
        if (r.game_number == 0 || next(4) == 0) {
            r.game_number = static_cast<std::int16_t>(games[who == 0 ? next(2) : next(6)]);
            r.time_trial_game = next(2) == 1;
            r.way_to_play = static_cast<std::int16_t>(who == 0 ? 0 : next(3));
        }
        // Scores run from -100 to 1399.
        r.game_score = static_cast<std::int16_t>(next(1500) - 100);
        // Now and then a hint delay that no menu offers, as a hand-edited
        // file may hold: the game counts all the same.
        r.hint_delay = static_cast<std::int16_t>(next(8) == 0 ? 7 : 30);
        out.push_back(r);
    }
    return out;
}

// What each player's row must hold, worked out plainly from all the games.
struct PlainRow {
    std::string player;
    std::int64_t games = 0;
    std::string first_date, last_date;
    int highest = 0;
    int last_kind = 0;
    // The average of the last ten games of the last kind, as averages gives it.
    double recent_average = 0;
};

// Rows come in the order players first appear, found by a linear search on the name's bytes.
std::vector<PlainRow> plain_rows(const std::vector<PlayerRecord>& records) {
    std::vector<PlainRow> rows;
    std::vector<std::vector<PlayerRecord>> games;
    for (const PlayerRecord& r : records) {
        // Records whose game and way name no kind, such as Choose Formula in a game numbered 202
        // or less, add nothing: no count, date, score or kind.
        if (kind_number(r) < 0) continue;
        std::size_t at = 0;
        while (at < rows.size() && rows[at].player != r.player_name) ++at;
        if (at == rows.size()) {
            // The highest score starts at the first score rather than at 0, because all of a
            // player's scores may be below zero.
            rows.push_back({r.player_name, 0, r.game_date, "", r.game_score, 0, 0});
            games.emplace_back();
        }
        PlainRow& row = rows[at];
        ++row.games;
        row.last_date = r.game_date;
        row.highest = std::max<int>(row.highest, r.game_score);
        row.last_kind = kind_number(r);
        games[at].push_back(r);
    }
    for (std::size_t at = 0; at < rows.size(); ++at) {
        // Walks back from the newest game and takes scores of the last kind only, until ten are
        // found. Inserting at the front keeps them oldest first.
        std::vector<std::int16_t> last_ten;
        for (auto g = games[at].rbegin(); g != games[at].rend() && last_ten.size() < 10; ++g)
            if (kind_number(*g) == rows[at].last_kind) last_ten.insert(last_ten.begin(), g->game_score);
        rows[at].recent_average = averages(last_ten).recent;
    }
    return rows;
}

// The plain side's name goes through as_text and its dates through iso_date, so the rows must hold
// the converted texts.
void expect_rows(const std::vector<OverviewRow>& rows, const std::vector<PlainRow>& plain, const std::string& how) {
    ASSERT_EQ(rows.size(), plain.size()) << how;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].player, as_text(plain[i].player)) << how;
        EXPECT_EQ(rows[i].games, plain[i].games) << how;
        EXPECT_EQ(rows[i].first_played, iso_date(plain[i].first_date)) << how;
        EXPECT_EQ(rows[i].last_played, iso_date(plain[i].last_date)) << how;
        EXPECT_EQ(rows[i].highest_score, plain[i].highest) << how;
        EXPECT_EQ(kind_number(rows[i].last_kind), plain[i].last_kind) << how;
        // Compared exactly, with no tolerance.
        EXPECT_EQ(rows[i].recent_average, plain[i].recent_average) << how;
    }
}

// Whatever kinds the players change between, each row is what a plain
// reading of all the games gives.
TEST(ClassOverview, RowsAreThoseOfThePlainReading) {
    const std::vector<PlayerRecord> records = games_of_three();
    const std::vector<PlainRow> plain = plain_rows(records);
    ASSERT_EQ(plain.size(), 3u);
    ClassOverview overview;
    // First path: each record is given to the overview in order.
    for (const PlayerRecord& r : records) overview.add(r);
    expect_rows(overview.rows(), plain, "records added one by one");
    PlayerFolder folder;
    std::string bytes;
    // Second path: the same records are written with record_line and read back from a file, which
    // must give the same rows.
    for (const PlayerRecord& r : records) bytes += record_line(r);
    folder.write(bytes);
    const ClassFile read = read_class_file(FolderStorage(folder.dir));
    ASSERT_TRUE(read.ok()) << read.error;
    expect_rows(read.rows, plain, "read from the file");
}

TEST(ProgressSeries, PointsMovingAverageBandsAndSummary) {
    PlayerFolder folder;
    // A game of kind 204 comes first.
    std::string bytes = line("Ann", "01-01-2026", 204, false, 990, 0);  // another kind
    for (int i = 1; i <= 12; ++i) {
        const std::string day = (i < 10 ? "0" : "") + std::to_string(i);
        // The fifth game's date is no real date: it stands where the fourth did.
        bytes += line(i % 2 ? "Ann" : "Bob", "x", 101, false, 0, 0);
        bytes += line("Ann", i == 5 ? "02-30-2026" : "01-" + day + "-2026", 203, false, i * 100, 0);
    }
    folder.write(bytes);
    // Naming Ann also gathers her progress while the class rows are read.
    const ClassFile read = read_class_file(FolderStorage(folder.dir), std::string("Ann"));
    ASSERT_TRUE(read.ok());
    // Kinds come in number order, so 204 is last though it was played first. Ann's counts are six
    // of game 101 (the odd rounds only) and twelve of 203.
    EXPECT_EQ(read.progress.kinds(), (std::vector<KindCount>{{{101, false, 0}, 6}, {{203, false, 0}, 12},
                                                             {{204, false, 0}, 1}}));
    const ProgressSeries s = read.progress.series({203, false, 0});
    const int jan1 = 20454;  // days from 1970-01-01 to 2026-01-01
    // Each point's average is of up to ten games ending there. The tenth is (100 + ... + 1000) /
    // 10 = 550, and the eleventh drops the 100 and adds 1100 for 650.
    const std::vector<double> moving = {100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 650, 750};
    ASSERT_EQ(s.points.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // The 02-30 point keeps its text as written but takes day 3, the day of the point before
        // it.
        const int d = i == 4 ? 3 : i;
        const std::string day = (i < 9 ? "0" : "") + std::to_string(i + 1);
        EXPECT_EQ(s.points[i], (ProgressPoint{i == 4 ? "02-30-2026" : "2026-01-" + day, jan1 + d,
                                              static_cast<std::int16_t>((i + 1) * 100), moving[i]}))
            << i;
    }
    // The bands of the Ten Problem Game ladder, each from one rank's lowest average to the next
    // rank's; the last one ends at 1500.
    EXPECT_EQ(s.bands, (std::vector<RankBand>{{0, 800, "NOVICE"},
                                              {800, 900, "LEARNER"},
                                              {900, 1000, "VETERAN"},
                                              {1000, 1100, "CALCULATOR"},
                                              {1100, 1150, "MATH PRO"},
                                              {1150, 1200, "MATH WHIZ"},
                                              {1200, 1230, "MATH GENIUS"},
                                              {1230, 1500, "NUMERION"}}));
    // The last ten scores, 300 to 1200, average 750, which is below LEARNER's 800.
    EXPECT_EQ(s.summary, "12 games from 2026-01-01 to 2026-01-12, average of the last ten 750, rank NOVICE");
}

TEST(ProgressSeries, SummariesOfFewGames) {
    PlayerFolder folder;
    folder.write(line("Ann", "03-01-2026", 210, true, 320, 2) + line("Ann", "03-02-2026", 205, false, 810, 0) +
                 line("Ann", "03-04-2026", 205, false, 905, 0) + line("Ann", "03-09-2026", 205, false, 906, 0));
    const ClassFile read = read_class_file(FolderStorage(folder.dir), std::string("Ann"));
    ASSERT_TRUE(read.ok());
    // One time-trial game gives its own score and a rank of the time-trial ladder, where 320 is
    // VETERAN.
    EXPECT_EQ(read.progress.series({210, true, 2}).summary, "1 game on 2026-03-01, score 320, rank VETERAN");
    // The scores 810, 905 and 906 total 2621, which is 873.67 and is shown as 873.
    EXPECT_EQ(read.progress.series({205, false, 0}).summary,
              "3 games from 2026-03-02 to 2026-03-09, average of the last 3 873, rank LEARNER");
    // A kind with no games still has bands. As a time trial its top band starts at 1250, not at
    // the 1230 of the Ten Problem Game.
    const ProgressSeries none = read.progress.series({205, true, 0});
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.summary, "No games of this kind yet.");
    EXPECT_EQ(none.bands.back(), (RankBand{1250, 1500, "NUMERION"}));
}

TEST(RecordTexts, DatesNamesAndKinds) {
    struct DateCase {
        const char* in;
        const char* out;
    };
    // Only a real date in mm-dd-yyyy with a two-digit month and day is turned round. 02-29 passes
    // in 2024, a leap year, but not in 2026, and any other text is kept as it is.
    for (const DateCase& c : {DateCase{"05-13-2026", "2026-05-13"}, DateCase{"02-29-2024", "2024-02-29"},
                              DateCase{"02-29-2026", "02-29-2026"}, DateCase{"13-01-2026", "13-01-2026"},
                              DateCase{"5-13-2026", "5-13-2026"}, DateCase{"05/13/2026", "05/13/2026"},
                              DateCase{"", ""}})
        EXPECT_EQ(iso_date(c.in), c.out) << c.in;
    struct NameCase {
        std::string in, out;
    };
    // Well-formed UTF-8 is kept. In a name that is not well-formed, each byte becomes the
    // character of the same number, written in UTF-8, as "Zo\xEB" shows.
    for (const NameCase& c : {NameCase{"Ann Lee", "Ann Lee"}, NameCase{"Zo\xC3\xAB", "Zo\xC3\xAB"},
                              NameCase{"\xE4\xB8\xAD", "\xE4\xB8\xAD"}, NameCase{"Zo\xEB", "Zo\xC3\xAB"},
                              NameCase{"\xC3", "\xC3\x83"}, NameCase{"\xC0\xAF", "\xC3\x80\xC2\xAF"},
                              NameCase{"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
                              NameCase{"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"}})
        EXPECT_EQ(as_text(c.in), c.out) << c.in;
    EXPECT_EQ(kind_caption({222, false, 1}), "Level 21 - Numerion! More Parameters; Choose Formula; Ten Problem Game");
    EXPECT_EQ(kind_caption({102, true, 0}),
              "Function 2  z = Maximum( |x| , |y| ) or z = Minimum( |x| , |y| ); Calculate Value; Time Trial Game");
    // Choose Formula is a way to play of Algebra Game levels 2 to 21 only.
    for (int k = 0; k < kinds_of_game; ++k) {
        const KindOfGame kind = kind_of(k);
        EXPECT_EQ(kind_number(kind), kind.way_to_play == 1 && kind.game_number <= 202 ? -1 : k) << k;
    }
    EXPECT_EQ(kind_of(kinds_of_game - 1), (KindOfGame{222, true, 2}));
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        std::string in, out;
    };
    // Quotes are added only for a comma, a quote, CR or LF, and a quote inside is doubled. Blanks
    // at the ends and UTF-8 bytes need none.
    for (const Case& c : {Case{"plain text", "plain text"}, Case{"", ""}, Case{"a,b", "\"a,b\""},
                          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\r\nlines", "\"two\r\nlines\""},
                          Case{"lf\n", "\"lf\n\""}, Case{" blanks ", " blanks "}, Case{"\xC3\xA9", "\xC3\xA9"}})
        EXPECT_EQ(csv_field(c.in), c.out) << c.in;
    std::string out;
    // Fields are joined by commas and the record ends in CRLF, so an empty last field leaves a
    // trailing comma.
    append_csv_record(out, {"a", "b,c", ""});
    EXPECT_EQ(out, "a,\"b,c\",\r\n");
}

TEST(Report, WritesTheCsvOrSaysWhyNot) {
    PlayerFolder folder;
    struct Case {
        std::filesystem::path dir;
        int status;
        std::string out, err;
    };
    const std::filesystem::path missing = folder.dir / "nowhere";
    // A missing folder, or a folder without the data file, gives status 1, nothing on out and the
    // reason on err after the program's name. Unlike for_each_record, the report treats a missing
    // file as an error.
    const std::vector<Case> before = {
        {missing, 1, "", "algebra-duomara: cannot read the data folder " + missing.string() +
                             ": No such file or directory\n"},
        {folder.dir, 1, "", "algebra-duomara: cannot read the data file " + (folder.dir / "amath.txt").string() +
                                ": No such file or directory\n"},
    };
    for (const Case& c : before) {
        std::ostringstream out, err;
        EXPECT_EQ(write_report(c.dir, out, err), c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
    folder.write(class_file);
    std::ostringstream out, err;
    EXPECT_EQ(write_report(folder.dir, out, err), 0);
    EXPECT_EQ(out.str(), class_csv);
    EXPECT_EQ(err.str(), "");
    // The report leaves the data file byte for byte as it was.
    EXPECT_EQ(folder.bytes(), class_file);  // only read
}

}  // namespace
}  // namespace duo
