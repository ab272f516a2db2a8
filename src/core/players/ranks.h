// The two rank ladders of the score summary, and the sums it ranks: the
// averages of a player's scores of one kind and the promotion rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace duo {

inline constexpr int ladder_steps = 8;

struct LadderStep {
    int from;            // the lowest value that reaches the step (step 0: any)
    const char* caption; // as the ladder shows it
    const char* name;    // as the promotion message says it
};

using Ladder = std::array<LadderStep, ladder_steps>;

// The ladder of Ten Problem Games, or of Time Trial Games.
const Ladder& ladder(bool time_trial_game);

// The highest step that `value` reaches; 0 when it reaches none (also for
// any negative value). Averages are ranked unrounded.
int rank_of(double value, const Ladder& ladder);

struct Averages {
    double recent = 0;   // the last ten scores, or all of them when fewer
    int earlier = 0;     // the ten before the last, rounded; 0 unless more than ten
};

// `scores` in the order the games were played.
Averages averages(const std::vector<std::int16_t>& scores);

// Rounds numerator / denominator (denominator > 0) to the nearest whole
// number, halves to the even neighbour.
long round_half_even(long numerator, long denominator);

// The recent average climbed into a higher rank than the earlier one.
bool promoted(const Averages& a, const Ladder& ladder);

// The rank's word as its step shows it in the player's language:
// "  800   LEARNER" -> "LEARNER".
std::string rank_word(const LadderStep& step);

// "math pro" -> "MATH PRO"; accented letters of a translation too.
std::string capitals(std::string text);

}  // namespace duo
