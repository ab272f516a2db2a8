// Escape and Enter on every screen, when no control of the window takes them:
// what each key does, and where the keyboard starts when a screen opens.
#include <gtest/gtest.h>

#include <string>

#include "players/sign_in_screen.h"
#include "players/summary_screen.h"
#include "shell/goodbye_screen.h"
#include "shell/help_screen.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::ShellFixture;

enum class Where { title, sign_in, board, summary, help, goodbye };

struct KeyCase {
    const char* name;
    Where where;
    Key key;
    std::string after;  // the run afterwards, as `state()` says it
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

struct ScreenKeys : ShellFixture, ::testing::WithParamInterface<KeyCase> {
    // Opens the screen; returns the window that shows it.
    Slot open(Where where) {
        switch (where) {
            case Where::title: start(ScreenId::title); return Slot::main;
            case Where::sign_in: start(ScreenId::sign_in); return Slot::main;
            case Where::board: start(ScreenId::board); return Slot::main;
            case Where::summary: start(ScreenId::summary); return Slot::main;
            case Where::help:
                start(ScreenId::board);
                menu("why_play_menu");
                return Slot::help;
            case Where::goodbye:
                start(ScreenId::sign_in);
                platform.answers = {Choice::yes};
                click(Slot::main, "exit_command");
                return Slot::goodbye;
        }
        return Slot::main;
    }
    void key(Key k, Slot slot) {
        Event e;
        e.kind = Event::Kind::key_down;
        e.code = k;
        e.key = k == Key::escape ? '\x1b' : '\r';
        app->dispatch(e, slot);
    }
    std::string state() {
        if (app->finished()) return "finished";
        const char* main_names[] = {"title", "sign_in", "board", "summary"};
        std::string s = app->screen(Slot::main) ? main_names[static_cast<int>(app->main_screen())] : "none";
        if (app->screen(Slot::help)) s += " + help";
        if (app->screen(Slot::goodbye)) s += " + goodbye";
        for (const MessageBox& b : platform.boxes) s += ", asked " + b.title;
        return s;
    }
};

TEST_P(ScreenKeys, EscapeAndEnter) {
    const KeyCase& c = GetParam();
    const Slot slot = open(c.where);
    platform.boxes.clear();
    platform.answers = {Choice::no};
    key(c.key, slot);
    EXPECT_EQ(state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, ScreenKeys,
    ::testing::Values(
        // Any key leaves the title.
        KeyCase{"title_escape", Where::title, Key::escape, "sign_in"},
        // Escape presses Exit, which asks first (here: No); Enter belongs to
        // the text box and the list, which sign in.
        KeyCase{"sign_in_escape", Where::sign_in, Key::escape, "sign_in, asked Quit?"},
        KeyCase{"sign_in_enter", Where::sign_in, Key::enter, "sign_in"},
        // A main window with a menu bar: Escape closes nothing.
        KeyCase{"board_escape", Where::board, Key::escape, "board"},
        KeyCase{"summary_escape", Where::summary, Key::escape, "summary"},
        KeyCase{"summary_enter", Where::summary, Key::enter, "summary"},
        // Escape closes the help window, Enter presses its OK.
        KeyCase{"help_escape", Where::help, Key::escape, "board"},
        KeyCase{"help_enter", Where::help, Key::enter, "board"},
        // The goodbye screen: Escape and Enter end the run, as its Exit does.
        KeyCase{"goodbye_escape", Where::goodbye, Key::escape, "finished"},
        KeyCase{"goodbye_enter", Where::goodbye, Key::enter, "finished"}),
    [](const auto& info) { return std::string(info.param.name); });

// The screens reached from other screens with the keyboard start on the
// control a player uses first.
TEST_F(ScreenKeys, TheKeyboardStartsOnTheFirstControl) {
    start(ScreenId::sign_in);
    EXPECT_EQ(app->sign_in()->screen.player_name_textbox.focus, 1);
    start(ScreenId::summary);
    EXPECT_EQ(app->summary()->screen.PLAY_AGAIN_COMMAND.focus, 1);
    open(Where::help);
    EXPECT_EQ(dynamic_cast<HelpScreen&>(*app->screen(Slot::help)).screen.ok_button.focus, 1);
    open(Where::goodbye);
    EXPECT_EQ(dynamic_cast<GoodbyeScreen&>(*app->screen(Slot::goodbye)).screen.exit_command.focus, 1);
}

}  // namespace
}  // namespace duo
