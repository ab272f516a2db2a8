// The game board: its load step and the entry points of its events.
#pragma once

#include "engine/board_screen.h"
#include "engine/game_state.h"
#include "engine/settings.h"
#include "screens/app.h"
#include "screens/platform.h"
#include "screens/screen.h"

namespace duo {

class Board final : public Screen {
public:
    Board(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    Settings& settings;
    Platform& platform;
    Requests& requests;
    GameState state;
    BoardScreen screen;

    // Events.
    void start_image_click();
    void start_image_mouse_down();
    void start_image_mouse_move(int x, int y);
    void start_image_mouse_up();
    void menu_click(std::string_view name, int index);
    void timer1_tick();
    void timer2_tick();
    void close();

    // Screen
    const Window& window() const override { return screen.window; }
    void for_each_element(ElementVisitor& v) override;
    const MenuBar* menu_bar() const override { return &screen.menu; }
    void tick(int interval_ms) override;
    bool timers_wanted(int interval_ms) const override;
    void handle(const Event& event) override;

private:
    void load();
    void start_button_blink();
};

// The introductory texts of the board.
extern const char* const function_one_intro_text;
extern const char* const figure_formula_intro_text;
extern const char* const welcome_text;

}  // namespace duo
