/*
 * Keeps each help topic's English title and text in one static table and answers lookups by topic
 * number, translating with _() only at the moment a title or text is asked for. help_title and
 * help_text both go through find, so a number missing from the table gives an empty string rather
 * than a failure. help_caption chooses between a topic's own title and the fixed "Glossary"
 * caption by comparing the number with 16. The table's length comes from help_topics, and its ten
 * entries list the same numbers in the same order as that list.
 */
#include "shell/help_texts.h"

#include <string_view>

#include "text/translation.h"

namespace duo {

namespace {

// Title and text in English, looked up with _() when shown.
struct Topic {
    // The number find matches against; it is also the index the help window's text boxes carry, so
    // it must agree with help_topics.
    int number;
    // An English message id marked with N_ so that catalogue extraction sees it; it is not
    // translated here, only when help_title passes it to _().
    const char* title;
    // A raw string literal, so its line breaks, blank lines and quotation marks reach the text box
    // exactly as written, and the translated text must keep them.
    const char* text;
};

// A function-local static is built once, on the first call, so any caller, even one running during
// another object's static setup, sees the whole table; each call after that returns the same
// array.
const std::array<Topic, help_topics.size()>& topics() {
    // The double braces are needed because std::array wraps a plain array: the outer pair starts
    // the std::array and the inner pair its array, each inner brace group being one Topic.
    static const std::array<Topic, help_topics.size()> all = {{
        // TRANSLATORS: a help topic's title and text, shown in the help
        // window. Keep the blank lines and the lines in capitals as headings;
        // the names in quotes and of menus are the menus' and buttons' own
        // texts; x, y, z, |x|, a, b, numbers and formulas stay as they are.
        {1, N_("Instructions For Beginners"),
         N_(R"(Welcome to Algebra - Duomara!

THE TWO GAMES
The Individual Function Practice Game is the game you start with. It gives you experience with each function, one at a time.
The Algebra Game is more advanced: first you find out which of several function families a problem uses, and then you solve it.

WAYS TO PLAY
Choose one from the "Ways To Play" menu.
- Calculate Value is the easiest: the formula is given, and you calculate the answer.
- Choose Formula is played only in the Algebra Game: you choose the correct formula among five.
- Figure Formula and Calculate is played in both games: you find the formula, and then you solve.

THE RECOMMENDED PATH
1. Start with Function One of the practice game in Calculate Value. That is where a new player begins.
2. Then play Function One in Figure Formula and Calculate. Move on as soon as a way to play seems too easy.
3. Play Function Two the same way.
4. Play Level One of the Algebra Game, in both ways.
5. Master Function Three of the practice game before you play Level Two of the Algebra Game. Level Two brings the third way, Choose Formula: play it in all three ways, in order.
6. Keep going, level by level, up to level 21, Numerion. Jump ahead whenever the problems seem too easy.

You can also read and print these instructions from the README file that comes with the game.

A SHORTCUT
After each game, the "Advance to the next recommended game" button of the score summary lets the computer guide you along this path.

Play at a level that is neither too frustrating nor too easy, vary the game options, and play the Combat! Duomara Game with your friends: choose it in the Options menu, and read its instructions in the Help menu.)")},
        {2, N_("Absolute Value"),
         N_(R"(Taking the absolute value of a number removes its minus sign.

The absolute value of -5 is 5, and the absolute value of 5 is also 5.

The symbol for the absolute value is a pair of vertical bars around the number:

| -5 | = 5
| 5 | = 5)")},
        {3, N_("drop remainder"),
         N_(R"(To drop the remainder after a division means to ignore it.

7 divided by 2 is 3, with a remainder of 1. When you ignore the remainder, you are left with 3. So in this game

7/2 = 3

The answer is the integer part of the number: the whole number you get when you cut off everything after the decimal point. The same goes for negative numbers: -7/2 = -3.)")},
        {7, N_("Browsing"),
         N_(R"(To browse, choose Combat! Duomara Game from the Options menu, start a problem and click the "Skip Problem" button. Each skip displays a detailed, step-by-step explanation of the problem.

Browse all kinds of games by changing the Ways To Play and the Level selections, and pick the ones you like best.

If a level is hard to understand, ask someone to help you with it.

And play the Combat! Duomara game with a friend!)")},
        {12, N_("What Is Algebra?"),
         N_(R"(WHAT IS ALGEBRA?
The purpose of algebra is to find the value that a problem asks for. That value is written as a letter, such as x, and algebra shows you how to work out what the letter stands for. The problem-solving skills you learn along the way also help with the open questions of life.

WHY LEARN ALGEBRA?
- It is required at school.
- It solves practical problems, and it is used all the time in engineering, computers, physics, chemistry, economics and business.
- Its rules never change: what you learn now will always work.
- It can make the difference in getting a job.

THINGS TO REMEMBER
- Letters are easier than numbers. "X cubed" is quick to write, while 10 cubed is 10 × 10 × 10 = 1,000.
- The balancing scale rule: whatever you do to one side of the equal sign, you must do to the other side.
- To solve for a letter, get it by itself on one side of the equation by doing the opposite of what is done to it. For example, in a + 2 = 4 the 2 is added to a, so subtract 2 from both sides:
  a + 2 - 2 = 4 - 2
  a = 2)")},
        {16, N_("Instructions"),
         N_(R"(GENERAL DESCRIPTION
Algebra - Duomara is an educational game for learning and practising algebra. It is built on 21 functions of two numbers, x and y: maximums, minimums, absolute values, averages, x/y, ax + b, axy + b, ax + by + c, squares, cubes and more.

Practise each function on its own in the Individual Function Practice Game of the Level menu. The Algebra Game, also in the Level menu, chooses among one, two and up to 21 functions, depending on the level.

WAYS TO PLAY
- Calculate Value: you are given one x, one y and the equation. Work out z.
- Choose Formula: you see several x, y and z values. Click the right equation among 5.
- Figure Formula and Calculate: you see several x and y values with every z but one, which is marked "?". Find the function, then work out the missing z.
In Figure Formula and Calculate, hints appear after a delay that you choose, from 5 to 60 seconds, or never with No Hint.

OPTIONS
Play a Ten Problem Game, a Time Trial Game or the two-player Combat! Duomara Game.

SCORES AND RANKS
Your scores are saved and earn a rank: Novice, Learner, Veteran, Calculator, Math Pro, Math Whiz, Math Genius or Numerion. You get one rank for the game just played and one for the average of your recent games.

ANSWERING
The numbers sit in colourful boxes; click the one that holds your answer. A right answer brings up a big "Correct" banner with a fanfare. A wrong answer brings a short "oh-oh", a red X over your answer and an "Incorrect" banner, and the right answer is shown at once in a thick yellow frame (in Choose Formula, the right formula takes the place of yours). There is no second try: the problem is over. The board then works the problem out for you, step by step. The button in the upper left corner goes on to the next problem.

PLAYING WITH THE KEYBOARD
You can also play without the mouse: Space or Enter presses the start button, the keys 1 to 5 click the answer squares from left to right or tick the formulas from top to bottom, and in Combat! the Q and P keys buzz in. Alt with the underlined letter, or F10, opens the menus. On the other screens Tab moves between the buttons, the name box and the list, Enter or Space presses the button that has the focus, and Escape closes the help window, answers No or Cancel in a question and, on the sign-in screen, asks whether to quit.

A RECOMMENDATION
The practice game helps students who need work on a particular function, and a parent can play it together with a young child.)")},
        {17, N_("Scoring"),
         N_(R"(Each problem answered right is worth 100 points plus the time bonus.

TIME BONUS
The time bonus shows in the status bar while a problem runs. It starts at about 30 points and counts down to zero: within 20 seconds in Calculate Value and Choose Formula, within 60 seconds in Figure Formula and Calculate. In Figure Formula and Calculate it also drops to zero as soon as the first hint appears.

WRONG ANSWERS
A wrong answer scores -20 for the problem, at every level, and the time bonus goes to zero. There is no second try: the right answer is shown at once and the problem is over.

RANKS
Every game's score is remembered and corresponds to a rank. In a Ten Problem Game the ranks are Novice below 800, Learner from 800, Veteran from 900, Calculator from 1000, Math Pro from 1100, Math Whiz from 1150, Math Genius from 1200 and Numerion from 1230. For example, 1230 points in a Ten Problem Game at any level give the rank Numerion. A Time Trial Game has a ladder of its own, from 150 points for Learner up to 1250 for Numerion.

There is also a rank for the average of your scores at each level, way to play and game. After more than 10 games of a kind, only the last 10 count for the average.

In the Combat! Duomara Game the players win and lose points instead: see Combat! Game Instructions.)")},
        {18, N_("Why Play?"),
         N_(R"(Algebra - Duomara teaches by doing: functions, squares, cubes, polynomials, absolute values, solving equations, logical operations, negative numbers and, above all, problem solving.

The practice levels, the help, the hints and the step-by-step solutions shown after each answer help you learn each equation until solving it becomes automatic.

Younger players can play with a parent's help to reinforce their first math skills.

And playing the Combat! Duomara game with a friend makes math exciting!)")},
        {20, N_("Hints and Strategies"),
         N_(R"(1. Practise a function in the Individual Function Practice Game (Level menu) before you advance.

2. When a level seems too easy, move up a level (Level menu).

3. You can set the hint delay in the Settings menu. As soon as the first hint shows, your time bonus drops to zero.

4. Play the Combat! version: competition is fun!

5. Keep practising. Your scores will improve after a few hours of play.

6. Try the Time Trial option.

7. Look for functional relationships in the numbers you meet every day.

8. Trade ideas with the friends you play with: each of you will spot a formula in a different way.)")},
        {21, N_("Combat! Game Instructions"),
         N_(R"(Combat! Duomara is a two-player, head-to-head version of the Algebra Game.

The "Q Player" presses the Q key and the "P Player" presses the P key as soon as they know the answer.

After buzzing in, a player has seven seconds to answer, so buzz in only when you know the answer!

If that player answers wrong or runs out of time, the other player may steal the question by buzzing in within the steal time.

If neither player knows the answer, click "Skip Problem".

A right answer is worth 1 point, and a wrong one takes 1 point away. The first player to reach 5 points wins.)")},
    }};
    // A reference to the static table, so lookups copy no entries; the pointers find returns stay
    // valid for the whole run.
    return all;
}

// A linear search over the ten entries in table order, returning the first whose number matches;
// for example, find(4) checks every entry, matches none and gives nullptr, while find(7) stops at
// the fourth entry.
const Topic* find(int topic) {
    // Ten entries make a plain scan enough; no map or sorted order is relied on, so the entries
    // may stay in any order as long as the numbers are unique.
    for (const Topic& t : topics())
        if (t.number == topic) return &t;
    return nullptr;
}

}  // namespace

// The title is translated at the time of the call, so the language last put in use by speak
// decides it; help_title(2) gives the translation of "Absolute Value", and a number that is not a
// topic gives an empty string.
std::string help_title(int topic) {
    const Topic* t = find(topic);
    return t ? _(t->title) : std::string();
}

// Like help_title, but for the body; HelpElements calls this once per topic while it is built, so
// the texts in its boxes are in the language in use at that moment.
std::string help_text(int topic) {
    const Topic* t = find(topic);
    return t ? _(t->text) : std::string();
}

// TRANSLATORS: the help window's title for the first topics.
std::string help_caption(int topic) { return topic > 16 ? help_title(topic) : _("Glossary"); }

}  // namespace duo
