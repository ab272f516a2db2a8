// The quit question that every way out of the game asks, and the about box.
#pragma once

#include <string>

#include "ui/platform.h"

namespace duo {

// "Are You Sure You Want To Quit?", Yes and No, No the default.
MessageBox quit_question();

// The product title and version, lines separated by carriage returns.
std::string about_text();
MessageBox about_box();

}  // namespace duo
