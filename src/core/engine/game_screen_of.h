// The screens of the game itself (title, sign-in, board, summary, help,
// goodbye) work on the run's settings, with the machine's services and the
// requests to the program around them.
#pragma once

#include "engine/settings.h"
#include "ui/platform.h"
#include "ui/requests.h"
#include "ui/screen_of.h"

namespace duo {

template <class Elements>
class GameScreenOf : public ScreenOf<Elements> {
public:
    GameScreenOf(Settings& s, Platform& p, Requests& r) : settings(s), platform(p), requests(r) {}

    Settings& settings;
    Platform& platform;
    Requests& requests;
};

}  // namespace duo
