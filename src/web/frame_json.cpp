/*
 * Turns what the page draws into one JSON text. frame_json writes the frame's own flags, the
 * look's control colours and each open window. screen_members writes one screen's window, menu
 * tree, tab and reading order, timers and elements, the elements through ElementWriter as the
 * screen visits them. All output goes through one Writer, which appends to a string the caller
 * owns and places commas by a single flag. SentRows links frames together: each table's rows
 * digest is checked against the previous frame, and frame_done runs after the whole frame is
 * written so that the next frame compares against this one.
 */
#include "frame_json.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "text/translation.h"
#include "ui/access_keys.h"

namespace duo::web {

namespace {

// The enumerator that breaks out of the switch takes the shared return below, as would any value
// no case matches. The next three functions work the same way.
const char* pointer_name(Pointer p) {
    switch (p) {
        case Pointer::hand: return "hand";
        case Pointer::no_drop: return "no_drop";
        case Pointer::hourglass: return "hourglass";
        case Pointer::normal: break;
    }
    return "normal";
}

const char* align_name(Align a) {
    switch (a) {
        case Align::center: return "center";
        case Align::right: return "right";
        case Align::left: break;
    }
    return "left";
}

const char* edge_name(Edge e) {
    switch (e) {
        case Edge::top: return "top";
        case Edge::bottom: return "bottom";
        case Edge::none: break;
    }
    return "none";
}

const char* role_name(Role r) {
    switch (r) {
        case Role::button: return "button";
        case Role::decoration: return "decoration";
        case Role::status: return "status";
        case Role::automatic: break;
    }
    return "automatic";
}

// JSON has no NaN or infinity, so those become null. %.15g keeps at most 15 significant digits and
// drops trailing zeros: 2.5 gives "2.5", 100.0 gives "100", 1e20 gives "1e+20".
std::string number(double v) {
    if (!std::isfinite(v)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// A JSON object or array written member by member, commas and all.
class Writer {
public:
    // `out` must outlive the Writer. first_ starts true, so the first thing written takes no
    // comma.
    explicit Writer(std::string& out) : out_(out) {}

    // item() writes a comma before the bracket when a sibling came before it. first_ is then set
    // again, so the container's first member gets no comma.
    Writer& open(char bracket) {
        item();
        out_ += bracket;
        first_ = true;
        return *this;
    }
    // Clearing first_ makes the next sibling of the closed container start with a comma. For
    // example, open('{'), field("a",1), field("b",2), close('}') gives {"a":1,"b":2}.
    Writer& close(char bracket) {
        out_ += bracket;
        first_ = false;
        return *this;
    }
    // A member's name; its value follows.
    Writer& key(std::string_view name) {
        item();
        out_ += json_string(name);
        out_ += ':';
        first_ = true;  // the value needs no comma before it
        return *this;
    }
    Writer& raw(std::string_view value) {
        item();
        out_ += value;
        return *this;
    }
    Writer& str(std::string_view value) { return raw(json_string(value)); }
    Writer& num(double value) { return raw(number(value)); }
    Writer& num(int value) { return raw(std::to_string(value)); }
    Writer& boolean(bool value) { return raw(value ? "true" : "false"); }
    Writer& colour(Rgb value) { return str(hex_colour(value)); }

    Writer& field(std::string_view name, std::string_view value) { return key(name).str(value); }
    Writer& field(std::string_view name, const char* value) { return key(name).str(value); }
    Writer& field(std::string_view name, const std::string& value) { return key(name).str(value); }
    Writer& field(std::string_view name, int value) { return key(name).num(value); }
    Writer& field(std::string_view name, double value) { return key(name).num(value); }
    Writer& field(std::string_view name, bool value) { return key(name).boolean(value); }
    Writer& field(std::string_view name, Rgb value) { return key(name).colour(value); }

    // An empty vector gives []: close writes no comma, and open has just set first_.
    Writer& strings(std::string_view name, const std::vector<std::string>& values) {
        key(name).open('[');
        for (const std::string& v : values) str(v);
        return close(']');
    }

private:
    // Writes the comma between siblings, and marks that whatever comes next needs one.
    void item() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    std::string& out_;
    bool first_ = true;
};

// Writes the font as a nested object under the member name "font". The caller's object must
// already be open.
void font(Writer& w, const Font& f) {
    w.key("font").open('{');
    w.field("face", f.face).field("size", f.size).field("bold", f.bold).field("italic", f.italic);
    w.close('}');
}

// Writes each element as an object of its own, in the order visited.
class ElementWriter final : public ElementVisitor {
public:
    // `sent` and `table_prefix` (the window's slot and generation) leave
    // out the rows the page has already.
    ElementWriter(Writer& w, Look look, SentRows* sent = nullptr, std::string table_prefix = {})
        : w_(w), look_(look), sent_(sent), table_prefix_(std::move(table_prefix)) {}

    // Each colour goes through the look before it is written, so the page gets the colour the look
    // draws and not the designed one.
    void visit(Label& e) override {
        begin("label", e);
        w_.field("caption", e.caption)
            .field("fore", text_colour(look_, e.fore))
            .field("back", ground_colour(look_, e.back))
            .field("transparent", e.transparent);
        font(w_, e.font);
        w_.field("align", align_name(e.align))
            .field("auto_size", e.auto_size)
            .field("word_wrap", e.word_wrap)
            .field("text_height", e.text_height)
            .field("shadow", e.shadow)
            .field("bar", edge_name(e.bar))
            .field("struck", e.struck);
        end();
    }
    void visit(Picture& e) override {
        begin("picture", e);
        w_.field("image", e.image).field("back", ground_colour(look_, e.back)).field("filled", e.filled);
        // What the program knows of the picture: how the high-contrast look
        // draws it flat, and a banner's words in the language spoken.
        if (const PictureLook* p = picture_look(e.image)) {
            // This object is written only when picture_look knows the image. ground and ink are
            // each left out when unset; ink_width is always written.
            w_.key("plain").open('{');
            if (p->ground) w_.field("ground", ground_colour(look_, *p->ground));
            if (p->ink) w_.field("ink", mark_colour(look_, *p->ink));
            w_.field("ink_width", p->ink_width);
            if (!p->words.empty()) {
                const std::string english(p->words);
                // `words` carries the text that _ gives. `translated` is true only when that text
                // differs from the English words.
                w_.field("words", std::string(_(english.c_str())));
                w_.field("translated", english != _(english.c_str()));
            }
            w_.close('}');
        }
        end();
    }
    void visit(Shape& e) override {
        begin("shape", e);
        w_.field("filled", e.filled)
            .field("fill", ground_colour(look_, e.fill))
            .field("border_width", e.border_width)
            .field("border", mark_colour(look_, e.border));
        end();
    }
    void visit(CheckBox& e) override {
        begin("check_box", e);
        w_.field("caption", e.caption).field("checked", e.checked).field("back", ground_colour(look_, e.back));
        end();
    }
    void visit(Button& e) override {
        begin("button", e);
        w_.field("caption", e.caption);
        font(w_, e.font);
        w_.field("focus", e.focus);
        end();
    }
    void visit(TextBox& e) override {
        begin("text_box", e);
        w_.field("text", e.text);
        font(w_, e.font);
        w_.field("read_only", e.read_only)
            .field("multi_line", e.multi_line)
            .field("scroll_bar", e.scroll_bar)
            .field("fore", text_colour(look_, e.fore))
            .field("back", ground_colour(look_, e.back));
        end();
    }
    void visit(LineEdit& e) override {
        begin("line_edit", e);
        w_.field("text", e.text);
        font(w_, e.font);
        w_.field("max_length", e.max_length).field("focus", e.focus);
        end();
    }
    void visit(ListBox& e) override {
        begin("list_box", e);
        w_.strings("entries", e.entries).field("selected", e.selected);
        font(w_, e.font);
        end();
    }
    void visit(Chart& e) override {
        begin("chart", e);
        points("points", e.points);
        points("line", e.line);
        w_.field("points_name", e.points_name).field("line_name", e.line_name);
        w_.key("bands").open('[');
        for (const ChartBand& b : e.bands) {
            w_.open('{').field("from", b.from).field("to", b.to).field("name", b.name).close('}');
        }
        w_.close(']');
        w_.field("value_title", e.value_title).field("empty_text", e.empty_text);
        font(w_, e.font);
        end();
    }
    void visit(DataTable& e) override {
        begin("table", e);
        w_.strings("columns", e.columns);
        // rows_key is written every time so the page can tell which rows it should hold. The rows
        // themselves are written only when there is no SentRows (as in screen_json), or when fresh
        // finds the key new under this window's prefix plus the element's name.
        const std::string key = rows_key(e.rows);
        w_.field("rows_key", key);
        // fresh is what records the key for the next frame, so it has to run for every table in
        // every frame, even an unchanged one. The short-circuit skips it only when sent_ is null.
        if (!sent_ || sent_->fresh(table_prefix_ + e.object_name(), key)) {
            w_.key("rows").open('[');
            for (const auto& row : e.rows) {
                w_.open('[');
                for (const std::string& cell : row) w_.str(cell);
                w_.close(']');
            }
            w_.close(']');
        }
        w_.key("right_aligned").open('[');
        for (const bool right : e.right_aligned) w_.boolean(right);
        w_.close(']');
        w_.field("sort_column", e.sort_column).field("sort_descending", e.sort_descending);
        font(w_, e.font);
        end();
    }

private:
    // Opens the element's object and writes the members every kind shares. Each visit then adds
    // its own members, and end() closes the object, so begin and end must pair.
    void begin(const char* kind, const Element& e) {
        w_.open('{');
        w_.field("kind", kind)
            .field("id", e.object_name())
            .field("name", e.name)
            .field("index", e.index)
            .field("parent", e.parent)
            .field("visible", e.visible)
            .field("enabled", e.enabled)
            .field("left", e.left)
            .field("top", e.top)
            .field("width", e.width)
            .field("height", e.height)
            .field("pointer", pointer_name(e.pointer))
            .field("order", e.order)
            .field("description", e.description)
            .field("role", role_name(e.role));
    }
    void end() { w_.close('}'); }
    // Writes one array of point objects under `name`. An empty list gives [].
    void points(std::string_view name, const std::vector<ChartPoint>& list) {
        w_.key(name).open('[');
        for (const ChartPoint& p : list) {
            w_.open('{').field("day", p.day).field("value", p.value).field("tip", p.tip).close('}');
        }
        w_.close(']');
    }

    Writer& w_;
    Look look_;
    SentRows* sent_;
    std::string table_prefix_;
};

// keyed is read in step with items, so with_access_keys must return one string per caption.
// Children recurse into a nested array, written only when an item has any.
void menu_items(Writer& w, const std::vector<MenuItem>& items) {
    std::vector<std::string> captions;
    for (const MenuItem& item : items) captions.push_back(item.caption);
    const std::vector<std::string> keyed = with_access_keys(captions);
    w.open('[');
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        w.open('{');
        w.field("id", item.object_name())
            .field("name", item.name)
            .field("index", item.index)
            .field("caption", item.caption)
            .field("keyed", keyed[i])
            .field("enabled", item.enabled)
            .field("checked", item.checked)
            .field("visible", item.visible)
            .field("shortcut", item.shortcut);
        if (!item.children.empty()) {
            w.key("children");
            menu_items(w, item.children);
        }
        w.close('}');
    }
    w.close(']');
}

// Writes members into an object the caller has already opened and will close. table_prefix is
// moved into the ElementWriter.
void screen_members(Writer& w, Screen& screen, Look look, SentRows* sent = nullptr, std::string table_prefix = {}) {
    const Window& win = screen.window();
    w.key("window").open('{');
    w.field("name", win.name)
        .field("caption", win.caption)
        .field("left", win.left)
        .field("top", win.top)
        .field("width", win.width)
        .field("height", win.height)
        .field("back", ground_colour(look, win.back))
        .field("key_preview", win.key_preview)
        .field("pointer", pointer_name(win.pointer))
        .field("minimize_box", win.minimize_box)
        .field("close_box", win.close_box);
    w.close('}');
    // key() leaves first_ set, so the null that may follow comes straight after the colon with no
    // comma.
    w.key("menu");
    if (const MenuBar* bar = screen.menu_bar()) menu_items(w, bar->items);
    else w.raw("null");
    w.strings("tab_order", screen.tab_order());
    w.key("reading_order");
    if (const ReadingOrder* order = screen.reading_order()) {
        w.open('{');
        w.strings("names", order->names);
        w.key("tables").open('[');
        for (const ElementTable& t : order->tables) {
            w.open('{');
            w.field("name", t.name).field("description", t.description);
            w.strings("row_headers", t.row_headers);
            w.key("rows").open('[');
            for (const auto& row : t.rows) {
                w.open('[');
                for (const std::string& cell : row) w.str(cell);
                w.close(']');
            }
            w.close(']');
            w.close('}');
        }
        w.close(']');
        w.close('}');
    } else {
        w.raw("null");
    }
    // The front end's two clocks: whether the screen wants each, and how
    // many coming ticks it may sleep through.
    w.key("timers").open('[');
    // Only these two intervals are reported, each with what timers_wanted and quiet_ticks give for
    // it.
    for (const int interval : {100, 500}) {
        w.open('{');
        w.field("interval", interval)
            .field("wanted", screen.timers_wanted(interval))
            .field("quiet", screen.quiet_ticks(interval));
        w.close('}');
    }
    w.close(']');
    w.key("elements").open('[');
    // The visitor writes into the array opened just above, one object per element, in the order
    // for_each_element visits them.
    ElementWriter elements(w, look, sent, std::move(table_prefix));
    screen.for_each_element(elements);
    w.close(']');
}

}  // namespace

// The reserve of size + 2 covers the text and both quotes when nothing needs escaping.
std::string json_string(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// text holds '#', six hex digits and the terminator. For example, r 255, g 0, b 128 gives
// "#ff0080".
std::string hex_colour(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// No SentRows is passed, so every table's rows are written.
std::string screen_json(Screen& screen, Look look) {
    std::string out;
    Writer w(out);
    w.open('{');
    screen_members(w, screen, look);
    w.close('}');
    return out;
}

// The 64 KiB reserve saves growing the string piece by piece for large frames.
std::string frame_json(const Frame& frame) {
    std::string out;
    out.reserve(64 * 1024);
    Writer w(out);
    w.open('{');
    w.field("finished", frame.finished)
        .field("busy", frame.busy)
        .field("note", frame.note)
        .field("note_in", frame.note_in)
        .field("look", frame.look == Look::standard ? "standard" : "high_contrast")
        .field("zoom_percent", frame.zoom_percent);
    w.key("keep").open('{');
    for (const auto& [key, text] : frame.keep) w.field(key, text);
    w.close('}');
    const ControlColours c = control_colours(frame.look);
    w.key("controls").open('{');
    w.field("text", c.text)
        .field("ground", c.ground)
        .field("field_ground", c.field_ground)
        .field("selected_text", c.selected_text)
        .field("selected_ground", c.selected_ground)
        .field("frame", c.frame);
    w.close('}');
    w.key("windows").open('[');
    for (const OpenWindow& open : frame.windows) {
        // A window with no screen is left out of the array entirely.
        if (!open.screen) continue;
        w.open('{');
        w.field("slot", open.slot).field("generation", open.generation).field("raises", open.raises);
        // The prefix "slot:generation:" makes a reloaded screen's tables new to SentRows. For
        // example, "main:4:" following "main:3:" means their rows are sent whole again.
        screen_members(w, *open.screen, frame.look, frame.sent,
                       open.slot + ':' + std::to_string(open.generation) + ':');
        w.close('}');
    }
    w.close(']');
    w.close('}');
    // This comes only after every window is written: frame_done replaces the sent tables with
    // those this frame met.
    if (frame.sent) frame.sent->frame_done();
    return out;
}

// The ending bytes keep [["ab"]], [["a","b"]] and [["a"],["b"]] apart, since each puts its
// separators in different places.
std::string rows_key(const std::vector<std::vector<std::string>>& rows) {
    // 64-bit FNV-1a over the cells, each ended by a byte no text holds,
    // each row by another.
    std::uint64_t h = 14695981039346656037ull;
    const auto add = [&h](unsigned char byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (const auto& row : rows) {
        for (const std::string& cell : row) {
            for (const char c : cell) add(static_cast<unsigned char>(c));
            add(0x1f);
        }
        add(0x1e);
    }
    // The buffer holds 16 zero-padded hex digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Records the key in now_ whatever the answer, then compares it with the key the previous frame
// recorded; a table not seen before counts as new. Two calls for one table in the same frame both
// answer against the previous frame.
bool SentRows::fresh(const std::string& table, const std::string& key) {
    now_[table] = key;
    const auto was = sent_.find(table);
    return was == sent_.end() || was->second != key;
}

// Tables not met since the last call drop out, so a table that comes back later is sent whole.
// clear() puts the moved-from map into a known empty state.
void SentRows::frame_done() {
    sent_ = std::move(now_);
    now_.clear();
}

}  // namespace duo::web
