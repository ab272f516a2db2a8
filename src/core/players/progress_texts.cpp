#include "players/progress_texts.h"

#include <chrono>
#include <optional>
#include <string>

#include "engine/menu_bar.h"
#include "text/translation.h"

namespace duo {

namespace {

// The menu captions of the games, the ways to play and the options, taken
// from the board's menu bar itself.
struct MenuNames {
    std::string game[42];
    std::string way[3];
    std::string option[2];
    MenuNames() {
        const MenuBar bar = make_menu_bar(MenuStyle::board);
        for (int i = 0; i < 21; ++i) {
            game[i] = bar.find("functionxy_menu", i)->caption;
            game[21 + i] = bar.find("levelxy_menu", i + 1)->caption;
        }
        for (int i = 0; i < 3; ++i) way[i] = bar.find("ways_play_menu", i)->caption;
        option[0] = bar.find("Ten_Problem_Game_Menu")->caption;
        option[1] = bar.find("Time_Trial_Menu")->caption;
    }
};

// Made again when the player's language has changed since.
const MenuNames& menu_names() {
    thread_local std::string language;
    thread_local std::optional<MenuNames> names;
    if (!names || language != language_in_use()) {
        names.emplace();
        language = language_in_use();
    }
    return *names;
}

bool valid_utf8(std::string_view s) {
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < s.size()) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
        if (extra == 0 || i + extra >= s.size()) return false;
        char32_t c = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

int two_digits(std::string_view s, std::size_t at) {
    const char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::string kind_caption(const KindOfGame& k) {
    const MenuNames& names = menu_names();
    const int game = is_practice_game(k.game_number) ? k.game_number - 101 : 21 + k.game_number - 202;
    // TRANSLATORS: a kind of game in My Progress and the class overview; {1}
    // is the game's menu item ("Level 5 - any of six functions"), {2} the
    // way to play ("Calculate Value"), {3} the option ("Ten Problem Game"). In My Progress it
    // stands in an entry of the list of kinds of game, one line 884 px wide, 13 px letters.
    return fill(p_("kind of game", "{1}; {2}; {3}"), {names.game[game], names.way[k.way_to_play], names.option[k.time_trial_game ? 1 : 0]});
}

std::optional<int> day_number(std::string_view d) {
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return std::nullopt;
    const int month = two_digits(d, 0), day = two_digits(d, 3), century = two_digits(d, 6),
              year_in = two_digits(d, 8);
    if (month < 0 || day < 0 || century < 0 || year_in < 0) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{century * 100 + year_in}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return std::nullopt;
    return static_cast<int>(sys_days(date).time_since_epoch().count());
}

std::string iso_date(std::string_view d) {
    if (!day_number(d)) return as_text(d);
    std::string out;
    out.reserve(10);
    out.append(d.substr(6, 4)).append("-").append(d.substr(0, 2)).append("-").append(d.substr(3, 2));
    return out;
}

std::string as_text(std::string_view bytes) {
    if (valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

}  // namespace duo
