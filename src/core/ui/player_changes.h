// What a player changes in a widget by itself (a check box ticks on its
// click) reaches the element at once, before the screen handles the event:
// the screen and the widget never disagree.
#pragma once

#include "ui/screen.h"

namespace duo {

// Writes the state that `event` carries into the element it names.
void take_player_changes(Screen& screen, const Event& event);

}  // namespace duo
