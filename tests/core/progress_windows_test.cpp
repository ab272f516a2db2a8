// My Progress and the Class Overview as windows of the App: the places that
// open them, what they show, sorting, filtering and exporting, and a data
// file that cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "players/class_overview_screen.h"
#include "players/progress_screen.h"
#include "player_folder.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::ShellFixture;

// Builds one record of the players' data file, with the date written as month-day-year.
std::string line(std::string_view name, std::string_view date, int game, bool time_trial, int score, int way) {
    return testing::dated_record(name, date, game, time_trial, score, way);
}

// Six records of three players. One player has two Ten Problem games of level 2 and one Time Trial
// of function 10, another has two games of function 1, and the third has one game.
const std::string three_players = line("Ann", "05-13-2026", 203, false, 850, 0) +
                                  line("bob", "05-14-2026", 101, false, 700, 0) +
                                  line("Ann", "05-15-2026", 203, false, 950, 0) +
                                  line("Ann", "05-16-2026", 110, true, 300, 2) +
                                  line("Dana", "05-17-2026", 205, false, 1210, 1) +
                                  line("bob", "05-18-2026", 101, false, 820, 0);

struct ProgressWindows : ShellFixture {
    // The data file is written before start, so the App reads these records. The signed-in name is
    // set only after start.
    void open_with(const std::string& bytes, ScreenId first = ScreenId::board) {
        std::ofstream(data_file(), std::ios::binary) << bytes;
        start(first);
        app->settings.player_name = app->settings.player_first_name = "Ann";
    }
    // dynamic_cast of a null screen gives null, so this is null while the window is closed.
    ProgressScreen* progress() { return dynamic_cast<ProgressScreen*>(app->screen(Slot::progress)); }
    ClassOverviewScreen* overview() { return dynamic_cast<ClassOverviewScreen*>(app->screen(Slot::class_overview)); }
    // The event goes to the overview's slot. For a column click, selected carries the column
    // index.
    void table_event(Event::Kind kind, const std::string& element, int selected = -1, std::string text = {}) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.selected = selected;
        e.text = std::move(text);
        app->dispatch(e, Slot::class_overview);
    }
    // Gives the cells of column c in the order the rows are shown now, after sorting and
    // filtering.
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        for (const auto& row : overview()->screen.overview_table.rows) out.push_back(row[c]);
        return out;
    }
};

// A screen and the event that opens one window from it, with the slot that window must fill.
struct Place {
    const char* name;
    ScreenId screen;
    Event::Kind kind;
    const char* element;
    Slot opens;
};
// Names each instance by its place, in test names and in failure messages.
void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

class OpenedFrom : public ProgressWindows, public ::testing::WithParamInterface<Place> {};

// Opening from a place fills only its own slot, and the main window stays on the form of the
// screen it came from.
TEST_P(OpenedFrom, ItsPlace) {
    const Place& p = GetParam();
    open_with(three_players, p.screen);
    send(p.kind, p.element);
    ASSERT_NE(app->screen(p.opens), nullptr);
    EXPECT_EQ(app->screen(p.opens == Slot::progress ? Slot::class_overview : Slot::progress), nullptr);
    EXPECT_EQ(app->screen(Slot::main)->window().name,
              p.screen == ScreenId::board ? "functions_of_two_variables"
                                          : p.screen == ScreenId::summary ? "show_scores_form" : "name_form");
    // The close box closes it and nothing else.
    close(p.opens);
    EXPECT_EQ(app->screen(p.opens), nullptr);
    EXPECT_NE(app->screen(Slot::main), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Places, OpenedFrom,
    ::testing::Values(
        Place{"BoardMenuMyProgress", ScreenId::board, Event::Kind::menu, "my_progress_menu", Slot::progress},
        Place{"BoardMenuClassOverview", ScreenId::board, Event::Kind::menu, "class_overview_menu",
              Slot::class_overview},
        Place{"SummaryButton", ScreenId::summary, Event::Kind::click, "my_progress_button", Slot::progress},
        Place{"SummaryMenuMyProgress", ScreenId::summary, Event::Kind::menu, "my_progress_menu", Slot::progress},
        Place{"SummaryMenuClassOverview", ScreenId::summary, Event::Kind::menu, "class_overview_menu",
              Slot::class_overview},
        Place{"SignInMenuClassOverview", ScreenId::sign_in, Event::Kind::menu, "class_overview_menu",
              Slot::class_overview}),
    [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

// Game 205 is a kind the player has not played, so it still comes first, with 0 games and an empty
// chart.
TEST_F(ProgressWindows, TheProgressChartShowsTheCurrentKindFirstAndAnyOtherChosen) {
    open_with(three_players);
    app->settings.game_number = 205;  // a kind Ann has not played
    menu("my_progress_menu");
    ASSERT_NE(progress(), nullptr);
    const ProgressElements& s = progress()->screen;
    EXPECT_EQ(s.window.caption, "My Progress - Ann");
    EXPECT_EQ(s.kind_list.entries,
              (std::vector<std::string>{
                  "Level 4  any of five functions; Calculate Value; Ten Problem Game (0 games)",
                  "Function 10  z = axy + b; Figure Formula and Calculate; Time Trial Game (1 game)",
                  "Level 2  any of three functions; Calculate Value; Ten Problem Game (2 games)"}));
    EXPECT_EQ(s.kind_list.selected, 0);
    EXPECT_TRUE(s.progress_chart.points.empty());
    EXPECT_EQ(s.progress_chart.empty_text, "No games of this kind yet.");
    // The rank bands are drawn even when the chart has no points.
    EXPECT_EQ(s.progress_chart.bands.size(), 8u);

    Event pick;
    pick.kind = Event::Kind::selection_change;
    pick.element = "kind_list";
    pick.selected = 2;
    // Choosing list entry 2 redraws the chart for that kind, here Level 2.
    app->dispatch(pick, Slot::progress);
    const Chart& c = progress()->screen.progress_chart;
    EXPECT_EQ(progress()->screen.kind_list.selected, 2);
    // Points are placed by day number, and 20586 and 20588 are two days apart. The line is the
    // running average: 850, then (850 + 950) / 2 = 900.
    EXPECT_EQ(c.points, (std::vector<ChartPoint>{{20586, 850, "2026-05-13: 850"}, {20588, 950, "2026-05-15: 950"}}));
    EXPECT_EQ(c.line, (std::vector<ChartPoint>{{20586, 850, ""}, {20588, 900, ""}}));
    // An average of 900 falls in the band from 900 to 1000, VETERAN, which the description
    // repeats.
    EXPECT_EQ(c.bands[2], (ChartBand{900, 1000, "VETERAN"}));
    EXPECT_EQ(c.description, "2 games from 2026-05-13 to 2026-05-15, average of the last 2 900, rank VETERAN");
    EXPECT_EQ(progress()->screen.summary_label.caption, c.description);
}

TEST_F(ProgressWindows, ANameThatIsNotUtf8IsReadAsLatin1) {
    // The byte 0xEB alone is not valid UTF-8. Read as Latin-1 it is U+00EB, which is shown as the
    // UTF-8 bytes C3 AB.
    open_with(line("Zo\xEB", "05-13-2026", 101, false, 700, 0));
    app->settings.player_name = "Zo\xEB";
    app->settings.game_number = 101;
    menu("my_progress_menu");
    menu("class_overview_menu");
    EXPECT_EQ(progress()->screen.window.caption, "My Progress - Zo\xC3\xAB");
    EXPECT_EQ(progress()->screen.progress_chart.points.size(), 1u);
    EXPECT_EQ(column(0), (std::vector<std::string>{"Zo\xC3\xAB"}));
}

TEST_F(ProgressWindows, OpenedAgainItReadsTheFileAfreshAndComesToTheFront) {
    open_with(three_players);
    menu("my_progress_menu");
    // generation counts fresh reads of the window's data, and raises counts the times it is
    // brought to the front.
    const int generation = app->generation(Slot::progress), raises = app->raises(Slot::progress);
    // Appending a record before the second opening shows whether the file is read again.
    std::ofstream(data_file(), std::ios::binary | std::ios::app) << line("Ann", "05-19-2026", 101, false, 999, 0);
    menu("my_progress_menu");
    EXPECT_EQ(app->generation(Slot::progress), generation + 1);
    EXPECT_EQ(app->raises(Slot::progress), raises + 1);
    // The first entry now lists the game just appended, which the old reading did not have.
    EXPECT_EQ(progress()->screen.kind_list.entries.front(),
              "Function 1  z = Maximum(x,y) or z = Minimum(x,y); Calculate Value; Ten Problem Game (1 game)");
    Event escape;
    escape.kind = Event::Kind::key_down;
    escape.code = Key::escape;
    // Escape closes the window.
    app->dispatch(escape, Slot::progress);
    EXPECT_EQ(progress(), nullptr);
}

TEST_F(ProgressWindows, TheOverviewSortsByAnyColumnAndFiltersByName) {
    open_with(three_players);
    menu("class_overview_menu");
    ASSERT_NE(overview(), nullptr);
    // The first order goes by name without regard to case, which puts the lowercase name between
    // the two capitalized ones.
    EXPECT_EQ(column(0), (std::vector<std::string>{"Ann", "bob", "Dana"}));
    EXPECT_EQ(overview()->screen.count_label.caption, "3 of 3 players");
    struct Step {
        int column;
        std::vector<std::string> players;
        bool descending;
    };
    // Each click on a new column sorts that column ascending, and a second click on the same
    // column reverses it. For example, column 1 (Games) holds 1, 2 and 3 games, so the player with
    // one game comes first.
    for (const Step& step : {Step{1, {"Dana", "bob", "Ann"}, false}, Step{1, {"Ann", "bob", "Dana"}, true},
                             Step{4, {"bob", "Ann", "Dana"}, false}, Step{6, {"Ann", "bob", "Dana"}, false},
                             Step{0, {"Ann", "bob", "Dana"}, false}, Step{0, {"Dana", "bob", "Ann"}, true},
                             Step{3, {"Ann", "Dana", "bob"}, false}}) {
        table_event(Event::Kind::column_click, "overview_table", step.column);
        EXPECT_EQ(column(0), step.players) << step.column;
        EXPECT_EQ(overview()->screen.overview_table.sort_column, step.column);
        EXPECT_EQ(overview()->screen.overview_table.sort_descending, step.descending);
    }
    // The filter keeps names that contain the text in either case: "A" matches a name with a
    // capital A and one with only lowercase a.
    table_event(Event::Kind::text_change, "name_filter_textbox", -1, "A");
    EXPECT_EQ(column(0), (std::vector<std::string>{"Ann", "Dana"}));
    EXPECT_EQ(overview()->screen.count_label.caption, "2 of 3 players");
    // A filter that matches nothing empties the table but keeps the total of players in the count.
    table_event(Event::Kind::text_change, "name_filter_textbox", -1, "zz");
    EXPECT_TRUE(column(0).empty());
    EXPECT_EQ(overview()->screen.count_label.caption, "0 of 3 players");
}

// The question where to save waits on the player while the game goes on:
// the table saved is the one shown when the player asked, and a window
// closed before the answer saves nothing.
TEST_F(ProgressWindows, AnExportAnsweredLaterSavesWhatWasShownOrNothingOnceClosed) {
    open_with(three_players);
    menu("class_overview_menu");
    // Held questions stay open until answer_question, so other events can arrive in the meantime.
    platform.hold_questions = true;
    const std::filesystem::path csv = platform.dir / "later.csv";
    platform.save_answers.push_back(csv);
    table_event(Event::Kind::text_change, "name_filter_textbox", -1, "b");
    table_event(Event::Kind::click, "export_csv_button");
    // The filter is cleared before the answer, but the export must keep the one-row table shown
    // when the button was clicked.
    table_event(Event::Kind::text_change, "name_filter_textbox", -1, "");
    ASSERT_EQ(platform.open_questions.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(csv));
    platform.answer_question();
    std::ifstream in(csv, std::ios::binary);
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(saved.substr(saved.find("\r\n") + 2, 4), "bob,");
    // Two line ends: the header and the single filtered row.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2);

    const std::filesystem::path gone = platform.dir / "gone.csv";
    platform.save_answers.push_back(gone);
    table_event(Event::Kind::click, "export_csv_button");
    // The window closes while its save question is still open.
    table_event(Event::Kind::close, "");
    ASSERT_EQ(overview(), nullptr);
    platform.answer_question();
    EXPECT_FALSE(std::filesystem::exists(gone));
    // The late answer writes no file and shows no message box.
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ProgressWindows, TheOverviewExportsWhatItShows) {
    open_with(three_players);
    menu("class_overview_menu");
    table_event(Event::Kind::text_change, "name_filter_textbox", -1, "b");
    // Cancelled: nothing is written.
    table_event(Event::Kind::click, "export_csv_button");
    ASSERT_EQ(platform.save_questions.size(), 1u);
    EXPECT_EQ(platform.save_questions[0].file_name, "class-overview.csv");
    EXPECT_EQ(platform.save_questions[0].filter, "CSV files (*.csv)");

    const std::filesystem::path csv = platform.dir / "out.csv";
    platform.save_answers.push_back(csv);
    table_event(Event::Kind::click, "export_csv_button");
    std::ifstream in(csv, std::ios::binary);
    // The Last game cell contains commas, so it is quoted. The average 760 is (700 + 820) / 2, and
    // every line ends in CRLF.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "Player,Games,First played,Last played,Highest score,Last game,Average of last 10,Rank,Next "
              "recommended game\r\n"
              "bob,2,2026-05-14,2026-05-18,820,\"Function 1  z = Maximum(x,y) or z = Minimum(x,y); Calculate Value; "
              "Ten Problem Game\",760,NOVICE,Individual Function Practice Game...Function 1...Figure Formula and "
              "Calculate \r\n");

    platform.save_answers.push_back(platform.dir / "out.pdf");
    // The error from the PDF writer is shown in a message box titled "Export PDF".
    platform.pdf_error = "The printer is out of paper.";
    table_event(Event::Kind::click, "export_pdf_button");
    ASSERT_EQ(platform.pdfs.size(), 1u);
    EXPECT_EQ(platform.pdfs[0].first, platform.dir / "out.pdf");
    EXPECT_EQ(platform.pdfs[0].second.title, "Class Overview");
    EXPECT_EQ(platform.pdfs[0].second.columns, overview()->screen.overview_table.columns);
    EXPECT_EQ(platform.pdfs[0].second.rows, overview()->screen.overview_table.rows);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Export PDF");
    EXPECT_EQ(platform.boxes[0].text, "The printer is out of paper.");

    // A place that cannot be written to is told.
    platform.save_answers.push_back(platform.dir / "missing" / "out.csv");
    table_event(Event::Kind::click, "export_csv_button");
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].text,
              "The file " + (platform.dir / "missing" / "out.csv").string() + " could not be opened for writing.");
}

// A machine with a print of its own (a browser) gets the table shown, and
// no file name is asked for: its print asks where the table goes.
TEST_F(ProgressWindows, TheOwnPrintOfAMachineTakesTheTableWithoutAFileName) {
    open_with(three_players);
    menu("class_overview_menu");
    platform.own_print = true;
    // The filter "n" keeps the two names that contain an n, in their shown order.
    table_event(Event::Kind::text_change, "name_filter_textbox", -1, "n");
    table_event(Event::Kind::click, "export_pdf_button");
    ASSERT_EQ(platform.printed.size(), 1u);
    EXPECT_EQ(platform.printed[0].title, "Class Overview");
    EXPECT_EQ(platform.printed[0].columns, overview()->screen.overview_table.columns);
    EXPECT_EQ(platform.printed[0].rows, overview()->screen.overview_table.rows);
    ASSERT_EQ(platform.printed[0].rows.size(), 2u);
    EXPECT_EQ(platform.printed[0].rows[0][0], "Ann");
    EXPECT_EQ(platform.printed[0].rows[1][0], "Dana");
    // The platform's own print takes the table as it is shown: no save question is asked, no PDF
    // is written, and no box appears.
    EXPECT_TRUE(platform.save_questions.empty());
    EXPECT_TRUE(platform.pdfs.empty());
    EXPECT_TRUE(platform.boxes.empty());
}

// The windows' read waits on the disk away from the window's thread: the
// board goes on meanwhile, the window opens when the read is done, and a
// close asked for while it reads wins.
TEST_F(ProgressWindows, TheReadWaitsOffTheWindowsThreadAndACloseMeanwhileWins) {
    open_with(three_players);
    // Held file work waits in a queue until finish_file_work, and each call completes the next
    // read in the order it was asked.
    platform.hold_file_work = true;
    send(Event::Kind::menu, "class_overview_menu");
    ASSERT_EQ(platform.held_file_work.size(), 1u);
    EXPECT_EQ(overview(), nullptr);
    // The waiting note is due only after note_after_seconds, and the platform clock is advanced to
    // that point.
    EXPECT_EQ(app->file_wait().note_in, App::note_after_seconds);
    platform.advance(App::note_after_seconds);
    EXPECT_EQ(app->file_wait().note, "Reading the players' file\u2026");
    // Input is still taken while the first read is held, so a second read is queued behind it.
    send(Event::Kind::menu, "my_progress_menu");  // input is still taken
    platform.finish_file_work();
    ASSERT_NE(overview(), nullptr);
    EXPECT_EQ(column(0), (std::vector<std::string>{"Ann", "bob", "Dana"}));
    EXPECT_EQ(progress(), nullptr);  // its read is still under way
    platform.finish_file_work();
    ASSERT_NE(progress(), nullptr);
    // Asked again, and closed before the new read is done: it stays closed.
    send(Event::Kind::menu, "my_progress_menu");
    // The close comes while the new read is still held.
    close(Slot::progress);
    EXPECT_EQ(progress(), nullptr);
    platform.finish_file_work();
    // When the read finishes it does not reopen the closed window, and nothing is left waiting.
    EXPECT_EQ(progress(), nullptr);
    EXPECT_FALSE(app->file_wait().busy);
}

TEST_F(ProgressWindows, AFileThatCannotBeReadIsSaidInTheWindows) {
    start(ScreenId::board);
    app->settings.player_name = "Ann";
    std::filesystem::remove(data_file());  // made at start-up
    // A folder takes the data file's place, so reading it fails.
    std::filesystem::create_directory(data_file());
    menu("class_overview_menu");
    menu("my_progress_menu");
    const std::string why = overview()->screen.count_label.caption;
    EXPECT_EQ(why, "The player data file could not be read: a folder named amath.txt stands where the file should "
                   "be. Details: " + data_file().string() + " is a folder.");
    // With no data, the table is empty and both exports are disabled. A click on the CSV export
    // asks no question.
    EXPECT_TRUE(overview()->screen.overview_table.rows.empty());
    EXPECT_FALSE(overview()->screen.export_csv_button.enabled);
    EXPECT_FALSE(overview()->screen.export_pdf_button.enabled);
    table_event(Event::Kind::click, "export_csv_button");
    EXPECT_TRUE(platform.save_questions.empty());
    // My Progress shows the same reason, both in its label and in its chart description.
    EXPECT_EQ(progress()->screen.summary_label.caption, why);
    EXPECT_EQ(progress()->screen.progress_chart.description, why);
}

}  // namespace
}  // namespace duo
