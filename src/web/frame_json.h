// What the page draws, as JSON: the open windows of the game with their
// window, menu bar, tab and reading order, timers and every element with
// all its fields. The page's renderer (web/src/renderer.js) reads it after
// every event and tick and applies what changed.
//
// Colours are written as the look draws them ("#rrggbb"): the designed
// colours in the standard look, the high-contrast ones otherwise, so that
// every rule of the looks stays in the core (ui/look.h).
//
// Plain C++20: tested natively (tests/web/frame_json_test.cpp) as well as
// built into the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/look.h"
#include "ui/screen.h"

namespace duo::web {

// `text` as a JSON string, quotes included. Bytes of UTF-8 pass unchanged;
// quotes, backslashes and control characters are escaped.
std::string json_string(std::string_view text);

// "#rrggbb".
std::string hex_colour(Rgb c);

// Menu captions with the access key each gets, marked by '&' before it as a
// desktop menu shows them ("&File"): the first free letter or digit that
// starts a word, else the first free one anywhere; a '&' of the caption is
// doubled. Captions of one menu level share the keys.
std::vector<std::string> with_access_keys(const std::vector<std::string>& captions);

// One window of the game and what the page needs to drive it.
struct OpenWindow {
    std::string slot;     // "main", "goodbye", "help", "progress", "class_overview"
    int generation = 0;   // counts the loads of its screen: a new one is drawn afresh
    int raises = 0;       // counts the times it was asked to come to the front
    Screen* screen = nullptr;
};

// One screen: its window, menu bar, tab order, reading order, timers and
// elements, back to front.
std::string screen_json(Screen& screen, Look look = Look::standard);

// What the page shows at one moment.
struct Frame {
    std::vector<OpenWindow> windows;
    bool finished = false;  // the game has ended: every window closes
    bool busy = false;      // file work under way
    std::string note;       // what it waits for, once it has waited a while
    double note_in = 0;     // seconds until the note shows, while it does not yet
    Look look = Look::standard;
    int zoom_percent = 100;
};

std::string frame_json(const Frame& frame);

}  // namespace duo::web
