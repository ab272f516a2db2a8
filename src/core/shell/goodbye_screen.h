// The goodbye screen, `Good_bye_form`: the last state of every run. It says
// goodbye to the player by first name, and its Exit ends the program.
#pragma once

#include "engine/game_screen_of.h"

namespace duo {

struct GoodbyeElements {
    GoodbyeElements();

    Window window;
    Label goodbye_label, enjoy_label;
    Picture happy_face_image;
    Label shareware_label;
    Shape Line1;  // the rule under the first line of shareware_label
    Label Label1;
    Button exit_command;
    Picture hand_icon_image;

    template <class F>
    void each(F&& f) {
        f(goodbye_label); f(enjoy_label); f(happy_face_image);
        f(shareware_label); f(Line1); f(Label1);
        f(exit_command);
        f(hand_icon_image);
    }
};

class GoodbyeScreen final : public GameScreenOf<GoodbyeElements> {
public:
    GoodbyeScreen(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    // Events.
    void exit_command_click();
    void close();

    // Screen
    void handle(const Event& event) override;

private:
    // Escape leaves the last screen as a close would; Enter that no control
    // takes presses Exit, the screen's only button.
    void escape_key() override { close(); }
    void enter_key() override { exit_command_click(); }
    void load();
};

}  // namespace duo
