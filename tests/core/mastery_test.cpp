// What the problem log says a player has mastered: the states its histories
// give, for one player and for a class, and the practice drawn from them.
#include "players/mastery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "player_folder.h"
#include "players/folder_storage.h"
#include "players/practice.h"

namespace duo {
namespace {

using A = ProblemAnswer;
using S = MasteryState;

// Parses the text as an ISO 8601 moment; if the parse fails, the failure is reported with the text
// and the default LocalTime is returned, so the test goes on.
LocalTime moment(std::string_view text) {
    LocalTime t;
    EXPECT_TRUE(read_iso_8601(text, t)) << text;
    return t;
}

// Turns a plain date into its day number by reading it at noon with offset zero, a moment that
// falls on that same date. Expected days such as today are written this way.
int day(std::string_view date) { return day_number(moment(std::string(date) + "T12:00:00+00:00")); }

// A problem of the formula at level 21, which draws every function, played
// as Figure Formula and Calculate, where hints show.
ProblemEntry answered(std::string_view when, int formula, A answer = A::right, int hints = 0,
                      std::string player = "Jo") {
    // Builds one log entry. The function is taken from the formula through the catalogue, so an
    // entry never pairs a formula with a function it does not belong to. Game 222 is level 21 and
    // way 2 is Figure Formula and Calculate, as the comment above says.
    ProblemEntry e;
    e.player_name = std::move(player);
    e.ended = moment(when);
    e.game_number = 222;
    e.function = catalogue::family_of_formula(formula);
    e.formula = formula;
    e.way_to_play = 2;
    e.answer = answer;
    e.hints = hints;
    return e;
}

// One step of a history for a single formula: when it ended, how it was answered and how many
// hints were used. By default it is right without a hint.
struct Answer {
    std::string when;
    A answer = A::right;
    int hints = 0;
};

TEST(Mastery, HistoriesGiveTheirStatesAndReasons) {
    // Shorthand for one answer; it is right and without hints unless told otherwise.
    const auto at = [](const char* when, A a = A::right, int hints = 0) { return Answer{when, a, hints}; };
    // Three right answers without a hint, a minute apart from 10:00 at +01:00 on the given date.
    // That is a full run that masters the formula on that day.
    const auto three_right = [&](const char* date) {
        const std::string d = date;
        return std::vector<Answer>{{d + "T10:00:00+01:00"}, {d + "T10:01:00+01:00"}, {d + "T10:02:00+01:00"}};
    };
    // Joins two histories in order. The first one is taken by value and extended, so the caller's
    // vector is never changed.
    const auto then = [](std::vector<Answer> a, std::vector<Answer> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        std::string name;
        std::vector<Answer> history;
        std::string today;
        S state;
        std::string reason;
    };
    // Expected reason for each case whose last answer on 2026-12-01 was wrong, skipped or right
    // after a hint. All three are reported alike.
    const std::string not_right_on_12_01 = "The last answer, on 2026-12-01, did not count as right; 3 right answers "
                                           "in a row without a hint master a formula.";
    // The review spacing traced through the cases: mastered on 12-01 means it is due on 12-02, one
    // day on. After an on-time review on 12-02 the spacing is three days, so it is still mastered
    // on 12-04 and due on 12-05. A review on the same day as mastering does not lengthen the
    // spacing.
    const std::vector<Case> cases = {
        {"never tried", {}, "2026-12-01", S::new_formula, "Not tried yet."},
        {"one right", {at("2026-12-01T10:00:00+01:00")}, "2026-12-01", S::learning,
         "Right 1 time in a row, last on 2026-12-01; 3 in a row master a formula."},
        {"two right", {at("2026-11-30T10:00:00+01:00"), at("2026-12-01T10:00:00+01:00")}, "2026-12-09",
         S::learning, "Right 2 times in a row, last on 2026-12-01; 3 in a row master a formula."},
        {"three right, that day", three_right("2026-12-01"), "2026-12-01", S::mastered,
         "Right 3 times in a row, last on 2026-12-01."},
        {"three right, the next day", three_right("2026-12-01"), "2026-12-02", S::due,
         "Mastered, but last right 1 day ago, on 2026-12-01: time to review it."},
        {"three right, ten days on", three_right("2026-12-01"), "2026-12-11", S::due,
         "Mastered, but last right 10 days ago, on 2026-12-01: time to review it."},
        {"a wrong answer breaks the run",
         {at("2026-12-01T10:00:00+01:00"), at("2026-12-01T10:01:00+01:00"), at("2026-12-01T10:02:00+01:00", A::wrong)},
         "2026-12-01", S::learning, not_right_on_12_01},
        {"right after a hint counts as wrong",
         {at("2026-12-01T10:00:00+01:00"), at("2026-12-01T10:01:00+01:00"), at("2026-12-01T10:02:00+01:00", A::right, 1)},
         "2026-12-01", S::learning, not_right_on_12_01},
        {"a skip counts as wrong",
         {at("2026-12-01T10:00:00+01:00"), at("2026-12-01T10:01:00+01:00"), at("2026-12-01T10:02:00+01:00", A::skipped)},
         "2026-12-01", S::learning, not_right_on_12_01},
        {"a run after a wrong answer masters", then({at("2026-11-20T10:00:00+01:00", A::wrong)}, three_right("2026-12-01")),
         "2026-12-01", S::mastered, "Right 3 times in a row, last on 2026-12-01."},
        {"mastered, then wrong", then(three_right("2026-12-01"), {at("2026-12-01T11:00:00+01:00", A::wrong)}),
         "2026-12-01", S::learning, not_right_on_12_01},
        {"due, then wrong, then mastered again: a day's spacing",
         then(then(three_right("2026-11-01"), {at("2026-12-01T09:00:00+01:00", A::wrong)}), three_right("2026-12-01")),
         "2026-12-02", S::due, "Mastered, but last right 1 day ago, on 2026-12-01: time to review it."},
        {"a review on time: three days' spacing", then(three_right("2026-12-01"), {at("2026-12-02T10:00:00+01:00")}),
         "2026-12-04", S::mastered, "Right 4 times in a row, last on 2026-12-02."},
        {"a review on time, three days on", then(three_right("2026-12-01"), {at("2026-12-02T10:00:00+01:00")}),
         "2026-12-05", S::due, "Mastered, but last right 3 days ago, on 2026-12-02: time to review it."},
        {"a review the same day is early: still a day's spacing",
         then(three_right("2026-12-01"), {at("2026-12-01T18:00:00+01:00")}), "2026-12-02", S::due,
         "Mastered, but last right 1 day ago, on 2026-12-01: time to review it."},
        // Daylight saving time begins in the night of 28 to 29 March: an
        // answer after midnight is the next day, a review on time.
        {"across the night daylight saving time begins",
         {at("2026-03-28T23:10:00+01:00"), at("2026-03-28T23:20:00+01:00"), at("2026-03-28T23:30:00+01:00"),
          at("2026-03-29T00:30:00+02:00")},
         "2026-03-31", S::mastered, "Right 4 times in a row, last on 2026-03-29."},
        {"across the night daylight saving time begins, three days on",
         {at("2026-03-28T23:10:00+01:00"), at("2026-03-28T23:20:00+01:00"), at("2026-03-28T23:30:00+01:00"),
          at("2026-03-29T00:30:00+02:00")},
         "2026-04-01", S::due, "Mastered, but last right 3 days ago, on 2026-03-29: time to review it."},
        // The day it ends has 25 hours: 23 hours later it is the same day.
        {"on the day daylight saving time ends",
         {at("2026-10-25T00:10:00+02:00"), at("2026-10-25T00:20:00+02:00"), at("2026-10-25T00:30:00+02:00"),
          at("2026-10-25T23:30:00+01:00")},
         "2026-10-26", S::due, "Mastered, but last right 1 day ago, on 2026-10-25: time to review it."},
    };
    // Each case starts from an empty PlayerMastery and feeds its history as formula 7. It is then
    // judged as of the case's day, both through mastery_of and through the states array.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerMastery jo;
        for (const Answer& a : c.history) jo.take(answered(a.when, 7, a.answer, a.hints));
        const FormulaMastery m = mastery_of(jo.formula(7), day(c.today));
        EXPECT_EQ(m.state, c.state);
        EXPECT_EQ(m.reason, c.reason);
        // The states array counts from zero, so formula 7 sits at index 6.
        EXPECT_EQ(jo.states(day(c.today))[6], c.state);
        // The other formulas are untouched.
        EXPECT_EQ(mastery_of(jo.formula(8), day(c.today)).state, S::new_formula);
    }
}

// FormulaTrack is driven directly here: take_answer(track, right, day) with plain day numbers
// counted from 0, and state_of(track, day).
TEST(Mastery, ReviewsOnTimeMoveAFormulaUpTheBoxes) {
    // Reviewed each time it falls due: the spacing grows 1, 3, 7, 21, 60
    // days and stays at 60.
    FormulaTrack on_time;
    // A full run of right answers on day 0 masters the formula and places it in box 1.
    for (int i = 0; i < mastery_run; ++i) take_answer(on_time, true, 0);
    EXPECT_EQ(on_time.box, 1);
    struct Step {
        int day, box;
    };
    // Each step is the day the formula falls due and the box it reaches by being reviewed then.
    // The gaps between the days (1, 4, 11, 32, 92) are 1, 3, 7, 21 and 60, and box 5 is the top.
    for (const Step s : {Step{1, 2}, Step{4, 3}, Step{11, 4}, Step{32, 5}, Step{92, 5}}) {
        // It stays mastered up to the day before it falls due, and only turns due on the day
        // itself.
        EXPECT_EQ(state_of(on_time, s.day - 1), S::mastered) << s.day;
        EXPECT_EQ(state_of(on_time, s.day), S::due) << s.day;
        take_answer(on_time, true, s.day);
        EXPECT_EQ(on_time.box, s.box) << s.day;
    }
    // The last review on day 92 leaves box 5 with its 60-day spacing: still mastered on day 151,
    // due on day 152.
    EXPECT_EQ(state_of(on_time, 92 + 59), S::mastered);
    EXPECT_EQ(state_of(on_time, 92 + 60), S::due);

    // Right every day: never due, and it moves up on the same days.
    FormulaTrack daily;
    std::map<int, int> box_on;
    // Day 0 takes the full run and every later day takes one right answer. The state is checked
    // before each day's answer.
    for (int d = 0; d <= 40; ++d) {
        if (d > 0) {
            // Only day 1 is due, since box 1's spacing is one day. After that, each daily answer
            // comes before the next due day.
            EXPECT_EQ(state_of(daily, d), d == 1 ? S::due : S::mastered) << d;
        }
        for (int i = 0; i < (d == 0 ? mastery_run : 1); ++i) take_answer(daily, true, d);
        // Records a day only when the box differs from the last one recorded, so the map keeps the
        // first day of each box.
        if (box_on.empty() || box_on.rbegin()->second != daily.box) box_on[d] = daily.box;
    }
    // Daily answers move the box only on the days it would have fallen due (1, 4, 11, 32). Answers
    // on other days leave the box where it is.
    const std::map<int, int> expected = {{0, 1}, {1, 2}, {4, 3}, {11, 4}, {32, 5}};
    EXPECT_EQ(box_on, expected);
    // 43 is the 3 answers of day 0 plus one for each of days 1 to 40. Every answer in the run
    // counts, early or not.
    EXPECT_EQ(daily.right_in_a_row, 43);
}

// Players are told apart by their exact name, so "ann" is a third player next to "Ann". They are
// listed in the order in which each first appears in the log.
TEST(Mastery, AClassInOnePassGivesEachPlayersOwn) {
    const std::vector<ProblemEntry> log = {
        answered("2026-11-30T09:00:00+01:00", 1, A::right, 0, "Ann"),
        answered("2026-11-30T09:05:00+01:00", 1, A::right, 0, "Bo"),
        answered("2026-11-30T09:06:00+01:00", 1, A::right, 0, "Ann"),
        answered("2026-12-01T09:00:00+01:00", 2, A::wrong, 0, "ann"),
        answered("2026-12-01T09:01:00+01:00", 1, A::right, 0, "Ann"),
        answered("2026-12-01T09:02:00+01:00", 33, A::right, 2, "Bo"),
        answered("2026-12-02T09:02:00+01:00", 1, A::wrong, 0, "Bo"),
    };
    ClassMastery all;
    for (const ProblemEntry& e : log) all.take(e);
    ASSERT_EQ(all.players().size(), 3u);
    EXPECT_EQ(all.players()[0].player_name, "Ann");
    EXPECT_EQ(all.players()[1].player_name, "Bo");
    EXPECT_EQ(all.players()[2].player_name, "ann");
    EXPECT_EQ(all.find("Zed"), nullptr);
    const int today = day("2026-12-01");
    const PlayerMastery* ann = all.find("Ann");
    const PlayerMastery* bo = all.find("Bo");
    ASSERT_TRUE(ann && bo && all.find("ann"));
    // Ann has three entries under her exact name. The "ann" entry is counted for the other player.
    EXPECT_EQ(ann->problems, 3);
    EXPECT_EQ(tracked_since(*ann), "Tracked since 2026-11-30.");
    EXPECT_EQ(tracked_since(*all.find("ann")), "Tracked since 2026-12-01.");
    EXPECT_EQ(tracked_since(PlayerMastery{}), "");
    // Ann's formula 1 is right three times without a hint by 12-01, so it is mastered. Bo has one
    // right answer on formula 1 and a hinted answer on formula 33, which leaves both learning.
    EXPECT_EQ(ann->states(today)[0], S::mastered);
    EXPECT_EQ(bo->states(today)[0], S::learning);
    EXPECT_EQ(bo->states(today)[32], S::learning);
    EXPECT_EQ(all.find("ann")->states(today)[1], S::learning);
    const auto ann_states = ann->states(today);
    // Ann tried only formula 1, so 32 of the 33 formulas are still new.
    EXPECT_EQ(std::count(ann_states.begin(), ann_states.end(), S::new_formula), 32);

    // The same through the log in a folder: for the class, and for one
    // player alone as at sign-in.
    ::duo::testing::PlayerFolder folder;
    // Writes the same entries to a folder. An empty string from append_problem and the readers
    // means success; any other text is an error message.
    const FolderStorage storage(folder.dir);
    for (const ProblemEntry& e : log) ASSERT_EQ(append_problem(storage, e), "");
    ClassMastery read;
    // Reading the whole log must give the same players, in the same order, with the same formula
    // tracks as the in-memory pass.
    EXPECT_EQ(read_class_mastery(storage, read), "");
    ASSERT_EQ(read.players().size(), all.players().size());
    for (std::size_t i = 0; i < all.players().size(); ++i) {
        const PlayerMastery& p = all.players()[i];
        SCOPED_TRACE(p.player_name);
        EXPECT_EQ(read.players()[i].player_name, p.player_name);
        EXPECT_EQ(read.players()[i].formulas, p.formulas);
        // Reading the log for one name must agree field by field with that player's entry from the
        // class pass.
        PlayerMastery alone;
        EXPECT_EQ(read_player_mastery(storage, p.player_name, alone), "");
        EXPECT_EQ(alone.player_name, p.player_name);
        EXPECT_EQ(alone.problems, p.problems);
        EXPECT_EQ(alone.first_day, p.first_day);
        EXPECT_EQ(alone.formulas, p.formulas);
    }
    // A name that is absent from the log is no error: it yields a player with no problems.
    PlayerMastery nobody;
    EXPECT_EQ(read_player_mastery(storage, "Zed", nobody), "");
    EXPECT_EQ(nobody.problems, 0);
}

// ------------------------------------------------------------ the practice

// The game's random source, seeded.
struct SeededPlatform : ::duo::testing::FakePlatform {
    // Holds its own Mersenne Twister, so a given seed always produces the same sequence of
    // random() values.
    explicit SeededPlatform(unsigned seed) : random_numbers(seed) {}
    std::mt19937 random_numbers;
    // mt19937 yields 32-bit values, and dividing by 2^32 maps them into [0, 1).
    double random() override { return random_numbers() / 4294967296.0; }
};

// Formula numbers start at 1. The lists are applied in order, so a formula named in more than one
// list takes the last one: mastered wins over due, and due wins over learning.
std::array<S, catalogue::formula_count> states_with(std::vector<int> learning, std::vector<int> due,
                                                    std::vector<int> mastered) {
    std::array<S, catalogue::formula_count> s{};
    s.fill(S::new_formula);
    for (int f : learning) s[static_cast<std::size_t>(f - 1)] = S::learning;
    for (int f : due) s[static_cast<std::size_t>(f - 1)] = S::due;
    for (int f : mastered) s[static_cast<std::size_t>(f - 1)] = S::mastered;
    return s;
}

// With every formula new there is nothing to practise. The draw is empty and suggests game 101,
// way 0, formula 1.
TEST(Practice, APlayerWithNothingLoggedIsToldWhereToStart) {
    ::duo::testing::FakePlatform platform;
    platform.script = {0.5};
    std::array<S, catalogue::formula_count> none{};
    none.fill(S::new_formula);
    const PracticeDraw draw = draw_practice(none, platform);
    EXPECT_TRUE(draw.formulas.empty());
    EXPECT_EQ(draw.suggested_game, (CoursePosition{101, 0}));
    EXPECT_EQ(draw.suggested_formula, 1);
    // The one scripted random value is still there, so draw_practice did not ask for a random
    // number.
    EXPECT_EQ(platform.script.size(), 1u);  // nothing was drawn
}

TEST(Practice, IsDrawnWithTheGamesRandomSource) {
    // Formulas 5 and 9 are learning, formula 1 is due, and formulas 2 and 3 are mastered.
    const auto states = states_with({5, 9}, {1}, {2, 3});
    // Every draw 0: each shuffle puts the last item first and the draw's
    // end is the first item: learning 9 5 9, due 1, mastered 3 2 3 2 3 2,
    // then the ten turned by one place.
    ::duo::testing::FakePlatform zeros;
    zeros.fallback_random = 0;
    // The expected sequence 9 5 9 1 3 2 3 2 3 2 turned left by one place: the leading 9 moves to
    // the end.
    EXPECT_EQ(draw_practice(states, zeros).formulas, (std::vector<int>{5, 9, 1, 3, 2, 3, 2, 3, 2, 9}));
    // A seed pins the draw.
    SeededPlatform seeded(2026);
    // Any change in how the draw uses random numbers changes this sequence.
    EXPECT_EQ(draw_practice(states, seeded).formulas, (std::vector<int>{9, 3, 3, 5, 1, 9, 2, 3, 2, 2}));
}

TEST(Practice, LearningFormulasTakeAtMostThreeProblemsAndDueOnesComeNext) {
    struct Case {
        std::string name;
        std::vector<int> learning, due, mastered;
        int learning_problems, due_problems, mastered_problems;
        bool each_once_before_again;  // within each state
    };
    // In these cases learning takes at most 3 problems when other formulas are waiting, and every
    // due formula follows up to the room left. Mastered formulas fill what remains. With only
    // learning formulas, learning fills all 10 problems.
    const std::vector<Case> cases = {
        {"a bit of everything", {4, 6, 8, 10, 12, 14}, {1, 2}, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 3, 2, 5, true},
        {"more due than room", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {30, 31, 32, 33, 29}, 0, 10, 0, true},
        {"one learning, a few mastered", {7}, {}, {1, 2, 3}, 3, 0, 7, true},
        {"only due", {}, {17}, {}, 0, 10, 0, true},
        {"only learning", {7, 9}, {}, {}, 10, 0, 0, false},
        {"learning and due, nothing mastered", {7}, {9, 11}, {}, 3, 7, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto states = states_with(c.learning, c.due, c.mastered);
        // Each case is run with 200 seeds, so the counts must hold for every draw and not only for
        // one.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SeededPlatform platform(seed);
            const std::vector<int> draw = draw_practice(states, platform).formulas;
            ASSERT_EQ(draw.size(), static_cast<std::size_t>(practice_problems));
            std::map<S, int> problems;
            std::map<int, int> times;
            for (int f : draw) {
                ++problems[states[static_cast<std::size_t>(f - 1)]];
                ++times[f];
            }
            // A new formula is never drawn into the practice.
            ASSERT_EQ(problems[S::new_formula], 0);
            ASSERT_EQ(problems[S::learning], c.learning_problems);
            ASSERT_EQ(problems[S::due], c.due_problems);
            ASSERT_EQ(problems[S::mastered], c.mastered_problems);
            if (!c.each_once_before_again) continue;
            for (const auto& pool : {c.learning, c.due, c.mastered}) {
                // least starts at practice_problems, an upper bound on how often any formula can
                // appear.
                int least = practice_problems, most = 0;
                for (int f : pool) {
                    least = std::min(least, times[f]);
                    most = std::max(most, times[f]);
                }
                // An empty pool is skipped. Its least would stay at practice_problems and its most
                // at 0, which says nothing about spread.
                if (!pool.empty()) {
                    // Within one state, no formula is drawn twice before every formula in that
                    // state has been drawn once.
                    ASSERT_LE(most - least, 1);
                }
            }
        }
    }
}

}  // namespace
}  // namespace duo
