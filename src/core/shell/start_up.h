// The start-up steps of a run: the data file is created when missing and the
// list of known players is read from it.
#pragma once

#include "engine/settings.h"
#include "screens/platform.h"

namespace duo {

void start_up(Settings& settings, Platform& platform);

}  // namespace duo
