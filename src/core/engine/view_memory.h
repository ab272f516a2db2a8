// What the game keeps of how a player sees it from one run to the next, for
// each user and never in the data file: the zoom, the high-contrast look
// and the language the player chose. A front end keeps the values as texts
// under their keys, where it keeps a user's settings (the desktop in its
// settings file, the page in the browser's storage), and hands them back
// at the next start.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/settings.h"

namespace duo {

// The keys and texts to keep of `settings`, in a fixed order: the zoom
// ("view/zoom_percent": "175"), the look ("view/high_contrast": "true" or
// "false") and, once the player has chosen one, the language
// ("view/language": "de").
std::vector<std::pair<std::string, std::string>> view_to_keep(const Settings& settings);

// A key's kept text, or nothing.
using KeptText = std::function<std::optional<std::string>(std::string_view key)>;

// Takes back into `settings` what was kept. A text that is no such value
// (a zoom out of range, a language code of another form) is left out, and
// the setting keeps what it had; without a kept look, the look is
// `high_contrast_otherwise` (the desktop's theme, the browser's wish).
void restore_view(Settings& settings, const KeptText& kept, bool high_contrast_otherwise);

}  // namespace duo
