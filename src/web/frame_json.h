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

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/look.h"
#include "ui/screen.h"

namespace duo::web {

// `text` as a JSON string, quotes included. Bytes of UTF-8 pass unchanged;
// quotes, backslashes and control characters are escaped.
std::string json_string(std::string_view text);

// "#rrggbb".
std::string hex_colour(Rgb c);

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

// A digest of a table's rows, as 16 lower-case hex digits: the same rows
// give the same digest, other rows almost surely another.
std::string rows_key(const std::vector<std::vector<std::string>>& rows);

// The rows of each table that the page was sent, by window, generation and
// element: a table's rows (a class's overview may have thousands) go to the
// page again only when they changed. Every table's "rows_key" is written in
// each frame; its "rows" only when they are new to the page, which keeps
// those it has otherwise.
class SentRows {
public:
    // Whether `key` is new for this table, and remembers it for the next frame.
    bool fresh(const std::string& table, const std::string& key);
    // Called once a frame is written: forgets the tables it did not hold.
    void frame_done();

private:
    std::map<std::string, std::string> sent_, now_;
};

// What the page shows at one moment.
struct Frame {
    std::vector<OpenWindow> windows;
    bool finished = false;  // the game has ended: every window closes
    bool busy = false;      // file work under way
    std::string note;       // what it waits for, once it has waited a while
    double note_in = 0;     // seconds until the note shows, while it does not yet
    Look look = Look::standard;
    int zoom_percent = 100;
    // What the page keeps of the view for the next visit, key and text
    // (engine/view_memory.h), written as one object of texts.
    std::vector<std::pair<std::string, std::string>> keep;
    SentRows* sent = nullptr;  // null: every table's rows are written
};

std::string frame_json(const Frame& frame);

}  // namespace duo::web
