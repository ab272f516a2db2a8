#include "shell/quitting.h"

#include "version.h"

namespace duo {

MessageBox quit_question() {
    MessageBox box;
    box.title = "Quit?";
    box.text = "Are You Sure You Want To Quit?";
    box.icon = Icon::question;
    box.buttons = Buttons::yes_no;
    return box;
}

std::string about_text() {
    const std::string lines[] = {
        "Algebra - Duomara",
        "",
        "Version " + std::string(program_version) + " 32 bit",
        "",
        "Made in 1998 and shared among friends.",
        "",
        "Brimvale Software",
        "No shop and no address:",
        "the game passes from friend to friend.",
    };
    std::string text;
    for (const std::string& line : lines) {
        if (&line != &lines[0]) text += '\r';
        text += line;
    }
    return text;
}

MessageBox about_box() {
    MessageBox box;
    box.title = "About Algebra - Duomara";
    box.text = about_text();
    box.icon = Icon::information;
    box.buttons = Buttons::ok;
    return box;
}

}  // namespace duo
