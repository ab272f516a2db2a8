// Whole one-player games driven through the board's entry points, with a
// hand-driven clock: answers, banners, the time bonus, hints, the end of the
// game and the record it leaves in the data file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/board_screen.h"
#include "shell/app.h"
#include "fake_platform.h"

namespace duo {
namespace {

namespace fs = std::filesystem;
using testing::FakePlatform;

// Fixture for whole one-player games. Each test gets its own temporary folder as the platform's
// data folder, an App over the fake platform, and helpers that dispatch events and move the fake
// clock and the app's ticks forward together. The platform is declared before the app, so it is
// built before the app and destroyed after it.
struct OnePlayerGame : ::testing::Test {
    FakePlatform platform;
    std::unique_ptr<App> app;
    fs::path dir;

    void SetUp() override {
        // A folder of the test's own: a parameterised test's name holds a
        // "/" and would not make one folder.
        std::string pattern = (fs::temp_directory_path() / "duo-game-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place and returns null on failure; the ASSERT in SetUp
        // stops the test before anything uses the folder.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        platform.dir = dir;
        platform.fallback_random = 0.37;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Takes the settings by value and always sets the player's names. Each call builds a new App,
    // so a test that loops over cases gets a fresh game each time and destroys the old one.
    void start(Settings s) {
        s.player_name = "Ann Lee";
        s.player_first_name = "Ann";
        app = std::make_unique<App>(platform, ScreenId::board);
        app->settings = s;
        app->reload_board();
        // A first tick of zero milliseconds, so the clock helpers start from a board that has had
        // one tick.
        app->tick(0);
    }
    // Dereferences what the app returns for its board, so it needs start() to have run on the
    // board screen.
    BoardScreen& board() { return *app->board(); }
    const BoardElements& screen() { return board().screen; }
    void event(Event::Kind kind, const char* element, int index = -1) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.index = index;
        app->dispatch(e);
    }
    void click_start() { event(Event::Kind::click, "start_image"); }
    void press_enter() {
        Event e;
        e.kind = Event::Kind::key_down;
        e.code = Key::enter;
        e.key = '\r';
        app->dispatch(e);
    }
    // A click on a formula's check box, which ticks or unticks it as it goes.
    void click_choice(int k) {
        Event e;
        e.element = "function_choice_command";
        e.index = k;
        e.checked = !screen().function_choice_command[k].checked;
        app->dispatch(e);
    }
    // Mouse-down comes before the click, as with a real press; the mouse-down is what shows the
    // yellow frame.
    void click_square(int i) {
        event(Event::Kind::mouse_down, "puzzle_square", i);
        event(Event::Kind::click, "puzzle_square", i);
    }
    // Lets the clocks run for `seconds`, one 100 ms tick at a time.
    void run(double seconds) {
        // The tick count is rounded to the nearest whole number. Without the 0.5, 2.9 * 10 comes
        // out as 28.999999999999996 and gives 28 ticks instead of 29. The fake clock moves before
        // each tick, so every tick sees time that has already passed.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            platform.advance(0.1);
            app->tick(100);
        }
    }
    // Searches answer squares 24 to 28 for the caption that equals the correct answer. If none
    // matches, it records a failure and returns 24, so the test goes on and reports every other
    // check as well.
    int right_square() {
        for (int j = 24; j <= 28; ++j)
            if (screen().puzzle_square[j].caption == std::to_string(board().state.correct_answer)) return j;
        ADD_FAILURE() << "no square shows the answer";
        return 24;
    }
    // Square 24, unless 24 holds the answer, in which case square 25.
    int wrong_square() { return right_square() == 24 ? 25 : 24; }
    // Reads the whole data file as bytes. If the file was never written, nothing is streamed in
    // and the result is empty.
    std::string data_file() {
        std::ifstream in(dir / "amath.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts how many of the five answer squares are still shown; each bool adds 0 or 1.
    int visible_answer_squares() {
        int n = 0;
        for (int j = 24; j <= 28; ++j) n += screen().puzzle_square[j].visible;
        return n;
    }
};

// Three seconds into the problem the running score reads 127, and a right answer at that moment
// keeps it.
TEST_F(OnePlayerGame, RightAnswerThreeSecondsInScores127) {
    start(Settings{});
    click_start();
    run(3.0);
    EXPECT_EQ(screen().score_label.caption, "Score  127");
    click_square(right_square());
    EXPECT_TRUE(screen().correct_image.visible);
    EXPECT_EQ(screen().instruction_label.caption, "Please click on next problem button.");
    EXPECT_EQ(visible_answer_squares(), 1);
    EXPECT_FALSE(screen().puzzle_square_yellow_combat.visible);
    // The total and its label change on the tick after the answer, not during the click.
    run(0.1);
    EXPECT_EQ(board().state.total_score, 127);
    EXPECT_EQ(screen().total_game_score_label.caption, "Total Score  127");
    EXPECT_TRUE(screen().total_game_score_label.visible);
    EXPECT_EQ(screen().start_label.caption, "Next Problem");
    // The banner goes on the eleventh tick after the answer and the steps follow.
    run(0.9);
    EXPECT_TRUE(screen().correct_image.visible);
    run(0.2);
    EXPECT_FALSE(screen().correct_image.visible);
    EXPECT_TRUE(screen().correct_step_label[0].visible);
    EXPECT_EQ(platform.sounds.back(), "tada.wav");
}

// The same checks run for two ways to play; start() rebuilds the app for each one.
TEST_F(OnePlayerGame, WrongAnswerCostsTwentyAndRevealsTheRightSquare) {
    for (int way : {calculate_value, figure_formula}) {
        Settings s;
        s.way_to_play = way;
        start(s);
        click_start();
        run(1.0);
        const int wrong = wrong_square(), right = right_square();
        platform.sounds.clear();
        // A wrong answer leaves only two answer squares, the wrong one and the right one, with the
        // yellow frame on the right one. The click plays exactly these three sounds, in this
        // order.
        click_square(wrong);
        EXPECT_EQ(screen().score_label.caption, "Score -20");
        EXPECT_EQ(screen().time_bonus.caption, "Time Bonus 0");
        EXPECT_EQ(visible_answer_squares(), 2);
        EXPECT_TRUE(screen().puzzle_square[wrong].visible && screen().puzzle_square[right].visible);
        // Red crosses are numbered from the answer squares minus 23, so square 24 has cross 1 and
        // square 28 has cross 5.
        EXPECT_TRUE(screen().Big_red_X(wrong - 23).visible);
        EXPECT_TRUE(screen().puzzle_square_yellow_combat.visible);
        EXPECT_EQ(screen().puzzle_square_yellow_combat.left, screen().puzzle_square[right].left);
        // Only the calculate-value way shows the formula after a wrong answer.
        EXPECT_EQ(screen().formula_label.visible, way == calculate_value);
        EXPECT_EQ(platform.sounds, (std::vector<std::string>{"Musica.wav", "m_error.wav", "beep"}));
        run(0.1);
        EXPECT_EQ(board().state.total_score, -20);
        EXPECT_FALSE(screen().total_game_score_label.visible);
        // The ended problem takes no more answers: the right square only beeps.
        platform.sounds.clear();
        click_square(right);
        EXPECT_EQ(platform.sounds, std::vector<std::string>{"beep"});
        EXPECT_FALSE(screen().correct_image.visible);
        run(2.0);
        EXPECT_FALSE(screen().incorrect_image.visible);
        EXPECT_TRUE(screen().correct_step_label[0].visible);
        EXPECT_EQ(board().state.total_score, -20);
    }
}

// What a player sees of a check box.
std::string seen(const CheckBox& box) {
    // Turns a check box into one string, so a single comparison covers visible, enabled and
    // ticked.
    if (!box.visible) return "hidden";
    return std::string(box.enabled ? "enabled" : "disabled") + (box.checked ? ", ticked" : ", unticked");
}

// In the choose-formula way, a pick is judged on the spot. A right pick shows in red with its box
// hidden. A wrong pick keeps its own formula in grey with its box disabled but ticked. After the
// feedback, label 0 shows the right formula in red either way.
TEST_F(OnePlayerGame, AFormulaPickIsJudgedThenTheRightFormulaShows) {
    const Rgb grey{200, 200, 200};
    const std::string right_formula = "z = Maximum( |x|,|y| )";
    const struct {
        const char* name;
        int pick;
        std::string label_caption;
        Rgb label_fore;
        std::string box;
        std::string score;
        std::string label_after_feedback;
    } cases[] = {
        {"right", 2, right_formula, red, "hidden", "Score  130", right_formula},
        {"wrong", 0, "z = Maximum(x,y)", grey, "disabled, ticked", "Score -20", right_formula},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.game_number = 203;
        s.way_to_play = choose_formula;
        start(s);
        click_start();
        run(1.0);
        // Game 203 fixes the right formula, and both cases' picks (2 and 0) depend on where it
        // stands.
        ASSERT_EQ(board().state.correct_formula_text, right_formula);
        click_choice(c.pick);
        EXPECT_EQ(screen().function_choice_label[0].caption, c.label_caption);
        EXPECT_EQ(screen().function_choice_label[0].fore, c.label_fore);
        EXPECT_EQ(seen(screen().function_choice_command[0]), c.box);
        EXPECT_EQ(screen().score_label.caption, c.score);
        // 2.1 seconds is 21 ticks, which takes the feedback past its end.
        run(2.1);
        EXPECT_EQ(screen().function_choice_label[0].caption, c.label_after_feedback);
        EXPECT_EQ(screen().function_choice_label[0].fore, red);
        EXPECT_EQ(seen(screen().function_choice_command[0]), "hidden");
        // The next problem starts with every box unticked.
        click_start();
        // Checks every box, not only the ones that were clicked.
        for (const CheckBox& box : screen().function_choice_command) EXPECT_EQ(seen(box), "enabled, unticked");
    }
}

// Calls the board's handlers directly, with positions relative to the pressed square.
TEST_F(OnePlayerGame, YellowFrameFollowsPressAndDrag) {
    start(Settings{});
    click_start();
    run(0.5);
    BoardScreen& b = board();
    b.puzzle_square_mouse_down(26);
    EXPECT_TRUE(screen().puzzle_square_yellow.visible);
    // The frame sits one unit to the right of the square's background.
    EXPECT_EQ(screen().puzzle_square_yellow.left, screen().puzzle_square_background[26].left + 1);
    b.puzzle_square_mouse_move(26, 60, 30);  // off to the right and below: kept
    EXPECT_TRUE(screen().puzzle_square_yellow.visible);
    b.puzzle_square_mouse_move(26, -1, 5);  // off to the left: gone
    EXPECT_FALSE(screen().puzzle_square_yellow.visible);
    // Pressing a square outside 24 to 28 clears the frame rather than moving it.
    b.puzzle_square_mouse_down(3);  // not an answer square
    EXPECT_FALSE(screen().puzzle_square_yellow.visible);
}

// The hint texts are replaced after the problem starts, so the test decides them. The first two
// are the same on purpose: a hint beeps only when its text differs from the one on show. So four
// hints give three beeps.
TEST_F(OnePlayerGame, HintsComeAtEachMultipleOfTheDelayWithTheBeepRule) {
    Settings s;
    s.way_to_play = figure_formula;
    s.hint_delay = 5;
    start(s);
    click_start();
    board().state.hint_texts = {"Hint 1: a", "Hint 1: a", "Hint 3: c", "Hint 4: d"};
    platform.sounds.clear();
    // 49 ticks: just short of the five-second delay. The next 0.2 seconds takes it past five.
    run(4.9);
    EXPECT_FALSE(screen().formula_label.visible);
    run(0.2);
    EXPECT_TRUE(screen().formula_label.visible);
    EXPECT_EQ(screen().formula_label.caption, "Hint 1: a");
    // Once a hint is showing, the time bonus reads zero.
    EXPECT_EQ(screen().time_bonus.caption, "Time Bonus  0");
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"beep"});
    run(5.0);  // hint 2 repeats hint 1: no beep
    EXPECT_EQ(board().state.hint_stage, 2);
    EXPECT_EQ(platform.sounds.size(), 1u);
    run(5.0);
    EXPECT_EQ(screen().formula_label.caption, "Hint 3: c");
    run(5.0);
    EXPECT_EQ(screen().formula_label.caption, "Hint 4: d");
    EXPECT_EQ(platform.sounds, (std::vector<std::string>{"beep", "beep", "beep"}));
    click_square(right_square());
    run(0.1);
    // An answer given after all four hints still scores 100.
    EXPECT_EQ(board().state.total_score, 100);
    EXPECT_EQ(screen().score_label.caption, "Score  100");
}

// Even with hints switched off, a hint shows between 999 and 1000.2 seconds into the problem.
TEST_F(OnePlayerGame, NoHintMeansNoHintBeforeAThousandSeconds) {
    Settings s;
    s.way_to_play = figure_formula;
    s.hint_delay = no_hint;
    start(s);
    click_start();
    run(999.0);
    EXPECT_FALSE(screen().formula_label.visible);
    run(1.2);
    EXPECT_TRUE(screen().formula_label.visible);
}

// Each problem takes 10.5 seconds to answer plus one tick. After the sixth, the time used reaches
// 60 and the trial is over.
TEST_F(OnePlayerGame, TimeTrialOfTenAndAHalfSecondProblemsEndsAfterTheSixth) {
    Settings s;
    s.time_trial_game = true;
    s.game_option = time_trial_game_option;
    start(s);
    for (int p = 1; p <= 6; ++p) {
        // The message after << shows which problem was reached if the game ends early.
        ASSERT_NE(screen().start_label.caption, "show scores") << p;
        click_start();
        run(10.5);
        click_square(right_square());
        run(0.1);
    }
    EXPECT_EQ(board().state.time_used, 60);
    EXPECT_EQ(screen().start_label.caption, "show scores");
    EXPECT_EQ(screen().Problem_number_label.caption, "Time Left 0");
    EXPECT_TRUE(screen().chalk_board.visible);
    // One record line, in the field order that record() in player_folder.h builds: name, date,
    // game, time-trial flag, score, hint delay, way to play.
    EXPECT_EQ(data_file(), "\"Ann Lee\",\"05-13-1998\",101,#TRUE#,690,30,0\r\n");
}

// Ten wrong answers at -20 each give -200 and an average of -20. Every problem but the last gets
// 2.5 seconds to clear its feedback. The last gets a single tick, so the game-over timing below
// starts from that tick.
TEST_F(OnePlayerGame, TenWrongAnswersEndTheGameAndAppendTheRecord) {
    start(Settings{});
    for (int p = 1; p <= 10; ++p) {
        click_start();
        run(1.0);
        click_square(wrong_square());
        run(p < 10 ? 2.5 : 0.1);
    }
    EXPECT_EQ(board().state.total_score, -200);
    EXPECT_EQ(screen().average_score_label.caption, "Average Score-20");
    EXPECT_EQ(screen().start_label.caption, "show scores");
    EXPECT_EQ(screen().instruction_label.caption, "Now click on the show scores button to see your results.");
    EXPECT_EQ(app->settings.game_score, -200);
    EXPECT_EQ(data_file(), "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,-200,30,0\r\n");
    // The game-over board stands four seconds, the cheer after one.
    EXPECT_TRUE(screen().chalk_board.visible);
    EXPECT_EQ(screen().advanced_well_done_label.caption, "Well Done, Ann!!!");
    platform.sounds.clear();
    // Counted from the answer: 0.1 + 0.8 = 0.9 seconds with no sound yet, then the cheer at 1.0
    // second.
    run(0.8);
    EXPECT_TRUE(platform.sounds.empty());
    run(0.1);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"cheer.wav"});
    // The chalk board is still up at 3.9 seconds after the answer and gone by 4.1.
    run(2.9);
    EXPECT_TRUE(screen().chalk_board.visible);
    run(0.2);
    EXPECT_FALSE(screen().chalk_board.visible);
}

// Every problem of a one-player game goes to the problem log as it ends:
// the first answer as judged, the time it took, the hints on show; a hint
// that comes after the answer is not counted.
TEST_F(OnePlayerGame, EveryProblemIsLoggedAsItEnds) {
    // The hint delay of 5 seconds makes the second problem (answered at 5.5 s) show one hint and
    // the third (answered at 10.4 s) show two.
    Settings s;
    s.way_to_play = figure_formula;
    s.hint_delay = 5;
    start(s);
    std::string expected;
    // Reads the family and formula number from the board as it is now. So each expected line has
    // to be built right after its answer, before the next problem replaces them. Each logged time
    // is a tenth of a second above the seconds run before the answer.
    const auto line = [&](const char* answer, const char* seconds, int hints) {
        return "\"Ann Lee\",\"1998-05-13T10:00:00+02:00\",101," + std::to_string(board().state.family()) + "," +
               std::to_string(board().state.formula_number) + ",2,1," + answer + "," + seconds + "," +
               std::to_string(hints) + ",#TRUE#\r\n";
    };
    click_start();
    run(3.0);
    click_square(right_square());
    expected += line("right", "3.1", 0);
    run(6.0);  // past the time of the first hint, which no longer comes
    EXPECT_EQ(board().state.hint_stage, 0);
    click_start();
    run(5.5);
    click_square(wrong_square());
    expected += line("wrong", "5.6", 1);
    run(2.5);
    click_start();
    run(10.4);
    click_square(right_square());
    expected += line("right", "10.5", 2);
    run(0.1);
    // Reads the log directly rather than through data_file(), which only reads the score file.
    std::ifstream in(dir / "amath-problems.txt", std::ios::binary);
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_EQ(log.str(), expected);
    // No message box was raised: every line was logged.
    EXPECT_TRUE(platform.boxes.empty());
}

// A log that cannot be written is said once; the game and its record go on.
TEST_F(OnePlayerGame, AProblemLogThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    // A folder at the log's path makes every write to the log fail. Ten failing problems still
    // raise only one box, and the score record is still written.
    fs::create_directory(dir / "amath-problems.txt");
    start(Settings{});
    for (int p = 1; p <= 10; ++p) {
        click_start();
        run(1.0);
        click_square(wrong_square());
        run(p < 10 ? 2.5 : 0.1);
    }
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Problem log");
    EXPECT_EQ(platform.boxes[0].text,
              "Your answer could not be logged: a folder named amath-problems.txt stands where the file should be. "
              "Details: opening " + (dir / "amath-problems.txt").string() +
                  " failed: Is a directory.\n\nYou can play on; answers "
              "that cannot be logged do not count towards your mastery.");
    EXPECT_EQ(data_file(), "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,-200,30,0\r\n");
}

// The start button does what the game has reached, whatever its caption says
// (the caption is in the player's language): at the end it leads to the
// scores, in the game to the next problem.
TEST_F(OnePlayerGame, TheStartButtonFollowsTheGameNotItsCaption) {
    // The first problem is answered, then the caption is changed by hand to the end-of-game text.
    // The click still starts problem 2.
    start(Settings{});
    click_start();
    run(1.0);
    click_square(wrong_square());
    run(2.5);
    ASSERT_EQ(screen().start_label.caption, "Next Problem");
    board().screen.start_label.caption = "show scores";
    click_start();
    EXPECT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(board().state.problem_count, 2);
    // Problem p is already started when each pass begins. The next one is started only while p is
    // below 10, so the loop ends with the game over.
    for (int p = 2; p <= 10; ++p) {
        run(1.0);
        click_square(wrong_square());
        run(p < 10 ? 2.5 : 0.1);
        if (p < 10) click_start();
    }
    ASSERT_EQ(screen().start_label.caption, "show scores");
    // Any caption at all leads to the scores once the game has ended.
    board().screen.start_label.caption = "Ergebnisse zeigen";
    click_start();
    EXPECT_EQ(app->main_screen(), ScreenId::summary);
}

// Enter pressed within one tick of an answer: the problem still ends, once,
// before the next one starts, and the game ends at its count with its record.
TEST_F(OnePlayerGame, APressWithinOneTickOfTheAnswerEndsTheProblemFirst) {
    // In each case, Enter is pressed right after the answer, with no tick in between. The last
    // field of each record differs with the way to play. The time trial has six wrong answers, so
    // -120.
    const struct {
        const char* name;
        int game_number;
        int way;
        bool time_trial;
        int problems;  // until the game is over
        std::string record;
    } cases[] = {
        {"calculate value", 101, calculate_value, false, 10, "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,-200,30,0\r\n"},
        {"figure formula", 101, figure_formula, false, 10, "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,-200,30,2\r\n"},
        {"choose formula", 203, choose_formula, false, 10, "\"Ann Lee\",\"05-13-1998\",203,#FALSE#,-200,30,1\r\n"},
        {"time trial", 101, calculate_value, true, 6, "\"Ann Lee\",\"05-13-1998\",101,#TRUE#,-120,30,0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "amath.txt");
        Settings s;
        s.game_number = c.game_number;
        s.way_to_play = c.way;
        s.time_trial_game = c.time_trial;
        if (c.time_trial) s.game_option = time_trial_game_option;
        start(s);
        press_enter();
        // Twelve presses is a bound above every case's game length. The loop leaves as soon as the
        // chalk board shows.
        for (int pressed = 1; pressed <= 12; ++pressed) {
            run(c.time_trial ? 10.5 : 1.0);
            if (c.way == choose_formula) {
                int wrong = 0;
                while (screen().function_choice_label[wrong].caption == board().state.correct_formula_text) ++wrong;
                click_choice(wrong);
            } else {
                click_square(wrong_square());
            }
            // The start button must be showing after the answer, or the Enter press would test
            // nothing.
            ASSERT_TRUE(screen().start_image.visible);
            press_enter();  // before the next tick
            // No press may run the problem count past the game's length.
            EXPECT_LE(board().state.problem_count, c.problems);
            if (screen().chalk_board.visible) break;
        }
        EXPECT_EQ(board().state.problem_count, c.problems);
        EXPECT_EQ(screen().start_label.caption, "show scores");
        EXPECT_TRUE(screen().chalk_board.visible);
        EXPECT_EQ(data_file(), c.record);
        if (c.time_trial) EXPECT_EQ(board().state.time_used, 60);
        // The next press shows the scores; nothing is stored twice.
        press_enter();
        EXPECT_EQ(app->main_screen(), ScreenId::summary);
        EXPECT_EQ(data_file(), c.record);
    }
}

TEST_F(OnePlayerGame, AProblemAcrossMidnightScoresAsAnyOther) {
    start(Settings{});
    // 86398.5 seconds plus 30 ticks of 0.1 seconds would be 86401.5. The wrap makes it 1.5, yet
    // three seconds have passed, so the score is the same 127 as any other three-second answer.
    platform.now = 86398.5;  // a second and a half before midnight
    click_start();
    for (int i = 0; i < 30; ++i) {
        platform.advance(0.1);
        // The wrap happens after the clock moves and before the tick, so the app only ever sees
        // the wrapped time.
        if (platform.now >= 86400) platform.now -= 86400;  // the wall clock wraps, time goes on
        app->tick(100);
    }
    click_square(right_square());
    run(0.1);
    EXPECT_EQ(board().state.total_score, 127);
}

TEST_F(OnePlayerGame, TotalStopsAtTheSixteenBitLimit) {
    Settings s;
    s.time_trial_game = true;
    s.game_option = time_trial_game_option;
    start(s);
    click_start();
    // The state is set after the problem starts. A time used of 59 means this one-second problem
    // ends the trial.
    board().state.total_score = 32700;
    board().state.time_used = 59;
    run(1.0);
    click_square(right_square());
    run(0.1);
    // 32700 + 127 would be 32827; both the total and the stored record stop at 32767.
    EXPECT_EQ(board().state.total_score, 32767);
    EXPECT_EQ(screen().total_game_score_label.caption, "Total Score  32767");
    EXPECT_EQ(data_file(), "\"Ann Lee\",\"05-13-1998\",101,#TRUE#,32767,30,0\r\n");
}

// A storage that will not keep what was written (a browser's, full) is a
// score not saved, said as the disk's own refusals are.
TEST_F(OnePlayerGame, AScoreTheStorageWillNotKeepIsSaidAsNotSaved) {
    start(Settings{});
    // The refusal is set after start-up, so only saving the finished game meets it. The box count
    // is taken here so that only boxes raised after this point are counted.
    platform.refusal = "the browser's storage is full";
    const std::size_t boxes = platform.boxes.size();
    for (int p = 1; p <= 10; ++p) {
        click_start();
        run(1.0);
        click_square(right_square());
        run(0.1);
    }
    ASSERT_EQ(platform.boxes.size(), boxes + 1);
    EXPECT_EQ(platform.boxes.back().title, "Score not saved");
    EXPECT_EQ(platform.boxes.back().text, "Your score could not be saved: the browser's storage is full.");
    EXPECT_EQ(screen().start_label.caption, "show scores");
}

TEST_F(OnePlayerGame, AScoreThatCannotBeSavedIsSaidAndTheGameGoesOn) {
    // The folder is read at start-up as well as written at the end, which is why two boxes are
    // expected.
    fs::create_directory(dir / "amath.txt");  // a folder stands where the file should be
    start(Settings{});
    for (int p = 1; p <= 10; ++p) {
        click_start();
        run(1.0);
        click_square(right_square());
        run(0.1);
    }
    // Told once at start-up, and once when the finished game cannot be stored.
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].title, "Score not saved");
    EXPECT_EQ(platform.boxes[1].icon, Icon::exclamation);
    EXPECT_NE(platform.boxes[1].text.find("could not be saved"), std::string::npos) << platform.boxes[1].text;
    EXPECT_EQ(screen().start_label.caption, "show scores");
    // The folder is left as it was; nothing is written over it.
    EXPECT_TRUE(fs::is_directory(dir / "amath.txt"));
}

// A menu command after one answered problem puts the board back to its start. The chosen item,
// index 3, sets the hint delay to 20, and no record is written.
TEST_F(OnePlayerGame, AMenuCommandDuringAGameAbandonsItWithoutARecord) {
    start(Settings{});
    click_start();
    run(1.0);
    click_square(right_square());
    run(0.1);
    event(Event::Kind::menu, "hint_delay_menu", 3);
    EXPECT_EQ(screen().start_label.caption, "start");
    EXPECT_EQ(board().state.problem_count, 0);
    EXPECT_EQ(board().state.total_score, 0);
    EXPECT_FALSE(screen().Problem_number_label.visible);
    EXPECT_EQ(app->settings.hint_delay, 20);
    // Empty here means no record; data_file() also gives an empty string when the file does not
    // exist.
    EXPECT_EQ(data_file(), "");
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// The verdict label: the words a screen reader speaks for an answer, kept
// until the next problem starts, and the end of the game after them.
std::string said(const Label& verdict) { return verdict.visible ? verdict.caption : "(hidden)"; }

// Before any answer the verdict is hidden. After the answer it says the result, or the right
// answer. It stays after the banner has gone, and the next start hides it and empties it.
TEST_F(OnePlayerGame, TheVerdictSaysTheAnswerAndItsPointsUntilTheNextProblem) {
    const struct {
        const char* name;
        int game, way;
        bool right;
        std::string words;  // "{answer}": the problem's answer as the board shows it
    } cases[] = {
        {"a right number", 101, calculate_value, true, "Correct! 127 points."},
        {"a wrong number", 101, calculate_value, false, "Incorrect. The answer is {answer}."},
        {"a wrong number for the question mark", 101, figure_formula, false, "Incorrect. The answer is {answer}."},
        {"a right formula", 203, choose_formula, true, "Correct! 127 points."},
        {"a wrong formula", 203, choose_formula, false, "Incorrect. The answer is z = Maximum( |x|,|y| )."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.game_number = static_cast<std::int16_t>(c.game);
        s.way_to_play = c.way;
        start(s);
        click_start();
        run(3.0);
        EXPECT_EQ(said(screen().verdict_label), "(hidden)");
        if (c.way == choose_formula) {
            int right = 0;
            // The right label is the one whose caption equals the correct formula. A wrong pick is
            // the next label of the five, wrapping from 4 back to 0.
            for (int k = 0; k < 5; ++k)
                if (screen().function_choice_label[k].caption == board().state.correct_formula_text) right = k;
            click_choice(c.right ? right : (right + 1) % 5);
        } else {
            click_square(c.right ? right_square() : wrong_square());
        }
        std::string words = c.words;
        if (const auto at = words.find("{answer}"); at != std::string::npos)
            words.replace(at, 8, std::to_string(board().state.correct_answer));
        EXPECT_EQ(said(screen().verdict_label), words);
        run(3.0);  // the banner has gone; the words stay
        // 3 seconds is well past the banner's time, so any words still shown come from the verdict
        // alone.
        EXPECT_FALSE(screen().correct_image.visible || screen().incorrect_image.visible);
        EXPECT_EQ(said(screen().verdict_label), words);
        click_start();
        EXPECT_EQ(said(screen().verdict_label), "(hidden)");
        EXPECT_EQ(screen().verdict_label.caption, "");
    }
}

// After the tenth wrong answer, the verdict adds the end of the game and the total to the usual
// words. Its role is status.
TEST_F(OnePlayerGame, TheEndOfTheGameFollowsTheLastVerdict) {
    start(Settings{});
    for (int p = 1; p <= 10; ++p) {
        click_start();
        run(1.0);
        click_square(wrong_square());
        run(0.1);
    }
    EXPECT_EQ(said(screen().verdict_label), "Incorrect. The answer is " +
                                                  std::to_string(board().state.correct_answer) +
                                                  ". Game over. Total score -200.");
    EXPECT_EQ(screen().verdict_label.role, Role::status);
}

}  // namespace
}  // namespace duo
