// The View menu of the board and the summary: zoom and the high-contrast
// look. The front end gives the same commands from the keyboard (Ctrl++,
// Ctrl+-, Ctrl+0) in every window.
#pragma once

#include <string_view>

#include "engine/settings.h"
#include "ui/elements.h"

namespace duo {

inline constexpr int zoom_smallest = 100;
inline constexpr int zoom_largest = 300;
inline constexpr int zoom_step = 25;

enum class ViewCommand { zoom_in, zoom_out, actual_size, high_contrast };

// "View": Zoom In, Zoom Out, Actual Size, High Contrast.
MenuItem make_view_menu();

// The zoom after a command: the next step of 25 % up or down from any zoom
// (a window resized by hand may stand between steps), within 100 % and
// `limit` (itself within 100 % and 300 %).
int zoom_after(int zoom_percent, ViewCommand command, int limit);

// The largest step of zoom at which a window of `width` x `height` pixels
// at 100 % still fits an area of `room_width` x `room_height`; 100 at least.
int zoom_limit_for(int width, int height, int room_width, int room_height);

// Carries out a View command on the settings.
void apply_view_command(Settings& settings, ViewCommand command);

// Ticks High Contrast and enables the zoom items that can do something.
void apply_view_state(MenuBar& menu, const Settings& settings);

// A View item chosen from a menu bar: carries it out and returns true;
// false for any other item.
bool view_menu_command(Settings& settings, MenuBar& menu, std::string_view name, int index);

}  // namespace duo
