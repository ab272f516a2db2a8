// The title screen, `startup_form`: the first window of every run. Its load
// starts the run up; its clock plays a drum roll and fades in two titles,
// then the sign-in screen follows, at once if the player presses any key.
#pragma once

#include <cstdint>

#include "engine/game_screen_of.h"

namespace duo {

struct TitleElements {
    TitleElements();

    Window window;
    // Each shadow lies behind its title.
    Label brimvale_label_black, brimvale_label;
    Label Glimstone_black_label, Glimstone_label;
    Label press_any_key_label;
    Picture bulb_left, bulb_right;
    Timer Timer1;

    template <class F>
    void each(F&& f) {
        f(bulb_left); f(bulb_right);
        f(brimvale_label_black); f(brimvale_label);
        f(Glimstone_black_label); f(Glimstone_label);
        f(press_any_key_label);
    }
};

// One step of a title's fade, f = 0..10: the title is drawn in RGB(c, c, d)
// and its shadow in RGB(0, 0, d), from the background's blue (f = 0) to a
// yellow title on a black shadow (f = 10).
struct Fade {
    int c, d;
    friend bool operator==(const Fade&, const Fade&) = default;
};
Fade title_fade(int f);

class TitleScreen final : public GameScreenOf<TitleElements> {
public:
    TitleScreen(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    std::int16_t title_ticks = 0;  // animation steps done
    bool reloading_form = false;

    // Whether the start-up steps that wait for the first tick have run.
    bool started_up() const { return started_up_; }

    // Events.
    void timer1_tick();
    void key_down();
    void close();

    // Screen
    void tick(int interval_ms) override;
    bool timers_wanted(int interval_ms) const override;
    int quiet_ticks(int interval_ms) const override;
    void handle(const Event& event) override;

private:
    void load();
    void finish_start_up();
    void animation_step();
    void move_on();

    double opened_at_ = 0;  // monotonic seconds at load
    bool started_up_ = false;
    bool names_read_ = false;       // the start-up's file work is done
    bool move_on_waiting_ = false;  // the sign-in is due once it is
};

}  // namespace duo
