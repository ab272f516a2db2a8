// The problem log's line: writing it, reading it, and what it cannot hold.
#include "players/problem_log.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/catalogue.h"
#include "engine/settings.h"
#include "players/game_kinds.h"
#include "players/line_fields.h"
#include "text/translation.h"

namespace duo {

namespace {

using namespace line_fields;

// The answers' words, in the order of ProblemAnswer.
constexpr std::array<std::string_view, 3> answer_words = {"right", "wrong", "skipped"};

bool is_one_player_option(int option) { return option == ten_problem_game || option == time_trial_game_option; }

// The log's own fields, each in exactly the form the writer gives it.
class ProblemReader : public FieldReader {
public:
    using FieldReader::FieldReader;

    // A quoted text without quote, CR or LF inside.
    bool text(std::string_view& out) {
        return FieldReader::text(out) && out.find('\n') == std::string_view::npos;
    }

    // A decimal number from 0 to `max`, without sign or leading zero.
    bool number(int& out, int max) {
        std::size_t n = 0;
        long value = 0;
        while (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9') {
            value = value * 10 + (rest_[n] - '0');
            if (value > max) return false;
            ++n;
        }
        if (n == 0 || (n > 1 && rest_[0] == '0')) return false;
        out = static_cast<int>(value);
        rest_.remove_prefix(n);
        return true;
    }

    // Seconds with one digit of tenths, "12.5", as tenths, up to `max`.
    bool tenths(int& out, int max) {
        int whole = 0;
        if (!number(whole, max / 10)) return false;
        if (rest_.size() < 2 || rest_[0] != '.' || rest_[1] < '0' || rest_[1] > '9') return false;
        const int value = whole * 10 + (rest_[1] - '0');
        if (value > max) return false;
        out = value;
        rest_.remove_prefix(2);
        return true;
    }

    bool answer(ProblemAnswer& out) {
        for (std::size_t i = 0; i < answer_words.size(); ++i) {
            if (rest_.starts_with(answer_words[i])) {
                out = static_cast<ProblemAnswer>(i);
                rest_.remove_prefix(answer_words[i].size());
                return true;
            }
        }
        return false;
    }
};

void put_number(std::string& out, int value) { out += std::to_string(value); }

// An answer of none of the three is written so that no reader takes it.
std::string_view answer_word(ProblemAnswer answer) {
    const auto i = static_cast<std::size_t>(answer);
    return i < answer_words.size() ? answer_words[i] : "?";
}

}  // namespace

int problem_tenths(double seconds) {
    if (!(seconds > 0)) return 0;  // a clock that went back, or no number
    if (seconds >= max_problem_tenths / 10.0) return max_problem_tenths;
    // The smallest error of the clock's doubles must not cost a tenth: 0.3
    // seconds are three tenths, though 0.3 * 10 is 2.9999999999999996.
    return static_cast<int>(std::floor(seconds * 10 + 1e-6));
}

bool drawn_by_game(int game_number, int function, int formula) {
    if (function < 1 || function > catalogue::family_count || formula < 1 || formula > catalogue::formula_count ||
        catalogue::family_of_formula(formula) != function)
        return false;
    // A practice game draws its one function; a level below 21 the
    // functions up to its game number - 200; level 21 all of them.
    if (game_number >= 101 && game_number <= 121) return function == game_number - 100;
    if (game_number >= 202 && game_number <= 221) return function <= game_number - 200;
    return game_number == 222;
}

std::string problem_line(const ProblemEntry& e) {
    std::string out;
    out.reserve(e.player_name.size() + longest_problem_fields_but_name.size() + line_end.size());
    put_text(out, e.player_name);
    out += separator;
    put_text(out, iso_8601(e.ended));
    out += separator;
    put_number(out, e.game_number);
    out += separator;
    put_number(out, e.function);
    out += separator;
    put_number(out, e.formula);
    out += separator;
    put_number(out, e.way_to_play);
    out += separator;
    put_number(out, e.game_option);
    out += separator;
    out += answer_word(e.answer);
    out += separator;
    put_number(out, e.tenths / 10);
    out += '.';
    put_number(out, e.tenths % 10);
    out += separator;
    put_number(out, e.hints);
    out += separator;
    out += e.clock_ran ? true_flag : false_flag;
    out += line_end;
    return out;
}

bool read_problem_line(std::string_view line, ProblemEntry& e) {
    ProblemReader in(line);
    std::string_view name, ended;
    int game = 0;
    if (!in.text(name) || name.size() > static_cast<std::size_t>(max_player_name_bytes) || !in.comma() ||
        !in.text(ended) || !read_iso_8601(ended, e.ended) || !in.comma() || !in.number(game, 222) || !in.comma() ||
        !in.number(e.function, catalogue::family_count) || !in.comma() ||
        !in.number(e.formula, catalogue::formula_count) || !in.comma() || !in.number(e.way_to_play, 2) ||
        !in.comma() || !in.number(e.game_option, 2) || !in.comma() || !in.answer(e.answer) || !in.comma() ||
        !in.tenths(e.tenths, max_problem_tenths) || !in.comma() || !in.number(e.hints, max_problem_hints) ||
        !in.comma() || !in.flag(e.clock_ran) || !in.at_end())
        return false;
    e.game_number = static_cast<std::int16_t>(game);
    if (!counts_as_game(game, e.way_to_play) || !drawn_by_game(game, e.function, e.formula) ||
        !is_one_player_option(e.game_option))
        return false;
    e.player_name.assign(name);
    return true;
}

std::string unloggable(const ProblemEntry& e) {
    // A name the data file cannot hold the log cannot hold either, for
    // the same reasons: one rule for both files.
    if (std::string why = unwritable(PlayerRecord{e.player_name, "01-01-2000"}); !why.empty()) return why;
    // TRANSLATORS: why an answer cannot be logged, after "Your answer could
    // not be logged: ".
    if (!is_valid(e.ended)) return _("the computer's date and time are not valid");
    if (!counts_as_game(e.game_number, e.way_to_play) || !drawn_by_game(e.game_number, e.function, e.formula))
        // TRANSLATORS: why an answer cannot be logged, after "Your answer
        // could not be logged: ".
        return _("the problem's game, way to play, function and formula do not belong together");
    // TRANSLATORS: why an answer cannot be logged, after "Your answer could
    // not be logged: ".
    if (!is_one_player_option(e.game_option)) return _("only the problems of a one-player game are logged");
    if (e.tenths < 0 || e.tenths > max_problem_tenths)
        // TRANSLATORS: why an answer cannot be logged, after "Your answer
        // could not be logged: ".
        return _("the problem's time is not between 0 seconds and a day");
    if (e.hints < 0 || e.hints > max_problem_hints) {
        // TRANSLATORS: why an answer cannot be logged, after "Your answer
        // could not be logged: "; {1} is the number of hints a problem has.
        return fill(n_("a problem shows no more than {1} hint", "a problem shows no more than {1} hints",
                       static_cast<unsigned long>(max_problem_hints)),
                    {std::to_string(max_problem_hints)});
    }
    if (static_cast<std::size_t>(e.answer) >= answer_words.size())
        // TRANSLATORS: why an answer cannot be logged, after "Your answer
        // could not be logged: ".
        return _("the answer is neither right, wrong nor skipped");
    return {};
}

}  // namespace duo
