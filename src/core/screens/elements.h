// The building blocks of every screen: plain data that the front end draws.
// A screen is a struct whose members are these elements; the game logic
// changes them by name and the renderer copies them into widgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace duo {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb cyan{0, 255, 255};
inline constexpr Rgb magenta{255, 0, 255};
inline constexpr Rgb dark_blue{0, 0, 192};

enum class Pointer { normal, hand, no_drop, hourglass };
enum class Align { left, center, right };
// An edge of an element.
enum class Edge { none, top, bottom };

// What a drawn element (label, picture, shape) is to a screen reader; the
// controls (check boxes, buttons, text boxes, lists) say it themselves.
// `automatic`: a label is text; a picture or shape is an image named by its
// description, and decoration when it has none. `button`: it takes clicks and
// is named by its description or caption. `decoration`: not read at all (a
// frame, a panel, or a caption that its button already says); the elements a
// decoration panel holds are read in its place.
enum class Role { automatic, button, decoration };

// What every element has. `name` and `index` identify it (index -1 for a
// single element, 0.. for a member of an element array); `parent` names the
// panel that holds it (empty: the window). Elements are declared back to
// front; `order` is raised by to_front() to put one above its siblings.
struct Element {
    std::string name;
    int index = -1;
    std::string parent;
    bool visible = true;
    bool enabled = true;
    int left = 0, top = 0, width = 0, height = 0;
    Pointer pointer = Pointer::normal;
    int order = 0;
    // What a screen reader says for an element whose caption does not say it
    // (a picture, a button drawn as a picture).
    std::string description;
    Role role = Role::automatic;

    // "puzzle_square_24" for array members, "start_label" otherwise.
    std::string object_name() const {
        return index < 0 ? name : name + "_" + std::to_string(index);
    }
    void move(int l, int t) { left = l; top = t; }
    void to_front();
    friend bool operator==(const Element&, const Element&) = default;
};

struct Font {
    std::string face = "Arial";
    double size = 9.75;  // points; the front end draws them as pixels of a 96-dpi screen
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct Label : Element {
    std::string caption;
    Rgb fore = black;
    Rgb back = cyan;
    bool transparent = false;
    Font font;
    Align align = Align::left;
    bool auto_size = false;  // width and height follow the text
    bool word_wrap = false;
    // The dark twin drawn a pixel beside a caption to shade it: part of that
    // caption's look, and left out where a look draws captions plainly.
    bool shadow = false;
    // Signs beside the colours: a bar in the text's colour along one edge
    // (the row a number belongs to), a line through a text (a choice ruled out).
    Edge bar = Edge::none;
    bool struck = false;
    friend bool operator==(const Label&, const Label&) = default;
};

// A picture stretched to its size. `image` names a picture of the program's
// media ("start_button"); an empty name draws nothing.
struct Picture : Element {
    std::string image;
    Rgb back = cyan;
    bool filled = false;  // paint `back` behind the picture
    friend bool operator==(const Picture&, const Picture&) = default;
};

// A filled rectangle or a frame.
struct Shape : Element {
    bool filled = true;
    Rgb fill = black;
    int border_width = 0;  // 0: no frame
    Rgb border = black;
    friend bool operator==(const Shape&, const Shape&) = default;
};

struct CheckBox : Element {
    std::string caption;
    bool checked = false;
    Rgb back = cyan;
    friend bool operator==(const CheckBox&, const CheckBox&) = default;
};

struct Button : Element {
    std::string caption;
    Font font;
    int focus = 0;  // raised by one to move the keyboard focus here
    friend bool operator==(const Button&, const Button&) = default;
};

struct TextBox : Element {
    std::string text;
    Font font;
    bool read_only = true;
    bool multi_line = true;
    bool scroll_bar = false;
    Rgb fore = black;
    Rgb back = white;
    friend bool operator==(const TextBox&, const TextBox&) = default;
};

// A one-line text box the player types into. The text a player types
// reaches the screen at once as a text_change event carrying the new text.
struct LineEdit : Element {
    std::string text;
    Font font;
    int max_length = 0;  // 0: no limit
    int focus = 0;  // raised by one to move the keyboard focus here (tab order: first)
    friend bool operator==(const LineEdit&, const LineEdit&) = default;
};

// A list box that keeps its entries in alphabetical order. `selected` is the
// index into `entries` (as sorted) of the highlighted entry, -1 for none; a
// player's choice reaches the screen at once as a selection_change event.
struct ListBox : Element {
    std::vector<std::string> entries;  // kept sorted by the screen that fills it
    int selected = -1;
    Font font;
    friend bool operator==(const ListBox&, const ListBox&) = default;
};

struct Timer {
    int interval = 100;  // milliseconds
    bool enabled = false;
    friend bool operator==(const Timer&, const Timer&) = default;
};

// One item of a menu bar; an item with children is a submenu.
struct MenuItem {
    std::string name;
    int index = -1;
    std::string caption;
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    std::vector<MenuItem> children;
    std::string shortcut;  // the keys shown beside the caption ("Ctrl++"), empty for none

    std::string object_name() const {
        return index < 0 ? name : name + "_" + std::to_string(index);
    }
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

struct MenuBar {
    std::vector<MenuItem> items;
    // The item with this name (and index), searched through every submenu;
    // nullptr when there is none.
    MenuItem* find(std::string_view name, int index = -1);
    const MenuItem* find(std::string_view name, int index = -1) const;
    friend bool operator==(const MenuBar&, const MenuBar&) = default;
};

// Visits every element of a screen, back to front.
struct ElementVisitor {
    virtual ~ElementVisitor() = default;
    virtual void visit(Label&) = 0;
    virtual void visit(Picture&) = 0;
    virtual void visit(Shape&) = 0;
    virtual void visit(CheckBox&) = 0;
    virtual void visit(Button&) = 0;
    virtual void visit(TextBox&) = 0;
    virtual void visit(LineEdit&) = 0;
    virtual void visit(ListBox&) = 0;
};

}  // namespace duo
