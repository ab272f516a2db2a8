/*
 * Folds player names to lower case one character at a time, so that sign-in can compare, sort and
 * search them with case ignored. next_char decodes UTF-8 and lower lowers each character, ASCII
 * directly and the rest through the C.UTF-8 locale. same_name_ignoring_case compares the decoded
 * characters, while folded_name encodes them again as bytes. player_list folds each name once and
 * keeps the folded forms sorted beside the names, and listed_ignoring_case and names_containing
 * depend on that order and pairing.
 */
#include "players/player_names.h"

#include <algorithm>
#include <cwctype>

#include <locale.h>
#include <wctype.h>

namespace duo {

namespace {

// Decodes the next character of UTF-8 text. A byte that does not start a
// well-formed sequence stands for itself, above the range of characters, so
// it never equals a real character.
char32_t next_char(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte gives the count of continuation bytes: 110xxxxx gives 1, 1110xxxx gives 2 and
    // 11110xxx gives 3. A continuation byte or a byte from F8 up gives 0 and stands for itself.
    const int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
    // A sequence is decoded only when all its continuation bytes lie inside the text. A sequence
    // cut off at the end falls through to the stray-byte case.
    if (extra > 0 && i + extra < s.size()) {
        // 0x3F >> extra keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three and 0x07 for four.
        char32_t c = b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            ok = (byte(i + k) & 0xC0) == 0x80;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        // This refuses overlong forms such as C0 80, which decodes to 0 and falls below 0x80. It
        // also refuses surrogates and values past 0x10FFFF.
        if (ok && c >= smallest[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            i += extra + 1;
            return c;
        }
    }
    ++i;
    // A stray byte 0xE9 becomes 0x1100E9, which is above every character.
    return 0x110000 + b;
}

char32_t lower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    // The locale is made only once, when the first non-ASCII character arrives. If it cannot be
    // made, characters beyond ASCII stay as they are.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (c > 0x10FFFF || utf8 == locale_t{}) return c;
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), utf8));
}

void put_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // A byte that is not UTF-8: a lead byte no character has, then the byte.
        out += '\xF8';
        // Subtracting 0x110000 gives back the original byte, so 0x1100E9 is written as F8 E9. F8
        // is above every valid lead byte, so the result sorts after every character.
        out += static_cast<char>(c - 0x110000);
    }
}

std::u32string folded(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    // Each byte yields at most one character, so the size of s is enough to reserve.
    for (std::size_t i = 0; i < s.size();) out.push_back(lower(next_char(s, i)));
    return out;
}

}  // namespace

// A name with no blank is kept whole. A name that starts with a blank gives an empty display name.
std::string display_name(std::string_view name) { return std::string(name.substr(0, name.find(' '))); }

bool same_name_ignoring_case(std::string_view a, std::string_view b) { return folded(a) == folded(b); }

std::vector<std::string> sorted_for_list(std::vector<std::string> names) { return player_list(std::move(names)).names; }

std::string folded_name(std::string_view name) {
    // The usual name is plain ASCII: a copy with its capitals lowered.
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string out(name);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
        return out;
    }
    std::string out;
    // The extra room is there because a lowered character can take more bytes than its capital.
    out.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char b = static_cast<unsigned char>(name[i]);
        if (b < 0x80) {
            out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
            ++i;
        } else {
            put_utf8(out, lower(next_char(name, i)));
        }
    }
    return out;
}

PlayerList player_list(std::vector<std::string> names) {
    // Each name's folded form is made once, then the names are sorted by it.
    struct Entry {
        std::string folded;
        std::string name;
    };
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (std::string& name : names) {
        std::string folded = folded_name(name);
        entries.push_back({std::move(folded), std::move(name)});
    }
    // Ties are broken by the raw bytes, so "Ann" stands before "ann".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int by_folded = a.folded.compare(b.folded);
        return by_folded != 0 ? by_folded < 0 : a.name < b.name;
    });
    PlayerList list;
    list.names.reserve(entries.size());
    list.folded.reserve(entries.size());
    // folded[i] stays the folded form of names[i], and names_containing relies on that pairing.
    for (Entry& e : entries) {
        list.folded.push_back(std::move(e.folded));
        list.names.push_back(std::move(e.name));
    }
    return list;
}

bool listed_ignoring_case(const PlayerList& list, std::string_view name) {
    // binary_search needs the byte order that the sort in player_list gave folded.
    return std::binary_search(list.folded.begin(), list.folded.end(), folded_name(name));
}

std::vector<std::string> names_containing(const PlayerList& list, std::string_view typed) {
    // An empty typed text returns a copy of every name.
    if (typed.empty()) return list.names;
    const std::string key = folded_name(typed);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < list.names.size(); ++i)
        if (list.folded[i].find(key) != std::string::npos) found.push_back(list.names[i]);
    return found;
}

}  // namespace duo
