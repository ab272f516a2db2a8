// The help window: each Help item of the board and of the summary opens its
// topic with its title and caption; an open window keeps its text; OK and
// the close box close it; the screen beneath stays usable.
#include <gtest/gtest.h>

#include "engine/board_screen.h"
#include "engine/menu_bar.h"
#include "shell/help_screen.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::ShellFixture;

// Each test starts with the board on screen.
struct Help : ShellFixture {
    void SetUp() override {
        ShellFixture::SetUp();
        start(ScreenId::board);
    }
    // The cast yields null when the help slot does not hold a HelpScreen, and the tests read that
    // null as the window being closed.
    HelpScreen* help() { return dynamic_cast<HelpScreen*>(app->screen(Slot::help)); }
    // The topic numbers of the text boxes that show.
    std::vector<int> shown_texts() {
        std::vector<int> shown;
        for (const TextBox& box : help()->screen.explanation)
            if (box.visible) shown.push_back(box.index);
        return shown;
    }
};

// index -1 marks an item without an index; only def_menu uses 0 and 1. caption is the window title
// bar and title is the heading label, and several topics share the caption Glossary.
struct Item {
    MenuStyle menu;
    const char* name;
    int index;
    const char* caption;  // the window's
    const char* title;
};

// The board and the summary spell some items differently for the same topic, e.g. browsing_menu
// against browse_menu and Scoring_menu with a capital.
const Item items[] = {
    {MenuStyle::board, "beginners_menu", -1, "Glossary", "Instructions For Beginners"},
    {MenuStyle::board, "def_menu", 0, "Glossary", "Absolute Value"},
    {MenuStyle::board, "def_menu", 1, "Glossary", "drop remainder"},
    {MenuStyle::board, "browsing_menu", -1, "Glossary", "Browsing"},
    {MenuStyle::board, "alg_menu", -1, "Glossary", "What Is Algebra?"},
    {MenuStyle::board, "instructions_menu", -1, "Glossary", "Instructions"},
    {MenuStyle::board, "scoring_menu", -1, "Scoring", "Scoring"},
    {MenuStyle::board, "why_play_menu", -1, "Why Play?", "Why Play?"},
    {MenuStyle::board, "suggestions_menu", -1, "Hints and Strategies", "Hints and Strategies"},
    {MenuStyle::board, "combat_game_instructions_menu", -1, "Combat! Game Instructions",
     "Combat! Game Instructions"},
    {MenuStyle::summary, "beginners_menu", -1, "Glossary", "Instructions For Beginners"},
    {MenuStyle::summary, "browse_menu", -1, "Glossary", "Browsing"},
    {MenuStyle::summary, "algebra_menu", -1, "Glossary", "What Is Algebra?"},
    {MenuStyle::summary, "instructions_menu", -1, "Glossary", "Instructions"},
    {MenuStyle::summary, "Scoring_menu", -1, "Scoring", "Scoring"},
    {MenuStyle::summary, "why_play_menu", -1, "Why Play?", "Why Play?"},
    {MenuStyle::summary, "Suggestions_menu", -1, "Hints and Strategies", "Hints and Strategies"},
    {MenuStyle::summary, "combat_game_instructions_menu", -1, "Combat! Game Instructions",
     "Combat! Game Instructions"},
};

TEST_F(Help, EveryHelpItemOpensItsTopic) {
    for (const Item& item : items) {
        const bool board = item.menu == MenuStyle::board;
        SCOPED_TRACE(std::string(board ? "board " : "summary ") + item.name);
        // ASSERT ends the test when the item is missing from that menu bar, since the later steps
        // rely on it.
        ASSERT_NE(make_menu_bar(item.menu).find(item.name, item.index), nullptr);
        const int topic = help_topic_of(item.name, item.index);
        if (board) {
            menu(item.name, item.index);
        } else {
            // The summary's items set the topic and ask for the window the same way.
            app->settings.help_topic = topic;
            app->open_help();
            // One tick lets the app act on the open request before help() is read.
            app->tick(0);
        }
        ASSERT_NE(help(), nullptr);
        const HelpElements& h = help()->screen;
        EXPECT_EQ(app->settings.help_topic, topic);
        EXPECT_EQ(h.window.caption, item.caption);
        EXPECT_EQ(h.definition_label.caption, item.title);
        // Exactly one explanation box shows, the one for the chosen topic.
        EXPECT_EQ(shown_texts(), std::vector<int>{topic});
        const TextBox& text = *help()->screen.explanation_of(topic);
        EXPECT_EQ(text.text, help_text(topic));
        EXPECT_FALSE(text.text.empty());
        EXPECT_EQ(text.font.size, 12);
        EXPECT_EQ((std::array{text.left, text.top, text.width, text.height}), (std::array{32, 47, 337, 251}));
        EXPECT_TRUE(text.read_only && text.scroll_bar);
        // OK closes the window each time, so the next item opens a new one.
        click(Slot::help, "ok_button");
        EXPECT_EQ(help(), nullptr);
    }
}

TEST_F(Help, AnOpenWindowKeepsItsTextAndComesForward) {
    menu("why_play_menu");
    const int generation = app->generation(Slot::help);
    const int raises = app->raises(Slot::help);
    // A second item while the window is open records its topic, 17, but only raises the window:
    // the generation, the captions and the shown text, topic 18, stay as they were.
    menu("scoring_menu");
    EXPECT_EQ(app->settings.help_topic, 17);
    EXPECT_EQ(app->generation(Slot::help), generation);
    EXPECT_EQ(app->raises(Slot::help), raises + 1);
    EXPECT_EQ(help()->screen.window.caption, "Why Play?");
    EXPECT_EQ(help()->screen.definition_label.caption, "Why Play?");
    EXPECT_EQ(shown_texts(), std::vector<int>{18});
    // The next opening shows the topic chosen last.
    click(Slot::help, "ok_button");
    menu("alg_menu");
    EXPECT_EQ(help()->screen.definition_label.caption, "What Is Algebra?");
    close(Slot::help);
    EXPECT_EQ(help(), nullptr);
}

TEST_F(Help, OkAlwaysClicksAndTheCloseBoxIsSilent) {
    struct Case {
        const char* name;
        bool sound_on;
        bool by_ok;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"OK, sound on", true, true, {"Musica.wav"}},
        {"OK, sound off", false, true, {"Musica.wav"}},
        {"close box", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->settings.sound_on = c.sound_on;
        menu("beginners_menu");
        platform.sounds.clear();
        if (c.by_ok) click(Slot::help, "ok_button");
        else close(Slot::help);
        EXPECT_EQ(help(), nullptr);
        EXPECT_EQ(platform.sounds, c.sounds);
        EXPECT_TRUE(platform.boxes.empty());
    }
}

TEST_F(Help, TheBoardStaysUsableBeneath) {
    menu("instructions_menu");
    // A start click on the board works while help is open, and the help window stays open.
    click(Slot::main, "start_image");
    EXPECT_EQ(app->board()->state.problem_count, 1);
    EXPECT_NE(help(), nullptr);
    EXPECT_EQ(help()->screen.ok_button.pointer, Pointer::hand);
}

TEST(HelpTexts, TellTheGamesRealRules) {
    struct Rule {
        int topic;
        const char* says;
    };
    const Rule rules[] = {
        {17, "Each problem answered right is worth 100 points plus the time bonus."},
        {17, "A wrong answer scores -20 for the problem, at every level, and the time bonus goes to zero."},
        {17, "the right answer is shown at once"},
        {16, "the right answer is shown at once in a thick yellow frame"},
        {16, "There is no second try"},
        {3, "7/2 = 3"},
        {3, "-7/2 = -3"},
        {2, "| -5 | = 5"},
        {21, "The first player to reach 5 points wins."},
        {20, "8. Trade ideas with the friends you play with"},
    };
    for (const Rule& r : rules)
        EXPECT_NE(help_text(r.topic).find(r.says), std::string::npos) << r.topic << ": " << r.says;
    // None of these phrases may appear in any help topic.
    for (const char* wrong : {"halve", " 50 points", "level seven", "until the correct", "www", "http"})
        for (int topic : help_topics)
            EXPECT_EQ(help_text(topic).find(wrong), std::string::npos) << topic << ": " << wrong;
    // Topic 4 has neither text nor title.
    EXPECT_EQ(help_text(4), "");
    EXPECT_EQ(help_title(4), "");
}

}  // namespace
}  // namespace duo
