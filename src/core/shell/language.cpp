/*
 * Finds the folder that holds the message catalogues, picks the language from an explicit code or
 * else the desktop's preferences, and puts that choice in use. choose_language falls back to
 * English whenever no catalogue is found or it fails to load, and speak records a language only
 * when a catalogue came with it.
 */
#include "shell/language.h"

#include <string_view>
#include <system_error>

#include "shell/launch.h"

namespace duo {

std::filesystem::path locale_dir_for(const std::filesystem::path& program_dir,
                                     const std::filesystem::path& installed_from_program) {
    std::error_code error;
    const auto beside = program_dir / "locale";
    // The error_code overload makes a failing check count as false instead of throwing, so the
    // installed path is used.
    if (is_build_folder(program_dir) && std::filesystem::is_directory(beside, error)) return beside;
    return (program_dir / installed_from_program).lexically_normal();
}

LanguageChoice choose_language(const std::string& chosen, LocaleEnvironment environment,
                               const std::filesystem::path& locale_dir) {
    std::vector<std::string> wanted = chosen.empty() ? desktop_languages(environment) : language_codes(chosen);
    // A code that names no language ("C") is English.
    LanguageChoice choice;
    const auto found = find_catalogue(locale_dir, wanted);
    if (!found) return choice;
    choice.catalogue = MessageCatalogue::load(found->file);
    if (choice.catalogue) choice.language = found->language;
    return choice;
}

void speak(LanguageChoice choice) {
    set_language_in_use(choice.catalogue ? choice.language : std::string());
    use_catalogue(std::move(choice.catalogue));
}

std::string language_argument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang" && i + 1 < argc) return argv[i + 1];
        // A prefix test: rfind from position 0 matches only at the start, so "--lang=de" gives
        // substr(7), "de".
        if (arg.rfind("--lang=", 0) == 0) return std::string(arg.substr(7));
    }
    return {};
}

}  // namespace duo
