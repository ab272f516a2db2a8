/*
 * Parses one flat JSON object with a small hand-written reader. Each member maps a name to null, a
 * boolean, a finite number or a string. Reader walks a string_view with one cursor and refuses
 * nested arrays or objects, text after the object, raw control characters and bad escapes. When a
 * name appears twice, the later value replaces the earlier one. read_event needs a known "kind"
 * and fills each other field from a member of the right type, keeping defaults for members that
 * are missing or mistyped. read_texts keeps only the string members.
 */
#include "event_json.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <variant>

namespace duo::web {

namespace {

using Value = std::variant<std::nullptr_t, bool, double, std::string>;

// Reads one flat JSON object: strings, numbers, true, false and null.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::optional<std::map<std::string, Value>> object() {
        std::map<std::string, Value> members;
        if (!take('{')) return std::nullopt;
        // An empty object is accepted at once. Otherwise pairs follow, separated by commas; a
        // trailing comma fails, because string() then finds no opening quote.
        if (take('}')) return finish(std::move(members));
        do {
            std::optional<std::string> name = string();
            if (!name || !take(':')) return std::nullopt;
            std::optional<Value> v = value();
            if (!v) return std::nullopt;
            members[*name] = std::move(*v);
        } while (take(','));
        if (!take('}')) return std::nullopt;
        return finish(std::move(members));
    }

private:
    std::optional<std::map<std::string, Value>> finish(std::map<std::string, Value> members) {
        blanks();
        // Only blanks may follow the closing brace: an object with any text after it gives
        // nothing.
        if (at_ != s_.size()) return std::nullopt;
        return members;
    }
    void blanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    bool take(char c) {
        blanks();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        // Blanks are not skipped here, since value() has already done so. What follows the word is
        // not checked either: trueish matches true, then fails at the next take().
        if (s_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    std::optional<Value> value() {
        blanks();
        if (at_ >= s_.size()) return std::nullopt;
        const char c = s_[at_];
        if (c == '"') {
            std::optional<std::string> text = string();
            if (!text) return std::nullopt;
            return Value(std::move(*text));
        }
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        if (word("null")) return Value(nullptr);
        // A number as JSON writes it.
        const std::size_t start = at_;
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        while (at_ < s_.size() && std::string_view("0123456789.eE+-").find(s_[at_]) != std::string_view::npos) ++at_;
        if (at_ == start) return std::nullopt;
        const std::string digits(s_.substr(start, at_ - start));
        char* end = nullptr;
        const double v = std::strtod(digits.c_str(), &end);
        // Overflow such as 1e999 comes back infinite and is refused, so every number kept is
        // finite.
        if (end != digits.c_str() + digits.size() || !std::isfinite(v)) return std::nullopt;
        return Value(v);
    }
    static void append_utf8(std::string& out, unsigned code) {
        // The code point is encoded as UTF-8 in one to four bytes. For example, 0xE9 is below
        // 0x800, so it takes two bytes: 0xC3 and 0xA9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    std::optional<unsigned> hex4() {
        // Four characters must remain, each a hex digit in either case; anything else ends the
        // string as invalid.
        if (at_ + 4 > s_.size()) return std::nullopt;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else return std::nullopt;
        }
        return v;
    }
    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string out;
        while (at_ < s_.size()) {
            const char c = s_[at_++];
            if (c == '"') return out;
            // JSON requires control characters below 0x20 to be escaped, so a raw one makes the
            // string invalid. Bytes of 0x80 and above are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) return std::nullopt;
            switch (const char e = s_[at_++]) {
                case '"': case '\\': case '/': out += e; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::optional<unsigned> code = hex4();
                    if (!code) return std::nullopt;
                    // A pair of surrogates is one character beyond the first plane.
                    if (*code >= 0xD800 && *code < 0xDC00 && s_.substr(at_, 2) == "\\u") {
                        at_ += 2;
                        std::optional<unsigned> low = hex4();
                        // The second half must be a low surrogate, from 0xDC00 to 0xDFFF.
                        if (!low || *low < 0xDC00 || *low >= 0xE000) return std::nullopt;
                        *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    } else if (*code >= 0xD800 && *code < 0xE000) {
                        return std::nullopt;
                    }
                    append_utf8(out, *code);
                    break;
                }
                default: return std::nullopt;
            }
        }
        // Text that runs out before the closing quote is an unterminated string.
        return std::nullopt;
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

std::optional<Event::Kind> kind_named(std::string_view name) {
    using K = Event::Kind;
    // Names must match exactly, case included; any other kind makes read_event give nothing.
    static const std::map<std::string_view, K> kinds = {
        {"click", K::click},           {"double_click", K::double_click},
        {"mouse_down", K::mouse_down}, {"mouse_move", K::mouse_move},
        {"mouse_up", K::mouse_up},     {"menu", K::menu},
        {"key_down", K::key_down},     {"key_press", K::key_press},
        {"close", K::close},           {"text_change", K::text_change},
        {"selection_change", K::selection_change},
        {"column_click", K::column_click},
    };
    auto it = kinds.find(name);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

Key key_named(std::string_view name) {
    static const std::map<std::string_view, Key> keys = {
        {"enter", Key::enter},     {"space", Key::space},     {"escape", Key::escape},
        {"digit_1", Key::digit_1}, {"digit_2", Key::digit_2}, {"digit_3", Key::digit_3},
        {"digit_4", Key::digit_4}, {"digit_5", Key::digit_5},
    };
    auto it = keys.find(name);
    // An unknown key name becomes Key::other rather than failing the event.
    return it == keys.end() ? Key::other : it->second;
}

}  // namespace

std::optional<PageEvent> read_event(std::string_view json) {
    std::optional<std::map<std::string, Value>> members = Reader(json).object();
    if (!members) return std::nullopt;
    auto text = [&](const char* name) -> const std::string* {
        auto it = members->find(name);
        // Gives null when the member is missing or is not a string.
        return it == members->end() ? nullptr : std::get_if<std::string>(&it->second);
    };
    auto whole = [&](const char* name, int otherwise) {
        auto it = members->find(name);
        if (it == members->end()) return otherwise;
        const double* v = std::get_if<double>(&it->second);
        // A number outside the int range, or a member of another type, gives the default. Other
        // numbers round down, so 2.7 gives 2 and -0.5 gives -1.
        if (!v || *v < -2147483648.0 || *v > 2147483647.0) return otherwise;
        return static_cast<int>(std::floor(*v));
    };
    const std::string* kind = text("kind");
    if (!kind) return std::nullopt;
    const std::optional<Event::Kind> k = kind_named(*kind);
    if (!k) return std::nullopt;
    PageEvent out;
    // Without a string "slot", the event keeps PageEvent's default of main.
    if (const std::string* slot = text("slot")) out.slot = *slot;
    Event& e = out.event;
    e.kind = *k;
    if (const std::string* element = text("element")) e.element = *element;
    e.index = whole("index", -1);
    e.x = whole("x", 0);
    e.y = whole("y", 0);
    // The character a key types: ASCII only, as the desktop sends it.
    const int key = whole("key", 0);
    // A key of 113 becomes 'q'; zero, negative values and values of 128 or more give 0.
    e.key = key > 0 && key < 128 ? static_cast<char>(key) : 0;
    if (const std::string* code = text("code")) e.code = key_named(*code);
    if (const std::string* t = text("text")) e.text = *t;
    e.selected = whole("selected", -1);
    // checked is set only from a JSON boolean; otherwise it keeps Event's own default.
    if (auto it = members->find("checked"); it != members->end())
        if (const bool* b = std::get_if<bool>(&it->second)) e.checked = *b;
    return out;
}

std::optional<std::map<std::string, std::string>> read_texts(std::string_view json) {
    std::optional<std::map<std::string, Value>> members = Reader(json).object();
    if (!members) return std::nullopt;
    std::map<std::string, std::string> texts;
    for (auto& [name, value] : *members)
        if (std::string* text = std::get_if<std::string>(&value)) texts[name] = std::move(*text);
    return texts;
}

}  // namespace duo::web
