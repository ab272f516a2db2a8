// The title screen: start-up on the first tick, the fades and the bulbs on
// the clock, the drum roll, and the move on to sign-in at 7.3 s or at a key.
#include <gtest/gtest.h>

#include <fstream>

#include "shell/title_screen.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::ShellFixture;

// Each row is the Fade for step f. The screen tests below show a label's colour as (c, c, d) over
// a shadow of (0, 0, d), so step 5, (128, 128), is the grey {128, 128, 128} over {0, 0, 128} seen
// at 0.6 s, and step 10 is yellow over black.
TEST(TitleFade, GoesFromTheBackgroundsBlueToYellowInElevenSteps) {
    const Fade expected[] = {{0, 255},   {26, 230},  {51, 204}, {77, 178}, {102, 153}, {128, 128},
                             {153, 102}, {179, 76},  {204, 51}, {230, 25}, {255, 0}};
    for (int f = 0; f <= 10; ++f) {
        const Fade got = title_fade(f);
        EXPECT_EQ(got, expected[f]) << "f = " << f << ": (" << got.c << ", " << got.d << ")";
    }
}

// title() dereferences the cast, so it may only be called while the main slot holds the title
// screen.
struct Title : ShellFixture {
    TitleScreen& title() { return *dynamic_cast<TitleScreen*>(app->screen(Slot::main)); }
};

// Times count from the start, with one tick every 0.1 s. The brimvale fade shows step t - 1 on
// tick t: blue at 0.1 s, step 5 at 0.6 s, yellow at 1.1 s. The bulbs light on tick 13, and the
// game title shows step t - 41 on ticks 42 to 51.
TEST_F(Title, ShowsEachStepAtItsTime) {
    struct Moment {
        double at;  // seconds after the load
        Rgb first, first_shadow;
        bool bulbs, game_title;
        Rgb game, game_shadow;
    };
    constexpr Rgb b{0, 0, 255};
    const Moment moments[] = {
        {0.0, b, b, false, false, b, b},
        {0.1, b, b, false, false, b, b},
        {0.6, {128, 128, 128}, {0, 0, 128}, false, false, b, b},
        {1.1, {255, 255, 0}, {0, 0, 0}, false, false, b, b},
        {1.2, {255, 255, 0}, {0, 0, 0}, false, false, b, b},
        {1.3, {255, 255, 0}, {0, 0, 0}, true, false, b, b},
        {4.1, {255, 255, 0}, {0, 0, 0}, true, false, b, b},
        {4.2, {255, 255, 0}, {0, 0, 0}, true, true, {26, 26, 230}, {0, 0, 230}},
        {4.6, {255, 255, 0}, {0, 0, 0}, true, true, {128, 128, 128}, {0, 0, 128}},
        {5.1, {255, 255, 0}, {0, 0, 0}, true, true, {255, 255, 0}, {0, 0, 0}},
        {7.2, {255, 255, 0}, {0, 0, 0}, true, true, {255, 255, 0}, {0, 0, 0}},
    };
    start(ScreenId::title);
    double now = 0;
    for (const Moment& m : moments) {
        // run_for takes a span, so each moment runs only the gap since the one before.
        run_for(m.at - now);
        now = m.at;
        const TitleElements& s = title().screen;
        SCOPED_TRACE(::testing::Message() << "at " << m.at << " s");
        EXPECT_EQ(s.brimvale_label.fore, m.first);
        EXPECT_EQ(s.brimvale_label_black.fore, m.first_shadow);
        EXPECT_EQ(s.bulb_left.visible, m.bulbs);
        EXPECT_EQ(s.bulb_right.visible, m.bulbs);
        EXPECT_EQ(s.Glimstone_label.visible, m.game_title);
        EXPECT_EQ(s.Glimstone_black_label.visible, m.game_title);
        EXPECT_EQ(s.Glimstone_label.fore, m.game);
        EXPECT_EQ(s.Glimstone_black_label.fore, m.game_shadow);
    }
    // At 7.2 s the title still shows. The next 0.1 s brings tick 73 and sign-in, and the drum roll
    // is still the only sound, played once.
    EXPECT_EQ(app->main_screen(), ScreenId::title);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"drumroll.wav"});
    run_for(0.1);
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"drumroll.wav"});
}

// With integer division, left is (1024 - 632) / 2 = 196 and top is (768 - 423) / 2 - 13 = 172 - 13
// = 159. Each shadow label sits 2 right of and 2 below its label.
TEST_F(Title, IsLoadedAsDesigned) {
    start(ScreenId::title);
    const TitleElements& s = title().screen;
    EXPECT_EQ(s.window.caption, "Algebra - Duomara");
    EXPECT_EQ(s.window.back, (Rgb{0, 0, 255}));
    EXPECT_EQ(s.window.pointer, Pointer::no_drop);
    EXPECT_EQ(s.window.left, (1024 - 632) / 2);
    EXPECT_EQ(s.window.top, (768 - 423) / 2 - 13);
    EXPECT_EQ(s.brimvale_label.caption, "Brimvale Software Presents");
    EXPECT_EQ(s.brimvale_label_black.caption, "Brimvale Software Presents");
    EXPECT_EQ(s.Glimstone_label.caption, "Algebra - Duomara");
    EXPECT_EQ(s.Glimstone_black_label.caption, "Algebra - Duomara");
    EXPECT_EQ(s.press_any_key_label.caption, "Press Any Key To Continue");
    EXPECT_EQ(s.brimvale_label_black.left - s.brimvale_label.left, 2);
    EXPECT_EQ(s.brimvale_label_black.top - s.brimvale_label.top, 2);
    EXPECT_EQ(s.Glimstone_black_label.left - s.Glimstone_label.left, 2);
    EXPECT_EQ(s.Glimstone_black_label.top - s.Glimstone_label.top, 2);
}

// Starting the screen writes no data file; the first tick, 0.1 s later, creates it and marks the
// start-up done.
TEST_F(Title, LeavesTheDataFileToTheFirstTick) {
    start(ScreenId::title);
    EXPECT_FALSE(std::filesystem::exists(data_file()));
    EXPECT_FALSE(title().started_up());
    run_for(0.1);
    EXPECT_TRUE(std::filesystem::exists(data_file()));
    EXPECT_TRUE(title().started_up());
}

// A key at any moment, even before the first tick, runs the start-up that reads the data file. The
// two names written below are loaded, and sign-in follows on the same dispatch with no message box
// and no new sound.
TEST_F(Title, AnyKeyMovesOnAtOnceWithTheStartUpDone) {
    struct Case {
        const char* name;
        double after;  // seconds of animation before the key
        char key;      // 0: a key that types no character
    };
    const Case cases[] = {
        {"before the first tick", 0.0, 0},
        {"during the drum roll", 0.5, 'a'},
        {"while the game title fades", 4.5, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten and the sounds cleared for each case, so no case sees another's
        // state.
        std::ofstream(data_file(), std::ios::binary | std::ios::trunc)
            << "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,1100,30,0\r\n"
            << "\"Bo\",\"05-14-1998\",202,#FALSE#,900,30,0\r\n";
        platform.sounds.clear();
        start(ScreenId::title);
        run_for(c.after);
        // The drum roll may already be among these; the key must add nothing to them.
        const std::vector<std::string> sounds_before = platform.sounds;
        Event key;
        key.kind = Event::Kind::key_down;
        key.key = c.key;
        app->dispatch(key);
        EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
        EXPECT_EQ(app->settings.player_names, (std::vector<std::string>{"Ann Lee", "Bo"}));
        EXPECT_EQ(platform.sounds, sounds_before);  // the drum roll is not cut off by a sound of ours
        EXPECT_TRUE(platform.boxes.empty());
    }
}

// Clicks on two named elements and on an empty name leave the screen as it is. Three ticks after
// 0.3 s show that the clicks added none.
TEST_F(Title, MouseClicksDoNothing) {
    start(ScreenId::title);
    run_for(0.3);
    for (const char* element : {"brimvale_label", "press_any_key_label", ""}) {
        send(Event::Kind::mouse_down, element);
        send(Event::Kind::mouse_up, element);
        send(Event::Kind::click, element);
        send(Event::Kind::double_click, element);
    }
    EXPECT_EQ(app->main_screen(), ScreenId::title);
    EXPECT_EQ(title().title_ticks, 3);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"drumroll.wav"});
}

TEST_F(Title, LateTicksCatchUpWithTheClock) {
    // A message box held the window for two seconds: the next tick does
    // every step that fell due meanwhile, the drum roll once.
    start(ScreenId::title);
    // The clock jumps 2 s before a single tick. title_ticks follows the clock, reaching 20, not
    // the one call, so the fade and the bulbs due by tick 13 are already done.
    platform.advance(2.0);
    app->tick(100);
    const TitleScreen& t = title();
    EXPECT_EQ(t.title_ticks, 20);
    EXPECT_EQ(t.screen.brimvale_label.fore, (Rgb{255, 255, 0}));
    EXPECT_TRUE(t.screen.bulb_left.visible);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"drumroll.wav"});
    // Six more seconds make 8 s, past the move to sign-in at 7.3 s.
    platform.advance(6.0);
    app->tick(100);
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
}

TEST_F(Title, SleepingThroughQuietTicksKeepsEveryStepOnTime) {
    // The window sleeps through the ticks the screen calls quiet; each
    // visible change still comes on the tick it is due.
    start(ScreenId::title);
    int ticks = 0;
    int bulbs_at = -1, game_title_at = -1, wakes = 0;
    while (app->main_screen() == ScreenId::title) {
        // quiet_ticks(100) counts the coming ticks with no visible change. Sleeping through them
        // plus one lands on the next tick that is due, with 0.1 s of clock for each tick slept.
        const int sleep = app->screen(Slot::main)->quiet_ticks(100) + 1;
        ticks += sleep;
        platform.advance(0.1 * sleep);
        app->tick(100);
        ++wakes;
        // Once sign-in shows, title() would cast a screen of another kind, so the loop stops
        // before reading it.
        if (app->main_screen() != ScreenId::title) break;
        if (bulbs_at < 0 && title().screen.bulb_left.visible) bulbs_at = ticks;
        if (game_title_at < 0 && title().screen.Glimstone_label.visible) game_title_at = ticks;
    }
    EXPECT_EQ(bulbs_at, 13);
    EXPECT_EQ(game_title_at, 42);
    EXPECT_EQ(ticks, 73);
    // The wakes fall on ticks 1 to 11, tick 13, ticks 42 to 51 and tick 73.
    EXPECT_EQ(wakes, 11 + 1 + 10 + 1);  // the first fade, the bulbs, the game title's ten steps, sign-in
}

}  // namespace
}  // namespace duo
