// Every way out asks the quit question and ends at the goodbye screen; the
// goodbye screen's Exit ends the run; the about box.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/board_screen.h"
#include "shell/goodbye_screen.h"
#include "shell/title_screen.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::ShellFixture;

// goodbye() gives null while the goodbye slot holds no screen, since dynamic_cast of a null
// pointer is null, so tests use null as "the goodbye screen was not reached".
struct Quitting : ShellFixture {
    GoodbyeScreen* goodbye() { return dynamic_cast<GoodbyeScreen*>(app->screen(Slot::goodbye)); }
};

// The two ways out the table below drives: the window's close box, or the exit item of the menu.
enum class Way { close_box, exit_menu };

// One row of the table: where the quit starts, how, the player's answer, and what must be loaded
// after it; in every row screen_stays and goodbye are opposites, No keeping the screen and Yes
// swapping it for the goodbye screen.
struct QuitPath {
    const char* name;
    ScreenId screen;
    Way way;
    Choice answer;
    bool screen_stays;  // the asking screen is still loaded afterwards
    bool goodbye;
};

// Lets googletest print a failing row by its name rather than as raw bytes.
void PrintTo(const QuitPath& p, std::ostream* out) { *out << p.name; }

struct QuitPaths : Quitting, ::testing::WithParamInterface<QuitPath> {};

// The quit question waits on the player, and the game goes on meanwhile:
// the board's clock runs, a second way out asks nothing more, and the Yes
// that comes later ends at the goodbye screen.
TEST_F(Quitting, TheQuitQuestionIsAnsweredLaterWhileTheBoardRuns) {
    // A game is started first, so the question interrupts a running problem.
    start(ScreenId::board);
    click(Slot::main, "start_image");
    // With questions held, the box stays open and the queued Yes is only given at answer_question
    // below.
    platform.hold_questions = true;
    platform.answers = {Choice::yes};
    close(Slot::main);
    menu("exit_menu");
    // One box after both the close box and the exit menu: the second way out found a question
    // already open and asked nothing more.
    ASSERT_EQ(platform.boxes.size(), 1u);
    ASSERT_EQ(platform.open_questions.size(), 1u);
    BoardScreen* board = app->board();
    ASSERT_NE(board, nullptr);
    const std::string bonus_before = board->screen.time_bonus.caption;
    // Six simulated seconds: each turn moves the platform clock one second and fires both board
    // timers once with their own intervals, which must move the time bonus.
    for (int i = 0; i < 6; ++i) {
        platform.advance(1.0);
        for (const int interval : {board->screen.Timer1.interval, board->screen.Timer2.interval}) app->tick(interval);
    }
    EXPECT_NE(board->screen.time_bonus.caption, bonus_before);
    EXPECT_EQ(goodbye(), nullptr);
    platform.answer_question();
    ASSERT_NE(goodbye(), nullptr);
    EXPECT_EQ(app->screen(Slot::main), nullptr);
}

// The question's title, text, icon and buttons are the same on every path; only what is loaded
// afterwards depends on the answer.
TEST_P(QuitPaths, AskFirstAndEndAtTheGoodbyeScreen) {
    const QuitPath& p = GetParam();
    start(p.screen);
    if (p.screen == ScreenId::board) click(Slot::main, "start_image");  // a game is running
    platform.answers = {p.answer};
    // Cleared so the last check sees only what the quit itself plays: nothing.
    platform.sounds.clear();
    if (p.way == Way::close_box) close(Slot::main);
    else menu("exit_menu");

    ASSERT_EQ(platform.boxes.size(), 1u);
    const MessageBox& q = platform.boxes[0];
    EXPECT_EQ(q.title, "Quit?");
    EXPECT_EQ(q.text, "Are You Sure You Want To Quit?");
    EXPECT_EQ(q.icon, Icon::question);
    EXPECT_EQ(q.buttons, Buttons::yes_no);
    EXPECT_EQ(app->screen(Slot::main) != nullptr, p.screen_stays);
    if (p.screen_stays) {
        EXPECT_EQ(app->main_screen(), p.screen);
    }
    ASSERT_EQ(goodbye() != nullptr, p.goodbye);
    if (p.goodbye) {
        EXPECT_EQ(goodbye()->screen.goodbye_label.caption, "Goodbye!!!");
    }
    // Even after Yes the run goes on: only the goodbye screen ends it, as
    // TheGoodbyeScreenEndsTheRun shows.
    EXPECT_FALSE(app->finished());
    EXPECT_TRUE(platform.sounds.empty());
}

// The title is tried only through its close box; the board through both ways, each with No and
// Yes. The lambda names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, QuitPaths,
    ::testing::Values(QuitPath{"title_close_box_no", ScreenId::title, Way::close_box, Choice::no, true, false},
                      QuitPath{"title_close_box_yes", ScreenId::title, Way::close_box, Choice::yes, false, true},
                      QuitPath{"board_exit_no", ScreenId::board, Way::exit_menu, Choice::no, true, false},
                      QuitPath{"board_exit_yes", ScreenId::board, Way::exit_menu, Choice::yes, false, true},
                      QuitPath{"board_close_box_no", ScreenId::board, Way::close_box, Choice::no, true, false},
                      QuitPath{"board_close_box_yes", ScreenId::board, Way::close_box, Choice::yes, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The title's timing goes on through the question: 2 s plus 5.2 s after the start the title is
// still shown, 0.1 s later the sign-in screen follows, and no second box is asked.
TEST_F(Quitting, DecliningOnTheTitleKeepsTheAnimationGoing) {
    start(ScreenId::title);
    run_for(2.0);
    platform.answers = {Choice::no};
    close(Slot::main);
    run_for(5.2);
    EXPECT_EQ(app->main_screen(), ScreenId::title);
    run_for(0.1);
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
    EXPECT_EQ(platform.boxes.size(), 1u);
}

// The same board object, problem count and correct answer show that No neither reloads the board
// nor moves the game on.
TEST_F(Quitting, DecliningOnTheBoardKeepsTheGameAsItWas) {
    start(ScreenId::board);
    click(Slot::main, "start_image");
    const BoardScreen* board = app->board();
    const int count = board->state.problem_count;
    const int answer = board->state.correct_answer;
    platform.answers = {Choice::no};
    close(Slot::main);
    EXPECT_EQ(app->board(), board);
    EXPECT_EQ(board->state.problem_count, count);
    EXPECT_EQ(board->state.correct_answer, answer);
    EXPECT_TRUE(board->state.problem_running);
}

TEST_F(Quitting, AConfirmedQuitInAGameLeavesTheDataFileAsItWas) {
    // Written and read in binary so the CR LF and every byte are compared exactly.
    const std::string stored = "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,1100,30,0\r\n";
    std::ofstream(data_file(), std::ios::binary) << stored;
    start(ScreenId::board);
    // Three problems started, a second each, give the game progress that a quit could have stored.
    for (int i = 0; i < 3; ++i) {
        click(Slot::main, "start_image");
        run_for(1.0);
    }
    platform.answers = {Choice::yes};
    menu("exit_menu");
    ASSERT_NE(goodbye(), nullptr);
    std::ifstream in(data_file(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
}

TEST_F(Quitting, GoodbyeGreetsThePlayerByFirstName) {
    struct Case {
        const char* first_name;
        const char* greeting;
    };
    // With no first name the greeting has no name and no comma.
    const Case cases[] = {{"", "Goodbye!!!"}, {"Ann", "Goodbye, Ann!!!"}};
    for (const Case& c : cases) {
        start(ScreenId::board);
        // Set after the board is up, so the name is read when the goodbye screen is made on
        // quitting.
        app->settings.player_first_name = c.first_name;
        platform.answers = {Choice::yes};
        menu("exit_menu");
        ASSERT_NE(goodbye(), nullptr);
        const GoodbyeElements& g = goodbye()->screen;
        EXPECT_EQ(g.goodbye_label.caption, c.greeting);
        EXPECT_EQ(g.enjoy_label.caption, "Hope you enjoyed playing!");
        EXPECT_EQ(g.window.caption, "Algebra - Duomara");
        EXPECT_EQ(g.window.back, (Rgb{0, 255, 255}));
        EXPECT_FALSE(g.window.close_box);
        EXPECT_FALSE(g.window.minimize_box);
        // Centred on a 1024 by 768 screen: (1024 - 632) / 2 = 196 and (768 - 449) / 2 = 159,
        // integer division dropping the half.
        EXPECT_EQ(g.window.left, (1024 - 632) / 2);
        EXPECT_EQ(g.window.top, (768 - 449) / 2);
        EXPECT_EQ(g.exit_command.pointer, Pointer::hand);
        EXPECT_EQ(g.exit_command.caption, "Exit");
    }
}

TEST_F(Quitting, TheGoodbyeScreenEndsTheRun) {
    struct Case {
        const char* name;
        bool by_exit;
        bool sound_on;
        std::vector<std::string> sounds;
    };
    // Music plays only when Exit is clicked with sound on; a request to close ends the run
    // silently even with sound on.
    const Case cases[] = {
        {"Exit, sound on", true, true, {"Musica.wav"}},
        {"Exit, sound off", true, false, {}},
        {"asked to close", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(ScreenId::title);
        platform.answers = {Choice::yes};
        close(Slot::main);
        ASSERT_NE(goodbye(), nullptr);
        // Changed after the goodbye screen appears, so the sound setting is read at the moment of
        // leaving.
        app->settings.sound_on = c.sound_on;
        platform.sounds.clear();
        // The quit question is cleared so the last check proves that ending the run asks nothing.
        platform.boxes.clear();
        if (c.by_exit) click(Slot::goodbye, "exit_command");
        else close(Slot::goodbye);
        EXPECT_TRUE(app->finished());
        EXPECT_EQ(platform.sounds, c.sounds);
        EXPECT_TRUE(platform.boxes.empty());
    }
}

TEST_F(Quitting, TheAboutBoxShowsTitleAndVersion) {
    start(ScreenId::board);
    menu("about_menu");
    // Two requests give two boxes, and both must carry the same title, text, icon and button.
    app->show_about();  // the summary's about item asks for the same box
    ASSERT_EQ(platform.boxes.size(), 2u);
    for (const MessageBox& box : platform.boxes) {
        EXPECT_EQ(box.title, "About Algebra - Duomara");
        EXPECT_EQ(box.text,
                  "Algebra - Duomara\r\rVersion 2.5 32 bit\r\rMade in 1998 and shared among friends.\r\r"
                  "Brimvale Software\rNo shop and no address:\rthe game passes from friend to friend.");
        EXPECT_EQ(box.icon, Icon::information);
        EXPECT_EQ(box.buttons, Buttons::ok);
    }
    // The about box leaves the board loaded and in front.
    EXPECT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_NE(app->board(), nullptr);
}

}  // namespace
}  // namespace duo
