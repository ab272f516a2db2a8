// The elements of the sign-in screen, `name_form`. A freshly constructed
// SignInElements is the screen as designed; the load step of SignInScreen fills it.
#pragma once

#include <array>

#include "ui/elements.h"
#include "ui/screen.h"

namespace duo {

struct SignInElements {
    SignInElements();

    Window window;

    Picture Image1;
    std::array<Label, 2> Label1;  // 1: the welcome, 0: "Please Sign In"
    Label Label2;
    LineEdit player_name_textbox;
    Button ok_button;
    Label Label3;
    ListBox player_name_list;
    Button exit_command;
    Picture hand_icon_image;
    MenuBar menu;  // Progress: the class overview
    // Narrows the list to the names that hold what is typed here.
    Label player_search_label;
    LineEdit player_search_textbox;

    template <class F>
    void each(F&& f) {
        f(Image1);
        f(Label1[1]);
        f(Label1[0]);
        f(Label2);
        f(player_name_textbox);
        f(ok_button);
        f(Label3);
        f(player_name_list);
        f(player_search_label);
        f(player_search_textbox);
        f(exit_command);
        f(hand_icon_image);
    }
};

}  // namespace duo
