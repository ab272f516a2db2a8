/*
 * Turns the view settings into key and text pairs for a front end to store, and reads them back
 * through a lookup function. Each text is checked before it overwrites a setting, so a bad value
 * leaves the setting as it was.
 */
#include "engine/view_memory.h"

#include <charconv>

#include "engine/view_menu.h"
#include "text/translation.h"

namespace duo {

namespace {
// restore_view finds values only under these exact texts, so a text kept under another key is not
// found.
constexpr std::string_view zoom_key = "view/zoom_percent";
constexpr std::string_view contrast_key = "view/high_contrast";
constexpr std::string_view language_key = "view/language";
}  // namespace

std::vector<std::pair<std::string, std::string>> view_to_keep(const Settings& settings) {
    std::vector<std::pair<std::string, std::string>> kept = {
        {std::string(zoom_key), std::to_string(settings.zoom_percent)},
        {std::string(contrast_key), settings.high_contrast ? "true" : "false"},
    };
    // An empty language means none was chosen, so no key is written and a later restore leaves
    // settings.language as it stands.
    if (!settings.language.empty()) kept.emplace_back(language_key, settings.language);
    return kept;
}

void restore_view(Settings& settings, const KeptText& kept, bool high_contrast_otherwise) {
    if (const std::optional<std::string> text = kept(zoom_key)) {
        int zoom = 0;
        const char* end = text->data() + text->size();
        const auto [at, error] = std::from_chars(text->data(), end, zoom);
        // The whole text must parse: "150%" stops at '%', so at != end and the zoom is not taken;
        // "350" parses but lies above zoom_largest and is dropped as well.
        if (error == std::errc() && at == end && zoom >= zoom_smallest && zoom <= zoom_largest)
            settings.zoom_percent = zoom;
    }
    const std::optional<std::string> look = kept(contrast_key);
    // An empty optional compares unequal to both texts, so a missing key and a malformed value
    // both fall back to high_contrast_otherwise.
    if (look == "true" || look == "false") settings.high_contrast = look == "true";
    else settings.high_contrast = high_contrast_otherwise;
    // A language code as the Language menu gives them; anything else is left out.
    if (const std::optional<std::string> code = kept(language_key))
        if (*code == "en" || !language_codes(*code).empty()) settings.language = *code;
}

}  // namespace duo
