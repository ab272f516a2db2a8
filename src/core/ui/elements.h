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
// decoration panel holds are read in its place. `status`: a label that is
// not drawn and takes no clicks; it says in words, for a screen reader, what
// the pictures and colours around it show, and each new caption of it is
// announced as it comes.
enum class Role { automatic, button, decoration, status };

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
    // The part of the box, from its top, that a wrapped text may use, where
    // another element covers the rest (0: the whole box).
    int text_height = 0;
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
    // Whether the front end's tick of that interval runs this timer.
    bool runs_at(int interval_ms) const { return enabled && interval == interval_ms; }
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

// A point of a chart at a day (days since 1970-01-01). `tip` is what
// hovering over the point, or giving it the focus, tells.
struct ChartPoint {
    int day = 0;
    double value = 0;
    std::string tip;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A band of values drawn behind a chart's points, named on the chart.
struct ChartBand {
    double from = 0, to = 0;
    std::string name;
    friend bool operator==(const ChartBand&, const ChartBand&) = default;
};

// Values over time: a point for each value along a time axis, a line (such
// as an average) and named bands behind them. A screen reader reads the
// chart by its description.
struct Chart : Element {
    std::vector<ChartPoint> points;
    std::vector<ChartPoint> line;
    std::string points_name, line_name;  // as the legend names them
    std::vector<ChartBand> bands;
    std::string value_title;  // the value axis
    std::string empty_text;   // shown in place of a chart without points
    Font font;
    friend bool operator==(const Chart&, const Chart&) = default;
};

// A table of texts with a header row. A click on a column's header reaches
// the screen as a column_click event with the column in `selected`; the
// screen sorts and fills the rows.
struct DataTable : Element {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> right_aligned;  // by column: numbers
    int sort_column = -1;             // shown as the header's sort mark; -1: none
    bool sort_descending = false;
    Font font;
    friend bool operator==(const DataTable&, const DataTable&) = default;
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
    virtual void visit(Chart&) {}
    virtual void visit(DataTable&) {}
};

// Elements of a screen that a screen reader reads as one table, moving
// through it by row and by column. Each row has a header element; names are
// object names ("puzzle_square_8"). Rows and columns whose elements are all
// hidden are left out of the table while they are.
struct ElementTable {
    std::string name;         // the table's own object name
    std::string description;  // what the table holds, read as its name
    std::vector<std::string> row_headers;
    std::vector<std::vector<std::string>> rows;  // the cells, row by row
    friend bool operator==(const ElementTable&, const ElementTable&) = default;
};

// The order in which a screen reader meets a screen's elements, which need
// not be the order they are stacked in: object names of elements and names
// of tables. The elements not named follow, back to front.
struct ReadingOrder {
    std::vector<std::string> names;
    std::vector<ElementTable> tables;
    friend bool operator==(const ReadingOrder&, const ReadingOrder&) = default;
};

}  // namespace duo
