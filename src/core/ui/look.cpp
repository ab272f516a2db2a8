/*
 * Maps each designed colour to the standard or the high-contrast look, and lists every visible
 * text and meaningful mark of a screen with the colours it is drawn in, so their contrast can be
 * measured. The high-contrast colours come from stepping in hundredths against WCAG relative
 * luminance: lighten mixes towards white until a target is reached, and darken scales all channels
 * down until one is. texts_on_grounds gathers the elements through a visitor. It works out each
 * element's window position, visibility and drawing-order key through its parent chain. Then, for
 * each text or mark, it finds the ground: the element's own back, or the topmost earlier-drawn
 * element with a ground under a chosen point.
 */
#include "ui/look.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <variant>

#include "text/translation.h"

namespace duo {

namespace {

// The sRGB decoding to linear light: 0 gives 0, 255 gives 1, and very dark values take the
// straight segment below 0.04045.
double linear(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Rounds to the nearest whole value and clamps it, so 255.6 gives 255 and -0.4 gives 0.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// The least mix towards white that reaches `luminance`.
Rgb lighten(Rgb c, double luminance) {
    // Black goes straight to white rather than to the first grey that reaches the target.
    if (c == black) return white;
    // k runs from 0, the colour unchanged, to 1, pure white, so a colour already light enough is
    // kept as it is.
    for (int step = 0; step <= 100; ++step) {
        const double k = step / 100.0;
        const Rgb m{channel(c.r + (255 - c.r) * k), channel(c.g + (255 - c.g) * k), channel(c.b + (255 - c.b) * k)};
        if (relative_luminance(m) >= luminance) return m;
    }
    return white;
}

// The least darkening of every channel alike that comes down to `luminance`.
Rgb darken(Rgb c, double luminance) {
    // k runs from 1, the colour unchanged, down to 0, black, so the first match is the least
    // darkening.
    for (int step = 100; step >= 0; --step) {
        const double k = step / 100.0;
        const Rgb m{channel(c.r * k), channel(c.g * k), channel(c.b * k)};
        if (relative_luminance(m) <= luminance) return m;
    }
    return black;
}

// With texts at luminance 0.5 or more and grounds at 0.03 or less, the worst case is (0.5 + 0.05)
// / (0.03 + 0.05) = 6.875, the 6.8:1 the header promises.
constexpr double light_text = 0.5;
constexpr double dark_ground = 0.03;

// Each entry gives the image name, the designed ground, the words, the ink and the ink width.
// Entries without a ground or ink add only what they have to texts_on_grounds.
constexpr std::array<PictureLook, 9> pictures = {{
    {"status_strip", Rgb{226, 236, 246}, "", std::nullopt, 0},
    {"start_panel", Rgb{74, 26, 138}, "", std::nullopt, 0},
    {"summary_panel", Rgb{20, 35, 122}, "", std::nullopt, 0},
    {"score_box", Rgb{250, 243, 45}, "", std::nullopt, 0},
    {"chalk_board", Rgb{29, 34, 32}, "", std::nullopt, 0},
    // TRANSLATORS: the banner of a right answer, on a picture 278 × 72 px:
    // the word has about 170 px of it and is drawn smaller when longer; the
    // high-contrast look draws it across the whole picture, bold 43 px letters.
    {"correct", Rgb{31, 174, 44}, N_("Correct!"), Rgb{255, 228, 92}, 0},
    // TRANSLATORS: the banner of a wrong answer, on a picture 250 × 36 px:
    // the word has about 103 px of it and is drawn smaller when longer; the
    // high-contrast look draws it across the whole picture, bold 21 px letters.
    {"incorrect", Rgb{229, 72, 77}, N_("Incorrect"), white, 0},
    {"red_x", std::nullopt, "", Rgb{200, 16, 26}, 5},
    // The frame that marks the question's column is drawn thicker than the
    // others, so that its colour is not the only sign.
    {"frame_yellow", std::nullopt, "", Rgb{255, 216, 0}, 4},
}};
// Kept outside the array; picture_look checks it first.
constexpr PictureLook black_frame{"frame_black", std::nullopt, "", black, 2};

}  // namespace

// WCAG 2 weights: white is 0.2126 + 0.7152 + 0.0722 = 1.
double relative_luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

// The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and equal
// colours give 1.
double contrast_ratio(Rgb a, Rgb b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb text_colour(Look look, Rgb designed) {
    return look == Look::standard ? designed : lighten(designed, light_text);
}

Rgb ground_colour(Look look, Rgb designed) {
    return look == Look::standard ? designed : darken(designed, dark_ground);
}

// Marks are lightened exactly as texts are.
Rgb mark_colour(Look look, Rgb designed) { return text_colour(look, designed); }

// A linear search by name; an unknown image gives nullptr. The pointer refers to static data and
// stays valid.
const PictureLook* picture_look(std::string_view image) {
    if (image == black_frame.image) return &black_frame;
    for (const PictureLook& p : pictures)
        if (p.image == image) return &p;
    return nullptr;
}

// Fields in order: text, ground, field_ground, selected_text, selected_ground, frame. The
// high-contrast look gives white text on black grounds, with a selected entry in black on yellow.
ControlColours control_colours(Look look) {
    if (look == Look::standard) return {black, Rgb{239, 239, 239}, white, white, Rgb{48, 140, 198}, Rgb{160, 160, 160}};
    return {white, black, black, black, yellow, white};
}

namespace {

using Any = std::variant<Label*, Picture*, Shape*, CheckBox*, Button*, TextBox*, LineEdit*, ListBox*>;

// One element with its place in the window resolved through its parents.
struct Item {
    Any element;
    // The same element seen as Element, for the fields every kind shares.
    const Element* base = nullptr;
    // Vectors of pairs compare lexicographically. A child's key extends its parent's, so it sorts
    // after the parent and before the parent's later siblings. Equal orders fall back to the
    // collection index.
    std::vector<std::pair<int, int>> key;  // drawing order: the parent's, then (order, declaration)
    int left = 0, top = 0;                 // on the window
    // True only if the element and every parent reached are visible.
    bool shown = false;
    // Guards place against redoing an item already reached through a child.
    bool placed = false;
};

// Records each element in visit order. The position in `items` becomes the index used in keys and
// in by_name.
struct Collect final : ElementVisitor {
    std::vector<Item> items;
    template <class E>
    void add(E& e) {
        Item item;
        item.element = &e;
        item.base = &e;
        items.push_back(std::move(item));
    }
    void visit(Label& e) override { add(e); }
    void visit(Picture& e) override { add(e); }
    void visit(Shape& e) override { add(e); }
    void visit(CheckBox& e) override { add(e); }
    void visit(Button& e) override { add(e); }
    void visit(TextBox& e) override { add(e); }
    void visit(LineEdit& e) override { add(e); }
    void visit(ListBox& e) override { add(e); }
};

// Points at 96 pixels per 72 points: an 18 pt font gives 24 px, the large-text threshold.
double pixels(const Font& f) { return f.size * 96.0 / 72.0; }

// The ground an element gives what lies on it, as the look draws it.
std::optional<Rgb> ground_of(const Any& any, Look look) {
    struct {
        Look look;
        std::optional<Rgb> operator()(const Label* l) const {
            // A transparent label lends no ground, so whatever lies beneath shows through.
            if (l->transparent) return std::nullopt;
            return ground_colour(look, l->back);
        }
        std::optional<Rgb> operator()(const Picture* p) const {
            // A filled picture uses its own back. Otherwise a known picture's designed ground is
            // used, and an unknown unfilled picture has none.
            if (p->filled) return ground_colour(look, p->back);
            if (const PictureLook* pl = picture_look(p->image); pl && pl->ground) return ground_colour(look, *pl->ground);
            return std::nullopt;
        }
        std::optional<Rgb> operator()(const Shape* s) const {
            return s->filled ? std::optional<Rgb>(ground_colour(look, s->fill)) : std::nullopt;
        }
        std::optional<Rgb> operator()(const CheckBox* c) const { return ground_colour(look, c->back); }
        // Control colours are already chosen for the look, so they are not passed through
        // ground_colour.
        std::optional<Rgb> operator()(const Button*) const { return control_colours(look).ground; }
        std::optional<Rgb> operator()(const TextBox* t) const { return ground_colour(look, t->back); }
        std::optional<Rgb> operator()(const LineEdit*) const { return control_colours(look).field_ground; }
        std::optional<Rgb> operator()(const ListBox*) const { return control_colours(look).field_ground; }
    } visitor{look};
    return std::visit(visitor, any);
}

}  // namespace

std::vector<TextOnGround> texts_on_grounds(Screen& screen, Look look) {
    Collect all;
    screen.for_each_element(all);
    std::vector<Item>& items = all.items;
    std::map<std::string, std::size_t> by_name;
    // emplace keeps the first element on a duplicate name, so a parent name resolves to the
    // earliest element that carries it.
    for (std::size_t i = 0; i < items.size(); ++i) by_name.emplace(items[i].base->object_name(), i);

    // Positions on the window, drawing order and visibility through the parents.
    auto place = [&](auto& self, std::size_t i, int depth) -> void {
        Item& item = items[i];
        if (item.placed) return;
        const Element& e = *item.base;
        item.left = e.left;
        item.top = e.top;
        item.shown = e.visible;
        // Past depth 8 the parent is ignored, so a cycle of parents or a very deep chain stops
        // recursing and the element is placed from that point as top-level.
        auto parent = e.parent.empty() || depth > 8 ? by_name.end() : by_name.find(e.parent);
        if (parent != by_name.end()) {
            // The parent is placed first, so its position, visibility and key are final before
            // they are added in.
            self(self, parent->second, depth + 1);
            const Item& p = items[parent->second];
            item.left += p.left;
            item.top += p.top;
            item.shown = item.shown && p.shown;
            item.key = p.key;
        }
        item.key.emplace_back(e.order, static_cast<int>(i));
        item.placed = true;
    };
    for (std::size_t i = 0; i < items.size(); ++i) place(place, i, 0);

    // What lies under the point (x, y) below item `above`: the topmost ground.
    const Rgb window_ground = ground_colour(look, screen.window().back);
    // Among shown items drawn before `above` whose rectangle holds the point, it keeps the one
    // with the greatest key that has a ground. With no such item, the window's ground is used.
    auto ground_under = [&](std::size_t above, int x, int y) {
        const Item* best = nullptr;
        Rgb ground = window_ground;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            // Skips the item itself and anything drawn at or after it.
            if (i == above || !it.shown || !(it.key < items[above].key)) continue;
            const Element& e = *it.base;
            if (x < it.left || y < it.top || x >= it.left + e.width || y >= it.top + e.height) continue;
            const std::optional<Rgb> g = ground_of(it.element, look);
            // An item drawn earlier than the current best would lie beneath it, so it cannot win.
            if (!g || (best && it.key < best->key)) continue;
            best = &it;
            ground = *g;
        }
        return ground;
    };

    std::vector<TextOnGround> out;
    const ControlColours control = control_colours(look);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (!it.shown) continue;
        const Element& e = *it.base;
        // The centre point, with integer division: width 101 at left 0 gives 50.
        const int cx = it.left + e.width / 2, cy = it.top + e.height / 2;
        const std::string name = e.object_name();
        if (auto* const* l = std::get_if<Label*>(&it.element)) {
            const Label& label = **l;
            // A status label is read, never drawn.
            if (label.caption.empty() || label.shadow || label.role == Role::status) continue;
            // An opaque label is measured on its own back without searching beneath it.
            const Rgb ground = label.transparent ? ground_under(i, cx, cy) : ground_colour(look, label.back);
            out.push_back({name, label.caption, text_colour(look, label.fore), ground, pixels(label.font)});
        } else if (auto* const* t = std::get_if<TextBox*>(&it.element)) {
            const TextBox& box = **t;
            if (box.text.empty()) continue;
            // Only the first 40 characters are kept as the text recorded.
            out.push_back({name, box.text.substr(0, 40), text_colour(look, box.fore), ground_colour(look, box.back),
                           pixels(box.font)});
        } else if (auto* const* b = std::get_if<Button*>(&it.element)) {
            out.push_back({name, (*b)->caption, control.text, control.ground, pixels((*b)->font)});
        } else if (auto* const* c = std::get_if<CheckBox*>(&it.element)) {
            if (!(*c)->caption.empty())
                out.push_back({name, (*c)->caption, control.text, ground_colour(look, (*c)->back), pixels(Font{})});
        } else if (auto* const* le = std::get_if<LineEdit*>(&it.element)) {
            out.push_back({name, (*le)->text, control.text, control.field_ground, pixels((*le)->font)});
        } else if (auto* const* lb = std::get_if<ListBox*>(&it.element)) {
            const ListBox& list = **lb;
            // The list itself is recorded with empty text on the field ground. Its selected entry
            // is added only when the index lies within the entries.
            out.push_back({name, "", control.text, control.field_ground, pixels(list.font)});
            if (list.selected >= 0 && list.selected < static_cast<int>(list.entries.size()))
                out.push_back({name + " (selected)", list.entries[list.selected], control.selected_text,
                               control.selected_ground, pixels(list.font)});
        } else if (auto* const* s = std::get_if<Shape*>(&it.element)) {
            const Shape& shape = **s;
            // A frame is drawn around its rectangle: its line lies just outside the left edge.
            if (shape.filled || shape.border_width <= 0) continue;
            // The ground is sampled half the border width, rounded up, left of the left edge: a
            // border of 4 samples 2 px out, a border of 5 samples 3 px out.
            out.push_back({name, "frame", mark_colour(look, shape.border),
                           ground_under(i, it.left - (shape.border_width + 1) / 2, cy), 0});
        } else if (auto* const* p = std::get_if<Picture*>(&it.element)) {
            const PictureLook* pl = picture_look((*p)->image);
            if (!pl) continue;
            // A banner with words is measured as text at 0.6 of the element's height: a 72 px
            // picture gives 43.2 px, large text.
            if (!pl->words.empty() && pl->ground && pl->ink)
                out.push_back({name, std::string(pl->words), text_colour(look, *pl->ink),
                               ground_colour(look, *pl->ground), e.height * 0.6});
            else if (pl->ink)
                out.push_back({name, std::string(pl->image), mark_colour(look, *pl->ink), ground_under(i, cx, cy), 0});
        }
    }
    return out;
}

}  // namespace duo
