/*
 * Builds the View menu from one table, turns its commands into new settings and keeps the items'
 * enabled and checked marks in step with those settings. A chosen item goes through
 * view_menu_command, which finds its table row by name and ignores items the menu shows disabled.
 * It then applies the command with apply_view_command, whose zoom arithmetic lives in zoom_after,
 * and refreshes the menu with apply_view_state.
 */
#include "engine/view_menu.h"

#include <algorithm>
#include <array>

#include "text/translation.h"

namespace duo {

namespace {

struct ViewItem {
    const char* name;
    const char* caption;
    const char* shortcut;
    ViewCommand command;
};

// The table order is the menu's item order, and each name is what menu.find and view_menu_command
// match on; apply_view_state sets marks only for the four names it spells out.
constexpr std::array<ViewItem, 4> view_items = {{
    {"zoom_in_menu", N_("Zoom In"), "Ctrl++", ViewCommand::zoom_in},
    {"zoom_out_menu", N_("Zoom Out"), "Ctrl+-", ViewCommand::zoom_out},
    {"actual_size_menu", N_("Actual Size"), "Ctrl+0", ViewCommand::actual_size},
    {"high_contrast_menu", N_("High Contrast"), "", ViewCommand::high_contrast},
}};

// A limit below 100 or above 300 is pulled into that range, so a zoom_limit of 0 still allows 100
// %.
int clamp_limit(int limit) { return std::clamp(limit, zoom_smallest, zoom_largest); }

}  // namespace

MenuItem make_view_menu() {
    MenuItem view;
    view.name = "view_menu";
    view.caption = p_("menu", "View");
    for (const ViewItem& v : view_items) {
        MenuItem item;
        item.name = v.name;
        item.caption = _(v.caption);
        // Captions are marked with N_ and translated here, in the language current when the menu
        // is built.
        item.shortcut = v.shortcut;
        view.children.push_back(std::move(item));
    }
    return view;
}

int zoom_after(int zoom_percent, ViewCommand command, int limit) {
    limit = clamp_limit(limit);
    // The current zoom is first brought within 100 and the limit, so a zoom above a lowered limit
    // steps from the limit.
    const int zoom = std::clamp(zoom_percent, zoom_smallest, limit);
    switch (command) {
        // Rounds down to a step, then adds one: 130 gives 150 and 150 gives 175, never above the
        // limit.
        case ViewCommand::zoom_in: return std::min(limit, (zoom / zoom_step + 1) * zoom_step);
        // Rounds up to a step, then takes one off: 130 gives (154 / 25) × 25 − 25 = 125, and 150
        // also gives 125; never below 100.
        case ViewCommand::zoom_out: return std::max(zoom_smallest, (zoom + zoom_step - 1) / zoom_step * zoom_step - zoom_step);
        case ViewCommand::actual_size: return zoom_smallest;
        case ViewCommand::high_contrast: break;
    }
    // High Contrast leaves the zoom as it is, apart from the clamping above.
    return zoom;
}

int zoom_limit_for(int width, int height, int room_width, int room_height) {
    // A zero or negative size would otherwise divide by zero, so the answer is 100.
    if (width <= 0 || height <= 0) return zoom_smallest;
    // The percent at which each side just fits: a window 800 wide in a room 1920 wide gives 240.
    // The smaller of the two, rounded down to a step, wins: 240 and 190 give 175.
    const long by_width = 100L * room_width / width, by_height = 100L * room_height / height;
    const long fits = std::min(by_width, by_height) / zoom_step * zoom_step;
    return static_cast<int>(std::clamp<long>(fits, zoom_smallest, zoom_largest));
}

void apply_view_command(Settings& settings, ViewCommand command) {
    if (command == ViewCommand::high_contrast) {
        // Only toggles the look; the zoom stays.
        settings.high_contrast = !settings.high_contrast;
        return;
    }
    settings.zoom_percent = zoom_after(settings.zoom_percent, command, settings.zoom_limit);
}

void apply_view_state(MenuBar& menu, const Settings& settings) {
    const int limit = clamp_limit(settings.zoom_limit);
    // Compares against the clamped limit, as zoom_after does, so Zoom In greys out once the zoom
    // has reached the limit.
    if (MenuItem* m = menu.find("zoom_in_menu")) m->enabled = settings.zoom_percent < limit;
    if (MenuItem* m = menu.find("zoom_out_menu")) m->enabled = settings.zoom_percent > zoom_smallest;
    if (MenuItem* m = menu.find("actual_size_menu")) m->enabled = settings.zoom_percent != zoom_smallest;
    if (MenuItem* m = menu.find("high_contrast_menu")) m->checked = settings.high_contrast;
}

bool view_menu_command(Settings& settings, MenuBar& menu, std::string_view name, int index) {
    if (index != -1) return false;
    for (const ViewItem& v : view_items) {
        if (name != v.name) continue;
        // A known but disabled or absent item still counts as handled and changes nothing.
        if (const MenuItem* item = menu.find(name); !item || !item->enabled) return true;
        apply_view_command(settings, v.command);
        apply_view_state(menu, settings);
        return true;
    }
    return false;
}

}  // namespace duo
