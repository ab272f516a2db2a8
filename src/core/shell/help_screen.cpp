#include "shell/help_screen.h"

#include "engine/sounds.h"
#include "text/translation.h"

namespace duo {

HelpElements::HelpElements() {
    window.name = "definitions_form";
    window.caption = _("Glossary");
    window.width = 395;
    window.height = 343;
    window.back = cyan;

    definition_label.name = "definition_label";
    definition_label.caption = _("Term");
    definition_label.move(32, 12);
    definition_label.font = Font{"Times New Roman", 18, true, false};
    definition_label.auto_size = true;

    for (std::size_t i = 0; i < explanation.size(); ++i) {
        TextBox& box = explanation[i];
        box.name = "explanation";
        box.index = help_topics[i];
        box.visible = false;
        box.read_only = true;
        box.multi_line = true;
        box.scroll_bar = true;
        box.text = help_text(help_topics[i]);
    }

    ok_button.name = "ok_button";
    // TRANSLATORS: the help window's button that closes it, 75 px wide, 13 px letters.
    ok_button.caption = _("OK");
    ok_button.move(160, 308);
    ok_button.width = 75;
    ok_button.height = 25;

    hand_icon_image.name = "hand_icon_image";
    hand_icon_image.image = "hand_pointer";
    hand_icon_image.width = hand_icon_image.height = 32;
    hand_icon_image.visible = false;
}

TextBox* HelpElements::explanation_of(int topic) {
    for (TextBox& box : explanation)
        if (box.index == topic) return &box;
    return nullptr;
}

HelpScreen::HelpScreen(Settings& s, Platform& p, Requests& r) : GameScreenOf(s, p, r) { load(); }

void HelpScreen::load() {
    HelpElements& h = screen;
    const int topic = settings.help_topic;
    // Centred on the desktop, 200 twips above centre.
    h.window.centre(platform.screen_width(), platform.screen_height(), 200);
    // The topic's title.
    h.definition_label.caption = help_title(topic);
    // The topic's text.
    if (TextBox* box = h.explanation_of(topic)) {
        box->font.size = 12;
        box->move(32, 47);
        box->width = 337;
        box->height = 251;
        box->visible = true;
    }
    h.ok_button.pointer = Pointer::hand;
    // The title bar: the topic's title above topic 16, "Glossary" otherwise.
    h.window.caption = help_caption(topic);
    // The keyboard starts on OK.
    ++h.ok_button.focus;
}

void HelpScreen::ok_button_click() {
    play_help_ok_click_sound(settings, platform);
    requests.close_help();
}

// The close box closes the window without a sound.
void HelpScreen::close() { requests.close_help(); }

void HelpScreen::handle(const Event& e) {
    if (e.kind == Event::Kind::close) return close();
    if (window_key(e)) return;
    if (e.kind == Event::Kind::click && e.element == "ok_button") return ok_button_click();
}

}  // namespace duo
