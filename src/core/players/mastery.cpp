#include "players/mastery.h"

#include <algorithm>
#include <limits>

#include "text/translation.h"

namespace duo {

namespace {

constexpr int top_box = static_cast<int>(review_spacing_days.size());

int spacing_of_box(int box) { return review_spacing_days[static_cast<std::size_t>(box - 1)]; }

std::string number(long n) { return std::to_string(n); }

}  // namespace

bool counts_as_right(const ProblemEntry& e) { return e.answer == ProblemAnswer::right && e.hints == 0; }

void take_answer(FormulaTrack& t, bool right, int day) {
    if (t.tries < std::numeric_limits<std::int32_t>::max()) ++t.tries;
    t.last_tried_day = day;
    if (!right) {
        // Back to the first box: learnt anew, reviewed a day later again.
        t.right_in_a_row = 0;
        t.box = 0;
        return;
    }
    if (t.right_in_a_row < std::numeric_limits<std::int32_t>::max()) ++t.right_in_a_row;
    t.ever_right = true;
    t.last_right_day = day;
    if (t.box == 0) {
        if (t.right_in_a_row >= mastery_run) {
            t.box = 1;
            t.box_day = day;
        }
    } else if (day - t.box_day >= spacing_of_box(t.box)) {
        // A review on time: the next box, the longer spacing.
        t.box = std::min(t.box + 1, top_box);
        t.box_day = day;
    }
}

MasteryState state_of(const FormulaTrack& t, int today) {
    if (t.tries == 0) return MasteryState::new_formula;
    if (t.box == 0) return MasteryState::learning;
    return today - t.last_right_day >= spacing_of_box(t.box) ? MasteryState::due : MasteryState::mastered;
}

FormulaMastery mastery_of(const FormulaTrack& t, int today) {
    FormulaMastery m;
    m.state = state_of(t, today);
    m.right_in_a_row = t.right_in_a_row;
    m.ever_right = t.ever_right;
    m.last_right_day = t.last_right_day;
    const auto run = static_cast<unsigned long>(t.right_in_a_row);
    switch (m.state) {
    case MasteryState::new_formula:
        // TRANSLATORS: why a formula stands where it does on the player's
        // chart of formulas: one sentence.
        m.reason = _("Not tried yet.");
        break;
    case MasteryState::learning:
        if (t.right_in_a_row == 0) {
            // TRANSLATORS: why a formula is still being learnt: one sentence.
            // {1} is a date such as 2026-12-01; {2} the number of right
            // answers in a row that master a formula.
            m.reason = fill(n_("The last answer, on {1}, did not count as right; {2} right answer in a row "
                               "without a hint masters a formula.",
                               "The last answer, on {1}, did not count as right; {2} right answers in a row "
                               "without a hint master a formula.",
                               static_cast<unsigned long>(mastery_run)),
                            {iso_date(t.last_tried_day), number(mastery_run)});
        } else {
            // TRANSLATORS: why a formula is still being learnt: one sentence.
            // {1} is the number of right answers in a row so far, {2} the
            // date of the last, such as 2026-12-01; {3} the number in a row
            // that masters a formula.
            m.reason = fill(n_("Right {1} time in a row, last on {2}; {3} in a row master a formula.",
                               "Right {1} times in a row, last on {2}; {3} in a row master a formula.", run),
                            {number(t.right_in_a_row), iso_date(t.last_right_day), number(mastery_run)});
        }
        break;
    case MasteryState::mastered:
        // TRANSLATORS: why a formula is mastered: one sentence. {1} is the
        // number of right answers in a row, {2} the date of the last, such
        // as 2026-12-01.
        m.reason = fill(n_("Right {1} time in a row, last on {2}.", "Right {1} times in a row, last on {2}.", run),
                        {number(t.right_in_a_row), iso_date(t.last_right_day)});
        break;
    case MasteryState::due: {
        const long days = today - t.last_right_day;
        // TRANSLATORS: why a mastered formula is due for review: one
        // sentence. {1} is a number of days, {2} the date of the last right
        // answer, such as 2026-12-01.
        m.reason = fill(n_("Mastered, but last right {1} day ago, on {2}: time to review it.",
                           "Mastered, but last right {1} days ago, on {2}: time to review it.",
                           static_cast<unsigned long>(days)),
                        {number(days), iso_date(t.last_right_day)});
        break;
    }
    }
    return m;
}

void PlayerMastery::take(const ProblemEntry& e) {
    const int day = day_number(e.ended);
    if (problems++ == 0) first_day = day;
    take_answer(formulas.at(static_cast<std::size_t>(e.formula - 1)), counts_as_right(e), day);
}

std::array<MasteryState, catalogue::formula_count> PlayerMastery::states(int today) const {
    std::array<MasteryState, catalogue::formula_count> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = state_of(formulas[i], today);
    return s;
}

std::string tracked_since(const PlayerMastery& p) {
    if (p.problems == 0) return {};
    // TRANSLATORS: since when the game has noted a player's answers; {1} is
    // a date such as 2026-12-01.
    return fill(_("Tracked since {1}."), {iso_date(p.first_day)});
}

void ClassMastery::take(const ProblemEntry& e) {
    auto at = index_.find(std::string_view(e.player_name));
    if (at == index_.end()) {
        at = index_.emplace(e.player_name, players_.size()).first;
        players_.emplace_back().player_name = e.player_name;
    }
    players_[at->second].take(e);
}

const PlayerMastery* ClassMastery::find(std::string_view name) const {
    const auto at = index_.find(name);
    return at == index_.end() ? nullptr : &players_[at->second];
}

std::string read_class_mastery(const Storage& storage, ClassMastery& mastery) {
    return for_each_problem(storage, [&](const ProblemEntry& e) { mastery.take(e); });
}

std::string read_player_mastery(const Storage& storage, std::string_view player_name, PlayerMastery& mastery) {
    mastery.player_name = player_name;
    return for_each_problem(storage, [&](const ProblemEntry& e) {
        if (e.player_name == player_name) mastery.take(e);
    });
}

}  // namespace duo
