#include "players/ranks.h"

#include <cmath>

namespace duo {

namespace {

constexpr Ladder ten_problem_ladder = {{
    {0, "   0   NOVICE", "novice"},
    {800, "  800   LEARNER", "player"},
    {900, "  900   VETERAN", "veteran"},
    {1000, "  1000   CALCULATOR", "calculator"},
    {1100, "  1100   MATH PRO", "math pro"},
    {1150, "  1150   MATH WHIZ", "math whiz"},
    {1200, "  1200   MATH GENIUS", "math genius"},
    {1230, "  1230   NUMERION", "Numerion"},
}};

constexpr Ladder time_trial_ladder = {{
    {0, "   0   NOVICE", "novice"},
    {150, "  150   LEARNER", "player"},
    {300, "  300   VETERAN", "veteran"},
    {450, "    450   CALCULATOR", "calculator"},
    {600, "    600   MATH PRO", "math pro"},
    {750, "    750   MATH WHIZ", "math whiz"},
    {1000, "  1000   MATH GENIUS", "math genius"},
    {1250, "  1250   NUMERION", "Numerion"},
}};

}  // namespace

const Ladder& ladder(bool time_trial_game) { return time_trial_game ? time_trial_ladder : ten_problem_ladder; }

int rank_of(double value, const Ladder& steps) {
    int rank = 0;
    for (int k = 1; k < ladder_steps; ++k)
        if (value >= steps[k].from) rank = k;
    return rank;
}

long round_half_even(long numerator, long denominator) {
    // Floor division first, then the remainder decides.
    long q = numerator / denominator;
    long r = numerator % denominator;
    if (r < 0) {
        --q;
        r += denominator;
    }
    const long twice = 2 * r;
    if (twice > denominator || (twice == denominator && q % 2 != 0)) ++q;
    return q;
}

Averages averages(const std::vector<std::int16_t>& scores) {
    Averages a;
    const long n = static_cast<long>(scores.size());
    if (n == 0) return a;
    const auto sum = [&](long first, long last) {  // positions 1..n, both ends included
        long s = 0;
        for (long i = first; i <= last; ++i) s += scores[i - 1];
        return s;
    };
    if (n < 10)
        a.recent = static_cast<double>(sum(1, n)) / static_cast<double>(n);
    else
        a.recent = static_cast<double>(sum(n - 9, n)) / 10.0;
    if (n > 10) a.earlier = static_cast<int>(round_half_even(sum(n - 10, n - 1), 10));
    return a;
}

bool promoted(const Averages& a, const Ladder& steps) {
    return a.earlier > 0 && a.recent > a.earlier &&
           std::string(steps[rank_of(a.recent, steps)].name) != steps[rank_of(a.earlier, steps)].name;
}

std::string rank_word(const LadderStep& step) {
    const std::string caption = step.caption;
    const std::size_t word = caption.find_first_not_of(" 0123456789");
    return word == std::string::npos ? caption : caption.substr(word);
}

std::string capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace duo
