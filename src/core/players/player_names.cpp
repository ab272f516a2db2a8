#include "players/player_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <utility>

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
    const int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
    if (extra > 0 && i + extra < s.size()) {
        char32_t c = b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra && ok; ++k) {
            ok = (byte(i + k) & 0xC0) == 0x80;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (ok && c >= smallest[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            i += extra + 1;
            return c;
        }
    }
    ++i;
    return 0x110000 + b;
}

char32_t lower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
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
        out += static_cast<char>(c - 0x110000);
    }
}

std::u32string folded(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(lower(next_char(s, i)));
    return out;
}

}  // namespace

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

namespace {

// Eight bytes of a folded name from `at`, the first byte the highest, so
// that they compare as numbers as the texts do; past its end, zeros.
std::uint64_t eight_bytes(const std::string& s, std::size_t at) {
    unsigned char b[8] = {};
    if (at < s.size()) std::memcpy(b, s.data() + at, std::min<std::size_t>(8, s.size() - at));
    std::uint64_t v = 0;
    for (const unsigned char c : b) v = v << 8 | c;
    return v;
}

// Sorts the places of the players by folded name, then by name: the
// folded names as numbers of eight bytes at a time, never whole texts
// again and again.
class ListSorter {
public:
    ListSorter(const std::vector<std::string>& names, const std::vector<std::string>& keys,
               std::vector<std::uint32_t>& order)
        : names_(names), keys_(keys), order_(order), scratch_(order.size()) {}

    // The places order_[first, last), whose folded names agree on their
    // first `depth` bytes.
    void sort(std::size_t first, std::size_t last, std::size_t depth) {
        if (last - first < 2) return;
        if (last - first <= 24) {
            std::sort(order_.begin() + first, order_.begin() + last, [&](std::uint32_t a, std::uint32_t b) {
                const int by_key = keys_[a].compare(keys_[b]);
                return by_key != 0 ? by_key < 0 : names_[a] < names_[b];
            });
            return;
        }
        depth += common_bytes(first, last, depth);
        Entry* e = scratch_.data();
        for (std::size_t i = first; i < last; ++i) e[i] = {eight_bytes(keys_[order_[i]], depth), order_[i]};
        sort_by_bytes(first, last);
        for (std::size_t i = first; i < last; ++i) order_[i] = e[i].at;
        // Names alike in these eight bytes: those that end within them
        // first, shorter before longer; the rest by the bytes after.
        for (std::size_t run = first; run < last;) {
            std::size_t end = run + 1;
            while (end < last && e[end].bytes == e[run].bytes) ++end;
            if (end - run > 1) {
                const auto o = order_.begin();
                const auto longer = std::partition(o + run, o + end, [&](std::uint32_t a) {
                    return keys_[a].size() <= depth + 8;
                });
                std::sort(o + run, longer, [&](std::uint32_t a, std::uint32_t b) {
                    return keys_[a].size() != keys_[b].size() ? keys_[a].size() < keys_[b].size()
                                                              : names_[a] < names_[b];
                });
                sort(static_cast<std::size_t>(longer - o), end, depth + 8);
            }
            run = end;
        }
    }

private:
    struct Entry {
        std::uint64_t bytes;
        std::uint32_t at;
    };

    // Sorts scratch_[first, last) by its bytes, a byte at a time from the
    // last (each pass keeps the order of the one before), passing over a
    // byte that all share.
    void sort_by_bytes(std::size_t first, std::size_t last) {
        const std::size_t n = last - first;
        if (spare_.size() < scratch_.size()) spare_.resize(scratch_.size());
        std::array<std::array<std::uint32_t, 256>, 8> counts{};
        for (std::size_t i = first; i < last; ++i)
            for (int k = 0; k < 8; ++k) ++counts[k][scratch_[i].bytes >> (8 * k) & 0xFF];
        Entry* from = scratch_.data() + first;
        Entry* to = spare_.data() + first;
        for (int k = 0; k < 8; ++k) {
            auto& count = counts[k];
            if (count[scratch_[first].bytes >> (8 * k) & 0xFF] == n) continue;
            std::uint32_t at = 0;
            for (auto& c : count) at += std::exchange(c, at);
            for (std::size_t i = 0; i < n; ++i) to[count[from[i].bytes >> (8 * k) & 0xFF]++] = from[i];
            std::swap(from, to);
        }
        if (from != scratch_.data() + first) std::copy(from, from + n, scratch_.data() + first);
    }

    // How many bytes from `depth` on every folded name in the range shares
    // with the first, before the shortest ends.
    std::size_t common_bytes(std::size_t first, std::size_t last, std::size_t depth) const {
        const std::string& one = keys_[order_[first]];
        std::size_t common = one.size() - std::min(depth, one.size());
        for (std::size_t i = first + 1; i < last && common > 0; ++i) {
            const std::string& k = keys_[order_[i]];
            const std::size_t n = std::min(common, k.size() - std::min(depth, k.size()));
            std::size_t same = 0;
            while (same < n && k[depth + same] == one[depth + same]) ++same;
            common = same;
        }
        return common;
    }

    const std::vector<std::string>& names_;
    const std::vector<std::string>& keys_;
    std::vector<std::uint32_t>& order_;
    std::vector<Entry> scratch_;
    std::vector<Entry> spare_;
};

}  // namespace

PlayerList player_list(std::vector<std::string> names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& n : names) keys.push_back(folded_name(n));
    // Sorted as places in the lists, which move faster than the texts.
    std::vector<std::uint32_t> order(names.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    ListSorter(names, keys, order).sort(0, order.size(), 0);
    PlayerList list;
    list.names.reserve(order.size());
    list.folded.reserve(order.size());
    for (const std::uint32_t i : order) {
        list.folded.push_back(std::move(keys[i]));
        list.names.push_back(std::move(names[i]));
    }
    return list;
}

bool listed_ignoring_case(const PlayerList& list, std::string_view name) {
    return std::binary_search(list.folded.begin(), list.folded.end(), folded_name(name));
}

std::vector<std::string> names_containing(const PlayerList& list, std::string_view typed) {
    if (typed.empty()) return list.names;
    const std::string key = folded_name(typed);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < list.names.size(); ++i)
        if (list.folded[i].find(key) != std::string::npos) found.push_back(list.names[i]);
    return found;
}

}  // namespace duo
