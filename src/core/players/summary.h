// The score summary: this game's score, the highest score and the recent
// average of the player's games of the same kind, the two animated rank
// ladders, the promotion screen, and the way back to the board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "players/ranks.h"
#include "players/summary_screen.h"
#include "screens/platform.h"
#include "screens/requests.h"
#include "screens/screen.h"

namespace duo {

// The working values of one load.
struct SummaryValues {
    std::int64_t matching_games = 0;
    std::vector<std::int16_t> score_history;  // in file order; the last of them is this game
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

class Summary final : public Screen {
public:
    // Runs the load step. `game_on_file`: the game just finished was stored
    // in the data file; when it was not, it is ranked all the same.
    Summary(Settings& settings, Platform& platform, Requests& requests, bool game_on_file = true);

    Settings& settings;
    Platform& platform;
    Requests& requests;
    SummaryScreen screen;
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
    const Window& window() const override { return screen.window; }
    void for_each_element(ElementVisitor& v) override;
    const MenuBar* menu_bar() const override { return &screen.menu; }
    void tick(int interval_ms) override;
    bool timers_wanted(int interval_ms) const override;
    int quiet_ticks(int interval_ms) const override;
    void handle(const Event& event) override;

private:
    void load(bool game_on_file);
    void read_scores_of_this_kind(bool game_on_file);
    void show_promotion();
    void end_promotion();
};

// Where a number stands in its box: right-aligned by moving shorter numbers.
int number_left(long value);

}  // namespace duo
