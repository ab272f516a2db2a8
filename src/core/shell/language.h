// Which language the program speaks, and where its catalogues are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "text/translation.h"

namespace duo {

// The catalogues' folder: "locale" beside the program when it runs from its
// build folder, else the installed share/locale, `installed_from_program`
// being that folder's path relative to the program's folder.
std::filesystem::path locale_dir_for(const std::filesystem::path& program_dir,
                                     const std::filesystem::path& installed_from_program);

// The language to speak: `chosen` ("--lang" or the player's setting, a code
// such as "de" or "es_MX"; "" when none) before the desktop's. Returns the
// catalogue's folder name ("de"), or "" for English, when no catalogue of
// the languages asked for is installed or one is damaged.
struct LanguageChoice {
    std::string language;  // "" for English
    std::optional<MessageCatalogue> catalogue;
};
LanguageChoice choose_language(const std::string& chosen, LocaleEnvironment environment,
                               const std::filesystem::path& locale_dir);

// Puts the choice in use for every text from now on.
void speak(LanguageChoice choice);

// The value of --lang CODE or --lang=CODE among the arguments, or "".
std::string language_argument(int argc, char** argv);

}  // namespace duo
