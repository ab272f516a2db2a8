// The View menu: zoom steps within their limits, the high-contrast tick,
// and the same commands from the keyboard through the App.
#include <gtest/gtest.h>

#include "engine/board_screen.h"
#include "engine/menu_bar.h"
#include "engine/view_menu.h"
#include "shell_fixture.h"

namespace duo {
namespace {

TEST(Zoom, StepsOf25PercentWithinTheLimits) {
    struct Case {
        int zoom;
        ViewCommand command;
        int limit, after;
    };
    // Zoom In moves to the next multiple of 25 above and Zoom Out to the next one below: 137
    // becomes 150 or 125. Results stay between 100 and the limit, and never go past 300 even with
    // limit 900. With a limit under 100, Zoom In leaves 100 as it is. Actual Size always gives
    // 100.
    const Case cases[] = {
        {100, ViewCommand::zoom_in, 300, 125},     {125, ViewCommand::zoom_in, 300, 150},
        {275, ViewCommand::zoom_in, 300, 300},     {300, ViewCommand::zoom_in, 300, 300},
        {137, ViewCommand::zoom_in, 300, 150},     {137, ViewCommand::zoom_out, 300, 125},
        {150, ViewCommand::zoom_out, 300, 125},    {100, ViewCommand::zoom_out, 300, 100},
        {125, ViewCommand::zoom_out, 300, 100},    {200, ViewCommand::zoom_in, 175, 175},
        {250, ViewCommand::actual_size, 300, 100}, {100, ViewCommand::zoom_in, 50, 100},
        {100, ViewCommand::zoom_in, 900, 125},     {300, ViewCommand::zoom_in, 900, 300},
    };
    // The command is printed as an int because the enum has no printer.
    for (const Case& c : cases)
        EXPECT_EQ(zoom_after(c.zoom, c.command, c.limit), c.after)
            << c.zoom << " " << static_cast<int>(c.command) << " " << c.limit;
}

TEST(Zoom, NeverPastTheScreensRoom) {
    struct Case {
        int room_width, room_height, limit;
    };
    // The board, 632 x 404, on screens of several sizes.
    const Case cases[] = {
        {1920, 1040, 250},  // 1040 / 404 = 2.57
        {1366, 728, 175},   {800, 600, 125}, {640, 480, 100}, {3840, 2100, 300}, {500, 300, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoom_limit_for(632, 404, c.room_width, c.room_height), c.limit) << c.room_width << "x" << c.room_height;
}

TEST(ViewMenu, TicksAndEnablesWithTheSettings) {
    MenuBar bar = make_menu_bar(MenuStyle::board);
    Settings s;
    apply_menu_state(bar, s);
    // Captures `bar` and `s` by reference, so each call reads the menu and zoom as they stand at
    // that moment. Each item is shown as its caption, "(off)" when disabled, "(ticked)" when
    // checked, and its shortcut.
    auto state = [&] {
        std::string out;
        for (const char* name : {"zoom_in_menu", "zoom_out_menu", "actual_size_menu", "high_contrast_menu"}) {
            const MenuItem* item = bar.find(name);
            out += std::string(item->caption) + (item->enabled ? "" : " (off)") + (item->checked ? " (ticked)" : "") +
                   (item->shortcut.empty() ? "" : " " + item->shortcut) + "; ";
        }
        return out + std::to_string(s.zoom_percent) + "%";
    };
    // At 100% Zoom Out and Actual Size are both disabled, because 100 is the floor and is already
    // the actual size.
    EXPECT_EQ(state(), "Zoom In Ctrl++; Zoom Out (off) Ctrl+-; Actual Size (off) Ctrl+0; High Contrast; 100%");
    // A true return means the name belongs to the View menu, whether or not it changed anything.
    ASSERT_TRUE(view_menu_command(s, bar, "zoom_in_menu", -1));
    EXPECT_EQ(state(), "Zoom In Ctrl++; Zoom Out Ctrl+-; Actual Size Ctrl+0; High Contrast; 125%");
    // Lowering the limit directly lets the next Zoom In reach it. At 150 the menu then disables
    // Zoom In.
    s.zoom_limit = 150;
    ASSERT_TRUE(view_menu_command(s, bar, "zoom_in_menu", -1));
    EXPECT_EQ(state(), "Zoom In (off) Ctrl++; Zoom Out Ctrl+-; Actual Size Ctrl+0; High Contrast; 150%");
    // A disabled item does nothing.
    ASSERT_TRUE(view_menu_command(s, bar, "zoom_in_menu", -1));
    EXPECT_EQ(s.zoom_percent, 150);
    ASSERT_TRUE(view_menu_command(s, bar, "high_contrast_menu", -1));
    EXPECT_EQ(state(), "Zoom In (off) Ctrl++; Zoom Out Ctrl+-; Actual Size Ctrl+0; High Contrast (ticked); 150%");
    ASSERT_TRUE(view_menu_command(s, bar, "actual_size_menu", -1));
    EXPECT_EQ(state(), "Zoom In Ctrl++; Zoom Out (off) Ctrl+-; Actual Size (off) Ctrl+0; High Contrast (ticked); 100%");
    // A name outside the View menu returns false.
    EXPECT_FALSE(view_menu_command(s, bar, "combat_menu", -1));
    // The View menu stands after Settings, every other caption as it was.
    std::vector<std::string> top;
    // Only the top-level captions are collected, in their menu order.
    for (const MenuItem& item : bar.items) top.push_back(item.caption);
    EXPECT_EQ(top, (std::vector<std::string>{"Level", "Ways To Play", "Options", "Settings", "View", "Progress", "Help",
                                             "Exit"}));
}

struct ViewOnTheBoard : testing::ShellFixture {};

TEST_F(ViewOnTheBoard, MenuAndKeysChangeTheSettingsAndKeepTheGame) {
    start(ScreenId::board);
    // The second argument caps the steps: four Zoom Ins from 125 go to 150, 175, 200 and stay at
    // 200.
    app->set_zoom(100, 200);
    click(Slot::main, "start_image");
    // The generation is recorded so the test can show that view commands do not start a new game.
    const int generation = app->generation();
    menu("high_contrast_menu");
    menu("zoom_in_menu");
    EXPECT_EQ(app->settings.zoom_percent, 125);
    for (int i = 0; i < 4; ++i) app->view(ViewCommand::zoom_in);  // the last would pass the screen's room
    EXPECT_EQ(app->settings.zoom_percent, 200);
    EXPECT_TRUE(app->settings.high_contrast);
    const MenuBar& menu_bar = app->board()->screen.menu;
    EXPECT_FALSE(menu_bar.find("zoom_in_menu")->enabled);
    EXPECT_TRUE(menu_bar.find("high_contrast_menu")->checked);
    // The board and its problem stay.
    EXPECT_EQ(app->generation(), generation);
    EXPECT_TRUE(app->board()->state.problem_running);
    // A window resized by hand reports its zoom.
    app->set_zoom(137, 200);
    EXPECT_EQ(app->settings.zoom_percent, 137);
    EXPECT_TRUE(menu_bar.find("zoom_in_menu")->enabled);
    // Going back to 100 disables Zoom Out once more.
    app->view(ViewCommand::actual_size);
    EXPECT_EQ(app->settings.zoom_percent, 100);
    EXPECT_FALSE(menu_bar.find("zoom_out_menu")->enabled);
}

}  // namespace
}  // namespace duo
