// The looks: the WCAG contrast ratio, the high-contrast colours, and the
// contrast table: every text and meaningful mark on what lies behind it,
// over a run through every screen and the states a player meets, in both
// looks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "engine/board_screen.h"
#include "fake_requests.h"
#include "player_folder.h"
#include "players/summary_screen.h"
#include "ui/look.h"
#include "screen_walk.h"
#include "shell_fixture.h"

namespace duo {
namespace {

using testing::record;

TEST(ContrastRatio, FollowsTheWcagFormula) {
    struct Case {
        Rgb a, b;
        double ratio;
    };
    // The tolerance below accepts the two-decimal ratios written here.
    const Case cases[] = {
        {black, white, 21.0},
        {white, white, 1.0},
        {Rgb{119, 119, 119}, white, 4.48},  // the grey that just misses 4.5
        {yellow, magenta, 2.92},           // numbers on the answer squares
        {red, cyan, 3.19},                 // worked steps, hints and formulas
        {magenta, yellow, 2.92},
        {blue, green, 6.26},
        {Rgb{224, 224, 224}, black, 15.91},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.005) << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b);
        // The lighter colour is always the one on top of the formula, so swapping the arguments
        // must give the same ratio.
        EXPECT_DOUBLE_EQ(contrast_ratio(c.a, c.b), contrast_ratio(c.b, c.a));
    }
}

TEST(HighContrastColours, KeepTheHueAndReachTheirLuminance) {
    struct Case {
        Rgb designed, text, ground;
    };
    const Case cases[] = {
        {black, white, black},
        {white, white, Rgb{48, 48, 48}},
        {yellow, yellow, Rgb{48, 48, 0}},
        {red, Rgb{255, 163, 163}, Rgb{102, 0, 0}},
        {cyan, cyan, Rgb{0, 54, 54}},
        {magenta, Rgb{255, 150, 255}, Rgb{89, 0, 89}},
        {blue, Rgb{181, 181, 255}, Rgb{0, 0, 171}},
        {dark_blue, Rgb{184, 184, 237}, Rgb{0, 0, 171}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.designed.r) + "," + std::to_string(c.designed.g) + "," + std::to_string(c.designed.b));
        // The standard look returns the designed colour untouched, for text and ground alike.
        EXPECT_EQ(text_colour(Look::standard, c.designed), c.designed);
        EXPECT_EQ(ground_colour(Look::standard, c.designed), c.designed);
        EXPECT_EQ(text_colour(Look::high_contrast, c.designed), c.text);
        EXPECT_EQ(ground_colour(Look::high_contrast, c.designed), c.ground);
        // These two bounds together ensure any high-contrast pair reaches (0.5+0.05)/(0.03+0.05),
        // about 6.9, above the 4.5 text bound.
        EXPECT_GE(relative_luminance(c.text), 0.5);
        EXPECT_LE(relative_luminance(c.ground), 0.03);
    }
}

// ---------------------------------------------------------------------------
// The contrast table.

struct Pair {
    std::string where;  // "screen: element", an array's members as one
    Rgb fore, ground;
    // ratio is what the pair reaches; needed is the bound it must reach.
    double ratio, needed;
};

// "puzzle_square_24" and its row as "puzzle_square".
std::string without_index(std::string name) {
    const std::size_t cut = name.find_last_not_of("0123456789");
    if (cut != std::string::npos && cut + 1 < name.size() && name[cut] == '_') name.resize(cut);
    return name;
}

struct ContrastRun : testing::ScreenWalk {
    // Every pair seen, by where it is, its colours and its bound, in each look.
    std::map<std::string, Pair> seen[2];
    std::set<std::string> elements;

    using ScreenWalk::look_at;
    void look_at(Screen& s) override {
        for (Look look : {Look::standard, Look::high_contrast})
            for (const TextOnGround& t : texts_on_grounds(s, look)) {
                // Kept with the member's index, so the coverage check can ask for single members
                // such as puzzle_square_26.
                elements.insert(s.window().name + ": " + t.element);
                const std::string where = s.window().name + ": " + without_index(t.element);
                char key[200];
                // Pairs with the same place, colours and bound share one key, and emplace keeps
                // the first. Colours go in as decimal text, so keys sort by that text: 102,102,153
                // comes before 26,26,230.
                std::snprintf(key, sizeof key, "%s|%d,%d,%d|%d,%d,%d|%.1f", where.c_str(), t.fore.r, t.fore.g, t.fore.b,
                              t.ground.r, t.ground.g, t.ground.b, t.needed());
                seen[static_cast<int>(look)].emplace(key, Pair{where, t.fore, t.ground, t.ratio(), t.needed()});
            }
    }
};

// The pairs below their bound, one line each: where, the colours, the
// ratio and the bound.
std::string below_bound(const std::map<std::string, Pair>& pairs) {
    std::string out;
    char line[240];
    for (const auto& [key, p] : pairs) {
        // A pair exactly at its bound passes.
        if (p.ratio >= p.needed) continue;
        // Lines come in key order, so "puzzle_square_background" precedes "puzzle_square" because
        // '_' sorts before the '|' that follows the bare name. Names longer than 52 characters run
        // on with one space.
        std::snprintf(line, sizeof line, "%-52s %02X%02X%02X on %02X%02X%02X %5.2f < %.1f\n", p.where.c_str(), p.fore.r,
                      p.fore.g, p.fore.b, p.ground.r, p.ground.g, p.ground.b, p.ratio, p.needed);
        out += line;
    }
    return out;
}

// The designed colours that fall short of their bound, as the run meets
// them: the list the high-contrast look answers.
const char* const standard_look_below_bound =
    "functions_of_two_variables: Big_red_X                C8101A on FF00FF  1.89 < 3.0\n"
    "functions_of_two_variables: correct_image            FFE45C on 1FAE2C  2.31 < 3.0\n"
    "functions_of_two_variables: correct_step_label       FF0000 on 00FFFF  3.19 < 4.5\n"
    "functions_of_two_variables: formula_label            FF0000 on 00FFFF  3.19 < 4.5\n"
    "functions_of_two_variables: function_choice_label    C8C8C8 on 00FFFF  1.33 < 4.5\n"
    "functions_of_two_variables: function_choice_label    FF0000 on 00FFFF  3.19 < 4.5\n"
    "functions_of_two_variables: incorrect_image          FFFFFF on E5484D  3.91 < 4.5\n"
    "functions_of_two_variables: p_player_border_shape    00FF00 on 00FFFF  1.09 < 3.0\n"
    "functions_of_two_variables: p_player_label           FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: p_player_score_label     FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: puzzle_square_background 000000 on 0000FF  2.44 < 3.0\n"
    "functions_of_two_variables: puzzle_square_yellow_combat FFFF00 on 00FFFF  1.17 < 3.0\n"
    "functions_of_two_variables: puzzle_square            FF0000 on FFFF00  3.72 < 4.5\n"
    "functions_of_two_variables: puzzle_square            FFFF00 on FF00FF  2.92 < 4.5\n"
    "functions_of_two_variables: q_player_border_shape    00FF00 on 00FFFF  1.09 < 3.0\n"
    "functions_of_two_variables: q_player_label           FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: q_player_score_label     FFFF00 on E0E0E0  1.23 < 4.5\n"
    "functions_of_two_variables: start_label              000000 on 4A1A8A  1.81 < 4.5\n"
    "functions_of_two_variables: z_label                  FF0000 on 00FFFF  3.19 < 4.5\n"
    "name_form: player_name_list (selected)               FFFFFF on 308CC6  3.69 < 4.5\n"
    "progress_form: kind_list (selected)                  FFFFFF on 308CC6  3.69 < 4.5\n"
    "show_scores_form: average_label                      FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: game_label                         FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: player_average_score               FF0000 on FFFF00  3.72 < 4.5\n"
    "show_scores_form: player_highest_score               FF0000 on FFFF00  3.72 < 4.5\n"
    "show_scores_form: player_score                       FF0000 on FFFF00  3.72 < 4.5\n"
    "show_scores_form: rank_name_label                    FF00FF on 14237A  4.32 < 4.5\n"
    "show_scores_form: score_label                        FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: this_label                         FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: your_highest_label                 FF00FF on FFFF00  2.92 < 4.5\n"
    "show_scores_form: your_last_10_game_label            FF00FF on FFFF00  2.92 < 4.5\n"
    "startup_form: Glimstone_label                        666699 on 0000FF  1.61 < 3.0\n"
    "startup_form: Glimstone_label                        808080 on 0000FF  2.18 < 3.0\n"
    "startup_form: Glimstone_label                        999966 on 0000FF  2.91 < 3.0\n"
    "startup_form: Glimstone_label                        1A1AE6 on 0000FF  1.05 < 3.0\n"
    "startup_form: Glimstone_label                        3333CC on 0000FF  1.02 < 3.0\n"
    "startup_form: Glimstone_label                        4D4DB2 on 0000FF  1.24 < 3.0\n"
    "startup_form: brimvale_label                         0000FF on 0000FF  1.00 < 3.0\n"
    "startup_form: brimvale_label                         666699 on 0000FF  1.61 < 3.0\n"
    "startup_form: brimvale_label                         808080 on 0000FF  2.18 < 3.0\n"
    "startup_form: brimvale_label                         999966 on 0000FF  2.91 < 3.0\n"
    "startup_form: brimvale_label                         1A1AE6 on 0000FF  1.05 < 3.0\n"
    "startup_form: brimvale_label                         3333CC on 0000FF  1.02 < 3.0\n"
    "startup_form: brimvale_label                         4D4DB2 on 0000FF  1.24 < 3.0\n";

// The coverage list guards against a walk that reaches too little and so passes both bound checks
// with few pairs.
TEST_F(ContrastRun, EveryTextOnEveryScreenInBothLooks) {
    walk();

    // The run reached what the table is about.
    for (const char* must : {
             "startup_form: brimvale_label", "functions_of_two_variables: puzzle_square_26",
             "functions_of_two_variables: formula_label", "functions_of_two_variables: correct_step_label_0",
             "functions_of_two_variables: q_player_label", "functions_of_two_variables: p_player_score_label",
             "functions_of_two_variables: start_label", "functions_of_two_variables: advanced_well_done_label",
             "functions_of_two_variables: Big_red_X_1", "functions_of_two_variables: incorrect_image",
             "functions_of_two_variables: puzzle_square_yellow_combat", "functions_of_two_variables: function_choice_label_1",
             "show_scores_form: rank_name_label_3", "show_scores_form: player_score", "show_scores_form: new_rank_label",
             "show_scores_form: PLAY_AGAIN_COMMAND", "definitions_form: ok_button"})
        EXPECT_TRUE(elements.count(must)) << must;

    // The high-contrast look: nothing below its bound.
    EXPECT_EQ(below_bound(seen[1]), "");
    // The standard look keeps the designed colours; these fall short.
    EXPECT_EQ(below_bound(seen[0]), standard_look_below_bound);
}

}  // namespace
}  // namespace duo

namespace duo {
namespace {

// The x and y rows and a ruled-out formula carry a sign besides their colour.
TEST_F(ContrastRun, ColourIsNeverTheOnlySign) {
    // Set before the board starts, so the puzzle and its choices are the same on every run.
    platform.fallback_random = 0.37;
    start(ScreenId::board);
    const BoardElements& b = board().screen;
    // The first eight squares carry a bar on top, the next eight one at the bottom, and the third
    // eight none, so the rows differ by more than colour.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(b.puzzle_square[i].bar, Edge::top) << i;
        EXPECT_EQ(b.puzzle_square[i + 8].bar, Edge::bottom) << i;
        EXPECT_EQ(b.puzzle_square[i + 16].bar, Edge::none) << i;
    }
    // The first choice whose caption is not the correct formula; 0 when none differs.
    auto wrong_choice = [&] {
        for (int c = 0; c < 5; ++c)
            if (board().screen.function_choice_label[c].caption != board().state.correct_formula_text) return c;
        return 0;
    };
    // One character per formula choice: X when its label is struck, else a dot.
    auto struck = [&] {
        std::string out;
        for (const Label& l : board().screen.function_choice_label) out += l.struck ? 'X' : '.';
        return out;
    };
    // One player: the wrong choice stays in the first place, ruled out.
    new_game(choose_formula, false);
    EXPECT_EQ(struck(), ".....");
    choose(wrong_choice());
    EXPECT_EQ(struck(), "X....");
    // Three seconds on, the struck choice is replaced by the right formula and no choice is
    // struck.
    tick_and_look(3);  // the right formula takes its place
    EXPECT_EQ(struck(), ".....");
    // Combat: the ruled-out choice stays in its place for the stealing player.
    new_game(choose_formula, true);
    key('q');
    const int c = wrong_choice();
    choose(c);
    // In combat the struck choice stays at its own place c instead of moving to the first place.
    std::string want(5, '.');
    want[c] = 'X';
    EXPECT_EQ(struck(), want);
    click(Slot::main, "skip_problem_command");
    // Skipping, waiting half a second and starting again gives a new problem with nothing struck.
    tick_and_look(0.5);
    click(Slot::main, "start_image");
    EXPECT_EQ(struck(), ".....");
}

}  // namespace
}  // namespace duo
