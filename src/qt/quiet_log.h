// The program prints nothing in normal use. Qt and its audio back end
// report on stderr what they cannot do (no audio device, a sound server
// gone): those reports are for whoever asks for them, by setting the
// environment variable below to anything but "" or "0".
#pragma once

#include <QtGlobal>

namespace duo {

inline constexpr const char* log_variable = "ALGEBRA_DUOMARA_LOG";

// Installs the program's message handler: debug, info and warning messages
// are dropped unless the variable asks for them; critical and fatal ones
// always go to the handler that was there before, which is returned.
QtMessageHandler quiet_qt_messages();

}  // namespace duo
