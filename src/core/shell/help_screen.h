// The help window, `definitions_form`: one help text with its title, beside
// the screen that opened it. It shows the topic that was chosen when it
// loaded; a topic chosen while it is open shows the next time it opens.
#pragma once

#include <array>

#include "engine/game_screen_of.h"
#include "shell/help_texts.h"

namespace duo {

struct HelpElements {
    HelpElements();

    Window window;
    Label definition_label;
    // One text box per topic, its index being the topic number.
    std::array<TextBox, help_topics.size()> explanation;
    Button ok_button;
    Picture hand_icon_image;

    TextBox* explanation_of(int topic);

    template <class F>
    void each(F&& f) {
        f(definition_label);
        for (auto& e : explanation) f(e);
        f(ok_button);
        f(hand_icon_image);
    }
};

class HelpScreen final : public GameScreenOf<HelpElements> {
public:
    HelpScreen(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    // Events.
    void ok_button_click();
    void close();

    // Screen
    void handle(const Event& event) override;

private:
    // Escape closes the window as its close box does; Enter that no
    // control takes presses OK, the window's default button.
    void escape_key() override { close(); }
    void enter_key() override { ok_button_click(); }
    void load();
};

}  // namespace duo
