// The sign-in screen: the sorted list, a first-time player's name with its
// messages, a known player's settings restored from the data file, and the
// ways out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/board_screen.h"
#include "fake_platform.h"
#include "fake_requests.h"
#include "player_folder.h"
#include "players/game_kinds.h"
#include "players/sign_in_screen.h"
#include "shell/app.h"

namespace duo {
namespace {

using testing::FakePlatform;
using testing::PlayerFolder;
using testing::record;

// Each test gets a fresh player folder, and start points the fake platform at it, so every App
// built here reads and writes that folder's data file and nothing another test left behind.
struct SignInRun : ::testing::Test {
    FakePlatform platform;
    PlayerFolder folder;
    std::unique_ptr<App> app;

    // The folder must be set and the data file written before the App is built. The tests read the
    // player list straight after start, with no event in between, so the list must already be
    // filled from the file by then.
    void start(const std::string& file) {
        platform.dir = folder.dir;
        folder.write(file);
        app = std::make_unique<App>(platform, ScreenId::sign_in);
        // This checks that the App opened on the sign-in screen; screen() and every helper that
        // uses it dereference sign_in().
        ASSERT_NE(app->sign_in(), nullptr);
    }
    const SignInElements& screen() { return app->sign_in()->screen; }
    // Builds one event and hands it to the App with no slot argument. Only key presses carry a
    // key, always '\r', which makes enter() an Enter press. A selected value of -1 stands for no
    // list row, and the text is empty unless given.
    void send(Event::Kind kind, const char* element, const std::string& text = "", int selected = -1) {
        Event e;
        e.kind = kind;
        e.element = element;
        e.text = text;
        e.selected = selected;
        e.key = kind == Event::Kind::key_press ? '\r' : 0;
        app->dispatch(e);
    }
    // Sends the whole box text after a change, not a single keystroke, so typing "Jo" and then ""
    // models clearing the box.
    void type(const std::string& text) { send(Event::Kind::text_change, "player_name_textbox", text); }
    void enter(const char* element) { send(Event::Kind::key_press, element); }
    void click(const char* element) { send(Event::Kind::click, element); }
    // Finds the row in the list as it is shown now, so after a search narrows the list the index
    // differs from the full list's. A missing name records a failure and gives -1, but the test
    // goes on.
    int row_of(const std::string& name) {
        const auto& entries = screen().player_name_list.entries;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << "not in the list: " << name;
        return -1;
    }
    // A selection change always comes first, because Enter in the list with nothing selected does
    // nothing. The double-click event also carries the row.
    void pick(const std::string& name, bool by_double_click) {
        const int row = row_of(name);
        send(Event::Kind::selection_change, "player_name_list", "", row);
        if (by_double_click) send(Event::Kind::double_click, "player_name_list", "", row);
        else enter("player_name_list");
    }
};

// Seven records hold six distinct names; the second "Ann Lee" record adds no row. The order
// ignores letter case, so "bob" comes before "Zed", yet names that differ only in case stay
// separate rows. "Émile" sorts after "Zed".
TEST_F(SignInRun, LoadShowsTheKnownPlayersInAlphabeticalOrder) {
    start(record("bob", 101, false, 900) + record("Ann Lee", 101, false, 900) + record("ann", 101, false, 900) +
          record("Émile", 101, false, 900) + record("Zed", 101, false, 900) + record("ann lee", 101, false, 900) +
          record("Ann Lee", 102, false, 950));
    EXPECT_EQ(screen().player_name_list.entries,
              (std::vector<std::string>{"ann", "Ann Lee", "ann lee", "bob", "Zed", "Émile"}));
    // Nothing is selected, OK stays disabled until the text box changes, and the text box holds
    // the focus (a focus count above zero).
    EXPECT_EQ(screen().player_name_list.selected, -1);
    EXPECT_FALSE(screen().ok_button.enabled);
    EXPECT_EQ(screen().ok_button.pointer, Pointer::hand);
    EXPECT_EQ(screen().exit_command.pointer, Pointer::hand);
    EXPECT_GT(screen().player_name_textbox.focus, 0);
    // The window is centred on a 1024 by 768 screen: a 632 by 430 window gets left (1024 - 632) /
    // 2 = 196 and top (768 - 430) / 2 = 169.
    EXPECT_EQ(screen().window.left, (1024 - 632) / 2);
    EXPECT_EQ(screen().window.top, (768 - 430) / 2);
    EXPECT_EQ(screen().Label2.caption, "First time players, please type your name.  When you're done, click OK.");
    EXPECT_EQ(screen().Label3.caption, "Otherwise, please select your name from the list.");
}

// The search box narrows the list to the names that hold what is typed,
// letter case ignored, in the list's order; a chosen name stays chosen
// while it is listed.
TEST_F(SignInRun, TheSearchBoxNarrowsTheListAsThePlayerTypes) {
    start(record("bob", 101, false, 900) + record("Ann Lee", 101, false, 900) + record("ann", 101, false, 900) +
          record("\xC3\x89mile", 101, false, 900) + record("Zed Lee", 101, false, 900));
    EXPECT_EQ(screen().player_search_label.caption, "Find your name:");
    // The full list is "ann", "Ann Lee", "bob", "Zed Lee", "Émile", so "Ann Lee" is selected on
    // row 1. After "L" it is row 0 of the narrowed list, so the selection follows the name, not
    // the row number.
    send(Event::Kind::selection_change, "player_name_list", "", row_of("Ann Lee"));
    const struct {
        const char* typed;
        std::vector<std::string> listed;
        int selected;
    } steps[] = {
        {"L", {"Ann Lee", "Zed Lee", "\xC3\x89mile"}, 0},
        {"lEE", {"Ann Lee", "Zed Lee"}, 0},
        {"zED", {"Zed Lee"}, -1},
        {"\xC3\xA9", {"\xC3\x89mile"}, -1},  // é finds É
        {"x", {}, -1},
        {"", {"ann", "Ann Lee", "bob", "Zed Lee", "\xC3\x89mile"}, -1},
    };
    // Each step replaces the whole search text. Once "zED" hides "Ann Lee" the selection is lost,
    // and it does not come back when later steps list the name again, even the empty search that
    // restores all five.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        send(Event::Kind::text_change, "player_search_textbox", step.typed);
        EXPECT_EQ(screen().player_name_list.entries, step.listed);
        EXPECT_EQ(screen().player_name_list.selected, step.selected);
    }
    // Searching alone never signs anyone in.
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
}

// Enter in the search box signs in the one name found, and nothing else.
TEST_F(SignInRun, EnterInTheSearchBoxSignsInTheOneNameFound) {
    // Two players share "Lee". The first record carries game 206, so a sign-in that restores it
    // can be told apart from a fresh start at 101.
    start(record("Ann Lee", 206, true, 900, 15, 1) + record("Bo Lee", 101, false, 900));
    // An empty search and "lee" each list both names and "x" lists none, so Enter leaves the
    // screen unchanged in all three.
    for (const char* typed : {"", "lee", "x"}) {
        send(Event::Kind::text_change, "player_search_textbox", typed);
        enter("player_search_textbox");
        EXPECT_EQ(app->main_screen(), ScreenId::sign_in) << typed;
    }
    // "ann" matches only "Ann Lee", so Enter signs that player in and restores game 206 from the
    // record.
    send(Event::Kind::text_change, "player_search_textbox", "ann");
    enter("player_search_textbox");
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(app->settings.player_name, "Ann Lee");
    EXPECT_EQ(app->settings.game_number, 206);
}

TEST_F(SignInRun, AnEmptyFileGivesAnEmptyList) {
    start("");
    EXPECT_TRUE(screen().player_name_list.entries.empty());
    // With no rows there is nothing selected, so Enter in the list stays on the sign-in screen.
    enter("player_name_list");
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
}

// Joins `times` copies of text; a count of zero or less gives an empty string.
std::string repeated(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// One typed name and what follows from it. The expected first name is the text up to the first
// blank: "Jo Ray" gives "Jo", "Lee, Zoë" gives "Lee,", a name that starts with a blank gives "",
// and a name with no blank is its own first name.
struct NewPlayerCase {
    const char* name;
    std::vector<std::string> typed;  // the text box's text after each change
    bool by_enter;                   // Enter in the text box, else the OK button
    const char* box_title;           // nullptr: signed in
    const char* box_text;
    std::string player_name;
    std::string first_name;
};

class NewPlayer : public SignInRun, public ::testing::WithParamInterface<NewPlayerCase> {};

TEST_P(NewPlayer, SignsInOrIsToldWhy) {
    const NewPlayerCase& c = GetParam();
    // Three known players. "émile" is stored in lower case, so the upper-case "ÉMILE" case checks
    // that the taken-name test folds case beyond ASCII.
    start(record("Ann Lee", 101, false, 900) + record("Bo", 203, true, 300, 30, 1) + record("émile", 101, false, 9));
    for (const std::string& text : c.typed) type(text);
    // With no typed texts (EnterRightAway), OK is never enabled, yet Enter in the box still
    // reaches the empty-name message.
    if (!c.typed.empty()) {
        EXPECT_TRUE(screen().ok_button.enabled);
    }
    // The focus count grows each time the text box is focused, so a larger value later shows that
    // the box was focused again after the message.
    const int focus_before = screen().player_name_textbox.focus;
    if (c.by_enter) enter("player_name_textbox");
    else click("ok_button");

    // A refused name shows exactly one exclamation box with an OK button. The player stays on
    // sign-in with OK disabled again and the typed text kept, no player name is set, and no click
    // is heard; the click sound comes only with an accepted name.
    if (c.box_title) {
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].title, c.box_title);
        EXPECT_EQ(platform.boxes[0].text, c.box_text);
        EXPECT_EQ(platform.boxes[0].icon, Icon::exclamation);
        EXPECT_EQ(platform.boxes[0].buttons, Buttons::ok);
        ASSERT_EQ(app->main_screen(), ScreenId::sign_in);
        EXPECT_FALSE(screen().ok_button.enabled);
        EXPECT_GT(screen().player_name_textbox.focus, focus_before);
        EXPECT_EQ(screen().player_name_textbox.text, c.typed.empty() ? "" : c.typed.back());
        EXPECT_EQ(app->settings.player_name, "");
        EXPECT_TRUE(platform.sounds.empty());
        return;
    }
    // An accepted name goes straight to the board, with one click sound and no message box.
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"Musica.wav"});
    EXPECT_EQ(app->settings.player_name, c.player_name);
    EXPECT_EQ(app->settings.player_first_name, c.first_name);
    EXPECT_EQ(app->board()->screen.advanced_well_done_label.caption, "Well Done, " + c.first_name + "!!!");
    // A new player starts with the first game and its welcome.
    EXPECT_EQ(app->settings.game_number, 101);
    EXPECT_EQ(app->settings.way_to_play, calculate_value);
    EXPECT_EQ(app->settings.game_option, ten_problem_game);
    EXPECT_EQ(app->settings.hint_delay, 30);
    EXPECT_TRUE(app->settings.first_intro_pending);
    EXPECT_TRUE(app->board()->screen.initial_instructions_textbox[2].visible);
}

// Case and accented-case variants of a known name count as taken. A trailing blank makes another
// player, blanks alone are accepted, and double quotes and line breaks are refused. The limit is
// in bytes: max_player_name_bytes / 2 + 1 copies of the two-byte "é" make max + 2 bytes for an
// even limit and max + 1 for an odd one, over the limit either way, while max bytes of 'x' still
// fit.
INSTANTIATE_TEST_SUITE_P(
    Names, NewPlayer,
    ::testing::Values(
        NewPlayerCase{"Plain", {"J", "Jo", "Jo Ray"}, false, nullptr, nullptr, "Jo Ray", "Jo"},
        NewPlayerCase{"ByEnter", {"Jo Ray"}, true, nullptr, nullptr, "Jo Ray", "Jo"},
        NewPlayerCase{"KnownNameInOtherCase", {"ann lee"}, false, "Name Error", name_taken_text, "", ""},
        NewPlayerCase{"FirstNameOfTheFile", {"Ann Lee"}, true, "Name Error", name_taken_text, "", ""},
        NewPlayerCase{"KnownNameInOtherScript", {"ÉMILE"}, false, "Name Error", name_taken_text, "", ""},
        NewPlayerCase{"TrailingBlankIsAnotherPlayer", {"Ann Lee "}, false, nullptr, nullptr, "Ann Lee ", "Ann"},
        NewPlayerCase{"BlanksOnly", {"   "}, false, nullptr, nullptr, "   ", ""},
        NewPlayerCase{"LeadingBlank", {" Kim Ray"}, true, nullptr, nullptr, " Kim Ray", ""},
        NewPlayerCase{"CommaAndAccents", {"Lee, Zoë"}, false, nullptr, nullptr, "Lee, Zoë", "Lee,"},
        NewPlayerCase{"TypedAndCleared", {"Jo", ""}, false, "Name", "You must enter your name to play!", "", ""},
        NewPlayerCase{"EnterRightAway", {}, true, "Name", "You must enter your name to play!", "", ""},
        NewPlayerCase{"DoubleQuote", {"Jo \"Ace\" Ray"}, false, "Name", name_unfit_text, "", ""},
        NewPlayerCase{"LineBreak", {"Jo\nRay"}, true, "Name", name_unfit_text, "", ""},
        NewPlayerCase{"CarriageReturn", {"Jo\rRay"}, true, "Name", name_unfit_text, "", ""},
        NewPlayerCase{"TooLong", {std::string(max_player_name_bytes + 1, 'x')}, false, "Name", name_too_long_text,
                      "", ""},
        NewPlayerCase{"TooLongInBytesNotLetters", {repeated("\u00e9", max_player_name_bytes / 2 + 1)}, false, "Name",
                      name_too_long_text, "", ""},
        NewPlayerCase{"LongestThatFits", {std::string(max_player_name_bytes, 'x')}, false, nullptr, nullptr,
                      std::string(max_player_name_bytes, 'x'), std::string(max_player_name_bytes, 'x')}),
    [](const ::testing::TestParamInfo<NewPlayerCase>& info) { return std::string(info.param.name); });

TEST_F(SignInRun, TheOkButtonIsDisabledUntilTheTextChanges) {
    start("");
    // OK starts disabled, so the click shows no message; only a text change enables the button.
    click("ok_button");  // disabled: nothing happens
    EXPECT_TRUE(platform.boxes.empty());
    type("Jo");
    EXPECT_TRUE(screen().ok_button.enabled);
}

TEST_F(SignInRun, SoundOffSignsInWithoutAClick) {
    start("");
    // Sound off changes only the sound: the name is still accepted, with nothing played.
    app->settings.sound_on = false;
    type("Jo");
    click("ok_button");
    EXPECT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_TRUE(platform.sounds.empty());
}

// A name the file can hold comes back from it byte for byte.
class NameRoundTrip : public ::testing::TestWithParam<const char*> {};

// This test has no SignInRun, so it makes its own platform and folder. The first App lives in a
// block and is gone before the file is checked and the second App reads it.
TEST_P(NameRoundTrip, ThroughTheDataFile) {
    const std::string name = GetParam();
    FakePlatform platform;
    PlayerFolder folder;
    platform.dir = folder.dir;
    {
        App first(platform, ScreenId::sign_in);
        Event typed;
        typed.kind = Event::Kind::text_change;
        typed.element = "player_name_textbox";
        typed.text = name;
        first.dispatch(typed);
        Event ok;
        // The OK event keeps the default kind and still presses the button, reaching the board.
        ok.element = "ok_button";
        first.dispatch(ok);
        ASSERT_EQ(first.main_screen(), ScreenId::board);
        first.settings.game_score = 1040;
        // Writes the record from the current settings, here with the score set by hand.
        first.store_game();  // as the game end does
    }
    // The record holds the quoted name, a date, game 101, #FALSE# for not a time trial, score
    // 1040, hint delay 30 and way 0, ended by CR LF. The name is kept byte for byte, including
    // commas, apostrophes, '#' and runs of blanks.
    EXPECT_EQ(folder.bytes(), "\"" + name + "\",\"05-13-1998\",101,#FALSE#,1040,30,0\r\n");
    // A second App reading the same folder lists this name alone. After the name is picked,
    // first_intro_pending is false because the player now has a record on file.
    App second(platform, ScreenId::sign_in);
    EXPECT_EQ(second.sign_in()->screen.player_name_list.entries, std::vector<std::string>{name});
    Event pick;
    pick.kind = Event::Kind::double_click;
    pick.element = "player_name_list";
    pick.selected = 0;
    second.dispatch(pick);
    ASSERT_EQ(second.main_screen(), ScreenId::board);
    EXPECT_EQ(second.settings.player_name, name);
    EXPECT_FALSE(second.settings.first_intro_pending);
}

INSTANTIATE_TEST_SUITE_P(Names, NameRoundTrip,
                         ::testing::Values("Lee, Ann", "Zoë Ärger", "  Kim  ", "O'Neil #1", "Ὀδυσσεύς"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names come from the index because the player names hold blanks
                             // and punctuation that gtest does not allow in a test name.
                             return "Name" + std::to_string(info.index);
                         });

// One limit for names: whoever the list offers can save a game, however long
// the name. A longer name is neither offered nor taken when typed, and its
// records stay in the file.
struct LongNameCase {
    const char* name;
    int bytes;
    bool offered;
};

class LongNamedPlayer : public SignInRun, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(LongNamedPlayer, SavesAGameOrIsNotOffered) {
    const LongNameCase& c = GetParam();
    // The name is c.bytes copies of 'L', so its length in bytes is exact.
    const std::string name(c.bytes, 'L');
    const std::string stored = record("Ann Lee", 101, false, 900) + record(name, 203, true, 500, 45, 1);
    start(stored);
    // Over the limit, the record stays off the list, typing the same name brings the too-long
    // message, and the file is left byte for byte as written.
    if (!c.offered) {
        EXPECT_EQ(screen().player_name_list.entries, std::vector<std::string>{"Ann Lee"});
        type(name);
        click("ok_button");
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, name_too_long_text);
        EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
        EXPECT_EQ(folder.bytes(), stored);
        return;
    }
    // Within the limit, the player is listed after "Ann Lee" and game 203 is restored from the
    // record. Saving appends one new record that repeats the restored time trial, hint delay 45
    // and way 1 with the new score 620, and no message box is shown.
    EXPECT_EQ(screen().player_name_list.entries, (std::vector<std::string>{"Ann Lee", name}));
    pick(name, true);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(app->settings.player_name, name);
    EXPECT_EQ(app->settings.game_number, 203);
    app->settings.game_score = 620;
    app->store_game();  // as the game end does
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(folder.bytes(), stored + record(name, 203, true, 620, 45, 1));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongNamedPlayer,
                         ::testing::Values(LongNameCase{"FiveThousandBytes", 5000, true},
                                           LongNameCase{"TheLimit", max_player_name_bytes, true},
                                           LongNameCase{"AByteOverTheLimit", max_player_name_bytes + 1, false}),
                         [](const ::testing::TestParamInfo<LongNameCase>& info) { return std::string(info.param.name); });

// The file to load, how "Ann Lee" is picked, and the settings expected after the sign-in.
struct RestoreCase {
    const char* name;
    std::string file;
    bool by_double_click;
    int game_number;
    bool time_trial;
    int game_option;
    int way_to_play;
    int hint_delay;
    bool figure_intro_shown;
    bool first_intro_pending;
};

class KnownPlayer : public SignInRun, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(KnownPlayer, ResumesTheLastGame) {
    const RestoreCase& c = GetParam();
    start(c.file);
    pick("Ann Lee", c.by_double_click);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"Musica.wav"});
    EXPECT_TRUE(platform.boxes.empty());
    // Only records whose name is exactly "Ann Lee" count, and the settings come from the last
    // restorable one. In every case below combat_game is false, and the board caption follows the
    // restored game.
    const Settings& s = app->settings;
    EXPECT_EQ(s.player_name, "Ann Lee");
    EXPECT_EQ(s.player_first_name, "Ann");
    EXPECT_EQ(s.game_number, c.game_number);
    EXPECT_EQ(s.time_trial_game, c.time_trial);
    EXPECT_EQ(s.game_option, c.game_option);
    EXPECT_EQ(s.way_to_play, c.way_to_play);
    EXPECT_EQ(s.hint_delay, c.hint_delay);
    EXPECT_EQ(s.figure_intro_shown, c.figure_intro_shown);
    EXPECT_EQ(s.first_intro_pending, c.first_intro_pending);
    EXPECT_FALSE(s.combat_game);
    EXPECT_EQ(app->board()->screen.window.caption, window_caption(c.game_number));
}

// Another player's record, with values of its own, placed between Ann Lee's records, so taking
// Bo's settings by mistake would show.
const std::string bo = record("Bo", 222, true, 800, 60, 2);

// The first two rows end with game 206, a time trial (game option 2) played by way 1 with hint
// delay 1000, reached by double click or by Enter. In the third row the last record is way 0, yet
// figure_intro_shown is true because an earlier record was way 2. In the fourth row, "ann lee" and
// "Ann Lee " are other players, so game 110 stands. Game 150 is not restorable, so the defaults
// apply (game 101, way 0, hint delay 30, first intro pending), and its way 2 does not set
// figure_intro_shown.
INSTANTIATE_TEST_SUITE_P(
    Records, KnownPlayer,
    ::testing::Values(
        RestoreCase{"TimeTrialLevel5ChooseFormulaNoHintByDoubleClick",
                    record("Ann Lee", 101, false, 900) + bo + record("Ann Lee", 206, true, 700, 1000, 1), true, 206,
                    true, 2, 1, 1000, false, false},
        RestoreCase{"TimeTrialLevel5ChooseFormulaNoHintByEnter",
                    record("Ann Lee", 101, false, 900) + bo + record("Ann Lee", 206, true, 700, 1000, 1), false, 206,
                    true, 2, 1, 1000, false, false},
        RestoreCase{"OnceFigureFormulaThenCalculateValue",
                    record("Ann Lee", 103, false, 900, 45, 2) + record("Ann Lee", 104, false, 950, 30, 0), true, 104,
                    false, 1, 0, 30, true, false},
        RestoreCase{"OtherPlayersAndOtherCasePlayNoPart",
                    record("Ann Lee", 110, false, 900, 15, 2) + bo + record("ann lee", 203, true, 1, 30, 1) +
                        record("Ann Lee ", 204, true, 1, 30, 1),
                    false, 110, false, 1, 2, 15, true, false},
        RestoreCase{"OnlyDamagedRecords", record("Ann Lee", 150, true, 900, 30, 2), true, 101, false, 1, 0, 30, false,
                    true}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// Values no menu can set: such a record is skipped as damaged.
struct DamagedCase {
    // A game number, way to play and hint delay that together make one damaged record.
    const char* name;
    int game, way, hint;
};

class DamagedRecord : public SignInRun, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecord, RestoresNothing) {
    const DamagedCase& c = GetParam();
    // A valid record for game 203, way 1 and hint delay 45 comes before the damaged one. Every
    // expected value below is the valid record's, so the damaged record changes nothing, not even
    // the time trial flag or the figure intro.
    start(record("Ann Lee", 203, false, 900, 45, 1) + record("Ann Lee", c.game, true, 900, c.hint, c.way));
    pick("Ann Lee", true);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    const Settings& s = app->settings;
    EXPECT_EQ(s.game_number, 203);
    EXPECT_EQ(s.way_to_play, 1);
    EXPECT_EQ(s.hint_delay, 45);
    EXPECT_FALSE(s.time_trial_game);
    EXPECT_EQ(s.game_option, 1);
    EXPECT_FALSE(s.figure_intro_shown);
}

// Each row breaks exactly one rule. Games 100, 122, 201 and 223 lie just outside 101 to 121 and
// 202 to 222; way 3 and way -1 are no way at all; way 1 is refused at level 1 (game 202) and in
// practice (game 121); and hint delays 7, 0, 65, 999, 1001 and -30 are not among the delays the
// menus set.
INSTANTIATE_TEST_SUITE_P(
    Rows, DamagedRecord,
    ::testing::Values(DamagedCase{"Game100", 100, 2, 30}, DamagedCase{"Game122", 122, 2, 30},
                      DamagedCase{"Game201", 201, 2, 30}, DamagedCase{"Game223", 223, 2, 30},
                      DamagedCase{"Game0", 0, 2, 30}, DamagedCase{"GameNegative", -101, 2, 30},
                      DamagedCase{"GameHighest", 32767, 2, 30}, DamagedCase{"Way3", 203, 3, 30},
                      DamagedCase{"WayNegative", 203, -1, 30}, DamagedCase{"ChooseFormulaAtLevel1", 202, 1, 30},
                      DamagedCase{"ChooseFormulaInPractice", 121, 1, 30}, DamagedCase{"Hint7", 203, 2, 7},
                      DamagedCase{"Hint0", 203, 2, 0}, DamagedCase{"Hint65", 203, 2, 65},
                      DamagedCase{"Hint999", 203, 2, 999}, DamagedCase{"Hint1001", 203, 2, 1001},
                      DamagedCase{"HintNegative", 203, 2, -30}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// Walks game numbers -1 to 300 and ways -1 to 3, each with the thirteen hint delays, and checks
// is_restorable against the rule written out here: a practice game 101 to 121 or a level game 202
// to 222, played by way 0 or 2, or by way 1 from game 203 up.
TEST(Restorable, EveryGameTheMenusCanReach) {
    int games = 0;
    for (int g = -1; g <= 300; ++g)
        for (int way = -1; way <= 3; ++way)
            for (int hint : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 1000}) {
                PlayerRecord r;
                r.game_number = static_cast<std::int16_t>(g);
                r.way_to_play = static_cast<std::int16_t>(way);
                r.hint_delay = static_cast<std::int16_t>(hint);
                const bool practice = g >= 101 && g <= 121, level = g >= 202 && g <= 222;
                const bool reachable = (practice || level) && (way == 0 || way == 2 || (way == 1 && g >= 203));
                EXPECT_EQ(is_restorable(r), reachable) << g << " " << way << " " << hint;
                // Counts the reachable combinations. The 21 practice games plus game 202, with 2
                // ways each, make 44; games 203 to 222 with 3 ways make 60; and 104 times 13 hint
                // delays gives 1352.
                games += reachable;
            }
    // 21 practice games and level 1 in two ways, 20 levels in three, each with 13 hint delays.
    EXPECT_EQ(games, (22 * 2 + 20 * 3) * 13);
}

TEST_F(SignInRun, EnterInTheListWithoutASelectionDoesNothing) {
    start(record("Ann Lee", 101, false, 900));
    // A record is listed but no row is selected, so Enter in the list does nothing and no sound
    // plays.
    enter("player_name_list");
    EXPECT_EQ(app->main_screen(), ScreenId::sign_in);
    EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(SignInRun, AFileThatCannotBeReadIsToldAndThePlayerStartsAtTheFirstGame) {
    start(record("Ann Lee", 206, true, 700, 1000, 1));
    // The list was read at start. The data file is then replaced by a folder of the same name, so
    // the restore step cannot read it.
    std::filesystem::remove(folder.dir / "amath.txt");
    std::filesystem::create_directory(folder.dir / "amath.txt");  // a folder stands in its place
    // The player still gets in. One box titled "Player data file" reports the failure, and play
    // starts at game 101 instead of the stored 206.
    pick("Ann Lee", true);
    ASSERT_EQ(app->main_screen(), ScreenId::board);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].title, "Player data file");
    EXPECT_EQ(app->settings.player_name, "Ann Lee");
    EXPECT_EQ(app->settings.game_number, 101);
}

// The ways out: the Exit button and the close box ask the quit question.
TEST(SignInQuit, ExitClicksThenAsksAndTheScreenStaysBehind) {
    FakePlatform platform;
    testing::RecordingRequests requests;
    Settings settings;
    // The sign-in screen is built on its own with RecordingRequests, so the quit question is only
    // counted, never shown.
    SignInScreen sign_in(settings, platform, requests);
    // Exit plays the click and asks to quit while keeping the screen; the close box asks with
    // keep_screen false.
    sign_in.exit_command_click();
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"Musica.wav"});
    EXPECT_EQ(requests.quit_questions, 1);
    EXPECT_EQ(requests.last_keep_screen, true);

    Event close;
    close.kind = Event::Kind::close;
    sign_in.handle(close);
    EXPECT_EQ(requests.quit_questions, 2);
    EXPECT_EQ(requests.last_keep_screen, false);
    // While the form is reloading, a close event asks nothing.
    sign_in.reloading_form = true;
    sign_in.handle(close);
    EXPECT_EQ(requests.quit_questions, 2);
}

TEST(SignInQuit, YesLeavesTheSignInBehindTheGoodbyeScreen) {
    FakePlatform platform;
    PlayerFolder folder;
    platform.dir = folder.dir;
    App app(platform, ScreenId::sign_in);
    // The answers go, in order, to the message boxes: No to the first quit question and Yes to the
    // second.
    platform.answers = {Choice::no, Choice::yes};
    Event exit;
    exit.element = "exit_command";
    app.dispatch(exit);
    // After No the App keeps running, and sign-in is still the main screen.
    EXPECT_FALSE(app.finished());
    EXPECT_EQ(app.main_screen(), ScreenId::sign_in);
    app.dispatch(exit);
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].title, "Quit?");
    // Yes: the goodbye screen, with the sign-in still open behind it.
    EXPECT_NE(app.screen(Slot::goodbye), nullptr);
    EXPECT_NE(app.sign_in(), nullptr);
    EXPECT_FALSE(app.finished());
}

TEST(SignInStart, TheTitleGivesWayToTheSignIn) {
    FakePlatform platform;
    PlayerFolder folder;
    platform.dir = folder.dir;
    // Built with no first screen, the App opens on the title screen, and a key_down event takes it
    // to sign-in.
    App app(platform);
    EXPECT_EQ(app.main_screen(), ScreenId::title);
    Event key;
    key.kind = Event::Kind::key_down;
    app.dispatch(key);
    EXPECT_EQ(app.main_screen(), ScreenId::sign_in);
    EXPECT_NE(app.sign_in(), nullptr);
}

}  // namespace
}  // namespace duo
