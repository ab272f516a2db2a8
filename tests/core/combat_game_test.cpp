// Two-player games driven through the board's entry points with a hand-driven
// clock and scripted keys: buzz-in, answers, the answer and steal clocks,
// skip, the game over and Play Again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/board_screen.h"
#include "each_element.h"
#include "fake_platform.h"
#include "shell/app.h"

namespace duo {
namespace {

namespace fs = std::filesystem;
using testing::FakePlatform;
using Strings = std::vector<std::string>;

// The back colour of a player's label while that player may not answer.
constexpr Rgb locked_grey{224, 224, 224};
// The colour of a formula choice greyed after a wrong pick.
constexpr Rgb choice_grey{200, 200, 200};

// Each test drives one App on the board screen through dispatch and tick, with the FakePlatform's
// clocks set from ms, so every time in a script falls exactly on a tick.
struct CombatGame : ::testing::Test {
    FakePlatform platform;
    std::unique_ptr<App> app;
    fs::path dir;
    long ms = 0;  // the clock, in whole milliseconds after the first problem's click

    void SetUp() override {
        // A folder of the test's own: a parameterised test's name holds a
        // "/" and would not make one folder.
        std::string pattern = (fs::temp_directory_path() / "duo-combat-XXXXXX").string();
        // mkdtemp makes a fresh folder from the XXXXXX pattern and writes its name back into the
        // string; the platform keeps its data there.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        platform.dir = dir;
        platform.fallback_random = 0.37;
        // Sets the clocks for ms 0 before any App reads them.
        set_clock();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Clock readings stay exact where a test needs a half second exactly.
    void set_clock() {
        // The monotonic clock starts at 1000 s and the wall clock at 36000 s, and both move by
        // exactly ms.
        platform.mono = 1000.0 + ms / 1000.0;
        platform.now = 36000.0 + ms / 1000.0;
    }
    // Each call builds a new App and board, but ms is not reset, so later calls go on from where
    // the clock was left. The start click opens the first problem, and then one second passes.
    void start(int way, int game_number = 210, bool combat = true) {
        app = std::make_unique<App>(platform, ScreenId::board);
        app->settings.combat_game = combat;
        app->settings.game_option = combat ? combat_game_option : ten_problem_game;
        app->settings.game_number = static_cast<std::int16_t>(game_number);
        app->settings.way_to_play = way;
        app->reload_board();
        app->tick(0);
        click_start();
        run(1000);
    }
    BoardScreen& board() { return *app->board(); }
    const BoardElements& screen() { return board().screen; }
    // An index of -1 and a key of 0 stand for no square or choice and no key.
    void event(Event::Kind kind, const std::string& element, int index = -1, char key = 0) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.index = index;
        e.key = key;
        app->dispatch(e);
    }
    void click_start() { event(Event::Kind::click, "start_image"); }
    void key(char k) { event(Event::Kind::key_press, "", -1, k); }
    // Lets the clocks run, one 100 ms tick at a time.
    void run(long duration_ms) {
        for (long end = ms + duration_ms; ms < end;) {
            ms += 100;
            set_clock();
            app->tick(100);
        }
    }
    // The answer squares are 24 to 28, and the right one is the square whose caption is the
    // correct answer. On failure the test is marked failed and goes on with square 24.
    int right_square() {
        for (int j = 24; j <= 28; ++j)
            if (screen().puzzle_square[j].caption == std::to_string(board().state.correct_answer)) return j;
        ADD_FAILURE() << "no square shows the answer";
        return 24;
    }
    int right_choice() {
        for (int c = 0; c < 5; ++c)
            if (screen().function_choice_label[c].caption == board().state.correct_formula_text) return c;
        ADD_FAILURE() << "no choice shows the formula";
        return 0;
    }
    // An answer in the way of the current game: a square or a formula choice.
    void answer(bool right) {
        // A wrong answer is the next choice round the five, or else square 25 when 24 is right and
        // 24 otherwise. A square takes a mouse_down before its click.
        if (board().settings.way_to_play == choose_formula) {
            const int c = right_choice();
            event(Event::Kind::click, "function_choice_command", right ? c : (c + 1) % 5);
        } else {
            const int j = right_square();
            const int i = right ? j : (j == 24 ? 25 : 24);
            event(Event::Kind::mouse_down, "puzzle_square", i);
            event(Event::Kind::click, "puzzle_square", i);
        }
    }
    // Script words: a key ("Q", "p", "x"), "right", "wrong", "skip", and a
    // time to let pass ("+7.4" seconds).
    void play(const std::string& script) {
        std::istringstream words(script);
        for (std::string w; words >> w;) {
            // Answer words are checked first, then skip, then times, then any one-character word,
            // which is taken as a key whatever it is, so "x" and "1" are keys too. "+7.4" becomes
            // 7400 ms, with lround taking away the binary error of 7.4 * 1000.
            if (w == "right" || w == "wrong") answer(w == "right");
            else if (w == "skip") event(Event::Kind::click, "skip_problem_command");
            else if (w[0] == '+') run(std::lround(std::stod(w.substr(1)) * 1000));
            else if (w.size() == 1) key(w[0]);
            else ADD_FAILURE() << "unknown script word " << w;
        }
    }

    // The combat elements of the board as one line.
    std::string view() {
        const BoardElements& b = screen();
        // A player's part is "hidden", or the label's back colour followed by the score caption; a
        // colour other than black or locked grey shows as "?".
        auto player = [](const Label& label, const Label& score) {
            if (!label.visible) return std::string("hidden");
            const std::string back = label.back == black ? "black" : label.back == locked_grey ? "grey" : "?";
            return back + " " + score.caption;
        };
        auto shown = [](const Label& l) { return l.visible ? l.caption : std::string("(hidden)"); };
        // Answers that take a click: the squares, or the formula choices.
        int open = 0;
        for (int j = 24; j <= 28; ++j)
            open += b.puzzle_square[j].visible && b.puzzle_square[j].pointer == Pointer::hand;
        for (const CheckBox& box : b.function_choice_command) open += box.visible && box.enabled;
        std::string border = std::string(b.q_player_border_shape.visible ? "Q" : "") +
                             (b.p_player_border_shape.visible ? "P" : "");
        std::string prompts = std::string(b.q_combat_instructions_label.visible ? "Q" : "") +
                              (b.p_combat_instructions_label.visible ? "P" : "");
        std::string banner = b.correct_image.visible ? "correct" : b.incorrect_image.visible ? "incorrect" : "none";
        return b.time_bonus.caption + ", " + b.total_game_score_label.caption +
               " | Q " + player(b.q_player_label, b.q_player_score_label) +
               " | P " + player(b.p_player_label, b.p_player_score_label) +
               " | border " + (border.empty() ? "none" : border) + " | prompts " +
               (prompts.empty() ? "none" : prompts) + (b.skip_problem_command.visible ? " | skip" : " | no skip") +
               " | buzzers " + (b.window.key_preview ? "open" : "shut") + " | " + std::to_string(open) +
               " answers open | banner " + banner + " | " + shown(b.instruction_label) + " | clock " +
               shown(b.average_score_label) + " | start " + shown(b.start_label);
    }
};

// ---------------------------------------------------------------------------
// The course of one problem, as a table: a script of keys, answers and time,
// and the board it leaves.

struct Scenario {
    const char* name;
    int way;
    int q_points, p_points;  // before the problem
    const char* script;
    const char* board;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// How to read the table. Once a player buzzes, the clock shows 7 and ticks down to 0 at 7.4 s. At
// 7.5 s the player times out, loses a point and the clock shows -1. The steal clock starts at 150.
// A player at 4 who wins a point ends the game at once. A score of -32768 stays there after a
// wrong answer.
const Scenario scenarios[] = {
    {"OpenWaitsForAKey", calculate_value, 0, 0, "",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P black Score 0 | border none | prompts QP | skip | buzzers open"
     " | 0 answers open | banner none | (hidden) | clock (hidden) | start (hidden)"},
    {"NobodyBuzzesAndTheProblemWaitsWithoutLimit", calculate_value, 0, 0, "+600",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P black Score 0 | border none | prompts QP | skip | buzzers open"
     " | 0 answers open | banner none | (hidden) | clock (hidden) | start (hidden)"},
    {"OtherKeysDoNothing", calculate_value, 0, 0, "x 1 +0.1",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P black Score 0 | border none | prompts QP | skip | buzzers open"
     " | 0 answers open | banner none | (hidden) | clock (hidden) | start (hidden)"},
    {"QBuzzesIn", calculate_value, 0, 0, "q",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P grey Score 0 | border Q | prompts none | no skip"
     " | buzzers shut | 5 answers open | banner none | Player Q please click on the correct answer."
     " | clock Time Left 7 | start (hidden)"},
    {"QBuzzesInToChooseAFormula", choose_formula, 0, 0, "Q",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P grey Score 0 | border Q | prompts none | no skip"
     " | buzzers shut | 5 answers open | banner none | Player Q please click on the correct answer."
     " | clock Time Left 7 | start (hidden)"},
    {"PBuzzesInWithACapital", calculate_value, 0, 0, "P +1",
     "Q's Score  0, P's Score  0 | Q grey Score 0 | P black Score 0 | border P | prompts none | no skip"
     " | buzzers shut | 5 answers open | banner none | Player P please click on the correct answer."
     " | clock Time Left 6 | start (hidden)"},
    {"TheFirstOfTwoKeysWins", calculate_value, 0, 0, "Q p",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P grey Score 0 | border Q | prompts none | no skip"
     " | buzzers shut | 5 answers open | banner none | Player Q please click on the correct answer."
     " | clock Time Left 7 | start (hidden)"},
    {"QRight", calculate_value, 0, 0, "Q right +0.1",
     "Q's Score  1, P's Score  0 | Q black Score 1 | P grey Score 0 | border Q | prompts none | no skip"
     " | buzzers shut | 0 answers open | banner correct | Please click on next problem button."
     " | clock (hidden) | start Next Problem"},
    {"QWrongOpensTheStealForP", calculate_value, 0, 0, "Q wrong",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P black Score 0 | border none | prompts P | skip"
     " | buzzers open | 0 answers open | banner incorrect | Player P may steal: press the \"P\" key."
     " | clock Time Left 7 | start (hidden)"},
    {"QCannotBuzzAgainAfterFailing", calculate_value, 0, 0, "Q wrong +0.1 q",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P black Score 0 | border none | prompts P | skip"
     " | buzzers open | 0 answers open | banner incorrect | Player P may steal: press the \"P\" key."
     " | clock Steal Time 150 | start (hidden)"},
    {"PWrongOpensTheStealForQ", choose_formula, 0, 0, "P wrong",
     "Q's Score  0, P's Score  -1 | Q black Score 0 | P grey Score -1 | border none | prompts Q | skip"
     " | buzzers open | 0 answers open | banner incorrect | Player Q may steal: press the \"Q\" key."
     " | clock Time Left 7 | start (hidden)"},
    {"TheStealerAnswersUnderTheirOwnName", calculate_value, 0, 0, "Q wrong +1 p",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P black Score 0 | border P | prompts none | no skip"
     " | buzzers shut | 5 answers open | banner none | Player P please click on the correct answer."
     " | clock Time Left 7 | start (hidden)"},
    {"QWrongThenPStealsRight", calculate_value, 0, 0, "Q wrong +1 P right +0.1",
     "Q's Score  -1, P's Score  1 | Q grey Score -1 | P black Score 1 | border P | prompts none | no skip"
     " | buzzers shut | 0 answers open | banner correct | Please click on next problem button."
     " | clock (hidden) | start Next Problem"},
    {"BothWrong", calculate_value, 0, 0, "Q wrong P wrong +0.1",
     "Q's Score  -1, P's Score  -1 | Q hidden | P hidden | border none | prompts none | no skip | buzzers shut"
     " | 0 answers open | banner incorrect | Please click on next problem button. | clock (hidden)"
     " | start Next Problem"},
    {"QStillAnswersAt7_4Seconds", calculate_value, 0, 0, "Q +7.4",
     "Q's Score  0, P's Score  0 | Q black Score 0 | P grey Score 0 | border Q | prompts none | no skip"
     " | buzzers shut | 5 answers open | banner none | Player Q please click on the correct answer."
     " | clock Time Left 0 | start (hidden)"},
    {"QTimesOutAt7_5Seconds", calculate_value, 0, 0, "Q +7.5",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P black Score 0 | border none | prompts P | skip"
     " | buzzers open | 0 answers open | banner none | Sorry, Player Q, you took too long to answer."
     " | clock Time Left -1 | start (hidden)"},
    {"TheStealClockCountsDown", calculate_value, 0, 0, "Q +7.5 +60",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P black Score 0 | border none | prompts P | skip"
     " | buzzers open | 0 answers open | banner none | Sorry, Player Q, you took too long to answer."
     " | clock Steal Time 90 | start (hidden)"},
    // Half a second over rounds to the even 150: the window is still open.
    {"TheStealIsOpenAt150_5Seconds", calculate_value, 0, 0, "Q +7.5 +150.5",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P black Score 0 | border none | prompts P | skip"
     " | buzzers open | 0 answers open | banner none | Sorry, Player Q, you took too long to answer."
     " | clock Steal Time 0 | start (hidden)"},
    {"TheStealTimesOutAfter150_5Seconds", calculate_value, 0, 0, "Q +7.5 +150.6",
     "Q's Score  -1, P's Score  0 | Q hidden | P hidden | border none | prompts none | no skip | buzzers open"
     " | 0 answers open | banner none | Please click on next problem button. | clock Steal Time -1"
     " | start Next Problem"},
    {"NoKeyAfterTheStealTimedOut", calculate_value, 0, 0, "Q +7.5 +150.6 +0.1 P",
     "Q's Score  -1, P's Score  0 | Q hidden | P hidden | border none | prompts none | no skip | buzzers open"
     " | 0 answers open | banner none | Please click on next problem button. | clock (hidden)"
     " | start Next Problem"},
    {"QTimesOutThenPTimesOut", calculate_value, 0, 0, "Q +7.5 P +7.5",
     "Q's Score  -1, P's Score  -1 | Q hidden | P hidden | border none | prompts none | no skip | buzzers shut"
     " | 0 answers open | banner none | Please click on next problem button. | clock Time Left -1"
     " | start Next Problem"},
    {"SkipBeforeABuzz", calculate_value, 0, 0, "skip +0.1",
     "Q's Score  0, P's Score  0 | Q hidden | P hidden | border none | prompts none | no skip | buzzers open"
     " | 0 answers open | banner none | (hidden) | clock (hidden) | start Next Problem"},
    {"SkipDuringASteal", calculate_value, 0, 0, "Q wrong +3 skip +0.1",
     "Q's Score  -1, P's Score  0 | Q grey Score -1 | P hidden | border none | prompts none | no skip"
     " | buzzers open | 0 answers open | banner none | Please click on next problem button. | clock (hidden)"
     " | start Next Problem"},
    {"APlayerAtFourWinsAtOnce", figure_formula, 4, 2, "P wrong Q right +0.1",
     "Q's Score  5, P's Score  1 | Q hidden | P hidden | border none | prompts none | no skip | buzzers shut"
     " | 0 answers open | banner none | Click on the Play Again button to start another game. | clock (hidden)"
     " | start Play Again"},
    {"ScoresGoBelowZero", choose_formula, -7, -32768, "P wrong Q wrong +0.1",
     "Q's Score  -8, P's Score  -32768 | Q hidden | P hidden | border none | prompts none | no skip"
     " | buzzers shut | 0 answers open | banner incorrect | Please click on next problem button."
     " | clock (hidden) | start Next Problem"},
};

struct CombatScenario : CombatGame, ::testing::WithParamInterface<Scenario> {};

// The scores are set after the first problem has opened, and the script then runs from that open
// problem.
TEST_P(CombatScenario, LeavesTheBoard) {
    const Scenario& s = GetParam();
    start(s.way);
    board().state.q_score = s.q_points;
    board().state.p_score = s.p_points;
    play(s.script);
    EXPECT_EQ(view(), s.board);
    // A Combat game writes no record: the data file is either absent or empty.
    EXPECT_FALSE(fs::exists(dir / "amath.txt") && fs::file_size(dir / "amath.txt") > 0);
}

INSTANTIATE_TEST_SUITE_P(Combat, CombatScenario, ::testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// What the table does not show.

TEST_F(CombatGame, KeysDoNothingOutsideCombat) {
    // A Ten Problem Game of game 101, where the Q and P keys must set no buzz flag and change
    // nothing on the board.
    start(calculate_value, 101, false);
    // Even with the players' labels up and the board taking keys first.
    BoardElements& b = board().screen;
    b.q_player_label.visible = b.p_player_label.visible = true;
    b.window.key_preview = true;
    const std::string before = view();
    for (char k : {'q', 'Q', 'p', 'P'}) key(k);
    EXPECT_EQ(view(), before);
    EXPECT_FALSE(board().state.q_buzzed || board().state.p_buzzed);
}

// For each way, two states are tried one after the other on one board: the open problem with
// nobody buzzed, then a steal that P has not buzzed into. A right answer in either leaves the
// board as it was and gives P nothing; a square beeps, while a formula choice is silent.
TEST_F(CombatGame, AnUnbuzzedAnswerIsRefused) {
    for (int way : {calculate_value, choose_formula}) {
        SCOPED_TRACE(way);
        start(way);
        for (const char* script : {"", "Q wrong +0.1"}) {
            play(script);
            const std::string before = view();
            platform.sounds.clear();
            answer(true);
            EXPECT_EQ(view(), before);
            EXPECT_EQ(platform.sounds, way == choose_formula ? Strings{} : Strings{"beep"});
            EXPECT_EQ(board().state.p_score, 0);
        }
    }
}

// With sound on and then off, clicks on the six player and prompt labels give six beeps or none,
// and the board stays as it was.
TEST_F(CombatGame, PlayerLabelsOnlyBeep) {
    for (bool sound : {true, false}) {
        start(calculate_value);
        app->settings.sound_on = sound;
        const std::string before = view();
        platform.sounds.clear();
        for (const char* n : {"q_player_label", "p_player_label", "q_player_score_label", "p_player_score_label",
                              "q_combat_instructions_label", "p_combat_instructions_label"})
            event(Event::Kind::click, n);
        EXPECT_EQ(platform.sounds, sound ? Strings(6, "beep") : Strings{});
        EXPECT_EQ(view(), before);
    }
}

// After both players fail, each way to play reveals the right answer: after
// a wrong click that square stays with its cross, after a time-out no other
// square stays; Choose Formula shows the right formula after the banner, or
// at once with a line that points at it after a time-out.
TEST_F(CombatGame, BothOutRevealsTheAnswer) {
    struct Case {
        const char* name;
        int way;
        bool timed_out;  // the second player's failure; the first answered wrongly
        // Answer squares still visible after the second failure.
        int squares_left;
        Strings sounds;  // of the second player's failure
    };
    const Strings wrong_sounds{"Musica.wav", "beep", "m_error.wav"};
    const Case cases[] = {
        {"calculate value, wrong", calculate_value, false, 2, wrong_sounds},
        {"figure formula, wrong", figure_formula, false, 2, wrong_sounds},
        {"choose formula, wrong", choose_formula, false, 0, wrong_sounds},
        {"calculate value, time-out", calculate_value, true, 1, {"beep"}},
        {"figure formula, time-out", figure_formula, true, 1, {"beep"}},
        {"choose formula, time-out", choose_formula, true, 0, {"beep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.way);
        // Q answers wrongly, 3 s later P buzzes in to steal, and P then fails in the case's
        // manner.
        play("Q wrong +3 P");
        const int right = c.way == choose_formula ? right_choice() : right_square();
        // answer(false) always picks this square, so Q's and P's wrong clicks land on the same
        // one.
        const int clicked = right == 24 ? 25 : 24;  // the wrong square of both answers
        platform.sounds.clear();
        if (c.timed_out) play("+7.5");
        else answer(false);
        EXPECT_EQ(platform.sounds, c.sounds);
        const BoardElements& b = screen();
        EXPECT_EQ(b.correct_step_label[0].visible, c.timed_out);  // a banner first puts off the steps
        EXPECT_EQ(b.instruction_label.caption, "Please click on next problem button.");
        EXPECT_TRUE(b.start_label.visible);
        if (c.way == choose_formula) {
            if (!c.timed_out) play("+2.1");  // the banner goes, the right formula follows
            EXPECT_EQ(b.function_choice_label[0].caption, board().state.correct_formula_text);
            EXPECT_EQ(b.function_choice_label[0].fore, red);
            EXPECT_FALSE(b.function_choice_command[0].visible);
            for (int k = 1; k <= 4; ++k)
                EXPECT_FALSE(b.function_choice_label[k].visible || b.function_choice_command[k].visible);
            EXPECT_EQ(b.combat_answer_explanation.visible, c.timed_out);
            EXPECT_EQ(b.z_label.visible, !c.timed_out);
        } else {
            int left = 0;
            for (int j = 24; j <= 28; ++j) left += b.puzzle_square[j].visible;
            EXPECT_EQ(left, c.squares_left);
            EXPECT_TRUE(b.puzzle_square[right].visible);
            EXPECT_EQ(b.puzzle_square[clicked].visible, !c.timed_out);
            // The crosses are numbered from 1, so square 24 has cross 1.
            EXPECT_EQ(b.Big_red_X(clicked - 23).visible, !c.timed_out);
            // The yellow square sits over the right answer.
            EXPECT_TRUE(b.puzzle_square_yellow_combat.visible);
            EXPECT_EQ(b.puzzle_square_yellow_combat.left, b.puzzle_square[right].left);
            EXPECT_EQ(b.puzzle_square_yellow_combat.top, b.puzzle_square[right].top);
            if (!c.timed_out) play("+2.1");
        }
        EXPECT_TRUE(b.correct_step_label[0].visible);
    }
}

// The player who steals in Choose Formula finds the first player's choice
// greyed but may pick any of the five.
TEST_F(CombatGame, TheGreyedWrongChoiceStaysForTheStealingPlayer) {
    start(choose_formula);
    // The wrong choice is the one answer(false) picks.
    const int right = right_choice(), wrong = (right + 1) % 5;
    play("Q wrong +3");
    const BoardElements& b = screen();
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(b.function_choice_label[k].visible && b.function_choice_command[k].visible);
        EXPECT_EQ(b.function_choice_label[k].fore, k == wrong ? choice_grey : red);
        // Before P buzzes, no choice can be clicked.
        EXPECT_FALSE(b.function_choice_command[k].enabled);
    }
    play("P");
    // After the buzz all five can be clicked, the greyed one too.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(b.function_choice_command[k].enabled);
    EXPECT_EQ(b.function_choice_label[wrong].fore, choice_grey);
    play("right +0.1");
    EXPECT_EQ(board().state.p_score, 1);
    // The right answer then shows in the first label.
    EXPECT_EQ(b.function_choice_label[0].caption, board().state.correct_formula_text);
}

// A buzz-in during the other player's wrong-answer banner takes the banner
// down, so that its end cannot reveal the answer while this player answers.
TEST_F(CombatGame, TheBannerOfTheFirstWrongAnswerGoesWhenTheOtherBuzzes) {
    start(choose_formula);
    // P buzzes half a second after Q's wrong choice, while the banner is still up. The 2.5 s since
    // the wrong choice are past the 2.1 s after which, when both had failed, the banner's end
    // showed the answer.
    play("Q wrong +0.5 P +2");
    const BoardElements& b = screen();
    EXPECT_FALSE(b.incorrect_image.visible);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(b.function_choice_label[k].visible);
    EXPECT_FALSE(b.correct_step_label[0].visible);
    EXPECT_TRUE(board().state.p_buzzed);
}

TEST_F(CombatGame, SkipRevealsTheAnswerAndItsWorkedSolution) {
    for (int way : {calculate_value, figure_formula, choose_formula}) {
        SCOPED_TRACE(way);
        start(way);
        const int right = way == choose_formula ? right_choice() : right_square();
        platform.sounds.clear();
        // A skip before any buzz, in each way to play.
        play("skip");
        const BoardElements& b = screen();
        EXPECT_FALSE(board().state.problem_running);
        EXPECT_TRUE(b.correct_step_label[0].visible);
        EXPECT_EQ(b.instruction_label.caption, "Please click on next problem button.");
        EXPECT_FALSE(b.X_label.visible || b.Y_label.visible);
        if (way == choose_formula) {
            EXPECT_EQ(platform.sounds, Strings{});
            EXPECT_EQ(b.function_choice_label[0].caption, board().state.correct_formula_text);
            EXPECT_FALSE(b.function_choice_command[0].visible || b.z_label.visible);
            for (int k = 1; k <= 4; ++k) EXPECT_FALSE(b.function_choice_label[k].visible);
        } else {
            // The square ways beep on a skip; Choose Formula is silent.
            EXPECT_EQ(platform.sounds, Strings{"beep"});
            // Only the right square stays on the board.
            for (int j = 24; j <= 28; ++j) EXPECT_EQ(b.puzzle_square[j].visible, j == right) << j;
            EXPECT_TRUE(b.puzzle_square_yellow_combat.visible);
            EXPECT_EQ(b.puzzle_square_yellow_combat.left, b.puzzle_square[right].left);
        }
        // The next problem counts on, without " of 10".
        play("+0.5");
        click_start();
        EXPECT_EQ(b.Problem_number_label.caption, "Problem  2");
    }
}

// After a skip during a steal the failed player's grey labels stay where
// the worked solution is written: the solution's lines lie above them.
TEST_F(CombatGame, TheWorkedSolutionReadsOverTheLabelsThatStayAfterASkip) {
    start(calculate_value);
    // A skip made while P may steal, after Q's wrong answer.
    play("Q wrong +3 skip +0.1");
    std::vector<std::string> names;  // the visible elements, back to front
    testing::each_element(board(), [&](const Element& e) {
        if (e.visible) names.push_back(e.object_name());
    });
    // place gives names.size() for an element that is not visible. The assert makes sure the score
    // label is there before the order is compared.
    auto place = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    ASSERT_LT(place("q_player_score_label"), static_cast<long>(names.size()));
    EXPECT_LT(place("q_player_label"), place("correct_step_label_0"));
    EXPECT_LT(place("q_player_score_label"), place("correct_step_label_0"));
}

// Twelve skips leave both scores at 0, so no one reaches five, and the thirteenth problem opens
// like the first.
TEST_F(CombatGame, SkippingEveryProblemNeverEndsTheGame) {
    start(calculate_value);
    for (int p = 1; p <= 12; ++p) {
        play("skip +0.5");
        ASSERT_EQ(screen().start_label.caption, "Next Problem");
        click_start();
        play("+0.5");
    }
    EXPECT_EQ(screen().Problem_number_label.caption, "Problem  13");
    EXPECT_EQ(view(),
              "Q's Score  0, P's Score  0 | Q black Score 0 | P black Score 0 | border none | prompts QP | skip"
              " | buzzers open | 0 answers open | banner none | (hidden) | clock (hidden) | start (hidden)");
}

TEST_F(CombatGame, FirstToFiveWinsAndPlayAgainStartsAFreshGame) {
    // P, P, Q, P, P give P four and Q one over five problems. The sixth, P again, makes five and
    // breaks out of the loop, so problem_count is 6. Between problems, 1.5 s pass before the click
    // and 0.5 s after it.
    start(calculate_value);
    // P wins four, Q wins one, P the fifth.
    for (const char* who : {"P", "P", "Q", "P", "P", "P"}) {
        play(std::string(who) + " right +0.1");
        if (screen().start_label.caption == "Play Again") break;
        play("+1.5");
        click_start();
        play("+0.5");
    }
    const BoardElements& b = screen();
    EXPECT_EQ(board().state.p_score, 5);
    EXPECT_EQ(board().state.q_score, 1);
    EXPECT_EQ(board().state.problem_count, 6);
    // The game-over board, with no skip left to click.
    EXPECT_TRUE(b.chalk_board.visible && b.advanced_game_over.visible);
    EXPECT_EQ(b.advanced_well_done_label.caption, "Well Done, Player P!!! ");
    EXPECT_EQ(b.start_label.caption, "Play Again");
    EXPECT_EQ(b.instruction_label.caption, "Click on the Play Again button to start another game.");
    EXPECT_FALSE(b.skip_problem_command.visible);
    // The winner stays named until the next game starts.
    play("+60");
    EXPECT_TRUE(b.chalk_board.visible && b.advanced_game_over.visible);
    EXPECT_EQ(b.advanced_well_done_label.caption, "Well Done, Player P!!! ");
    // The click starts a new game at problem 1, with both scores back at 0.
    click_start();
    EXPECT_EQ(board().state.problem_count, 1);
    EXPECT_EQ(screen().Problem_number_label.caption, "Problem  1");
    EXPECT_EQ(view(),
              "Q's Score  0, P's Score  0 | Q black Score 0 | P black Score 0 | border none | prompts QP | skip"
              " | buzzers open | 0 answers open | banner none | (hidden) | clock (hidden) | start (hidden)");
    // Even after a whole game the data file is there but empty.
    EXPECT_TRUE(fs::is_empty(dir / "amath.txt"));
}

// The verdict label: the words a screen reader speaks for a buzz-in, an
// answer, a time-out, a steal, a skip and the winner.
TEST_F(CombatGame, TheVerdictSaysWhatHappened) {
    const struct {
        const char* name;
        int way;
        int q_points, p_points;  // before the problem
        const char* script;
        std::string words;  // "{answer}": the problem's answer as the board shows it
    } cases[] = {
        {"open", calculate_value, 0, 0, "+1", "(hidden)"},
        {"buzz-in", calculate_value, 0, 0, "Q", "Player Q buzzed in."},
        {"right", calculate_value, 2, 3, "Q right", "Correct! Player Q wins a point. Q 3, P 3."},
        {"right, after the banner", figure_formula, 0, 0, "P right +3", "Correct! Player P wins a point. Q 0, P 1."},
        {"wrong", calculate_value, 0, 0, "P wrong", "Incorrect. Player P loses a point. Player Q may steal."},
        {"buzz-in to steal", calculate_value, 0, 0, "P wrong +1 Q", "Player Q buzzed in to steal."},
        {"steal", choose_formula, 0, 0, "P wrong Q right", "Correct! Player Q steals a point. Q 1, P -1."},
        {"both wrong", choose_formula, 0, 0, "P wrong Q wrong",
         "Incorrect. Player Q loses a point. The answer is {answer}."},
        {"time-out", figure_formula, 0, 0, "Q +7.5", "Time is up. Player Q loses a point. Player P may steal."},
        {"both time out", calculate_value, 0, 0, "Q +7.5 P +7.5",
         "Time is up. Player P loses a point. The answer is {answer}."},
        {"nobody steals", calculate_value, 0, 0, "Q wrong +151", "The steal time is up. The answer is {answer}."},
        {"skip", figure_formula, 0, 0, "skip", "Problem skipped. The answer is {answer}."},
        {"winner", figure_formula, 4, 2, "P wrong Q right +0.1",
         "Correct! Player Q steals a point. Q 5, P 1. Game over. Player Q wins, 5 to 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.way);
        board().state.q_score = c.q_points;
        board().state.p_score = c.p_points;
        play(c.script);
        std::string words = c.words;
        const std::string answer = c.way == choose_formula ? board().state.correct_formula_text
                                                           : std::to_string(board().state.correct_answer);
        // "{answer}" is 8 characters long. It is replaced by the correct number, or by the formula
        // text in Choose Formula.
        if (const auto at = words.find("{answer}"); at != std::string::npos) words.replace(at, 8, answer);
        const Label& verdict = screen().verdict_label;
        EXPECT_EQ(verdict.visible ? verdict.caption : "(hidden)", words);
    }
    // The words go with their problem.
    start(calculate_value);
    play("Q right +1.5");
    click_start();
    // The next problem both hides the verdict and empties it.
    EXPECT_FALSE(screen().verdict_label.visible);
    EXPECT_EQ(screen().verdict_label.caption, "");
}

// A press meant for "Next Problem" that comes just after the winning answer
// does not wipe the win: the start button waits one second.
TEST_F(CombatGame, PlayAgainIgnoresPressesInTheFirstSecondOfTheWin) {
    start(calculate_value);
    // With P at 4, a right answer wins the game.
    board().state.p_score = 4;
    play("P right");
    // The press within one tick of the answer ends the game, as before.
    click_start();
    ASSERT_EQ(screen().start_label.caption, "Play Again");
    // The monotonic clock when the game-over board appeared; each press below sets the clock from
    // it without a tick in between.
    const double shown_at = platform.mono;
    struct Press {
        double after;  // seconds after the game-over board appeared
        bool starts;
    };
    // Presses at 0, 0.5 and 0.99 s are ignored, and from 1.0 s a press starts a game.
    for (const Press p : {Press{0.0, false}, Press{0.5, false}, Press{0.99, false}, Press{1.0, true}}) {
        SCOPED_TRACE(p.after);
        platform.mono = shown_at + p.after;
        const int problems = board().state.problem_count;
        click_start();
        // A press that starts the game loads a fresh board on its first problem.
        EXPECT_EQ(board().state.problem_count, p.starts ? 1 : problems);
        EXPECT_EQ(screen().advanced_game_over.visible, !p.starts);
        // A fresh game's well-done caption holds no name.
        EXPECT_EQ(screen().advanced_well_done_label.caption, p.starts ? "Well Done, !!!" : "Well Done, Player P!!! ");
    }
}

// The front end may sleep through ticks only when no Combat clock needs them.
TEST_F(CombatGame, RunningClocksTakeEveryTick) {
    // quiet_ticks(100) counts the 100 ms ticks the front end may skip.
    start(calculate_value);
    // A skip during a steal leaves the steal clock's label showing.
    play("Q wrong +3 skip");
    // With the blink next changing colour in four ticks, an idle board could sleep through three.
    board().state.blink_ticks = 1;
    EXPECT_EQ(board().quiet_ticks(100), 0);  // the steal clock's label is still up
    // One tick later the label is down, and only the blink limits the sleep.
    play("+0.1");
    EXPECT_FALSE(screen().average_score_label.visible);
    board().state.blink_ticks = 1;
    EXPECT_EQ(board().quiet_ticks(100), 3);
    for (const char* script : {"Q", "Q wrong"}) {  // the answer clock, the steal clock
        SCOPED_TRACE(script);
        // Half a second, then the click that opens the next problem.
        play("+0.5");
        click_start();
        play(script);
        board().state.problem_running = false;  // only the Combat clock is left running
        EXPECT_EQ(board().quiet_ticks(100), 0);
    }
}

}  // namespace
}  // namespace duo
