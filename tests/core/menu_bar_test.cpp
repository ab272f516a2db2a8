// The menu bar of the board and of the summary: captions, the rules that
// tick and disable items, and the commands that change a setting.
#include <gtest/gtest.h>

#include "engine/board_screen.h"
#include "shell/app.h"
#include "engine/menu_bar.h"
#include "fake_platform.h"

namespace duo {
namespace {

// When no item matches, a placeholder naming the item is returned instead of dereferencing null. A
// missing item then shows up in the failure message.
std::string caption(const MenuBar& bar, const char* name, int index = -1) {
    const MenuItem* item = bar.find(name, index);
    return item ? item->caption : "<missing " + std::string(name) + ">";
}

// The two styles are built separately. Their captions differ in spacing, case and punctuation, and
// the expected strings keep them exactly.
TEST(MenuBar, CaptionsOfBothScreens) {
    const MenuBar board = make_menu_bar(MenuStyle::board);
    const MenuBar summary = make_menu_bar(MenuStyle::summary);
    struct Case {
        const char* name;
        int index;
        const char* on_board;
        const char* on_summary;
    };
    // Index -1 is used for items that are not part of an indexed list, matching the default of
    // caption().
    const Case cases[] = {
        {"levelxy_menu", 1, "Level 1  either of two functions", "Level  1  Either of two functions."},
        {"levelxy_menu", 2, "Level 2  any of three functions", "Level  2  Any of three functions"},
        {"levelxy_menu", 5, "Level 5 - any of six functions", "Level  5  Any of six functions"},
        {"levelxy_menu", 6, "Level 6 - any of seven functions", "Level  6  Any of seven functions"},
        {"levelxy_menu", 7, "Level 7 - any of eight functions", "Level  7  Any of eight functions"},
        {"levelxy_menu", 8, "Level 8 -  any of nine functions", "Level 8 -  any of nine functions"},
        {"levelxy_menu", 9, "Level 9 - any of ten functions", "Level 9 - any of ten functions"},
        {"levelxy_menu", 10, "Level 10 - any of 11 functions", "Level 10 - any of 11 functions"},
        {"levelxy_menu", 11, "Level 11 -  any of 12 functions", "Level 11 -  any of 12 functions"},
        {"levelxy_menu", 20, "Level 20 -  any of 21 functions", "Level 20 -  any of 21 functions"},
        {"levelxy_menu", 21, "Level 21 - Numerion! More Parameters", "Level 21 - Numerion! More Parameters"},
        {"functionxy_menu", 0, "Function 1  z = Maximum(x,y) or z = Minimum(x,y)",
         "Function 1  z = Maximum(x,y) or z = Minimum(x,y)"},
        {"functionxy_menu", 3, "Function 4  Average of Absolute Values, z = (|x| + |y|)/2",
         "Function 4  Average of Absolute Values, z = (|x| + |y|)/2"},
        {"functionxy_menu", 15, "Function 16  z = a|x|³ + b  or  z = a|y|³ + b",
         "Function 16  z = a|x|³ + b  or  z = a|y|³ + b"},
        {"functionxy_menu", 20, "Function 21  z = a|x|³ + b|y|³ + c", "Function 21  z = a|x|³ + b|y|³ + c"},
        {"ways_play_menu", 2, "Figure Formula and Calculate", "Figure Formula and Calculate"},
        {"combat_menu", -1, "Combat! Duomara Game", "Combat! Duomara Game"},
        {"hint_delay_menu", 0, "5  Seconds", "5  Seconds"},
        {"hint_delay_menu", 5, "30 seconds", "30 Seconds"},
        {"hint_delay_menu", 11, "60 Seconds", "60 Seconds"},
        {"hint_delay_menu", 12, "No Hint", "No Hint"},
        {"instructions_menu", -1, " General Description", "General Description"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(caption(board, c.name, c.index), c.on_board) << c.name << " " << c.index;
        EXPECT_EQ(caption(summary, c.name, c.index), c.on_summary) << c.name << " " << c.index;
    }
    // Items that carry other names, or other captions, on the summary.
    EXPECT_EQ(caption(board, "alg_menu"), "What is algebra?");
    EXPECT_EQ(caption(summary, "algebra_menu"), "What Is Algebra?");
    EXPECT_EQ(caption(board, "about_menu"), "About Algebra - Duomara");
    EXPECT_EQ(caption(summary, "about_menu"), "About Algebra Duomara");
    EXPECT_EQ(caption(board, "def_menu", 1), "Drop Remainder");
    EXPECT_EQ(summary.find("glossary_menu"), nullptr);
    EXPECT_EQ(caption(summary, "Exit_menu"), "Exit");
}

TEST(MenuBar, StateRulesFollowTheSettings) {
    struct Case {
        int game_number, way, option;
        std::int16_t delay;
        bool choose_enabled, practice_enabled, level_2_enabled, delays_enabled, short_delays_enabled;
        int ticked_delay;  // index of the one ticked hint-delay item, -1 for none
        std::int16_t delay_after;
    };
    // Each row gives the game, way, option and hint delay, followed by what the menu must show.
    // The last field is the delay that is left in the settings afterwards.
    const Case cases[] = {
        {101, 0, 1, 30, false, true, true, false, true, 5, 30},
        {202, 2, 1, 10, false, true, true, true, true, 1, 10},
        {203, 1, 1, 30, true, false, false, false, true, 5, 30},
        {222, 2, 1, no_hint, true, true, true, true, true, 12, no_hint},
        {210, 2, 2, 10, true, true, true, true, false, 5, 30},       // the Time Trial floor
        {210, 2, 2, no_hint, true, true, true, true, false, 12, no_hint},
        {210, 2, 1, 17, true, true, true, true, true, -1, 17},
    };
    for (const Case& c : cases) {
        Settings s;
        s.game_number = static_cast<std::int16_t>(c.game_number);
        s.way_to_play = c.way;
        s.game_option = c.option;
        // time_trial_game is kept in step with option 2, so both ways of marking a Time Trial
        // agree.
        s.time_trial_game = c.option == 2;
        s.hint_delay = c.delay;
        MenuBar bar = make_menu_bar(MenuStyle::board);
        // apply_menu_state may change the settings it is given: the delay_after column checks
        // hint_delay after the call.
        apply_menu_state(bar, s);
        SCOPED_TRACE("game " + std::to_string(c.game_number) + " way " + std::to_string(c.way));
        EXPECT_EQ(bar.find("ways_play_menu", 1)->enabled, c.choose_enabled);
        EXPECT_EQ(bar.find("individualxy_menu")->enabled, c.practice_enabled);
        EXPECT_EQ(bar.find("levelxy_menu", 1)->enabled, c.level_2_enabled);
        EXPECT_EQ(bar.find("levelxy_menu", 2)->enabled, c.level_2_enabled);
        EXPECT_TRUE(bar.find("levelxy_menu", 3)->enabled);
        EXPECT_EQ(bar.find("hint_delay_list")->enabled, c.delays_enabled);
        // Items 0 to 4 are the shorter delays, which are disabled together.
        for (int i = 0; i <= 4; ++i) EXPECT_EQ(bar.find("hint_delay_menu", i)->enabled, c.short_delays_enabled);
        // At most one delay item is ticked. A delay with no item, such as 17, leaves none ticked.
        for (int i = 0; i <= 12; ++i) EXPECT_EQ(bar.find("hint_delay_menu", i)->checked, i == c.ticked_delay) << i;
        EXPECT_EQ(s.hint_delay, c.delay_after);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bar.find("ways_play_menu", i)->checked, i == c.way);
        // Across the 21 function items and the 21 level items, exactly one game is ticked.
        int ticked_games = 0;
        for (int i = 0; i <= 20; ++i) ticked_games += bar.find("functionxy_menu", i)->checked;
        for (int i = 1; i <= 21; ++i) ticked_games += bar.find("levelxy_menu", i)->checked;
        EXPECT_EQ(ticked_games, 1);
        // Practice games count from 101 on the function list and the others from 201 on the level
        // list. For example, game 222 ticks level 21 and game 121 ticks function 20.
        EXPECT_TRUE(is_practice_game(c.game_number) ? bar.find("functionxy_menu", c.game_number - 101)->checked
                                                    : bar.find("levelxy_menu", c.game_number - 201)->checked);
        EXPECT_EQ(bar.find("Time_Trial_Menu")->checked, c.option == 2);
        EXPECT_EQ(bar.find("Ten_Problem_Game_Menu")->checked, c.option == 1);
    }
}

TEST(MenuBar, CommandsSetTheSettingAndReload) {
    testing::FakePlatform platform;
    App app(platform, ScreenId::board);
    // Marks the current board with problem_count 3 and dispatches the menu event. It returns true
    // only if the board is then a fresh one with a count of 0, meaning the command reloaded the
    // game.
    auto choose = [&](const char* name, int index = -1) {
        BoardScreen* before = app.board();
        before->state.problem_count = 3;  // marks the board that was there
        Event e;
        e.kind = Event::Kind::menu;
        e.element = name;
        e.index = index;
        app.dispatch(e);
        return app.board()->state.problem_count == 0;  // a fresh board was loaded
    };
    // Level 21 selects game 222, and function 20 selects game 121.
    EXPECT_TRUE(choose("levelxy_menu", 21));
    EXPECT_EQ(app.settings.game_number, 222);
    EXPECT_TRUE(choose("functionxy_menu", 20));
    EXPECT_EQ(app.settings.game_number, 121);
    EXPECT_TRUE(choose("hint_delay_menu", 12));
    EXPECT_EQ(app.settings.hint_delay, no_hint);
    EXPECT_TRUE(choose("hint_delay_menu", 0));
    EXPECT_EQ(app.settings.hint_delay, 5);
    // Combat sets game option 3 and clears Time Trial.
    EXPECT_TRUE(choose("combat_menu"));
    EXPECT_TRUE(app.settings.combat_game && !app.settings.time_trial_game);
    EXPECT_EQ(app.settings.game_option, 3);
    EXPECT_TRUE(choose("Ten_Problem_Game_Menu"));
    EXPECT_TRUE(choose("Ten_Problem_Game_Menu"));  // the ticked item reloads all the same
    EXPECT_FALSE(app.settings.combat_game);
    // Choose Formula cannot be picked on a practice game: nothing happens.
    EXPECT_FALSE(choose("ways_play_menu", 1));
    EXPECT_EQ(app.settings.way_to_play, 0);
    // The sound switch moves its tick and keeps the game going.
    EXPECT_FALSE(choose("sound_control_menu", 1));
    EXPECT_FALSE(app.settings.sound_on);
    EXPECT_TRUE(app.board()->screen.menu.find("sound_control_menu", 1)->checked);
    EXPECT_FALSE(app.board()->screen.menu.find("sound_control_menu", 0)->checked);
}

}  // namespace
}  // namespace duo
