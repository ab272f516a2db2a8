// The frames the page draws: whole JSON strings of tiny screens.
#include "frame_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/screen_of.h"

namespace duo::web {
namespace {

// The elements of the test screen. The visitor is handed only greeting and go, in that order,
// which is the order they appear in the "elements" array; the window is not visited and is written
// in its own "window" part.
struct TinyElements {
    Window window;
    Label greeting;
    Button go;
    template <class F>
    void each(F&& f) {
        f(greeting);
        f(go);
    }
};

// Sets the fields the expected strings below check, with many of them away from their defaults, so
// the window, menu, orders, timers and both elements show up in the output.
class TinyScreen final : public ScreenOf<TinyElements> {
public:
    TinyScreen() {
        screen.window.name = "tiny";
        screen.window.caption = "Tiny";
        screen.window.width = 200;
        screen.window.height = 100;
        // The expected window JSON writes dark_blue as "#0000c0".
        screen.window.back = dark_blue;
        screen.window.key_preview = true;
        Label& g = screen.greeting;
        g.name = "greeting";
        // The quotes inside the caption check that element text is escaped in the output as
        // \"Ann\".
        g.caption = "Hello \"Ann\"";
        g.left = 10;
        g.top = 20;
        g.width = 100;
        g.height = 16;
        Button& b = screen.go;
        b.name = "go";
        // With index 2 the button's id is written as "go_2", while the label, at index -1, keeps
        // its bare name as id; tab_order below names the button by that id.
        b.index = 2;
        b.caption = "Go";
        b.left = 5;
        b.top = 40;
        b.width = 60;
        b.height = 24;
        b.pointer = Pointer::hand;
        // Size 12 and bold replace the default font, which the label keeps as Arial 9.75, not
        // bold.
        b.font.size = 12;
        b.font.bold = true;
        b.focus = 1;
        auto item = [](const char* name, const char* caption) {
            MenuItem m;
            m.name = name;
            m.caption = caption;
            return m;
        };
        MenuItem file = item("file_menu", "File");
        file.children.push_back(item("exit_item", "Exit"));
        // The expected JSON keeps this caption as it is but doubles the ampersand in "keyed"
        // ("&Save && Quit"). Among the top items, File is marked "&File" and Font "F&ont", so the
        // two do not share a marked letter.
        file.children.push_back(item("save_item", "Save & Quit"));
        file.children.back().shortcut = "Ctrl+S";
        menu_.items.push_back(file);
        menu_.items.push_back(item("font_menu", "Font"));
        menu_.items.back().checked = true;
        reading_.names = {"greeting"};
        // One table named "numbers" with the row header "x" and one row naming greeting; it is
        // written under "reading_order" exactly as stored.
        reading_.tables.push_back(ElementTable{"numbers", "The numbers", {"x"}, {{"greeting"}}});
    }
    // The menu bar and reading order are members of the screen, so the pointers handed out stay
    // valid for as long as the screen lives.
    const MenuBar* menu_bar() const override { return &menu_; }
    std::vector<std::string> tab_order() const override { return {"go_2"}; }
    // The frame asks about intervals 100 and 500. Only 100 is wanted, with 4 quiet ticks, and 500
    // is written as not wanted with 0, as the expected "timers" shows.
    bool timers_wanted(int interval_ms) const override { return interval_ms == 100; }
    int quiet_ticks(int interval_ms) const override { return interval_ms == 100 ? 4 : 0; }
    const ReadingOrder* reading_order() const override { return &reading_; }
    void handle(const Event&) override {}

private:
    MenuBar menu_;
    ReadingOrder reading_;
};

// The expected window part, shared by several tests. It ends with a comma because "elements"
// follows it in the same object.
const std::string tiny_window =
    R"("window":{"name":"tiny","caption":"Tiny","left":0,"top":0,"width":200,"height":100,"back":"#0000c0",)"
    R"("key_preview":true,"pointer":"normal","minimize_box":true,"close_box":true},)"
    R"("menu":[{"id":"file_menu","name":"file_menu","index":-1,"caption":"File","keyed":"&File","enabled":true,)"
    R"("checked":false,"visible":true,"shortcut":"","children":[)"
    R"({"id":"exit_item","name":"exit_item","index":-1,"caption":"Exit","keyed":"&Exit","enabled":true,)"
    R"("checked":false,"visible":true,"shortcut":""},)"
    R"({"id":"save_item","name":"save_item","index":-1,"caption":"Save & Quit","keyed":"&Save && Quit",)"
    R"("enabled":true,"checked":false,"visible":true,"shortcut":"Ctrl+S"}]},)"
    R"({"id":"font_menu","name":"font_menu","index":-1,"caption":"Font","keyed":"F&ont","enabled":true,)"
    R"("checked":true,"visible":true,"shortcut":""}],)"
    R"("tab_order":["go_2"],)"
    R"("reading_order":{"names":["greeting"],"tables":[{"name":"numbers","description":"The numbers",)"
    R"("row_headers":["x"],"rows":[["greeting"]]}]},)"
    R"("timers":[{"interval":100,"wanted":true,"quiet":4},{"interval":500,"wanted":false,"quiet":0}],)";

// The expected elements part. The label's fore "#000000", back "#00ffff", role "automatic" and
// order 0 are the defaults the screen left unset.
const std::string tiny_elements =
    R"("elements":[)"
    R"({"kind":"label","id":"greeting","name":"greeting","index":-1,"parent":"","visible":true,"enabled":true,)"
    R"("left":10,"top":20,"width":100,"height":16,"pointer":"normal","order":0,"description":"","role":"automatic",)"
    R"("caption":"Hello \"Ann\"","fore":"#000000","back":"#00ffff","transparent":false,)"
    R"("font":{"face":"Arial","size":9.75,"bold":false,"italic":false},"align":"left","auto_size":false,)"
    R"("word_wrap":false,"text_height":0,"shadow":false,"bar":"none","struck":false},)"
    R"({"kind":"button","id":"go_2","name":"go","index":2,"parent":"","visible":true,"enabled":true,)"
    R"("left":5,"top":40,"width":60,"height":24,"pointer":"hand","order":0,"description":"","role":"automatic",)"
    R"("caption":"Go","font":{"face":"Arial","size":12,"bold":true,"italic":false},"focus":1}])";

// screen_json wraps the window part and the elements part in one object, so the two strings
// concatenated inside braces are the whole output.
TEST(ScreenJson, WritesWindowMenuOrdersTimersAndEveryElement) {
    TinyScreen s;
    EXPECT_EQ(screen_json(s), "{" + tiny_window + tiny_elements + "}");
}

// The "progress" entry has no screen and is left out of "windows". Each written window carries its
// slot, generation and raises before the screen's own members. The ellipsis in the note stays a
// raw UTF-8 character, and the quotes in a keep value are escaped.
TEST(FrameJson, WritesEachOpenWindowWithItsSlotAndTheFileWait) {
    TinyScreen main_screen, help_screen;
    help_screen.screen.greeting.caption = "Help";
    help_screen.screen.go.visible = false;
    Frame frame;
    frame.windows = {{"main", 3, 0, &main_screen}, {"help", 1, 2, &help_screen}, {"progress", 0, 0, nullptr}};
    frame.busy = true;
    frame.note = "Saving your score\u2026";
    frame.note_in = 0.25;
    frame.zoom_percent = 150;
    frame.keep = {{"view/zoom_percent", "150"}, {"view/language", "de \"1\""}};
    std::string help_elements = tiny_elements;
    // 13 is the length of Hello \"Ann\" as it appears in the JSON, counting its two backslashes.
    help_elements.replace(help_elements.find(R"(Hello \"Ann\")"), 13, "Help");
    // 14 is the length of "visible":true, so only that member of the button is replaced and the
    // enabled and left that follow stay. Searching with left 5 finds the button, not the label.
    help_elements.replace(help_elements.find(R"("visible":true,"enabled":true,"left":5)"), 14, R"("visible":false)");
    EXPECT_EQ(frame_json(frame),
              R"({"finished":false,"busy":true,"note":"Saving your score…","note_in":0.25,)"
              R"("look":"standard","zoom_percent":150,)"
              R"("keep":{"view/zoom_percent":"150","view/language":"de \"1\""},)"
              R"("controls":{"text":"#000000","ground":"#efefef","field_ground":"#ffffff",)"
              R"("selected_text":"#ffffff","selected_ground":"#308cc6","frame":"#a0a0a0"},)"
              R"("windows":[{"slot":"main","generation":3,"raises":0,)" +
                  tiny_window + tiny_elements + R"(},{"slot":"help","generation":1,"raises":2,)" + tiny_window +
                  help_elements + "}]}");
}

// A finished frame with nothing set writes empty windows and keep, zoom 100, the standard look and
// the standard control colours.
TEST(FrameJson, AnEndedGameHasNoWindows) {
    Frame frame;
    frame.finished = true;
    EXPECT_EQ(frame_json(frame),
              R"({"finished":true,"busy":false,"note":"","note_in":0,"look":"standard","zoom_percent":100,)"
              R"("keep":{},)"
              R"("controls":{"text":"#000000","ground":"#efefef","field_ground":"#ffffff",)"
              R"("selected_text":"#ffffff","selected_ground":"#308cc6","frame":"#a0a0a0"},"windows":[]})");
}

// The colours are checked through ground_colour rather than as fixed hex, so the test follows
// whatever the high-contrast look maps each ground to.
TEST(ScreenJson, HighContrastWritesTheColoursTheLookDraws) {
    TinyScreen s;
    const std::string json = screen_json(s, Look::high_contrast);
    // Black text turns white; the grounds are the look's dark ones.
    const std::string label = R"("caption":"Hello \"Ann\"","fore":"#ffffff","back":")" +
                              hex_colour(ground_colour(Look::high_contrast, cyan)) + R"(","transparent")";
    EXPECT_NE(json.find(label), std::string::npos) << json;
    const std::string window =
        R"("back":")" + hex_colour(ground_colour(Look::high_contrast, dark_blue)) + R"(","key_preview")";
    EXPECT_NE(json.find(window), std::string::npos) << json;
    // Guards the finds above: if the high-contrast ground for cyan were the standard "#00ffff",
    // the label search could pass without the look changing anything.
    EXPECT_NE(hex_colour(ground_colour(Look::high_contrast, cyan)), "#00ffff");
}

// A screen of one element of any kind, to see each kind written.
template <class E>
struct OneElements {
    // Left at its defaults, so each case writes the same empty_window part.
    Window window;
    E element;
    template <class F>
    void each(F&& f) {
        // Only the one element is visited, so the "elements" array holds exactly one entry.
        f(element);
    }
};

template <class E>
class OneScreen final : public ScreenOf<OneElements<E>> {
public:
    // Nothing is handled, because these screens are only written, never driven.
    void handle(const Event&) override {}
};

struct KindCase {
    std::string kind;
    // The output is made only when the loop calls it, so each case builds its own screen at that
    // point.
    std::function<std::string()> written;
    std::string expected;  // the element's members after its common ones
};

// The common members for the values that written() sets: name "e", parent "p" and the four bounds
// 1 to 4; the rest are defaults.
const std::string common_members =
    R"("name":"e","index":-1,"parent":"p","visible":true,"enabled":true,"left":1,"top":2,"width":3,"height":4,)"
    R"("pointer":"normal","order":0,"description":"","role":"automatic",)";

template <class E>
std::string written(std::function<void(E&)> fill) {
    OneScreen<E> s;
    E& e = s.screen.element;
    e.name = "e";
    e.parent = "p";
    e.left = 1;
    e.top = 2;
    e.width = 3;
    e.height = 4;
    fill(e);
    return screen_json(s);
}

// A default window writes back "#00ffff". A screen with no menu bar or reading order writes null
// for both, but the timers for 100 and 500 are still listed, neither wanted.
const std::string empty_window =
    R"({"window":{"name":"","caption":"","left":0,"top":0,"width":0,"height":0,"back":"#00ffff",)"
    R"("key_preview":false,"pointer":"normal","minimize_box":true,"close_box":true},"menu":null,"tab_order":[],)"
    R"("reading_order":null,"timers":[{"interval":100,"wanted":false,"quiet":0},)"
    R"({"interval":500,"wanted":false,"quiet":0}],"elements":[)";

// The picture cases with "red_x" and "correct" carry a "plain" member with different contents,
// while "start_button" has none. Fields left unset show their defaults, such as a text box being
// read-only and multi-line.
TEST(ScreenJson, WritesEveryKindOfElementWithAllItsFields) {
    const std::vector<KindCase> cases = {
        {"picture", [] { return written<Picture>([](Picture& e) { e.image = "start_button"; e.filled = true; }); },
         R"("image":"start_button","back":"#00ffff","filled":true})"},
        {"picture",
         [] { return written<Picture>([](Picture& e) { e.image = "red_x"; }); },
         R"("image":"red_x","back":"#00ffff","filled":false,"plain":{"ink":"#c8101a","ink_width":5}})"},
        {"picture", [] { return written<Picture>([](Picture& e) { e.image = "correct"; }); },
         R"("image":"correct","back":"#00ffff","filled":false,)"
         R"("plain":{"ground":"#1fae2c","ink":"#ffe45c","ink_width":0,"words":"Correct!","translated":false}})"},
        {"shape",
         [] {
             return written<Shape>([](Shape& e) {
                 e.filled = false;
                 e.border_width = 2;
                 e.border = yellow;
             });
         },
         R"("filled":false,"fill":"#000000","border_width":2,"border":"#ffff00"})"},
        {"check_box",
         [] {
             return written<CheckBox>([](CheckBox& e) {
                 e.caption = "x + y";
                 e.checked = true;
             });
         },
         R"("caption":"x + y","checked":true,"back":"#00ffff"})"},
        {"text_box",
         [] {
             return written<TextBox>([](TextBox& e) {
                 // The CR LF pair must come out as the escapes \r\n inside the JSON string.
                 e.text = "Line one.\r\nLine two.";
                 e.scroll_bar = true;
             });
         },
         R"("text":"Line one.\r\nLine two.","font":{"face":"Arial","size":9.75,"bold":false,"italic":false},)"
         R"("read_only":true,"multi_line":true,"scroll_bar":true,"fore":"#000000","back":"#ffffff"})"},
        {"line_edit",
         [] {
             return written<LineEdit>([](LineEdit& e) {
                 e.text = "Ann";
                 e.max_length = 20;
             });
         },
         R"("text":"Ann","font":{"face":"Arial","size":9.75,"bold":false,"italic":false},"max_length":20,"focus":0})"},
        {"list_box",
         [] {
             return written<ListBox>([](ListBox& e) {
                 e.entries = {"Ann", "Bo"};
                 e.selected = 1;
             });
         },
         R"("entries":["Ann","Bo"],"selected":1,"font":{"face":"Arial","size":9.75,"bold":false,"italic":false}})"},
        {"chart",
         [] {
             return written<Chart>([](Chart& e) {
                 // Days and values are written as given; 87.5 and 81.25 keep their fractions,
                 // while 80 and 0 are written with no decimal point.
                 e.points = {{20000, 87.5, "Game 1: 87.5"}};
                 e.line = {{20000, 80, ""}, {20001, 81.25, ""}};
                 e.points_name = "Scores";
                 e.line_name = "Average";
                 e.bands = {{0, 50, "Low"}};
                 e.value_title = "Score";
                 e.empty_text = "No games yet.";
             });
         },
         R"("points":[{"day":20000,"value":87.5,"tip":"Game 1: 87.5"}],)"
         R"("line":[{"day":20000,"value":80,"tip":""},{"day":20001,"value":81.25,"tip":""}],)"
         R"("points_name":"Scores","line_name":"Average","bands":[{"from":0,"to":50,"name":"Low"}],)"
         R"("value_title":"Score","empty_text":"No games yet.",)"
         R"("font":{"face":"Arial","size":9.75,"bold":false,"italic":false}})"},
        {"table",
         [] {
             // rows_key is written just before rows, and its value here matches the one the
             // RowsKey test expects for the same two rows.
             return written<DataTable>([](DataTable& e) {
                 e.columns = {"Name", "Games"};
                 e.rows = {{"Ann", "3"}, {"Bo", "12"}};
                 e.right_aligned = {false, true};
                 e.sort_column = 1;
                 e.sort_descending = true;
             });
         },
         R"("columns":["Name","Games"],"rows_key":"6bb79463a2c76eb7","rows":[["Ann","3"],["Bo","12"]],)"
         R"("right_aligned":[false,true],)"
         R"("sort_column":1,"sort_descending":true,"font":{"face":"Arial","size":9.75,"bold":false,"italic":false}})"},
    };
    for (const KindCase& c : cases) {
        // The whole screen JSON is compared: the empty window, then the kind, the id "e" (bare
        // because index is -1), the common members and the kind's own members, and then the
        // closing brackets.
        EXPECT_EQ(c.written(), empty_window + R"({"kind":")" + c.kind + R"(","id":"e",)" + common_members + c.expected +
                                   "]}")
            << c.kind;
    }
}

TEST(RowsKey, IsTheSameForTheSameRowsAndTellsOthersApart) {
    // The same rows always give the same 16-digit key, and one changed cell ("12" to "13") gives a
    // different one.
    EXPECT_EQ(rows_key({{"Ann", "3"}, {"Bo", "12"}}), "6bb79463a2c76eb7");
    EXPECT_EQ(rows_key({}), "cbf29ce484222325");
    EXPECT_EQ(rows_key({{"Ann", "3"}, {"Bo", "13"}}), "74b97b63a7fa9abc");
    // Where the cells and rows end counts, not only their letters.
    const std::vector<std::vector<std::vector<std::string>>> apart = {
        {{"ab", "c"}}, {{"a", "bc"}}, {{"a"}, {"bc"}}, {{"abc"}}, {{"ab", "c"}, {}}, {{"ab", "c", ""}}};
    // Every pair is compared once (i < j). All six share the letters "abc" or "ab" plus "c" but
    // split them differently, including a trailing empty row and a trailing empty cell, so each
    // split must yield its own key.
    for (std::size_t i = 0; i < apart.size(); ++i)
        for (std::size_t j = i + 1; j < apart.size(); ++j)
            EXPECT_NE(rows_key(apart[i]), rows_key(apart[j])) << i << " " << j;
}

TEST(FrameJson, SendsATablesRowsOnlyWhenThePageHasThemNot) {
    OneScreen<DataTable> table, other;
    table.screen.element.name = "t";
    table.screen.element.rows = {{"Ann", "3"}, {"Bo", "12"}};
    other.screen.element.name = "t";
    other.screen.element.rows = {{"Ann", "3"}, {"Bo", "12"}};
    // One memory of sent rows is shared across all steps, so what a frame sends decides what the
    // next frame leaves out.
    SentRows sent;
    // Each step: the windows of the frame, what changes before it, and
    // whether each window's rows are written.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<OpenWindow> windows;
        std::vector<bool> rows_written;
    };
    // Rows are written again after a cell change or a reordering. Rows are not written again while
    // nothing changes. A second window whose table has the same name still gets its rows, so the
    // memory goes by window and not only by table name. A new generation sends the rows again, and
    // a window that closes and opens again sends them again too.
    const std::vector<Step> steps = {
        {"first frame", [] {}, {{"class_overview", 1, 0, &table}}, {true}},
        {"same rows", [] {}, {{"class_overview", 1, 0, &table}}, {false}},
        {"same rows again", [] {}, {{"class_overview", 1, 0, &table}}, {false}},
        {"a cell changed", [&] { table.screen.element.rows[1][1] = "13"; }, {{"class_overview", 1, 0, &table}}, {true}},
        {"rows sorted", [&] { std::swap(table.screen.element.rows[0], table.screen.element.rows[1]); },
         {{"class_overview", 1, 0, &table}}, {true}},
        {"unchanged", [] {}, {{"class_overview", 1, 0, &table}}, {false}},
        {"another window with a table of the same name", [] {},
         {{"class_overview", 1, 0, &table}, {"progress", 4, 0, &other}}, {false, true}},
        {"the screen loaded anew", [] {}, {{"class_overview", 2, 0, &table}, {"progress", 4, 0, &other}},
         {true, false}},
        {"closed", [] {}, {{"progress", 4, 0, &other}}, {false}},
        {"opened again", [] {}, {{"class_overview", 2, 0, &table}, {"progress", 4, 0, &other}}, {true, false}},
    };
    for (const Step& step : steps) {
        step.change();
        Frame frame;
        frame.windows = step.windows;
        frame.sent = &sent;
        const std::string json = frame_json(frame);
        std::vector<bool> written;
        // The key is 16 hex digits, so 29 is the length of "rows_key":" plus 16 digits plus the
        // closing quote. The 9 characters after it are ,"rows":[ only when the rows were written.
        for (std::size_t at = json.find(R"("rows_key":")"); at != std::string::npos;
             at = json.find(R"("rows_key":")", at + 1))
            written.push_back(json.compare(at + 29, 9, R"(,"rows":[)") == 0);
        EXPECT_EQ(written, step.rows_written) << step.what << "\n" << json;
        // Without the memory, every frame has every table's rows.
        frame.sent = nullptr;
        const std::string whole = frame_json(frame);
        std::size_t tables = 0;
        for (std::size_t at = whole.find(R"(","rows":[[)"); at != std::string::npos;
             at = whole.find(R"(","rows":[[)", at + 1))
            ++tables;
        EXPECT_EQ(tables, step.windows.size()) << step.what;
    }
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharactersOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", R"("plain")"},
        {"", R"("")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\r\nnext\ttab", R"("line\r\nnext\ttab")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"Übung × 2 – ok", R"("Übung × 2 – ok")"},
        {"</script>", R"("</script>")"},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(json_string(text), json) << text;
}

// Each channel is zero-padded to two lower-case digits, so 16 becomes "10" and 1 becomes "01".
TEST(HexColour, WritesTwoLowerCaseDigitsAChannel) {
    EXPECT_EQ(hex_colour(Rgb{0, 0, 0}), "#000000");
    EXPECT_EQ(hex_colour(Rgb{255, 16, 1}), "#ff1001");
    EXPECT_EQ(hex_colour(Rgb{48, 140, 198}), "#308cc6");
}

}  // namespace
}  // namespace duo::web
