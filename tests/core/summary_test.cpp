// The score summary: its load step over the data file, the ladders and
// their animation, the promotion screen and its ten seconds, and the ways
// back to the board.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/board_screen.h"
#include "engine/settings.h"
#include "each_element.h"
#include "fake_platform.h"
#include "fake_requests.h"
#include "player_folder.h"
#include "players/summary_screen.h"
#include "players/folder_storage.h"
#include "shell/app.h"

namespace duo {
namespace {

using testing::FakePlatform;
using testing::PlayerFolder;
using testing::RecordingRequests;
using testing::record;

// Records of the same kind, with records of other kinds and players between them.
std::string kind_file(const std::vector<int>& scores, int game, bool time_trial, int way) {
    // Each score gives one record of the kind and five near misses. Each near miss differs in at
    // least one of the player, the game, the time trial flag, the way to play or the name's case,
    // so the count of matching records equals scores.size().
    std::string file;
    for (int score : scores) {
        file += record("Ann Lee", game, time_trial, score, 30, way);
        file += record("Bo", game, time_trial, 1300, 30, way);
        file += record("Ann Lee", game == 101 ? 102 : 101, time_trial, 1300, 30, 0);
        file += record("Ann Lee", game, !time_trial, 1300, 30, way);
        file += record("Ann Lee", game, time_trial, 1300, 30, way == 0 ? 2 : 0);
        file += record("ann lee", game, time_trial, 1300, 30, way);
    }
    return file;
}

// Not a gtest fixture: each test builds one, with Ann Lee as the player and Ann as the first name.
struct SummaryFixture {
    FakePlatform platform;
    PlayerFolder folder;
    RecordingRequests requests;
    Settings settings;
    std::unique_ptr<SummaryScreen> summary;

    SummaryFixture() {
        platform.dir = folder.dir;
        settings.player_name = "Ann Lee";
        settings.player_first_name = "Ann";
    }
    // Sets the settings to the kind of game being summed up: the option follows the time trial
    // flag, and game_score is the last score. With game_on_file false, that last score is left out
    // of the file, so the screen must count this game on its own.
    void open(const std::vector<int>& scores, int game = 101, bool time_trial = false, int way = 0,
              bool game_on_file = true) {
        settings.game_number = static_cast<std::int16_t>(game);
        settings.time_trial_game = time_trial;
        settings.game_option = time_trial ? time_trial_game_option : ten_problem_game;
        settings.way_to_play = way;
        settings.game_score = static_cast<std::int16_t>(scores.back());
        folder.write(kind_file(game_on_file ? scores : std::vector<int>(scores.begin(), scores.end() - 1), game,
                               time_trial, way));
        load(game_on_file);
    }
    // The summary with the scores as the data file holds them now.
    void load(bool game_on_file = true) {
        // Reads the matching scores through FolderStorage for kind_of_game(settings) and builds a
        // new screen, so calling load again after changing the folder shows the file as it is now.
        summary = std::make_unique<SummaryScreen>(settings, platform, requests, read_scores(FolderStorage(folder.dir), kind_of_game(settings)),
                                            game_on_file);
    }
    SummaryElements& screen() { return summary->screen; }
    // The steps of both ladders as the player sees them: "01234567|89abcdef",
    // with '.' for a hidden step.
    std::string steps() {
        // Also checks that each step's shadow is shown exactly when the step is. Steps 0 to 7 form
        // the left ladder and 8 to 15 the right, printed as hex digits.
        std::string out;
        for (int i = 0; i < 16; ++i) {
            const Label& step = screen().rank_name_label[i];
            EXPECT_EQ(step.visible, screen().rank_name_background[i].visible) << "the shadow of step " << i;
            if (i == 8) out += '|';
            out += step.visible ? "0123456789abcdef"[i] : '.';
        }
        return out;
    }
    // Five 100 ms ticks, each after a tenth of a second on the clock, then one 500 ms tick.
    void half_second() {
        for (int i = 0; i < 5; ++i) {
            platform.advance(0.1);
            summary->tick(100);
        }
        summary->tick(500);
    }
};

struct LoadCase {
    const char* name;
    std::vector<int> scores;  // of the kind, in file order; the last is this game
    int game;
    bool time_trial;
    int way;
    // A non-negative score gets a leading blank where a minus sign would go. The left positions
    // are 127 for up to three digits and 119 for four.
    const char* player_score;
    int player_score_left;
    const char* highest;
    int highest_left;
    const char* average;  // nullptr: the average box and its ladder are hidden
    int average_left;
    const char* last_games;
    const char* rank_for;
    const char* high_scores;
    const char* level;
    const char* level_number;
    int this_game_rank, average_rank;
};

class SummaryLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SummaryLoad, ShowsTheGameAmongTheGamesOfItsKind) {
    const LoadCase& c = GetParam();
    SummaryFixture f;
    f.open(c.scores, c.game, c.time_trial, c.way);
    const SummaryElements& s = f.screen();
    EXPECT_EQ(f.summary->values.matching_games, static_cast<std::int64_t>(c.scores.size()));
    EXPECT_EQ(s.player_score.caption, c.player_score);
    EXPECT_EQ(s.player_score.left, c.player_score_left);
    EXPECT_EQ(s.player_highest_score.caption, c.highest);
    EXPECT_EQ(s.player_highest_score.left, c.highest_left);
    if (c.average) {
        EXPECT_TRUE(s.your_last_10_game_container.visible);
        EXPECT_TRUE(s.last_panel.visible);
        EXPECT_EQ(s.player_average_score.caption, c.average);
        EXPECT_EQ(s.player_average_score.left, c.average_left);
    } else {
        EXPECT_FALSE(s.your_last_10_game_container.visible);
        EXPECT_FALSE(s.last_panel.visible);
    }
    EXPECT_EQ(s.your_last_10_game_label.caption, c.last_games);
    EXPECT_EQ(s.rank_for_10_label.caption, c.rank_for);
    EXPECT_EQ(s.high_scores_label.caption, c.high_scores);
    EXPECT_EQ(s.level_label.caption, c.level);
    EXPECT_EQ(s.level_number_label.caption, c.level_number);
    // Both ranks are step indexes on a ladder of eight.
    EXPECT_EQ(f.summary->values.this_game_rank, c.this_game_rank);
    EXPECT_EQ(f.summary->values.average_rank, c.average_rank);
    // Every shadow carries its caption one pixel right of and below it.
    const std::pair<const Label*, const Label*> twins[] = {
        {&s.player_score, &s.player_score_black},
        {&s.player_highest_score, &s.player_highest_score_black},
        {&s.player_average_score, &s.player_average_score_black},
        {&s.your_last_10_game_label, &s.your_last_10_game_black},
        {&s.rank_for_10_label, &s.rank_for_10_black},
        {&s.level_label, &s.level_label_black},
        {&s.level_number_label, &s.level_number_black},
        {&s.score_summary_header, &s.score_summary_black},
    };
    for (const auto& [label, shadow] : twins) {
        EXPECT_EQ(shadow->caption, label->caption) << label->name;
        EXPECT_EQ(shadow->left, label->left + 1) << label->name;
        EXPECT_EQ(shadow->top, label->top + 1) << label->name;
        EXPECT_EQ(shadow->fore, black) << label->name;
    }
    EXPECT_FALSE(s.Promotion_screen_container.visible);
}

// The scores 900, 905 and 899 average 901.33, shown as " 901". The twelve-game row averages the
// last ten, 1020 to 1110, to 1065, and lists the ten highest, 1110 down to 1020. A single game
// hides the average box. Practice game 107 is LEVEL 7 and level games count from 202, so 203 is
// LEVEL 2 and 222 is LEVEL 21.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SummaryLoad,
    ::testing::Values(
        LoadCase{"FirstGame", {985}, 101, false, 0, " 985", 127, " 985", 127, nullptr, 0, "YOUR LAST  1 GAME",
                 "For Your Last  1 Games", "Your Highest Scores:   985   ", "Ten Problem Game", " LEVEL 1", 2, 2},
        LoadCase{"AverageShowsItsIntegerPart", {900, 905, 899}, 202, false, 2, " 899", 127, " 905", 127, " 901", 127,
                 "YOUR LAST  3 GAME", "For Your Last  3 Games", "Your Highest Scores:   905    900    899   ",
                 "Ten Problem Game", " LEVEL 1", 1, 2},
        LoadCase{"AllBelowMinusHundred", {-200, -160, -181}, 107, true, 0, "-181", 127, "-160", 127, "-181", 127,
                 "YOUR LAST  3 GAME", "For Your Last  3 Games", "Your Highest Scores:   -160    -181    -200   ",
                 "Time Trial Game", " LEVEL 7", 0, 0},
        LoadCase{"FourDigits", {999, 1000}, 203, false, 1, " 1000", 119, " 1000", 119, " 999", 127,
                 "YOUR LAST  2 GAME", "For Your Last  2 Games", "Your Highest Scores:   1000    999   ",
                 "Ten Problem Game", " LEVEL 2", 3, 2},
        LoadCase{"TwelveGamesListTheTenHighest",
                 {1000, 1010, 1020, 1030, 1040, 1050, 1060, 1070, 1080, 1090, 1100, 1110}, 222, true, 2, " 1110",
                 119, " 1110", 119, " 1065", 119, "YOUR LAST  10 GAME", "For Your Last  10 Games",
                 "Your Highest Scores:   1110    1100    1090    1080    1070    1060    1050    1040    1030    1020   ",
                 "Time Trial Game", " LEVEL 21", 6, 6}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(SummaryWindow, CaptionPlaceMenuAndSounds) {
    SummaryFixture f;
    // Game 206 is item 5 of the level menu (206 - 201), here as a time trial played by way 1. The
    // window is centred across, (1024 - 632) / 2 = 196, and set 13 pixels above centre down, (768
    // - 403) / 2 - 13 = 169. Loading also starts the 500 ms timer, focuses Play Again and plays
    // the applause.
    f.open({1040}, 206, true, 1);
    const SummaryElements& s = f.screen();
    EXPECT_EQ(s.window.caption, "Algebra - Duomara" + std::string(23, ' ') + "Algebra Game" + std::string(26, ' ') +
                                    "Any 1 of  6 functions");
    EXPECT_EQ(f.summary->values.summary_title, "Algebra Game" + std::string(26, ' ') + "Any 1 of  6 functions");
    EXPECT_EQ(s.window.left, (1024 - 632) / 2);
    EXPECT_EQ(s.window.top, (768 - 403) / 2 - 13);
    EXPECT_TRUE(s.menu.find("Time_Trial_Menu")->checked);
    EXPECT_TRUE(s.menu.find("levelxy_menu", 5)->checked);
    EXPECT_EQ(s.menu.find("about_menu")->caption, "About Algebra Duomara");
    EXPECT_TRUE(s.advance_level_command.enabled);
    EXPECT_EQ(s.PLAY_AGAIN_COMMAND.pointer, Pointer::hand);
    EXPECT_GT(s.PLAY_AGAIN_COMMAND.focus, 0);
    EXPECT_EQ(s.Promotion_screen_container.left, -1);
    EXPECT_EQ(s.Promotion_screen_container.top, -18);
    EXPECT_TRUE(s.Timer1.enabled);
    EXPECT_EQ(s.Timer1.interval, 500);
    EXPECT_EQ(f.platform.sounds, std::vector<std::string>{"5applaus.wav"});
}

TEST(SummaryWindow, ApplauseOnlyWithSoundOn) {
    SummaryFixture f;
    // The applause obeys Sound Off.
    f.settings.sound_on = false;
    f.open({1040});
    EXPECT_TRUE(f.platform.sounds.empty());
}

TEST(SummaryWindow, TheTimeTrialLadderIsWrittenOnBothLaddersAndTheirShadows) {
    SummaryFixture f;
    // Time trial scores use a ladder of their own, written on all 16 steps and their shadows, with
    // the right ladder repeating the left. This game's 640 reaches MATH PRO (600, step 4); the
    // average (500 + 640) / 2 = 570 reaches CALCULATOR (450, step 3).
    f.open({500, 640}, 101, true);
    const char* captions[] = {"   0   NOVICE",         "  150   LEARNER",        "  300   VETERAN",
                              "    450   CALCULATOR",  "    600   MATH PRO",     "    750   MATH WHIZ",
                              "  1000   MATH GENIUS",  "  1250   NUMERION"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(f.screen().rank_name_label[i].caption, captions[i % 8]) << i;
        EXPECT_EQ(f.screen().rank_name_background[i].caption, captions[i % 8]) << i;
        EXPECT_EQ(f.screen().rank_name_background[i].left, f.screen().rank_name_label[i].left + 1) << i;
        EXPECT_EQ(f.screen().rank_name_background[i].top, f.screen().rank_name_label[i].top + 1) << i;
    }
    EXPECT_EQ(f.summary->values.this_game_rank, 4);
    EXPECT_EQ(f.summary->values.average_rank, 3);
}

TEST(SummaryWindow, TheTenProblemLadderIsTheDesignedOne) {
    // Nothing is loaded here: a default-constructed SummaryElements already carries the
    // ten-problem ladder captions.
    const SummaryElements designed;
    EXPECT_EQ(designed.rank_name_label[1].caption, "  800   LEARNER");
    EXPECT_EQ(designed.rank_name_label[11].caption, "  1000   CALCULATOR");
    EXPECT_EQ(designed.rank_name_label[15].caption, "  1230   NUMERION");
}

TEST(SummaryWindow, AGameTheFileDoesNotHoldIsRankedAllTheSame) {
    SummaryFixture f;
    // The file lacks this game (it holds only 900 and 1000), yet the screen counts three games:
    // highest 1100, average (900 + 1000 + 1100) / 3 = 1000.
    f.open({900, 1000, 1100}, 101, false, 0, false);
    EXPECT_EQ(f.summary->values.matching_games, 3);
    EXPECT_EQ(f.screen().player_highest_score.caption, " 1100");
    EXPECT_EQ(f.screen().player_average_score.caption, " 1000");
}

// The highest score and the ten highest come from every game of the kind,
// the averages from the last ten.
TEST(SummaryWindow, TheHighestScoresComeFromEveryGameOfTheKind) {
    SummaryFixture f;
    std::vector<int> scores;
    // The file holds 10006 matching records: 1300 is third, and the rest run 900 to 909 by i % 10.
    // The highest scores list 1300 and nine of the many 909s. The last ten, i = 9996 to 10005,
    // hold each of 900 to 909 once and average 904.5, shown as " 904".
    for (int i = 0; i < 10006; ++i) scores.push_back(i == 2 ? 1300 : 900 + i % 10);
    f.open(scores);
    EXPECT_EQ(f.summary->values.matching_games, 10006);
    EXPECT_EQ(f.screen().player_highest_score.caption, " 1300");
    EXPECT_EQ(f.screen().high_scores_label.caption,
              "Your Highest Scores:   1300    909    909    909    909    909    909    909    909    909   ");
    EXPECT_EQ(f.screen().player_average_score.caption, " 904");  // 900..909 in the last ten
}

TEST(SummaryWindow, AFileThatCannotBeReadRanksThisGameAlone) {
    SummaryFixture f;
    f.settings.game_score = 950;
    // With a folder in place of the data file there is no message box here, unlike at sign-in. The
    // game is ranked alone: one match, its 950 the highest, and the average panel hidden as for a
    // first game.
    std::filesystem::create_directory(f.folder.dir / "amath.txt");
    f.load();
    EXPECT_TRUE(f.platform.boxes.empty());
    EXPECT_EQ(f.summary->values.matching_games, 1);
    EXPECT_EQ(f.screen().player_highest_score.caption, " 950");
    EXPECT_FALSE(f.screen().last_panel.visible);
}

struct AnimationCase {
    const char* name;
    std::vector<int> scores;
    std::vector<const char*> after_each_tick;
};

class LadderAnimation : public ::testing::TestWithParam<AnimationCase> {};

// Each 500 ms tick hides one step, moving from step 0 toward that ladder's rank; from then on the
// rank step blinks, hidden on every other tick. In CalculatorOverNovice the left gap visits steps
// 0, 1, 2 and 3, and then step 3 blinks, while the right rank is NOVICE at step 8, shown on the
// first tick and hidden on the second.
TEST_P(LadderAnimation, AGapRunsDownAndTheRankBlinks) {
    SummaryFixture f;
    f.open(GetParam().scores);
    EXPECT_EQ(f.steps(), "01234567|89abcdef");
    int tick = 0;
    for (const char* expected : GetParam().after_each_tick) {
        f.summary->tick(500);
        EXPECT_EQ(f.steps(), expected) << "after tick " << ++tick;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranks, LadderAnimation,
    ::testing::Values(
        AnimationCase{"NoviceBothLadders",
                      {-20},
                      {"01234567|89abcdef", ".1234567|.9abcdef", "01234567|89abcdef", ".1234567|.9abcdef"}},
        AnimationCase{"CalculatorOverNovice",
                      {0, 1000},
                      {".1234567|89abcdef", "0.234567|.9abcdef", "01.34567|89abcdef", "012.4567|.9abcdef",
                       "01234567|89abcdef", "012.4567|.9abcdef"}},
        AnimationCase{"NumerionOverMathPro",
                      {900, 1300},
                      {".1234567|.9abcdef", "0.234567|8.abcdef", "01.34567|89.bcdef", "012.4567|89a.cdef",
                       "0123.567|89abcdef", "01234.67|89ab.def", "012345.7|89abcdef", "0123456.|89ab.def",
                       "01234567|89abcdef", "0123456.|89ab.def"}}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return std::string(info.param.name); });

TEST(LadderAnimationCounters, BlinkOnPastTheEndOfTheirRange) {
    SummaryFixture f;
    f.open({0, 1000});  // this game CALCULATOR (step 3), average NOVICE
    // With both counters at 32760, twenty ticks take them to 32780. The blink must keep
    // alternating all the way: both ranks shown on the first tick ('o') and hidden on the second
    // ('-'), never any other pattern ('?').
    f.summary->values.this_game_ticks = 32760;
    f.summary->values.average_ticks = 32760;
    std::string seen;
    for (int i = 0; i < 20; ++i) {
        f.summary->tick(500);
        seen += f.steps() == "01234567|89abcdef" ? 'o' : f.steps() == "012.4567|.9abcdef" ? '-' : '?';
    }
    EXPECT_EQ(seen, "o-o-o-o-o-o-o-o-o-o-");
}

// Eleven games: the first, nine alike, and this one.
std::vector<int> eleven(int first, int middle, int last) {
    std::vector<int> v{first};
    v.insert(v.end(), 9, middle);
    v.push_back(last);
    return v;
}

// The name of the element drawn in front of all others.
std::string front_most(Screen& screen) {
    std::string name;
    int order = -1;
    // Keeps the name with the highest order; on equal orders the first element met wins, and a
    // screen with no elements gives an empty name.
    testing::each_element(screen, [&](const Element& e) {
        if (e.order > order) {
            order = e.order;
            name = e.name;
        }
    });
    return name;
}

TEST(Promotion, TheScreenAndItsSound) {
    SummaryFixture f;
    f.settings.sound_on = false;
    // Before this game the last ten are all 890. After it, nine 890s and 1040 give 9050 / 10 =
    // 905, moving the rank from PLAYER to VETERAN.
    f.open(eleven(890, 890, 1040));  // the average climbs from 890 to 905
    const SummaryElements& s = f.screen();
    ASSERT_TRUE(s.Promotion_screen_container.visible);
    EXPECT_EQ(s.congratulations_label.caption, "Congratulations, Ann!!!!");
    EXPECT_EQ(s.promotion_label.caption, "You've been promoted...");
    EXPECT_EQ(s.old_rank_label.caption, "Your old rank was PLAYER.");
    EXPECT_EQ(s.new_rank_label.caption, "Your new rank is VETERAN.");
    EXPECT_EQ(s.good_work_label.caption, "Keep up the good work!!!");
    // The rank names are kept in lower case and written in capitals in the captions.
    EXPECT_EQ(f.summary->values.old_rank_name, "player");
    EXPECT_EQ(f.summary->values.new_rank_name, "veteran");
    // The promotion sound plays with the sound off; the applause does not.
    EXPECT_EQ(f.platform.sounds, std::vector<std::string>{"ds9sting.wav"});
    // The promotion container is drawn in front of every other element.
    EXPECT_EQ(front_most(*f.summary), "Promotion_screen_container");
}

TEST(Promotion, NoneWithinTheSameRank) {
    SummaryFixture f;
    f.open(eleven(810, 810, 1210));  // 810 to 850
    // (9 × 810 + 1210) / 10 = 850 stays in the same rank, so there is no promotion screen, the
    // applause plays instead, and the 100 ms timer is not wanted.
    EXPECT_FALSE(f.screen().Promotion_screen_container.visible);
    EXPECT_EQ(f.platform.sounds, std::vector<std::string>{"5applaus.wav"});
    EXPECT_FALSE(f.summary->timers_wanted(100));
}

// Starting at these times of day, the promotion screen stands ten seconds.
class PromotionTime : public ::testing::TestWithParam<double> {};

TEST_P(PromotionTime, TenSecondsWhileTheLaddersRunBeneath) {
    SummaryFixture f;
    // The starts are 36000 s, 86395.5 s (midnight comes 4.5 seconds in) and 86399.875 s (one step
    // before midnight), so the ten seconds must be counted across the wrap of the time of day.
    f.platform.now = GetParam();
    f.open(eleven(890, 890, 1040));
    const SummaryElements& s = f.screen();
    const int focus_at_load = s.PLAY_AGAIN_COMMAND.focus;
    EXPECT_TRUE(f.summary->timers_wanted(100));
    EXPECT_EQ(f.summary->quiet_ticks(100), 99);
    // Time goes on in eighths of a second, exact in binary.
    const auto step = [&](int i) {
        // The time of day wraps at 86400 while mono only grows.
        f.platform.now = std::fmod(f.platform.now + 0.125, 86400.0);
        f.platform.mono += 0.125;
        f.summary->tick(100);
        // On every fourth step, that is each half second, the ladder timer fires as well.
        if (i % 4 == 3) f.summary->tick(500);
    };
    // 79 steps make 9.875 seconds; the 500 ms tick fired at i = 3, 7, …, 75, nineteen times.
    for (int i = 0; i < 79; ++i) step(i);
    EXPECT_TRUE(s.Promotion_screen_container.visible) << "after 9.875 seconds";
    EXPECT_EQ(f.summary->quiet_ticks(100), 1);
    // The ladders ran beneath: nineteen half seconds, odd, with both ranks shown.
    EXPECT_EQ(f.summary->values.this_game_ticks, 19);
    EXPECT_EQ(f.summary->values.average_ticks, 19);
    EXPECT_EQ(f.steps(), "01234567|89abcdef");
    // The eightieth step makes exactly 10 seconds: the promotion screen goes, Play Again takes the
    // focus, and only the 500 ms timer is still wanted.
    step(79);
    EXPECT_FALSE(s.Promotion_screen_container.visible) << "after 10 seconds";
    EXPECT_GT(s.PLAY_AGAIN_COMMAND.focus, focus_at_load);
    EXPECT_FALSE(f.summary->timers_wanted(100));
    EXPECT_TRUE(f.summary->timers_wanted(500));
}

INSTANTIATE_TEST_SUITE_P(Starts, PromotionTime, ::testing::Values(36000.0, 86395.5, 86399.875),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // 36000.0 gives At36000000ms; the value is written as whole
                             // milliseconds because a decimal point is not allowed in a test name.
                             return "At" + std::to_string(static_cast<long>(info.param * 1000)) + "ms";
                         });

// The summary's buttons and menus.
TEST(SummaryCommands, PlayTheSameGameAgain) {
    SummaryFixture f;
    // Play Again plays the click, marks the form as reloading and asks for one reload, leaving
    // game 203, way 1 and the time trial as they were.
    f.open({1040}, 203, true, 1);
    f.platform.sounds.clear();
    Event click;
    click.element = "PLAY_AGAIN_COMMAND";
    f.summary->handle(click);
    EXPECT_EQ(f.platform.sounds, std::vector<std::string>{"Musica.wav"});
    EXPECT_TRUE(f.summary->reloading_form);
    EXPECT_EQ(f.requests.reloads, 1);
    EXPECT_EQ(f.settings.game_number, 203);
    EXPECT_EQ(f.settings.way_to_play, 1);
    EXPECT_TRUE(f.settings.time_trial_game);
}

TEST(SummaryCommands, AdvanceAsksAndCancelChangesNothing) {
    SummaryFixture f;
    // From practice game 102 played by way 2, the box proposes the Algebra Game, level 1, by
    // Calculate Value. Cancel leaves the game, the way and the form as they were, and only the
    // click is heard.
    f.open({1040}, 102, false, 2);
    f.platform.sounds.clear();
    f.requests.answer = Choice::cancel;
    f.summary->advance_level_click();
    ASSERT_EQ(f.requests.boxes.size(), 1u);
    const MessageBox& box = f.requests.boxes[0];
    EXPECT_EQ(box.title, "Advance to the next recommended game");
    EXPECT_EQ(box.text,
              "You were playing the Individual Function Practice Game...Function 2...Figure Formula and Calculate . "
              "\r\r You will be advanced to the Algebra Game...Level 1...Calculate Value. ");
    EXPECT_EQ(box.icon, Icon::information);
    EXPECT_EQ(box.buttons, Buttons::ok_cancel);
    EXPECT_EQ(f.platform.sounds, std::vector<std::string>{"Musica.wav"});
    EXPECT_EQ(f.requests.reloads, 0);
    EXPECT_FALSE(f.summary->reloading_form);
    EXPECT_EQ(f.settings.game_number, 102);
    EXPECT_EQ(f.settings.way_to_play, 2);
    // The ladders go on, and a second click asks again.
    const std::string before = f.steps();
    // The ladders keep running after the box, and the button can be used again.
    f.summary->tick(500);
    EXPECT_NE(f.steps(), before);
    f.summary->advance_level_click();
    EXPECT_EQ(f.requests.boxes.size(), 2u);
}

TEST(SummaryCommands, AdvanceOnOkKeepsTheOptionAndTheHintDelay) {
    SummaryFixture f;
    f.settings.hint_delay = 45;
    // Advancing from game 203 played by way 2 with a score of 300 gives game 104 by way 0. The
    // time trial, its option and the hint delay of 45 carry over, and one reload follows.
    f.open({300}, 203, true, 2);
    f.requests.answer = Choice::ok;
    f.summary->advance_level_click();
    EXPECT_EQ(f.settings.game_number, 104);
    EXPECT_EQ(f.settings.way_to_play, 0);
    EXPECT_TRUE(f.settings.time_trial_game);
    EXPECT_EQ(f.settings.game_option, time_trial_game_option);
    EXPECT_EQ(f.settings.hint_delay, 45);
    EXPECT_TRUE(f.summary->reloading_form);
    EXPECT_EQ(f.requests.reloads, 1);
}

TEST(SummaryCommands, NoAdvanceFromTheEndOfTheCourse) {
    SummaryFixture f;
    // Game 222 is the last, so the button starts disabled, and a click on it shows no box and
    // reloads nothing.
    f.open({1040}, 222, false, 2);
    EXPECT_FALSE(f.screen().advance_level_command.enabled);
    Event click;
    click.element = "advance_level_command";
    f.summary->handle(click);
    EXPECT_TRUE(f.platform.boxes.empty());
    EXPECT_EQ(f.requests.reloads, 0);
}

TEST(SummaryCommands, MenusAndTheCloseBox) {
    SummaryFixture f;
    f.open(eleven(890, 890, 1040));  // with the promotion screen up: every command works as usual
    const auto menu = [&](const char* name, int index = -1) {
        Event e;
        e.kind = Event::Kind::menu;
        e.element = name;
        e.index = index;
        f.summary->handle(e);
    };
    // Scoring sets help topic 17 and asks for help once. About and Exit are counted requests, and
    // Exit keeps the screen while the close box does not.
    menu("Scoring_menu");
    EXPECT_EQ(f.settings.help_topic, 17);
    EXPECT_EQ(f.requests.helps, 1);
    menu("about_menu");
    EXPECT_EQ(f.requests.abouts, 1);
    menu("Exit_menu");
    EXPECT_EQ(f.requests.quit_questions, 1);
    EXPECT_TRUE(f.requests.last_keep_screen);
    EXPECT_FALSE(f.summary->reloading_form);
    Event close;
    close.kind = Event::Kind::close;
    f.summary->handle(close);
    EXPECT_EQ(f.requests.quit_questions, 2);
    EXPECT_FALSE(f.requests.last_keep_screen);
    // Sound Off changes the setting without a reload.
    menu("sound_control_menu", 1);
    EXPECT_FALSE(f.settings.sound_on);
    EXPECT_EQ(f.requests.reloads, 0);
    menu("ways_play_menu", 1);  // Choose Formula: not offered in practice
    EXPECT_EQ(f.settings.way_to_play, 0);
    EXPECT_EQ(f.requests.reloads, 0);
    // Level menu item 5 chooses game 206 and reloads; from then on the form is reloading, and the
    // close box no longer asks to quit.
    menu("levelxy_menu", 5);
    EXPECT_EQ(f.settings.game_number, 206);
    EXPECT_EQ(f.requests.reloads, 1);
    EXPECT_TRUE(f.summary->reloading_form);
    f.summary->handle(close);
    EXPECT_EQ(f.requests.quit_questions, 2);
}

// A whole run: sign in, a game of ten wrong answers, the summary, and back.
TEST(SummaryRun, FromTheSignInThroughAGameToTheSummaryAndBack) {
    FakePlatform platform;
    PlayerFolder folder;
    platform.dir = folder.dir;
    platform.fallback_random = 0.37;
    // Two games are on file, at -180 and -160; the run adds a third.
    folder.write(record("Ann Lee", 101, false, -180) + record("Ann Lee", 101, false, -160));
    App app(platform, ScreenId::sign_in);
    Event pick;
    pick.kind = Event::Kind::double_click;
    pick.element = "player_name_list";
    pick.selected = 0;
    app.dispatch(pick);
    ASSERT_EQ(app.main_screen(), ScreenId::board);
    // 100 ms ticks, with the clock moved a tenth of a second before each one.
    const auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            platform.advance(0.1);
            app.tick(100);
        }
    };
    Event start;
    start.element = "start_image";
    for (int p = 1; p <= 10; ++p) {
        app.dispatch(start);
        run(1.0);
        const BoardScreen& board = *app.board();
        // Picks the first square from 24 on whose caption is not the correct answer, so every
        // problem is answered wrong; a mouse_down and then a click press it.
        int wrong = 24;
        while (board.screen.puzzle_square[wrong].caption == std::to_string(board.state.correct_answer)) ++wrong;
        Event square;
        square.element = "puzzle_square";
        square.index = wrong;
        square.kind = Event::Kind::mouse_down;
        app.dispatch(square);
        square.kind = Event::Kind::click;
        app.dispatch(square);
        // Waits 2.5 seconds between problems; after the tenth, a single tick is enough before the
        // start label reads "show scores".
        run(p < 10 ? 2.5 : 0.1);
    }
    ASSERT_EQ(app.board()->screen.start_label.caption, "show scores");
    app.dispatch(start);
    ASSERT_EQ(app.main_screen(), ScreenId::summary);
    const SummaryElements& s = app.summary()->screen;
    // The three games are -180, -160 and -200: the highest is -160, the average is (-180 - 160 -
    // 200) / 3 = -180, and all three are listed highest first.
    EXPECT_EQ(s.player_score.caption, "-200");
    EXPECT_EQ(s.player_highest_score.caption, "-160");
    EXPECT_EQ(s.player_average_score.caption, "-180");
    EXPECT_EQ(s.your_last_10_game_label.caption, "YOUR LAST  3 GAME");
    EXPECT_EQ(s.high_scores_label.caption, "Your Highest Scores:   -160    -180    -200   ");
    app.tick(500);
    EXPECT_EQ(s.rank_name_label[0].visible, true);  // NOVICE blinks: shown on the first tick
    Event again;
    again.element = "PLAY_AGAIN_COMMAND";
    // Play Again returns to the board, back at its start label, with the welcome naming Ann.
    app.dispatch(again);
    ASSERT_EQ(app.main_screen(), ScreenId::board);
    EXPECT_EQ(app.board()->screen.start_label.caption, "start");
    EXPECT_EQ(app.board()->screen.advanced_well_done_label.caption, "Well Done, Ann!!!");
}

}  // namespace
}  // namespace duo
