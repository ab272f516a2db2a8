// The score summary: this game's score, the highest score and the recent
// average of the player's games of the same kind, the two animated rank
// ladders, the promotion screen, and the way back to the board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_screen_of.h"
#include "players/data_file.h"
#include "players/ranks.h"
#include "players/summary_elements.h"

namespace duo {

// The working values of one load.
struct SummaryValues {
    std::int64_t matching_games = 0;
    // The last scores of the kind, in file order, the last of them this
    // game's, as many as the averages need; and the ten highest of them all,
    // highest first.
    std::vector<std::int16_t> last_scores;
    std::vector<std::int16_t> top_scores;
    std::int16_t highest_score = 0;
    double recent_average = 0;
    int earlier_average = 0;
    int this_game_rank = 0;
    int average_rank = 0;
    std::string new_rank_name, old_rank_name;
    std::int16_t this_game_ticks = 0, average_ticks = 0;
    std::string summary_title;
};

inline constexpr double promotion_seconds = 10.0;

class SummaryScreen final : public GameScreenOf<SummaryElements> {
public:
    // Runs the load step with the scores of this kind of game as read from
    // the data file after this game's record was stored there (see
    // kind_of_game). `game_on_file`: the record was stored; when it was
    // not, or the scores could not be read, the game is ranked all the same.
    SummaryScreen(Settings& settings, Platform& platform, Requests& requests, Scores scores, bool game_on_file = true);

    SummaryValues values;
    bool reloading_form = false;
    bool promotion_showing = false;
    double promotion_deadline = 0;  // monotonic seconds

    // Events.
    void timer1_tick();
    void promotion_timer_tick();
    void play_again_click();
    void advance_level_click();
    void menu_click(std::string_view name, int index);
    void close();

    // Screen
    const MenuBar* menu_bar() const override { return &screen.menu; }
    void tick(int interval_ms) override;
    bool timers_wanted(int interval_ms) const override;
    int quiet_ticks(int interval_ms) const override;
    void handle(const Event& event) override;

private:
    void load(Scores scores, bool game_on_file);
    void take_scores(Scores scores, bool game_on_file);
    void show_promotion();
    void end_promotion();
};

// The kind of game the summary ranks: the player's games of the current game
// number, option and way to play. It refers to settings.player_name.
GameKind kind_of_game(const Settings& settings);

// Where a number stands in its box: right-aligned by moving shorter numbers.
int number_left(long value);

}  // namespace duo
