#include "players/ranks.h"

#include <cmath>

#include "text/translation.h"

namespace duo {

namespace {

constexpr Ladder ten_problem_ladder = {{
    // TRANSLATORS: a step of the rank ladder on the score summary, a label
    // 165 px wide, bold 15 px letters: keep the number and the blanks before
    // the word; the word after them is also said alone ("This game's rank:
    // LEARNER"). The lower-case name is the rank in the promotion ("Your new
    // rank is PLAYER."), shown in capitals.
    {0, N_("   0   NOVICE"), pN_("rank", "novice")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {800, N_("  800   LEARNER"), pN_("rank", "player")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {900, N_("  900   VETERAN"), pN_("rank", "veteran")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1000, N_("  1000   CALCULATOR"), pN_("rank", "calculator")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1100, N_("  1100   MATH PRO"), pN_("rank", "math pro")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1150, N_("  1150   MATH WHIZ"), pN_("rank", "math whiz")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1200, N_("  1200   MATH GENIUS"), pN_("rank", "math genius")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1230, N_("  1230   NUMERION"), pN_("rank", "Numerion")},
}};

constexpr Ladder time_trial_ladder = {{
    // TRANSLATORS: a step of the rank ladder of Time Trial Games, as above.
    {0, N_("   0   NOVICE"), pN_("rank", "novice")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {150, N_("  150   LEARNER"), pN_("rank", "player")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {300, N_("  300   VETERAN"), pN_("rank", "veteran")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {450, N_("    450   CALCULATOR"), pN_("rank", "calculator")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {600, N_("    600   MATH PRO"), pN_("rank", "math pro")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {750, N_("    750   MATH WHIZ"), pN_("rank", "math whiz")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1000, N_("  1000   MATH GENIUS"), pN_("rank", "math genius")},
    // TRANSLATORS: a step of the rank ladder, one line in a label 165 px wide, bold 15 px letters.
    {1250, N_("  1250   NUMERION"), pN_("rank", "Numerion")},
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
    const std::string caption = _(step.caption);
    const std::size_t word = caption.find_first_not_of(" 0123456789");
    return word == std::string::npos ? caption : caption.substr(word);
}

std::string capitals(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // The accented small letters of a translated name (UTF-8 C3 A0..BE,
        // not the division sign C3 B7) have their capitals 0x20 below.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (static_cast<unsigned char>(c) == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            text[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return text;
}

}  // namespace duo
