// What every screen offers the front end: its window, its elements, its menu
// bar, its timers, and one entry for the events a player causes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/elements.h"

namespace duo {

struct Window {
    std::string name;     // "functions_of_two_variables"
    std::string caption;  // the title bar
    int left = 0, top = 0;
    int width = 0, height = 0;  // the client area, in pixels
    Rgb back = cyan;
    bool key_preview = false;
    Pointer pointer = Pointer::normal;  // the pointer over the whole window
    // The buttons of the title bar; no window can be maximised.
    bool minimize_box = true;
    bool close_box = true;
    friend bool operator==(const Window&, const Window&) = default;

    // Places the window in the middle of a desktop of the given size,
    // `twips_above` higher than the middle (15 twips to the pixel).
    void centre(int desktop_width, int desktop_height, int twips_above = 0) {
        left = (desktop_width - width) / 2;
        top = (desktop_height - height) / 2 - twips_above / 15;
    }
};

// The keys a screen reads by what they are rather than by the character they
// type: Enter and Space work buttons, the digit keys pick one of five choices.
enum class Key { other, enter, space, digit_1, digit_2, digit_3, digit_4, digit_5, escape };

struct Event {
    // key_press with an element: a key typed in that control (Enter is '\r');
    // without one: a key the window previews. key_down comes first for every
    // key the window gets, printable or not, with `code` naming Enter, Space
    // and the digits 1 to 5 and `key` the character it types (0 for none);
    // key_press follows for a typed character when the same screen is still
    // loaded. text_change and selection_change carry the control's new text
    // or selected index.
    enum class Kind {
        click, double_click, mouse_down, mouse_move, mouse_up, menu, key_down, key_press, close,
        text_change, selection_change, column_click
    };
    Kind kind = Kind::click;
    std::string element;  // element or menu item name
    int index = -1;
    int x = 0, y = 0;     // mouse position relative to the element
    char key = 0;
    Key code = Key::other;  // key_down: the key
    std::string text;     // text_change: the new text
    int selected = -1;    // selection_change: the new selection; column_click: the column
    // State that the player's widget changed by itself before the event: a
    // check box's tick after its click. The element takes it before the
    // screen handles the event (take_player_changes).
    std::optional<bool> checked;
};

// Hands each element of a screen to a visitor: `elements.each(VisitEach<ElementVisitor>{v})`.
template <class V>
struct VisitEach {
    V& v;
    template <class E>
    void operator()(E& e) const { v.visit(e); }
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual const Window& window() const = 0;
    virtual void for_each_element(ElementVisitor&) = 0;
    virtual const MenuBar* menu_bar() const { return nullptr; }
    // The object names of the elements that the Tab key visits first, in
    // order; the screen's other controls follow in the order they are declared.
    virtual std::vector<std::string> tab_order() const { return {}; }
    // Called by the front end every `interval` milliseconds; the screen runs
    // its enabled timers of that interval in its own order.
    // A screen without timers needs neither.
    virtual void tick(int /*interval_ms*/) {}
    virtual bool timers_wanted(int /*interval_ms*/) const { return false; }
    // How many of the coming ticks are known to change nothing that shows:
    // the front end may sleep through them and deliver them together with
    // the next one, so that a waiting screen costs almost nothing.
    virtual int quiet_ticks(int /*interval_ms*/) const { return 0; }
    virtual void handle(const Event&) = 0;
    // The order a screen reader reads the elements in; none: back to front.
    virtual const ReadingOrder* reading_order() const { return nullptr; }
};

}  // namespace duo
