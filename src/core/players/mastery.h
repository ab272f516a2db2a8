// Which formulas a player has mastered, learnt from the problem log
// (problem_log.h), by one scheme of spaced review: Sebastian Leitner's card
// boxes (So lernt man lernen, 1972). A card that is known moves to the next
// box, whose cards come back after a longer while; a card that is missed
// goes back to the first box.
//
// Each formula of each player is such a card, in one of four states:
//   New       never tried.
//   Learning  tried, but not yet right mastery_run times in a row.
//   Mastered  right mastery_run times in a row; it then sits in a box
//             (1..5) whose spacing is review_spacing_days: 1, 3, 7, 21, 60.
//   Due       mastered, but not answered right for its box's spacing of
//             calendar days: time to review it.
// A right answer to a mastered formula at least its box's spacing after it
// entered that box is a review on time and moves it to the next box; an
// earlier right answer keeps it in its box. Any answer that does not count
// as right sends a mastered or due formula back to Learning: it must be
// right mastery_run times in a row again, and its spacing starts again at
// one day. An answer counts as right only when it was right with no hint on
// show; a wrong answer, a right one after a hint and a skipped problem
// (logged as skipped) all count as not right.
//
// The entries are taken in file order. Days are calendar days of the local
// date of each entry (ui/local_time.h), so the spacing does not depend on
// the hour of play or on daylight saving time. States are worked out as of
// a given day, `today`, so one reading of the log serves any day.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/catalogue.h"
#include "players/problem_log.h"
#include "ui/storage.h"

namespace duo {

// Three right answers in a row master a formula: one right answer among the
// five answer squares or five formulas can be a lucky guess (one in five),
// three in a row by guessing happen once in 125 tries; and three problems
// fit in every practice of ten problems (practice.h).
inline constexpr int mastery_run = 3;
// The days between reviews of a mastered formula, box by box: each review
// on time moves it to the next box, the last box keeps it.
inline constexpr std::array<int, 5> review_spacing_days = {1, 3, 7, 21, 60};

enum class MasteryState { new_formula, learning, mastered, due };

// What the log has said so far of one formula of one player.
struct FormulaTrack {
    std::int32_t tries = 0;           // problems of the formula logged
    std::int32_t right_in_a_row = 0;  // the last answers that counted as right
    std::int32_t box = 0;             // 0 while not mastered; 1..5 mastered
    std::int32_t box_day = 0;         // day number it entered its box
    std::int32_t last_tried_day = 0;  // day numbers (ui/local_time.h)
    std::int32_t last_right_day = 0;  // valid when ever_right
    bool ever_right = false;
    friend bool operator==(const FormulaTrack&, const FormulaTrack&) = default;
};

// Whether an entry's answer counts as right: right with no hint on show.
bool counts_as_right(const ProblemEntry& entry);

// The track after one more answer on day number `day`.
void take_answer(FormulaTrack& track, bool right, int day);

MasteryState state_of(const FormulaTrack& track, int today);

// A formula's state as the player is told it.
struct FormulaMastery {
    MasteryState state = MasteryState::new_formula;
    int right_in_a_row = 0;
    bool ever_right = false;
    int last_right_day = 0;  // when ever_right
    std::string reason;      // one sentence in the player's language
};

// The state with its reason, such as "Right 4 times in a row, last on
// 2026-12-01.".
FormulaMastery mastery_of(const FormulaTrack& track, int today);

// What the log says of one player: a track per formula, formula n at n - 1.
struct PlayerMastery {
    std::string player_name;
    std::int64_t problems = 0;  // entries of the player; 0: nothing logged
    int first_day = 0;          // day number of the first entry
    std::array<FormulaTrack, catalogue::formula_count> formulas{};

    void take(const ProblemEntry& entry);
    const FormulaTrack& formula(int number) const { return formulas.at(static_cast<std::size_t>(number - 1)); }
    std::array<MasteryState, catalogue::formula_count> states(int today) const;
};

// "Tracked since 2026-12-01.", or empty when nothing is logged.
std::string tracked_since(const PlayerMastery& player);

// Every player's mastery in one pass over the log, for a class: memory in
// proportion to the players, whatever the length of the log.
class ClassMastery {
public:
    void take(const ProblemEntry& entry);
    // In the order of each player's first entry.
    const std::vector<PlayerMastery>& players() const { return players_; }
    // The player whose name equals `name` byte for byte, or null.
    const PlayerMastery* find(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<PlayerMastery> players_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

// Reads the log for every player. Returns the reason of a failure, or an
// empty text; `mastery` then holds what was read before it.
std::string read_class_mastery(const Storage& storage, ClassMastery& mastery);

// Reads the log for the one player whose name equals `player_name` byte for
// byte, as at sign-in. The same outcome as read_class_mastery.
std::string read_player_mastery(const Storage& storage, std::string_view player_name, PlayerMastery& mastery);

}  // namespace duo
