#include "players/sign_in_elements.h"

#include "engine/menu_bar.h"
#include "text/translation.h"

namespace duo {

namespace {


Font times_12() {
    Font f;
    f.face = "Times New Roman";
    f.size = 12;
    return f;
}

Label text(const char* name, int index, std::string caption, int left, int top, int width, int height) {
    Label l;
    l.name = name;
    l.index = index;
    l.caption = std::move(caption);
    l.transparent = true;
    l.move(left, top);
    l.width = width;
    l.height = height;
    return l;
}

}  // namespace

SignInElements::SignInElements() {
    window.name = "name_form";
    // TRANSLATORS: the game's name, as the sign-in window's title.
    window.caption = _("Algebra - Duomara");
    window.width = 632;
    window.height = 430;
    window.back = cyan;
    menu.items.push_back(make_progress_menu(false));

    Image1.name = "Image1";
    Image1.image = "sign_in_picture";
    Image1.move(24, 20);
    Image1.width = 96;
    Image1.height = 96;
    // The welcome beside it says what a screen reader needs.
    Image1.role = Role::decoration;

    for (int i : {1, 0}) {
        Label& l = Label1[i];
        // TRANSLATORS: the sign-in's welcome, one line in a label 472 px wide, bold italic 24 px letters.
        l = text("Label1", i, i == 1 ? _("Welcome to Algebra - Duomara") : _("Please Sign In"), 136, i == 1 ? 30 : 70,
                 472, 32);
        l.fore = dark_blue;
        l.font.size = 18;
        l.font.bold = true;
        l.font.italic = true;
    }

    // TRANSLATORS: one line in a label 560 px wide, 16 px letters (Times New Roman); "OK" is the
    // button beside it.
    Label2 = text("Label2", -1, _("First time players, please type your name.  When you're done, click OK."), 40, 140,
                  560, 24);
    Label2.font = times_12();

    player_name_textbox.name = "player_name_textbox";
    player_name_textbox.font = times_12();
    player_name_textbox.move(40, 170);
    player_name_textbox.width = 420;
    player_name_textbox.height = 28;
    // Named by the line that asks for it.
    player_name_textbox.description = Label2.caption;

    ok_button.name = "ok_button";
    // TRANSLATORS: the sign-in's button that takes the name typed, 96 px wide, 13 px letters.
    ok_button.caption = _("OK");
    ok_button.move(480, 169);
    ok_button.width = 96;
    ok_button.height = 30;
    ok_button.enabled = false;

    // TRANSLATORS: one line in a label 560 px wide above the list of names, 16 px letters (Times New
    // Roman).
    Label3 = text("Label3", -1, _("Otherwise, please select your name from the list."), 40, 222, 560, 24);
    Label3.font = times_12();

    player_name_list.name = "player_name_list";
    player_name_list.font = times_12();
    player_name_list.move(40, 252);
    player_name_list.width = 420;
    player_name_list.height = 160;
    player_name_list.description = Label3.caption;

    // TRANSLATORS: above the box where a name is typed to find it in the list; one line in a label
    // 136 px wide, 16 px letters (Times New Roman).
    player_search_label = text("player_search_label", -1, _("Find your name:"), 480, 252, 136, 22);
    player_search_label.font = times_12();

    player_search_textbox.name = "player_search_textbox";
    player_search_textbox.font = times_12();
    player_search_textbox.move(480, 276);
    player_search_textbox.width = 136;
    player_search_textbox.height = 28;
    player_search_textbox.description = _("Find your name in the list");

    exit_command.name = "exit_command";
    // TRANSLATORS: the sign-in's button that ends the game, 96 px wide, 13 px letters.
    exit_command.caption = _("Exit");
    exit_command.move(480, 382);
    exit_command.width = 96;
    exit_command.height = 30;

    hand_icon_image.name = "hand_icon_image";
    hand_icon_image.image = "hand_pointer";
    hand_icon_image.width = 32;
    hand_icon_image.height = 32;
    hand_icon_image.visible = false;
}

}  // namespace duo
