/*
 * Builds the Language menu from a list of language codes, ticks the code in use, and maps a menu
 * command back to its code. Item i carries the name "language_menu" and index i, and both other
 * functions rely on that pairing with languages[i].
 */
#include "engine/language_menu.h"

#include "text/translation.h"

namespace duo {

MenuItem make_language_menu(const std::vector<std::string>& languages) {
    MenuItem menu;
    menu.name = "language_list";
    menu.caption = _("Language");
    for (std::size_t i = 0; i < languages.size(); ++i) {
        MenuItem item;
        item.name = "language_menu";
        item.index = static_cast<int>(i);
        // Each language is named in its own words, so that a player who
        // cannot read the one spoken still finds theirs.
        item.caption = language_name(languages[i]);
        menu.children.push_back(std::move(item));
    }
    // With one language or none there is nothing to switch to.
    menu.enabled = languages.size() > 1;
    return menu;
}

void apply_language_state(MenuBar& menu, const std::vector<std::string>& languages) {
    std::string spoken = language_in_use();
    // An empty answer counts as English.
    if (spoken.empty()) spoken = "en";
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (MenuItem* item = menu.find("language_menu", static_cast<int>(i))) item->checked = languages[i] == spoken;
}

std::optional<std::string> language_menu_command(const std::vector<std::string>& languages,
                                                 std::string_view name, int index) {
    // Other menus' commands and out-of-range indices yield nothing.
    if (name != "language_menu" || index < 0 || static_cast<std::size_t>(index) >= languages.size())
        return std::nullopt;
    return languages[static_cast<std::size_t>(index)];
}

}  // namespace duo
