// Worked solutions of problems from the real generator, for every game and
// every way to play the menus allow.
#include <gtest/gtest.h>

#include <random>

#include "engine/board_screen.h"
#include "engine/catalogue.h"
#include "engine/worked_steps.h"
#include "fake_platform.h"
#include "fake_requests.h"

namespace duo {
namespace {

struct RandomPlatform : testing::FakePlatform {
    // A fixed seed makes every run draw the same sequence of problems. `random()` returns uniform
    // values in [0, 1).
    std::mt19937 engine{20261213};
    std::uniform_real_distribution<double> uniform{0.0, 1.0};
    double random() override { return uniform(engine); }
};

// The answer stands in the line as a whole number: at its end ("... = 7"), or
// named first in the one-step maximum and minimum lines ("7 is the maximum").
bool names_number(const std::string& line, int value) {
    const std::string n = std::to_string(value);
    // A leading '-' counts as part of a number, so the answer 3 is not found inside "-3", and 7 is
    // not found inside "17".
    auto is_num = [](char c) { return (c >= '0' && c <= '9') || c == '-'; };
    for (std::size_t at = line.find(n); at != std::string::npos; at = line.find(n, at + 1)) {
        const bool starts = at == 0 || !is_num(line[at - 1]);
        const std::size_t end = at + n.size();
        const bool ends = end == line.size() || !(line[end] >= '0' && line[end] <= '9');
        // Only a line starting with "Step " counts, and only a match after its first '.', so the
        // step number itself, as in "Step 7.", is never taken as the answer.
        if (starts && ends && line.compare(0, 5, "Step ") == 0 && at > line.find('.')) return true;
    }
    return false;
}

TEST(WorkedStepsOfGeneratedProblems, NumberedLinesEndingInTheAnswerOfTheExplainedColumn) {
    RandomPlatform platform;
    platform.dir = std::filesystem::temp_directory_path();
    std::vector<int> games;
    for (int g = 101; g <= 121; ++g) games.push_back(g);
    for (int g = 202; g <= 222; ++g) games.push_back(g);
    for (int game : games) {
        for (int way = 0; way <= 2; ++way) {
            // Choose Formula is skipped for game numbers up to 202.
            if (way == choose_formula && game <= 202) continue;  // not offered by the menus
            Settings settings;
            settings.game_number = static_cast<std::int16_t>(game);
            settings.way_to_play = way;
            settings.first_intro_pending = false;
            settings.figure_intro_shown = true;
            testing::RecordingRequests requests;
            // Sixty problems for each game and way, each on a fresh BoardScreen. All of them share
            // the platform's random stream, so each draws a new problem.
            for (int n = 0; n < 60; ++n) {
                BoardScreen board(settings, platform, requests);
                board.start_image_click();
                show_worked_steps(settings, board.state, board.screen);
                const auto& lines = board.screen.correct_step_label;
                const GameState& g = board.state;
                SCOPED_TRACE("game " + std::to_string(game) + " way " + std::to_string(way) + " family " +
                             std::to_string(g.family()));
                // The visible lines must form an unbroken prefix: once a hidden line is found,
                // none after it may be visible.
                int count = 0;
                while (count < 6 && lines[count].visible) ++count;
                for (int k = count; k < 6; ++k) ASSERT_FALSE(lines[k].visible) << "gap before line " << k;
                ASSERT_GE(count, 1);
                // Calculate Value allows at most 5 lines; the other ways allow 6.
                ASSERT_LE(count, way == calculate_value ? 5 : 6);
                for (int k = 0; k < count; ++k)
                    ASSERT_EQ(lines[k].caption.rfind("Step " + std::to_string(k + 1) + ".", 0), 0u)
                        << lines[k].caption;
                // The explained column: column 1 in Choose Formula, the asked one otherwise.
                const int column = way == choose_formula ? 1 : g.question_column;
                // Rows hold 8 squares: x sits at `column` - 1 in the first row, and y at `column`
                // + 7 in the second.
                const int x = std::stoi(board.screen.puzzle_square[column - 1].caption);
                const int y = std::stoi(board.screen.puzzle_square[column + 7].caption);
                // The answer is recomputed from the catalogue, independently of the board, and
                // must match both the state and the last line.
                const int z = catalogue::evaluate(g.formula_number, x, y, g.param_a, g.param_b, g.param_c);
                ASSERT_EQ(g.correct_answer, z);
                ASSERT_TRUE(names_number(lines[count - 1].caption, g.correct_answer))
                    << lines[count - 1].caption << " / answer " << g.correct_answer;
            }
        }
    }
}

}  // namespace
}  // namespace duo
