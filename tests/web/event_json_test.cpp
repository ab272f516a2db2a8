// The events the page sends, read into the core's events.
#include "event_json.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace duo::web {
namespace {

// Gives each event kind its name for the one-line description; the switch lists every kind the
// tests read, so "?" is reached only by a value outside them.
const char* kind_name(Event::Kind k) {
    using K = Event::Kind;
    switch (k) {
        case K::click: return "click";
        case K::double_click: return "double_click";
        case K::mouse_down: return "mouse_down";
        case K::mouse_move: return "mouse_move";
        case K::mouse_up: return "mouse_up";
        case K::menu: return "menu";
        case K::key_down: return "key_down";
        case K::key_press: return "key_press";
        case K::close: return "close";
        case K::text_change: return "text_change";
        case K::selection_change: return "selection_change";
        case K::column_click: return "column_click";
    }
    return "?";
}

// Every field of the event, in one line.
std::string described(const std::optional<PageEvent>& e) {
    // A refused read prints as "none", so refused and accepted inputs can be checked against the
    // same kind of expected string.
    if (!e) return "none";
    const Event& v = e->event;
    // Fields are joined in one fixed order, so a field the JSON left out shows its default: slot
    // "main", index -1, selected -1, key 0, code 0, empty text and checked "none".
    return e->slot + " " + kind_name(v.kind) + " " + v.element + " " + std::to_string(v.index) + " x=" +
           std::to_string(v.x) + " y=" + std::to_string(v.y) + " key=" + std::to_string(v.key) +
           " code=" + std::to_string(static_cast<int>(v.code)) + " text='" + v.text +
           "' selected=" + std::to_string(v.selected) +
           " checked=" + (v.checked ? (*v.checked ? "true" : "false") : "none");
}

// Each pair is input JSON and its expected description. A missing slot becomes "main", and spaces
// between tokens are allowed. The x of -3.7 becomes -4, so fractions are rounded to the nearest
// whole number rather than cut toward zero. The named codes map to numbers, while "F10" gives 0.
// The key 252 is dropped to 0 where 113 is kept. Escapes, including a surrogate pair, come out as
// UTF-8. An unknown member holding an array refuses the whole event, but one holding null is
// passed over.
TEST(ReadEvent, ReadsEveryFieldTheCoreTakes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"kind":"click","element":"start_image"})",
         "main click start_image -1 x=0 y=0 key=0 code=0 text='' selected=-1 checked=none"},
        {R"({"slot":"help","kind":"click","element":"ok_command"})",
         "help click ok_command -1 x=0 y=0 key=0 code=0 text='' selected=-1 checked=none"},
        {R"( { "kind" : "mouse_move" , "element":"puzzle_square", "index":24, "x":-3.7, "y":12 } )",
         "main mouse_move puzzle_square 24 x=-4 y=12 key=0 code=0 text='' selected=-1 checked=none"},
        {R"({"kind":"key_down","code":"enter","key":13})",
         "main key_down  -1 x=0 y=0 key=13 code=1 text='' selected=-1 checked=none"},
        {R"({"kind":"key_down","code":"digit_5","key":53})",
         "main key_down  -1 x=0 y=0 key=53 code=7 text='' selected=-1 checked=none"},
        {R"({"kind":"key_down","code":"escape","key":27})",
         "main key_down  -1 x=0 y=0 key=27 code=8 text='' selected=-1 checked=none"},
        {R"({"kind":"key_press","key":113,"code":"F10"})",
         "main key_press  -1 x=0 y=0 key=113 code=0 text='' selected=-1 checked=none"},
        {R"({"kind":"key_press","key":252})",
         "main key_press  -1 x=0 y=0 key=0 code=0 text='' selected=-1 checked=none"},
        {R"({"kind":"text_change","element":"name_text","text":"Zo\u00eb \"Z\" \\ \ud83d\ude00"})",
         "main text_change name_text -1 x=0 y=0 key=0 code=0 text='Zoë \"Z\" \\ 😀' selected=-1 checked=none"},
        {R"({"kind":"selection_change","element":"names_list","selected":2})",
         "main selection_change names_list -1 x=0 y=0 key=0 code=0 text='' selected=2 checked=none"},
        {R"({"kind":"click","element":"function_choice_command","index":3,"checked":false})",
         "main click function_choice_command 3 x=0 y=0 key=0 code=0 text='' selected=-1 checked=false"},
        {R"({"kind":"menu","element":"level_item","index":1,"unknown":[1]})", "none"},
        {R"({"kind":"menu","element":"level_item","index":1,"unknown":null})",
         "main menu level_item 1 x=0 y=0 key=0 code=0 text='' selected=-1 checked=none"},
        {R"({"kind":"close"})", "main close  -1 x=0 y=0 key=0 code=0 text='' selected=-1 checked=none"},
        {R"({"kind":"column_click","element":"players_table","selected":0})",
         "main column_click players_table -1 x=0 y=0 key=0 code=0 text='' selected=0 checked=none"},
    };
    // The input JSON is printed with any mismatch, so a failing case can be told apart from the
    // others in the loop.
    for (const auto& [json, expected] : cases) EXPECT_EQ(described(read_event(json)), expected) << json;
}

// Each input must be refused whole: empty text, a non-object, a missing or unknown kind, trailing
// text, a trailing comma, an unclosed object, a lone high surrogate, a raw line break inside a
// string, a number too big for a double, and a malformed number.
TEST(ReadEvent, RefusesWhatIsNoEvent) {
    const std::vector<std::string> refused = {
        "",
        "[]",
        R"({"element":"start_image"})",
        R"({"kind":"explode"})",
        R"({"kind":"click"} trailing)",
        R"({"kind":"click",})",
        R"({"kind":"click")",
        R"({"kind":"text_change","text":"\ud83d"})",
        R"({"kind":"text_change","text":"a
b"})",
        R"({"kind":"click","index":1e400})",
        R"({"kind":"click","index":--1})",
    };
    for (const std::string& json : refused) EXPECT_EQ(described(read_event(json)), "none") << json;
}

// Numbers that parse but lie outside a field's range are not refused; they fall back to defaults.
// Here index 3e12 gives -1 and x -5e12 gives 0, while selected 7 is in range and kept.
TEST(ReadEvent, NumbersOutOfRangeTakeTheirDefaults) {
    EXPECT_EQ(described(read_event(R"({"kind":"click","index":3e12,"x":-5e12,"selected":7})")),
              "main click  -1 x=0 y=0 key=0 code=0 text='' selected=7 checked=none");
}

// What the page kept of a frame's "keep", handed back: its texts, whatever
// else a damaged or hand-made store holds left out.
TEST(ReadTexts, TakesTheTextsOfOneFlatObject) {
    using Texts = std::map<std::string, std::string>;
    const std::vector<std::pair<std::string, std::optional<Texts>>> cases = {
        {R"({"view/zoom_percent":"175","view/language":"de"})", Texts{{"view/zoom_percent", "175"},
                                                                       {"view/language", "de"}}},
        {R"( { "a" : "\u00dc\"" , "b":2, "c":true, "d":null } )", Texts{{"a", "\xc3\x9c\""}}},
        {"{}", Texts{}},
        {"", std::nullopt},
        {"null", std::nullopt},
        {R"(["a"])", std::nullopt},
        {R"({"a":{"b":"c"}})", std::nullopt},
        {R"({"a":"b"} x)", std::nullopt},
    };
    // Comparing optionals checks both that a map came back and what it holds; the JSON is printed
    // to name the failing case.
    for (const auto& [json, texts] : cases) EXPECT_EQ(read_texts(json), texts) << json;
}

}  // namespace
}  // namespace duo::web
