#include "players/practice.h"

#include <algorithm>
#include <utility>

#include "engine/generator.h"
#include "engine/settings.h"

namespace duo {

namespace {

// The formulas in `states` of one state, in catalogue order.
std::vector<int> formulas_in(const std::array<MasteryState, catalogue::formula_count>& states, MasteryState state) {
    std::vector<int> found;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] == state) found.push_back(static_cast<int>(i) + 1);
    return found;
}

// A random order of `items`: each place from the last down takes one of
// the items not yet placed (Fisher and Yates).
void shuffle(std::vector<int>& items, Platform& platform) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const int j = generator::draw(platform, static_cast<int>(i), 0);
        std::swap(items[i - 1], items[static_cast<std::size_t>(j)]);
    }
}

// Adds `count` problems of the formulas `pool`, in a random order, each
// once before any comes again.
void add_problems(std::vector<int>& draw, std::vector<int> pool, int count, Platform& platform) {
    if (pool.empty() || count <= 0) return;
    shuffle(pool, platform);
    for (int i = 0; i < count; ++i) draw.push_back(pool[static_cast<std::size_t>(i) % pool.size()]);
}

}  // namespace

PracticeDraw draw_practice(const std::array<MasteryState, catalogue::formula_count>& states, Platform& platform) {
    PracticeDraw practice;
    practice.suggested_formula = catalogue::first_formula(level_number(practice.suggested_game.game_number));
    const std::vector<int> learning = formulas_in(states, MasteryState::learning);
    const std::vector<int> due = formulas_in(states, MasteryState::due);
    const std::vector<int> mastered = formulas_in(states, MasteryState::mastered);
    if (learning.empty() && due.empty() && mastered.empty()) return practice;

    std::vector<int>& draw = practice.formulas;
    const auto room = [&] { return practice_problems - static_cast<int>(draw.size()); };
    if (!learning.empty()) add_problems(draw, learning, most_learning_problems, platform);
    add_problems(draw, due, std::min(room(), static_cast<int>(due.size())), platform);
    const std::vector<int>& rest = !mastered.empty() ? mastered : !due.empty() ? due : learning;
    add_problems(draw, rest, room(), platform);
    shuffle(draw, platform);
    return practice;
}

}  // namespace duo
