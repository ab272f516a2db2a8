#include "shell/goodbye_screen.h"

#include "engine/sounds.h"
#include "text/translation.h"

namespace duo {

namespace {

Label farewell_label(const char* name, std::string caption, int left, int top) {
    Label l;
    l.name = name;
    l.caption = std::move(caption);
    l.move(left, top);
    l.fore = dark_blue;
    l.transparent = true;
    l.font = Font{"Arial", 18, true, true};
    l.auto_size = true;
    return l;
}

// The goodbye line, with the player's first name once someone has signed in.
std::string farewell(const std::string& first_name) {
    // TRANSLATORS: the goodbye line before anyone signed in; one line in large letters
    // in a box 332 px wide, bold italic 24 px letters.
    if (first_name.empty()) return _("Goodbye!!!");
    // TRANSLATORS: {1} is the player's first name; one line in large letters in a box
    // 332 px wide, bold italic 24 px letters (a longer text is drawn smaller).
    return fill(_("Goodbye, {1}!!!"), {first_name});
}

}  // namespace

GoodbyeElements::GoodbyeElements() {
    window.name = "Good_bye_form";
    window.caption = _("Algebra - Duomara");
    window.width = 632;
    window.height = 449;
    window.back = cyan;
    window.minimize_box = false;
    window.close_box = false;

    goodbye_label = farewell_label("goodbye_label", farewell(""), 40, 30);
    // TRANSLATORS: the line under the goodbye; one line in large letters in a box 332 px wide,
    // bold italic 24 px letters (a longer text is drawn smaller).
    enjoy_label = farewell_label("enjoy_label", _("Hope you enjoyed playing!"), 40, 66);
    // The two lines keep clear of the smiling face on their right: a longer
    // name or language is drawn smaller.
    for (Label* l : {&goodbye_label, &enjoy_label}) {
        l->auto_size = false;
        l->width = 332;
        l->height = 28;
    }

    happy_face_image.name = "happy_face_image";
    happy_face_image.image = "happy_face";
    happy_face_image.move(380, 34);
    happy_face_image.width = happy_face_image.height = 64;
    // The farewell beside it says what a screen reader needs.
    happy_face_image.role = Role::decoration;

    shareware_label = farewell_label(
        "shareware_label",
        // TRANSLATORS: a box 552 × 150 px, wrapped, bold italic 24 px letters; the first line, up to
        // the line break, is a heading underlined by a line 166 px long.
        _("Share the fun!\n"
          "Tell your friends about Algebra - Duomara, so that you can play the Combat! version "
          "together. The game is shared among friends: your friends can get their copy from you."),
        40, 130);
    shareware_label.auto_size = false;
    shareware_label.word_wrap = true;
    shareware_label.width = 552;
    shareware_label.height = 150;

    Line1.name = "Line1";
    Line1.fill = dark_blue;
    Line1.move(40, 159);
    Line1.width = 166;
    Line1.height = 2;

    Label1.name = "Label1";
    // TRANSLATORS: the last words of the goodbye, a box 600 × 76 px, wrapped and centred, bold
    // italic 27 px letters.
    Label1.caption = _("Come back soon, and challenge a friend to a Combat! match!");
    Label1.move(16, 296);
    Label1.width = 600;
    Label1.height = 76;
    Label1.fore = red;
    Label1.back = cyan;
    Label1.font = Font{"Arial", 20.25, true, true};
    Label1.align = Align::center;
    Label1.word_wrap = true;

    exit_command.name = "exit_command";
    // TRANSLATORS: the goodbye's button that ends the game, 100 px wide, bold 16 px letters.
    exit_command.caption = _("Exit");
    exit_command.font = Font{"Arial", 12, true, false};
    exit_command.move(266, 394);
    exit_command.width = 100;
    exit_command.height = 33;

    hand_icon_image.name = "hand_icon_image";
    hand_icon_image.image = "hand_pointer";
    hand_icon_image.width = hand_icon_image.height = 32;
    hand_icon_image.visible = false;
}

GoodbyeScreen::GoodbyeScreen(Settings& s, Platform& p, Requests& r) : GameScreenOf(s, p, r) { load(); }

void GoodbyeScreen::load() {
    GoodbyeElements& g = screen;
    g.goodbye_label.caption = farewell(settings.player_first_name);
    // Centred on the desktop.
    g.window.centre(platform.screen_width(), platform.screen_height());
    g.exit_command.pointer = Pointer::hand;
    // The keyboard starts on Exit.
    ++g.exit_command.focus;
}

void GoodbyeScreen::exit_command_click() {
    play_click_sound(settings, platform);
    requests.end_program();
}

// The window has no close box; when it is asked to close all the same (a
// key the desktop gives for closing, a logout), the run ends as with Exit,
// without the click.
void GoodbyeScreen::close() { requests.end_program(); }

void GoodbyeScreen::handle(const Event& e) {
    if (e.kind == Event::Kind::close) return close();
    if (window_key(e)) return;
    if (e.kind == Event::Kind::click && e.element == "exit_command") return exit_command_click();
}

}  // namespace duo
