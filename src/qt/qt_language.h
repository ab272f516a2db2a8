// Qt's own texts (Yes, No, OK, Cancel, the file dialog) in the language the
// game speaks, from Qt's translations where they are installed.
#pragma once

namespace duo {

// Loads Qt's translation of the language in use (text/translation.h)
// in place of the one before; English needs none. Call on the window's
// thread, after the application object exists.
void follow_language_in_qt();

}  // namespace duo
