#include "shell/quitting.h"

#include "text/translation.h"
#include "version.h"

namespace duo {

MessageBox quit_question() {
    MessageBox box;
    box.title = _("Quit?");
    box.text = _("Are You Sure You Want To Quit?");
    box.icon = Icon::question;
    box.buttons = Buttons::yes_no;
    return box;
}

std::string about_text() {
    const std::string lines[] = {
        _("Algebra - Duomara"),
        "",
        // TRANSLATORS: a line of the About box; {1} is the version's number.
        fill(_("Version {1} 32 bit"), {program_version}),
        "",
        _("Made in 1998 and shared among friends."),
        "",
        // TRANSLATORS: the maker's name in the About box.
        _("Brimvale Software"),
        // TRANSLATORS: this line and the next are one sentence in the About box.
        _("No shop and no address:"),
        _("the game passes from friend to friend."),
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
    box.title = _("About Algebra - Duomara");
    box.text = about_text();
    box.icon = Icon::information;
    box.buttons = Buttons::ok;
    return box;
}

}  // namespace duo
