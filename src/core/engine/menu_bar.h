// The menu bar shared by the game board and the score summary, its state
// rules, and the commands that change a setting.
#pragma once

#include <string_view>

#include "engine/settings.h"
#include "ui/elements.h"
#include "ui/requests.h"

namespace duo {

enum class MenuStyle { board, summary };

MenuBar make_menu_bar(MenuStyle style);

// Brings ticks and enabled items in line with the settings. In a Time Trial
// this raises a hint delay below 30 seconds to 30, in the settings themselves.
void apply_menu_state(MenuBar& menu, Settings& settings);

enum class MenuEffect {
    none,    // not a setting command
    stays,   // the setting changed and the screen stays (the sound switch)
    reload,  // the setting changed and the board must be loaded afresh
};

// The help topic that a Help menu item opens (the board's and the summary's
// names), 0 for any other item.
int help_topic_of(std::string_view name, int index);

// The Help items and the about item, the same on the board and the summary:
// a Help item opens the help window on its topic, the about item the about
// box. Returns false for any other item.
bool open_help_command(Settings& settings, Requests& requests, std::string_view name, int index);

// The Progress menu: its items open the progress chart and the class
// overview; the sign-in screen has a menu bar of this menu alone.
MenuItem make_progress_menu(bool with_my_progress);
// Opens the window of a Progress item; false for any other item.
bool open_window_command(Requests& requests, std::string_view name);

// Carries out a menu command that changes a setting.
MenuEffect apply_menu_command(Settings& settings, MenuBar& menu, std::string_view name, int index);

// Whether the item is the Exit item at the end of the bar: `exit_menu` on
// the board and `Exit_menu` on the summary.
bool is_exit_item(std::string_view name);

// What a choice from the board's or the summary's menu bar leaves to the screen.
enum class MenuOutcome {
    done,       // carried out, or nothing to do: the item is disabled or no item
    exit,       // the Exit item: the screen asks the quit question its own way
    reloading,  // a setting changed and the board is asked to load afresh: the screen is on its way out
};

// Carries out a choice from the board's or the summary's menu bar, the same
// on both: the Help, Progress, View and Language items and the commands that
// change a setting.
MenuOutcome menu_command(Settings& settings, Requests& requests, MenuBar& menu, std::string_view name, int index);

}  // namespace duo
