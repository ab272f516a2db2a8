// Playing the board from the keyboard: Space and Enter press the start button,
// the digit keys 1 to 5 stand for the answer squares and the formula choices,
// and every key does exactly what the click it stands for does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/board_screen.h"
#include "shell/app.h"
#include "fake_platform.h"

namespace duo {
namespace {

namespace fs = std::filesystem;
using testing::FakePlatform;

// One player's board in a folder of its own.
struct Game {
    // Declared before app, so it is built before the App that receives it and destroyed after it.
    FakePlatform platform;
    // The folder's name carries the process id and the test's own name, so runs in other processes
    // and other Games in the same test never share a data folder.
    fs::path dir;
    std::unique_ptr<App> app;

    // Settings are applied only after the App exists, and reload_board then makes the board take
    // them up; tick(0) gives the app one tick without moving its clock before any event is sent.
    Game(const std::string& name, Settings s) {
        dir = fs::temp_directory_path() / ("duo-keys-" + std::to_string(::getpid()) + "-" + name);
        // Clears anything left by an earlier run that used the same process id and name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform.dir = dir;
        // Pins the fake platform's fallback random value. The key-versus-click test relies on two
        // Games with the same settings coming the same way.
        platform.fallback_random = 0.37;
        app = std::make_unique<App>(platform, ScreenId::board);
        s.player_name = "Ann Lee";
        s.player_first_name = "Ann";
        app->settings = s;
        app->reload_board();
        app->tick(0);
    }
    // Removes the folder, data file included, so each Game leaves nothing behind.
    ~Game() { fs::remove_all(dir); }

    BoardScreen& board() { return *app->board(); }
    BoardElements& screen() { return board().screen; }
    // Sends only a key_down, with no key_up after it, through the same dispatch the mouse events
    // use.
    void key(Key k) {
        Event e;
        e.kind = Event::Kind::key_down;
        e.code = k;
        app->dispatch(e);
    }
    // The index picks a member of an element array such as puzzle_square; -1 is left for elements
    // that stand alone.
    void mouse(Event::Kind kind, const char* element, int index = -1) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.index = index;
        app->dispatch(e);
    }
    // Steps in tenths of a second, keeping the platform clock and the app's milliseconds together;
    // the count rounds to the nearest step, so run(1.0) makes 10 ticks, run(2.5) 25, run(0.1) one
    // and run(0.0) none.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            platform.advance(0.1);
            app->tick(100);
        }
    }
    // The answer square (1..5, left to right) or formula choice that is right.
    int right_choice() {
        for (int n = 1; n <= 5; ++n) {
            if (screen().puzzle_square[23 + n].visible &&
                screen().puzzle_square[23 + n].caption == std::to_string(board().state.correct_answer))
                return n;
            if (screen().function_choice_command[n - 1].visible &&
                screen().function_choice_label[n - 1].caption == board().state.correct_formula_text)
                return n;
        }
        ADD_FAILURE() << "no choice is right";
        return 1;
    }
    // Always a place other than the right one: 2 when the right one is 1, else 1.
    int wrong_choice() { return right_choice() == 1 ? 2 : 1; }
    std::string data_file() {
        // Read in binary so the record's CRLF ending reaches the comparison unchanged.
        std::ifstream in(dir / "amath.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// Relies on digit_1 to digit_5 being consecutive in Key, so digit(3) is digit_1 plus two.
Key digit(int n) { return static_cast<Key>(static_cast<int>(Key::digit_1) + n - 1); }

// Everything a player sees of the board, element by element.
struct Dump final : ElementVisitor {
    std::ostringstream out;
    // Where a hidden element would stand is not seen.
    void head(const Element& e) {
        out << e.object_name();
        // A hidden element prints no position or pointer, so boards that differ only where nothing
        // shows still compare equal.
        if (!e.visible) out << " hidden";
        else out << " at " << e.left << "," << e.top << " pointer " << static_cast<int>(e.pointer);
        if (!e.enabled) out << " disabled";
    }
    void visit(Label& e) override {
        head(e);
        // The casts make the colour components print as numbers.
        out << " '" << e.caption << "' " << int(e.fore.r) << "/" << int(e.fore.g) << "/" << int(e.fore.b) << "\n";
    }
    void visit(Picture& e) override {
        head(e);
        out << " " << e.image << "\n";
    }
    void visit(Shape& e) override {
        head(e);
        out << "\n";
    }
    void visit(CheckBox& e) override {
        head(e);
        out << "\n";
    }
    void visit(Button& e) override {
        head(e);
        out << "\n";
    }
    void visit(TextBox& e) override {
        head(e);
        out << " '" << e.text << "'\n";
    }
    void visit(LineEdit& e) override { head(e); }
    void visit(ListBox& e) override { head(e); }
};

std::string dump(Game& g) {
    Dump d;
    // Visits every element of the board screen in its own order, which is the same for both boards
    // being compared.
    g.board().for_each_element(d);
    return d.out.str();
}

TEST(KeyboardPlay, AWholeTenProblemGameWithoutTheMouse) {
    Game g("whole", Settings{});
    for (int p = 1; p <= 10; ++p) {
        // Odd problems are started with Enter and even ones with Space, so both keys drive the
        // game throughout.
        g.key(p % 2 ? Key::enter : Key::space);
        ASSERT_EQ(g.board().state.problem_count, p);
        // The answer comes a second after the start; an answer given straight away finds the
        // squares not yet open, as the square_not_yet_open case shows.
        g.run(1.0);
        g.key(digit(g.right_choice()));
        ASSERT_TRUE(g.screen().correct_image.visible) << p;
        g.run(0.1);
    }
    // After the tenth problem the start button's caption changes, and the same keys then press it
    // to move on.
    EXPECT_EQ(g.screen().start_label.caption, "show scores");
    EXPECT_EQ(g.board().state.total_score, 1300);
    // Ten right answers on the default settings leave exactly one CRLF-ended record in the data
    // file.
    EXPECT_EQ(g.data_file(), "\"Ann Lee\",\"05-13-1998\",101,#FALSE#,1300,30,0\r\n");
    // Space now presses the start button showing its new caption, which changes the main screen to
    // the summary.
    g.key(Key::space);
    EXPECT_EQ(g.app->main_screen(), ScreenId::summary);
}

TEST(KeyboardPlay, SpaceAndEnterPressTheStartButtonOnlyWhileItShows) {
    for (Key k : {Key::space, Key::enter}) {
        Game g("start", Settings{});
        g.key(k);
        EXPECT_EQ(g.board().state.problem_count, 1);
        EXPECT_FALSE(g.screen().start_image.visible);
        g.run(1.0);
        const std::string before = dump(g);
        // Cleared so that only the sounds of the second press are checked.
        g.platform.sounds.clear();
        g.key(k);
        EXPECT_EQ(g.board().state.problem_count, 1);
        // The second press, made while a problem is running, must leave every element exactly as
        // it was.
        EXPECT_EQ(dump(g), before);
        EXPECT_TRUE(g.platform.sounds.empty());
    }
}

// A key and the click it stands for, each on a board of its own that has
// come the same way: both boards must end alike, sounds included.
TEST(KeyboardPlay, EachKeyDoesWhatItsClickDoes) {
    // first and third name fixed places 1 and 3 whatever is right; right and wrong are looked up
    // on each board.
    enum Pick { none, right, wrong, first, third };
    struct Case {
        const char* name;
        // way is the way_to_play setting and game is the game_number; the expected sounds are
        // those heard after the earlier answer.
        int way;
        int game;
        double wait;  // seconds between the start and the answer
        Pick earlier;  // an answer before the one compared
        Pick pick;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"square_right", calculate_value, 101, 1.0, none, right, {"Musica.wav", "tada.wav"}},
        {"square_wrong", calculate_value, 101, 1.0, none, wrong, {"Musica.wav", "m_error.wav", "beep"}},
        {"figure_square_right", figure_formula, 104, 1.0, none, right, {"Musica.wav", "tada.wav"}},
        {"square_not_yet_open", calculate_value, 101, 0.0, none, third, {"beep"}},
        {"problem_answered", calculate_value, 101, 1.0, right, right, {"beep"}},
        {"formula_right", choose_formula, 210, 1.0, none, right, {"Musica.wav", "tada.wav"}},
        {"formula_wrong", choose_formula, 210, 1.0, none, wrong, {"Musica.wav", "m_error.wav"}},
        {"formula_answered", choose_formula, 210, 1.0, right, first, {}},
        {"formula_disabled_after_wrong", choose_formula, 210, 1.0, wrong, first, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        s.way_to_play = c.way;
        s.game_number = static_cast<std::int16_t>(c.game);
        Game by_key(std::string(c.name) + "-key", s), by_mouse(std::string(c.name) + "-mouse", s);
        int n = 0;
        // Both boards go the same way, and an earlier answer is given by key on both of them, so
        // only the compared answer differs between key and click.
        for (Game* g : {&by_key, &by_mouse}) {
            g->mouse(Event::Kind::click, "start_image");
            g->run(c.wait);
            if (c.earlier != none) g->key(digit(c.earlier == right ? g->right_choice() : g->wrong_choice()));
            g->platform.sounds.clear();
            // n is worked out on each board in turn and keeps the mouse board's value; it holds
            // for the key board only because both boards came the same way.
            n = c.pick == right ? g->right_choice() : c.pick == wrong ? g->wrong_choice() : c.pick == first ? 1 : 3;
        }
        // The mouse clicks only what shows, and a check box only while enabled.
        if (c.way == choose_formula) {
            // The check box is read on the mouse board before anything is pressed there, because
            // pressing can change whether it shows or is enabled.
            const CheckBox& box = by_mouse.screen().function_choice_command[n - 1];
            const bool takes_click = box.visible && box.enabled;
            const bool ticked = by_key.screen().function_choice_command[n - 1].checked;
            by_key.key(digit(n));
            if (takes_click) by_mouse.mouse(Event::Kind::click, "function_choice_command", n - 1);
            // The key toggles the box just when a click would have been taken. Unticked and
            // clickable gives ticked; a hidden or disabled box keeps its state.
            EXPECT_EQ(by_key.screen().function_choice_command[n - 1].checked, ticked != takes_click);
        } else {
            by_key.key(digit(n));
            // The key is pressed whether or not the square shows, but the mouse reaches only a
            // visible square, with the mouse_down that comes before its click.
            if (by_mouse.screen().puzzle_square[23 + n].visible) {
                by_mouse.mouse(Event::Kind::mouse_down, "puzzle_square", 23 + n);
                by_mouse.mouse(Event::Kind::click, "puzzle_square", 23 + n);
            }
        }
        EXPECT_EQ(by_key.platform.sounds, c.sounds);
        EXPECT_EQ(by_mouse.platform.sounds, c.sounds);
        EXPECT_EQ(dump(by_key), dump(by_mouse));
        // Runs on past the answer's timed effects, so the boards must also end alike, not only
        // match right after the press.
        by_key.run(2.5);
        by_mouse.run(2.5);
        EXPECT_EQ(dump(by_key), dump(by_mouse));
    }
}

TEST(KeyboardPlay, DigitsBeforeAProblemAndOtherKeysDoNothing) {
    Game g("nothing", Settings{});
    const std::string before = dump(g);
    // Before the first problem, digits 1 and 5 and an unbound key change nothing and make no
    // sound.
    for (Key k : {Key::digit_1, Key::digit_5, Key::other}) g.key(k);
    EXPECT_EQ(dump(g), before);
    EXPECT_TRUE(g.platform.sounds.empty());
    g.key(Key::enter);
    g.run(1.0);
    const std::string running = dump(g);
    g.platform.sounds.clear();
    // During a problem, an unbound key is still ignored.
    g.key(Key::other);
    EXPECT_EQ(dump(g), running);
    EXPECT_TRUE(g.platform.sounds.empty());
}

}  // namespace
}  // namespace duo
