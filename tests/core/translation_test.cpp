/*
 * Tests the translation layer. mo_file builds catalogue bytes, MessageCatalogue::parse reads them,
 * and use_catalogue or speak puts a catalogue in use, after which _, p_ and n_ look texts up and
 * fill puts values into them. The catalogue in use is process-wide state, so both fixtures restore
 * English in TearDown. Other tests cover the header's plural rules, refusal of damaged files,
 * languages taken from the environment, the catalogues installed in a folder, the language menu,
 * and a switch while the board runs.
 */
#include "text/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/language_menu.h"
#include "mo_writer.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell_fixture.h"
#include "engine/board_screen.h"

namespace duo {
namespace {

using test::mo_file;
using test::mo_header;
using namespace std::string_literals;

// Every test leaves the game in English, as every other test expects.
class Translation : public ::testing::Test {
protected:
    void TearDown() override { speak({}); }
};

// The empty key holds the header with its plural rule, and \x04 joins the context menu to Level.
// The plural key and its forms keep their inner NULs only because the s suffix makes std::string
// literals. Untranslated has an empty translation.
std::string german() {
    return mo_file({
        {"", mo_header("nplurals=2; plural=(n != 1);")},
        {"Skip Problem", "Aufgabe überspringen"},
        {"Score {1}", "Punkte {1}"},
        {"menu\x04Level", "Stufe"},
        {"{1} game\0{1} games"s, "{1} Spiel\0{1} Spiele"s},
        {"Untranslated", ""},
    });
}

// With no catalogue, n_ gives the singular for 1 and the plural otherwise. Under the German rule n
// != 1, both 0 and 7 pick form 1.
TEST_F(Translation, TextsComeFromTheCatalogueInUseAndEnglishOtherwise) {
    EXPECT_STREQ(_("Skip Problem"), "Skip Problem");
    EXPECT_STREQ(n_("{1} game", "{1} games", 1), "{1} game");
    EXPECT_STREQ(n_("{1} game", "{1} games", 2), "{1} games");

    auto catalogue = MessageCatalogue::parse(german());
    ASSERT_TRUE(catalogue);
    use_catalogue(std::move(catalogue));
    EXPECT_STREQ(_("Skip Problem"), "Aufgabe überspringen");
    EXPECT_EQ(fill(_("Score {1}"), {"120"}), "Punkte 120");
    EXPECT_STREQ(p_("menu", "Level"), "Stufe");
    EXPECT_STREQ(_("Level"), "Level");  // without its context it is another text
    EXPECT_STREQ(n_("{1} game", "{1} games", 1), "{1} Spiel");
    EXPECT_STREQ(n_("{1} game", "{1} games", 0), "{1} Spiele");
    EXPECT_STREQ(n_("{1} game", "{1} games", 7), "{1} Spiele");
    // An empty translation counts as none, so the English text comes back.
    EXPECT_STREQ(_("Untranslated"), "Untranslated");
    EXPECT_STREQ(_("Not in the catalogue"), "Not in the catalogue");
    EXPECT_STREQ(_(""), "");  // never the catalogue's header

    use_catalogue(std::nullopt);
    EXPECT_STREQ(_("Skip Problem"), "Skip Problem");
}

// Places are numbered from 1 and may repeat or come in any order. A number with no value, {0}, a
// non-number and an unclosed brace stay as written.
TEST(TranslationFill, PutsValuesInTheirPlacesInAnyOrder) {
    const struct {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* filled;
    } cases[] = {
        {"Score {1}", {"7"}, "Score 7"},
        {"{2} beats {1}, {2}!", {"P", "Q"}, "Q beats P, Q!"},
        {"{1}{1}", {"ab"}, "abab"},
        {"{3} has no value", {"a"}, "{3} has no value"},
        {"{x} {0} {10} {", {"a"}, "{x} {0} {10} {"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fill(c.text, c.values), c.filled) << c.text;
}

// For the three-form rule, n = 21 has 21 % 10 == 1 and 21 % 100 == 21, so it gets form 0, A. n =
// 111 has 111 % 100 == 11 and 111 % 10 below 2, so it gets form 2, C. n = 12 has 12 % 100 in
// 10..19, so it gets C as well.
TEST_F(Translation, PluralRulesOfTheHeaderChooseTheForm) {
    const struct {
        const char* rule;
        std::map<unsigned long, const char*> forms;
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, "B"}, {1, "A"}, {2, "B"}, {21, "B"}}},
        {"nplurals=1; plural=0;", {{0, "A"}, {1, "A"}, {5, "A"}}},
        {"nplurals=2; plural=(n > 1);", {{0, "A"}, {1, "A"}, {2, "B"}}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, "A"}, {2, "B"}, {5, "C"}, {11, "C"}, {12, "C"}, {21, "A"}, {22, "B"}, {111, "C"}}},
        // A rule that does not read, and forms the rule points past, fall
        // back to the English forms.
        {"nplurals=2; plural=n ==;", {{1, "A"}, {2, "B"}}},
        {"nplurals=2; plural=5;", {{1, "A"}, {3, "A"}}},
        {"nplurals=2; plural=n/0 + n%0 + 1;", {{1, "B"}, {3, "B"}}},
    };
    for (const auto& c : cases) {
        // Every catalogue offers three forms. plural=5 points past them and gives A, and the rule
        // dividing by zero gives B for both counts without failing.
        auto catalogue = MessageCatalogue::parse(mo_file({{"", mo_header(c.rule)}, {"one\0many"s, "A\0B\0C"s}}));
        ASSERT_TRUE(catalogue) << c.rule;
        use_catalogue(std::move(catalogue));
        for (const auto& [n, form] : c.forms) EXPECT_STREQ(n_("one", "many", n), form) << c.rule << " n=" << n;
    }
    // A catalogue with one form only gives the English plural for the rest.
    use_catalogue(MessageCatalogue::parse(mo_file({{"", mo_header("nplurals=2; plural=(n != 1);")}, {"one\0many"s, "A"}})));
    // With a single form, index 0 is found but index 1 is not, so n = 2 falls back to the English
    // plural.
    EXPECT_STREQ(n_("one", "many", 1), "A");
    EXPECT_STREQ(n_("one", "many", 2), "many");
}

TEST(MessageCatalogueParse, DamagedFilesAreRefusedAndNeverReadOutside) {
    const std::string good = german();
    ASSERT_TRUE(MessageCatalogue::parse(good));
    EXPECT_FALSE(MessageCatalogue::parse(""));
    EXPECT_FALSE(MessageCatalogue::parse("not a catalogue at all, but long enough"));
    // Every shorter file; a cut through the strings loses their ends.
    for (std::size_t size = 0; size + 1 < good.size(); ++size)
        EXPECT_FALSE(MessageCatalogue::parse(good.substr(0, size))) << size;
    // Every byte of the tables set to a large value: refused or sound.
    for (std::size_t at = 8; at < 28 + 16 * 6; ++at) {
        // The range 8 to 123 skips the .mo magic and revision and is sized as the 28-byte header
        // plus an 8-byte length and offset in each of two tables for six entries. A large value
        // there must be refused, or leave at most six entries and a lookup that still runs.
        std::string bad = good;
        bad[at] = static_cast<char>(0xff);
        if (auto c = MessageCatalogue::parse(bad)) {
            EXPECT_LE(c->size(), 6u);
            (void)c->find("Skip Problem");
        }
    }
    // A hostile rule nested deeper than any language needs is not read.
    const std::string deep = "nplurals=2; plural=" + std::string(100000, '(') + "n" + std::string(100000, ')') + ";";
    auto catalogue = MessageCatalogue::parse(mo_file({{"", mo_header(deep)}, {"one\0many"s, "A\0B"s}}));
    ASSERT_TRUE(catalogue);
    // The deep rule is dropped but the catalogue is kept, and plural_form(2) is 1, as n != 1
    // gives.
    EXPECT_EQ(catalogue->plural_form(2), 1u);
}

// LANGUAGE comes first, then the first set of LC_ALL, LC_MESSAGES and LANG. The codeset after the
// dot and the modifier after @ are cut, a bare language follows each language_country, and a
// repeat is dropped, as es:de with de_AT shows. A C or POSIX locale gives nothing, LANGUAGE
// included.
TEST(DesktopLanguages, FollowLanguageThenTheLocaleAsGettextDoes) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_MX.UTF-8"}}, {"es_MX", "es"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_MX"}, {"LC_ALL", "fr_FR@euro"}}, {"fr_FR", "fr"}},
        {{{"LANG", "de_AT.UTF-8"}, {"LANGUAGE", "es:de"}}, {"es", "de", "de_AT"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
        {{{"LANG", "en_GB.UTF-8"}}, {"en_GB", "en"}},
        {{{"LANG", "../../etc"}}, {}},
        // The one Portuguese catalogue is Brazil's; French has one for every country.
        {{{"LANG", "pt_PT.UTF-8"}}, {"pt_PT", "pt", "pt_BR"}},
        {{{"LANG", "pt"}}, {"pt", "pt_BR"}},
        {{{"LANG", "pt_BR.UTF-8"}}, {"pt_BR", "pt"}},
        {{{"LANG", "fr_CA.UTF-8"}}, {"fr_CA", "fr"}},
    };
    for (const auto& c : cases) {
        // The lambda reaches the case through a static pointer, so it needs no capture.
        static const Env* env;
        env = &c.env;
        const auto got = desktop_languages([](const char* name) -> const char* {
            const auto it = env->find(name);
            return it == env->end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(got, c.languages);
    }
}

// en comes first, then every folder holding algebra-duomara.mo, damaged or not; fr, with only an
// empty LC_MESSAGES, is left out. language_name still names fr and returns an unknown code as it
// is.
TEST_F(Translation, TheLanguageIsFoundAmongTheInstalledCatalogues) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "duo-locale";
    std::filesystem::remove_all(dir);
    for (const char* code : {"de", "es", "pt_BR", "zz_broken"}) {
        std::filesystem::create_directories(dir / code / "LC_MESSAGES");
        std::ofstream(dir / code / "LC_MESSAGES" / "algebra-duomara.mo", std::ios::binary)
            << (std::string(code) == "zz_broken" ? "damaged" : german());
    }
    std::filesystem::create_directories(dir / "fr" / "LC_MESSAGES");  // another program's language only
    EXPECT_EQ(installed_languages(dir), (std::vector<std::string>{"en", "de", "es", "pt_BR", "zz_broken"}));
    EXPECT_EQ(language_name("de"), "Deutsch");
    EXPECT_EQ(language_name("es"), "Español");
    EXPECT_EQ(language_name("fr"), "Français");
    EXPECT_EQ(language_name("pt_BR"), "Português (Brasil)");
    EXPECT_EQ(language_name("zz"), "zz");

    // The player's choice beats the desktop's LANG. de_CH.UTF-8 is cut to de and pt reaches pt_BR.
    // A language that is missing, damaged or given as a path yields English, the empty string.
    const struct {
        std::string chosen;
        const char* lang;
        const char* spoken;
    } cases[] = {
        {"de", "", "de"},
        {"de_CH.UTF-8", "", "de"},
        {"", "de_AT.UTF-8", "de"},
        {"en", "de_DE.UTF-8", ""},  // the player's choice wins over the desktop's
        {"fr", "de_DE.UTF-8", ""},  // not installed: English
        {"zz_broken", "", ""},      // damaged: English
        {"../de", "", ""},
        {"pt", "", "pt_BR"},
        {"", "pt_PT.UTF-8", "pt_BR"},
        {"pt_BR", "de_DE.UTF-8", "pt_BR"},
    };
    for (const auto& c : cases) {
        static std::string lang;
        lang = c.lang;
        LanguageChoice choice =
            choose_language(c.chosen, [](const char* name) -> const char* { return std::string(name) == "LANG" ? lang.c_str() : nullptr; }, dir);
        EXPECT_EQ(choice.language, c.spoken) << c.chosen << " / " << c.lang;
        speak(std::move(choice));
        EXPECT_EQ(language_in_use(), c.spoken);
        // Every catalogue of this folder is the small German one.
        EXPECT_STREQ(_("Skip Problem"), *c.spoken ? "Aufgabe überspringen" : "Skip Problem");
    }
    std::filesystem::remove_all(dir);
}

// The fixture's TearDown leaves English spoken, so entry 0 is ticked. An index past the list or
// another menu's name yields no command, and a list holding English alone gives a disabled menu.
TEST_F(Translation, TheLanguageMenuNamesEachLanguageInItsOwnWordsAndTicksTheOneSpoken) {
    const std::vector<std::string> languages = {"en", "de", "es"};
    MenuBar bar;
    bar.items.push_back(make_language_menu(languages));
    ASSERT_EQ(bar.items[0].children.size(), 3u);
    EXPECT_EQ(bar.items[0].caption, "Language");
    EXPECT_EQ(bar.items[0].children[1].caption, "Deutsch");
    EXPECT_EQ(bar.items[0].children[2].caption, "Español");
    apply_language_state(bar, languages);
    EXPECT_TRUE(bar.find("language_menu", 0)->checked);
    EXPECT_FALSE(bar.find("language_menu", 1)->checked);
    EXPECT_EQ(language_menu_command(languages, "language_menu", 2), "es");
    EXPECT_EQ(language_menu_command(languages, "language_menu", 3), std::nullopt);
    EXPECT_EQ(language_menu_command(languages, "sound_control_menu", 0), std::nullopt);
    EXPECT_FALSE(make_language_menu({"en"}).enabled);
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// Settings > Language while the game runs: the catalogue is read as file
// work, then the board loads afresh in the new language; English again
// from the same menu.
struct LanguageWhileRunning : testing::ShellFixture {
    void TearDown() override {
        speak({});
        ShellFixture::TearDown();
    }
};

TEST_F(LanguageWhileRunning, TheBoardLoadsAfreshInTheLanguageChosen) {
    const auto locales = platform.dir / "locale";
    std::filesystem::create_directories(locales / "de" / "LC_MESSAGES");
    std::ofstream(locales / "de" / "LC_MESSAGES" / "algebra-duomara.mo", std::ios::binary)
        << test::mo_file({{"", test::mo_header("nplurals=2; plural=(n != 1);")},
                          {"Click on the start button to begin.", "Klicke zum Beginnen auf Start."},
                          {"menu\x04Settings", "Einstellungen"}});
    // The locale folder and language list are set after start, so the board is reloaded and ticked
    // before its texts are read.
    start(ScreenId::board);
    app->set_locale_dir(locales);
    app->settings.languages = installed_languages(locales);
    app->reload_board();
    app->tick(0);
    ASSERT_NE(app->board(), nullptr);
    EXPECT_EQ(app->board()->screen.instruction_label.caption, "Click on the start button to begin.");
    // generation counts board loads; a larger value after the menu shows that the board was built
    // afresh.
    const int loads = app->generation();

    // Entry 1 is de, second in installed_languages after en.
    menu("language_menu", 1);
    ASSERT_NE(app->board(), nullptr);
    EXPECT_GT(app->generation(), loads);
    EXPECT_EQ(language_in_use(), "de");
    EXPECT_EQ(app->settings.language, "de");
    EXPECT_EQ(app->board()->screen.instruction_label.caption, "Klicke zum Beginnen auf Start.");
    // The Settings caption is found through its menu context, as the key menu\x04Settings has it.
    EXPECT_EQ(app->board()->screen.menu.find("settings_menu")->caption, "Einstellungen");
    EXPECT_TRUE(app->board()->screen.menu.find("language_menu", 1)->checked);

    menu("language_menu", 0);
    // language_in_use is empty for English, while the setting stores en.
    EXPECT_EQ(language_in_use(), "");
    EXPECT_EQ(app->settings.language, "en");
    EXPECT_EQ(app->board()->screen.instruction_label.caption, "Click on the start button to begin.");
    EXPECT_TRUE(app->board()->screen.menu.find("language_menu", 0)->checked);
}

}  // namespace
}  // namespace duo
