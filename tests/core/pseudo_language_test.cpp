// The pseudo-language: every text of the catalogue wrapped in « » and made
// longer. Over a run through every screen, every text a player sees must
// carry the marks, or be only numbers, signs and the letters of formulas:
// a text without them was not looked up in the catalogue and would stay
// English in every language.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "each_element.h"
#include "screen_walk.h"
#include "shell/language.h"

namespace duo {
namespace {

#ifdef PSEUDO_LOCALE_DIR

struct PseudoRun : testing::ScreenWalk {
    std::set<std::string> missed;  // "screen: element: text"

    void TearDown() override {
        speak({});
        ScreenWalk::TearDown();
    }

    // What is left of a text once the catalogue's texts, the players' names
    // and the languages' own names are taken out: any word in it came from
    // somewhere else. Single letters and the formulas' letters are mathematics.
    static bool from_catalogue(std::string text) {
        // Innermost first: a text of the catalogue may hold another.
        static const std::string open = "«", close = "»";
        for (std::size_t end; (end = text.find(close)) != std::string::npos;) {
            const std::size_t begin = text.rfind(open, end);
            if (begin == std::string::npos) break;
            text.replace(begin, end + close.size() - begin, " ");
        }
        static const std::regex names("Algebra - Duomara|Ann Lee|Ann|Bo|English|Deutsch|Español");
        static const std::regex word("[A-Za-z]{2,}");
        static const std::regex formula_letters("[abxyz]+");
        text = std::regex_replace(text, names, " ");
        for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it)
            if (!std::regex_match(it->str(), formula_letters)) return false;
        return true;
    }
    void check(const std::string& where, const std::string& text) {
        if (!from_catalogue(text)) missed.insert(where + ": " + text);
    }
    void check_menu(const std::string& where, const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            if (item.visible) check(where + " menu " + item.object_name(), item.caption);
            check_menu(where, item.children);
        }
    }

    void look_at(Screen& s) override {
        const std::string screen = s.window().name;
        check(screen + ": caption", s.window().caption);
        if (const MenuBar* bar = s.menu_bar()) check_menu(screen, bar->items);
        testing::each_element(s, [&](auto& e) {
            using E = std::decay_t<decltype(e)>;
            if (!e.visible) return;
            const std::string where = screen + ": " + e.object_name();
            check(where + " description", e.description);
            if constexpr (std::is_same_v<E, Label> || std::is_same_v<E, CheckBox> || std::is_same_v<E, Button>)
                check(where, e.caption);
            if constexpr (std::is_same_v<E, TextBox>) check(where, e.text);
            if constexpr (std::is_same_v<E, Chart>) {
                check(where + " points", e.points_name);
                check(where + " line", e.line_name);
                check(where + " axis", e.value_title);
                check(where + " empty", e.empty_text);
                for (const auto& band : e.bands) check(where + " band", band.name);
                for (const auto& p : e.points) check(where + " tip", p.tip);
            }
            if constexpr (std::is_same_v<E, DataTable>) {
                for (const auto& c : e.columns) check(where + " column", c);
                for (const auto& row : e.rows)
                    for (const auto& cell : row) check(where + " cell", cell);
            }
        });
        if (const ReadingOrder* order = s.reading_order())
            for (const auto& table : order->tables) check(screen + ": " + table.name, table.description);
    }
};

TEST_F(PseudoRun, EveryTextOnEveryScreenComesFromTheCatalogue) {
    LanguageChoice pseudo = choose_language("qps", nullptr, PSEUDO_LOCALE_DIR);
    ASSERT_EQ(pseudo.language, "qps");
    speak(std::move(pseudo));
    walk();
    // Every message box met on the way.
    for (const MessageBox& box : platform.boxes) {
        check("message box title", box.title);
        check("message box", box.text);
    }
    std::string list;
    for (const auto& m : missed) list += m + "\n";
    EXPECT_EQ(list, "");
    // The check itself sees an English text.
    EXPECT_FALSE(from_catalogue("Skip Problem"));
    EXPECT_TRUE(from_catalogue("«Skiip Proobleem» 12 z = ax + b"));
}

#endif

}  // namespace
}  // namespace duo
