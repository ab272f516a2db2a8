// The help window, `definitions_form`: one help text with its title, beside
// the screen that opened it. It shows the topic that was chosen when it
// loaded; a topic chosen while it is open shows the next time it opens.
#pragma once

#include <array>

#include "engine/settings.h"
#include "ui/platform.h"
#include "ui/requests.h"
#include "ui/screen.h"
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

class HelpScreen final : public Screen {
public:
    HelpScreen(Settings& settings, Platform& platform, Requests& requests);  // runs the load step

    Settings& settings;
    Platform& platform;
    Requests& requests;
    HelpElements screen;

    // Events.
    void ok_button_click();
    void close();

    // Screen
    const Window& window() const override { return screen.window; }
    void for_each_element(ElementVisitor& v) override;
    void handle(const Event& event) override;

private:
    void load();
};

}  // namespace duo
