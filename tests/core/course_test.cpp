// The recommended course: every position from the first game to the last,
// and the confirmation of each step.
#include <gtest/gtest.h>

#include <string>

#include "players/course.h"

namespace duo {
namespace {

// One row of the course table below, holding a position and how advance_message must name it. Rows
// are listed in course order, so each row's successor is the position next_in_course must return.
struct Position {
    // Two series interleave in the table. 101 to 121 use ways 0 and 2 only. 202 to 222 use ways 0,
    // 1 and 2, except 202, which has no way 1.
    std::int16_t game;
    // The way only ever takes 0, 1 or 2 here, and each game's rows run in rising way order before
    // the course moves on to the next game.
    int way;
    const char* played;            // how the confirmation names it as the game played
    // Only the three rows of game 222 set this. Their next-game wording joins "Numerion Level" to
    // the way with a blank, where played uses "...".
    const char* next = nullptr;    // ... and as the next game, when that differs
};

// From the first game of a new player to level 21 in Figure Formula and Calculate.
const Position course[] = {
    {101, 0, "Individual Function Practice Game...Function 1...Calculate Value"},
    {101, 2, "Individual Function Practice Game...Function 1...Figure Formula and Calculate "},
    {102, 0, "Individual Function Practice Game...Function 2...Calculate Value"},
    {102, 2, "Individual Function Practice Game...Function 2...Figure Formula and Calculate "},
    {202, 0, "Algebra Game...Level 1...Calculate Value"},
    {202, 2, "Algebra Game...Level 1...Figure Formula and Calculate "},
    {103, 0, "Individual Function Practice Game...Function 3...Calculate Value"},
    {103, 2, "Individual Function Practice Game...Function 3...Figure Formula and Calculate "},
    {203, 0, "Algebra Game...Level 2...Calculate Value"},
    {203, 1, "Algebra Game...Level 2...Choose Formula "},
    {203, 2, "Algebra Game...Level 2...Figure Formula and Calculate "},
    {104, 0, "Individual Function Practice Game...Function 4...Calculate Value"},
    {104, 2, "Individual Function Practice Game...Function 4...Figure Formula and Calculate "},
    {204, 0, "Algebra Game...Level 3...Calculate Value"},
    {204, 1, "Algebra Game...Level 3...Choose Formula "},
    {204, 2, "Algebra Game...Level 3...Figure Formula and Calculate "},
    {105, 0, "Individual Function Practice Game...Function 5...Calculate Value"},
    {105, 2, "Individual Function Practice Game...Function 5...Figure Formula and Calculate "},
    {205, 0, "Algebra Game...Level 4...Calculate Value"},
    {205, 1, "Algebra Game...Level 4...Choose Formula "},
    {205, 2, "Algebra Game...Level 4...Figure Formula and Calculate "},
    {106, 0, "Individual Function Practice Game...Function 6...Calculate Value"},
    {106, 2, "Individual Function Practice Game...Function 6...Figure Formula and Calculate "},
    {206, 0, "Algebra Game...Level 5...Calculate Value"},
    {206, 1, "Algebra Game...Level 5...Choose Formula "},
    {206, 2, "Algebra Game...Level 5...Figure Formula and Calculate "},
    {107, 0, "Individual Function Practice Game...Function 7...Calculate Value"},
    {107, 2, "Individual Function Practice Game...Function 7...Figure Formula and Calculate "},
    {207, 0, "Algebra Game...Level 6...Calculate Value"},
    {207, 1, "Algebra Game...Level 6...Choose Formula "},
    {207, 2, "Algebra Game...Level 6...Figure Formula and Calculate "},
    {108, 0, "Individual Function Practice Game...Function 8...Calculate Value"},
    {108, 2, "Individual Function Practice Game...Function 8...Figure Formula and Calculate "},
    {208, 0, "Algebra Game...Level 7...Calculate Value"},
    {208, 1, "Algebra Game...Level 7...Choose Formula "},
    {208, 2, "Algebra Game...Level 7...Figure Formula and Calculate "},
    {109, 0, "Individual Function Practice Game...Function 9...Calculate Value"},
    {109, 2, "Individual Function Practice Game...Function 9...Figure Formula and Calculate "},
    {209, 0, "Algebra Game...Level 8...Calculate Value"},
    {209, 1, "Algebra Game...Level 8...Choose Formula "},
    {209, 2, "Algebra Game...Level 8...Figure Formula and Calculate "},
    {110, 0, "Individual Function Practice Game...Function 10...Calculate Value"},
    {110, 2, "Individual Function Practice Game...Function 10...Figure Formula and Calculate "},
    {210, 0, "Algebra Game...Level 9...Calculate Value"},
    {210, 1, "Algebra Game...Level 9...Choose Formula "},
    {210, 2, "Algebra Game...Level 9...Figure Formula and Calculate "},
    {111, 0, "Individual Function Practice Game...Function 11...Calculate Value"},
    {111, 2, "Individual Function Practice Game...Function 11...Figure Formula and Calculate "},
    {211, 0, "Algebra Game...Level 10...Calculate Value"},
    {211, 1, "Algebra Game...Level 10...Choose Formula "},
    {211, 2, "Algebra Game...Level 10...Figure Formula and Calculate "},
    {112, 0, "Individual Function Practice Game...Function 12...Calculate Value"},
    {112, 2, "Individual Function Practice Game...Function 12...Figure Formula and Calculate "},
    {212, 0, "Algebra Game...Level 11...Calculate Value"},
    {212, 1, "Algebra Game...Level 11...Choose Formula "},
    {212, 2, "Algebra Game...Level 11...Figure Formula and Calculate "},
    {113, 0, "Individual Function Practice Game...Function 13...Calculate Value"},
    {113, 2, "Individual Function Practice Game...Function 13...Figure Formula and Calculate "},
    {213, 0, "Algebra Game...Level 12...Calculate Value"},
    {213, 1, "Algebra Game...Level 12...Choose Formula "},
    {213, 2, "Algebra Game...Level 12...Figure Formula and Calculate "},
    {114, 0, "Individual Function Practice Game...Function 14...Calculate Value"},
    {114, 2, "Individual Function Practice Game...Function 14...Figure Formula and Calculate "},
    {214, 0, "Algebra Game...Level 13...Calculate Value"},
    {214, 1, "Algebra Game...Level 13...Choose Formula "},
    {214, 2, "Algebra Game...Level 13...Figure Formula and Calculate "},
    {115, 0, "Individual Function Practice Game...Function 15...Calculate Value"},
    {115, 2, "Individual Function Practice Game...Function 15...Figure Formula and Calculate "},
    {215, 0, "Algebra Game...Level 14...Calculate Value"},
    {215, 1, "Algebra Game...Level 14...Choose Formula "},
    {215, 2, "Algebra Game...Level 14...Figure Formula and Calculate "},
    {116, 0, "Individual Function Practice Game...Function 16...Calculate Value"},
    {116, 2, "Individual Function Practice Game...Function 16...Figure Formula and Calculate "},
    {216, 0, "Algebra Game...Level 15...Calculate Value"},
    {216, 1, "Algebra Game...Level 15...Choose Formula "},
    {216, 2, "Algebra Game...Level 15...Figure Formula and Calculate "},
    {117, 0, "Individual Function Practice Game...Function 17...Calculate Value"},
    {117, 2, "Individual Function Practice Game...Function 17...Figure Formula and Calculate "},
    {217, 0, "Algebra Game...Level 16...Calculate Value"},
    {217, 1, "Algebra Game...Level 16...Choose Formula "},
    {217, 2, "Algebra Game...Level 16...Figure Formula and Calculate "},
    {118, 0, "Individual Function Practice Game...Function 18...Calculate Value"},
    {118, 2, "Individual Function Practice Game...Function 18...Figure Formula and Calculate "},
    {218, 0, "Algebra Game...Level 17...Calculate Value"},
    {218, 1, "Algebra Game...Level 17...Choose Formula "},
    {218, 2, "Algebra Game...Level 17...Figure Formula and Calculate "},
    {119, 0, "Individual Function Practice Game...Function 19...Calculate Value"},
    {119, 2, "Individual Function Practice Game...Function 19...Figure Formula and Calculate "},
    {219, 0, "Algebra Game...Level 18...Calculate Value"},
    {219, 1, "Algebra Game...Level 18...Choose Formula "},
    {219, 2, "Algebra Game...Level 18...Figure Formula and Calculate "},
    {120, 0, "Individual Function Practice Game...Function 20...Calculate Value"},
    {120, 2, "Individual Function Practice Game...Function 20...Figure Formula and Calculate "},
    {220, 0, "Algebra Game...Level 19...Calculate Value"},
    {220, 1, "Algebra Game...Level 19...Choose Formula "},
    {220, 2, "Algebra Game...Level 19...Figure Formula and Calculate "},
    {121, 0, "Individual Function Practice Game...Function 21...Calculate Value"},
    {121, 2, "Individual Function Practice Game...Function 21...Figure Formula and Calculate "},
    {221, 0, "Algebra Game...Level 20...Calculate Value"},
    {221, 1, "Algebra Game...Level 20...Choose Formula "},
    {221, 2, "Algebra Game...Level 20...Figure Formula and Calculate "},
    {222, 0, "Algebra Game...Numerion Level...Calculate Value", "Algebra Game...Numerion Level Calculate Value"},
    {222, 1, "Algebra Game...Numerion Level...Choose Formula ", "Algebra Game...Numerion Level Choose Formula "},
    {222, 2, "Algebra Game...Numerion Level...Figure Formula and Calculate ",
     "Algebra Game...Numerion Level Figure Formula and Calculate "},
};

// The count follows from the table: 21 games of two ways (42), game 202 with two ways, 19 games
// from 203 to 221 with three ways (57), and 222 with three, giving 42 + 2 + 57 + 3 = 104.
TEST(Course, HasOneHundredAndFourPositions) { EXPECT_EQ(std::size(course), 104u); }

TEST(Course, EachStepLeadsToTheNextPositionWithItsConfirmation) {
    // The loop stops one row short, so it checks 103 steps. The last row's own step, which leaves
    // the table, is covered by the test at the end.
    for (std::size_t i = 0; i + 1 < std::size(course); ++i) {
        const Position& here = course[i];
        const Position& there = course[i + 1];
        const CoursePosition from{here.game, here.way};
        // Failures inside the loop carry the name of the row being left, so a broken step can be
        // found among the 103.
        SCOPED_TRACE(here.played);
        // No row before the last may report the end of the course.
        EXPECT_FALSE(course_ends(from));
        const CoursePosition to = next_in_course(from);
        // The parentheses keep the braced initialiser's comma from splitting the macro's
        // arguments.
        EXPECT_EQ(to, (CoursePosition{there.game, there.way}));
        // The expected text is built from the table. The row left gives "played". The row reached
        // gives "next" when set, else "played". For example, the step from {221, 2} to {222, 0}
        // must end with "Algebra Game...Numerion Level Calculate Value. ".
        EXPECT_EQ(advance_message(from, to), std::string("You were playing the ") + here.played +
                                                 ". \r\r You will be advanced to the " +
                                                 (there.next ? there.next : there.played) + ". ");
    }
}

// The course ends only at {222, 2}. Stepping past it goes back to way 0 of the same game, not to
// the first game of the course.
TEST(Course, EndsAtLevel21InFigureFormulaAndCalculate) {
    const CoursePosition last{222, 2};
    EXPECT_TRUE(course_ends(last));
    // next_in_course still answers at the end instead of failing. It returns the first way of game
    // 222.
    EXPECT_EQ(next_in_course(last), (CoursePosition{222, 0}));
    // The two neighbours of the end each share one part of it, the game here and the way below.
    // Neither may count as the end, so course_ends must compare both parts.
    EXPECT_FALSE(course_ends({222, 1}));
    EXPECT_FALSE(course_ends({221, 2}));
}

// The whole of one message is spelled out literally. This pins the format the loop above builds by
// concatenation: the ". \r\r " between the parts, the blank kept inside "Figure Formula and
// Calculate " before its period, and the trailing blank.
TEST(Course, TheFirstConfirmationInFull) {
    EXPECT_EQ(advance_message({101, 0}, {101, 2}),
              "You were playing the Individual Function Practice Game...Function 1...Calculate Value. \r\r"
              " You will be advanced to the Individual Function Practice Game...Function 1..."
              "Figure Formula and Calculate . ");
}

}  // namespace
}  // namespace duo
