// The player's language. Every text a player sees goes through one of the
// calls below; with no catalogue in use (as in the tests) each returns its
// English text unchanged, byte for byte.
//
// The catalogues are GNU gettext's compiled .mo files, made by msgfmt from
// po/LL.po. The build finds the texts with xgettext, by these keywords:
//   _("text")                    a text
//   N_("text")                   marks a text in a table; look it up with _() where it is shown
//   n_("one", "many", n)         a text whose words depend on the number n
//   p_("context", "text")        a text whose English is shared by two meanings
// A comment that starts with "TRANSLATORS:" just above a call reaches the
// translator with its text: say what fills each placeholder.
//
// Texts with numbers or names in them are whole sentences with numbered
// placeholders {1}, {2}, ... filled by fill(), so that a translation may put
// them in another order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace duo {

constexpr const char* N_(const char* text) { return text; }
constexpr const char* pN_(const char*, const char* text) { return text; }

const char* _(const char* text);
const char* n_(const char* singular, const char* plural, unsigned long n);
const char* p_(const char* context, const char* text);

// `text` with {1} replaced by the first value, {2} by the second, and so on
// up to {9}. A placeholder without a value stays as it is.
std::string fill(std::string_view text, std::initializer_list<std::string_view> values);

// One language's catalogue, read from a .mo file's bytes.
class MessageCatalogue {
public:
    // Nothing when the bytes are not a sound .mo file: a catalogue is
    // outside input, and a damaged one leaves the game in English.
    static std::optional<MessageCatalogue> parse(std::string bytes);
    // Reads and parses a file of at most 16 MB.
    static std::optional<MessageCatalogue> load(const std::filesystem::path& file);

    // The translation of `key` ("context\x04text" with a context), or
    // nullptr.
    const char* find(std::string_view key) const;
    // The form of a plural text for the number n, or nullptr.
    const char* find_form(std::string_view key, unsigned long n) const;
    // Which plural form the catalogue uses for the number n.
    unsigned plural_form(unsigned long n) const;
    std::size_t size() const { return texts_.size(); }
    // Every text and its translation, for checks of a whole catalogue.
    const std::unordered_map<std::string_view, std::string_view>& texts() const { return texts_; }

    MessageCatalogue(MessageCatalogue&&) = default;
    MessageCatalogue& operator=(MessageCatalogue&&) = default;
    ~MessageCatalogue();

    struct PluralRule;  // the header's plural=... rule, read once

private:
    MessageCatalogue() = default;
    std::shared_ptr<std::string> bytes_;
    std::unordered_map<std::string_view, std::string_view> texts_;
    std::shared_ptr<PluralRule> plural_;
    unsigned plural_count_ = 2;
};

// Puts `catalogue` in use for every later text; nothing means English. A
// catalogue once used stays alive to the end of the program, as texts
// already handed out point into it.
void use_catalogue(std::optional<MessageCatalogue> catalogue);
// The language code of the catalogue in use ("de", "es"), or "" for English.
std::string language_in_use();
void set_language_in_use(std::string code);

// The languages the desktop asks for, best first, as catalogue folder names
// ("de_AT", "de"), from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as GNU
// gettext reads them. Empty means English.
using LocaleEnvironment = const char* (*)(const char*);
std::vector<std::string> desktop_languages(LocaleEnvironment environment);
// The same for one code given on the command line or in the settings.
std::vector<std::string> language_codes(std::string_view code);

// The .mo file of the first of `languages` found under `locale_dir`
// (locale_dir/LL/LC_MESSAGES/algebra-duomara.mo), with its folder name.
struct FoundCatalogue {
    std::string language;
    std::filesystem::path file;
};
std::optional<FoundCatalogue> find_catalogue(const std::filesystem::path& locale_dir,
                                             const std::vector<std::string>& languages);
// Every language with a catalogue under `locale_dir`, sorted, "en" first.
std::vector<std::string> installed_languages(const std::filesystem::path& locale_dir);
// A language's own name for itself ("Deutsch"), or the code itself.
std::string language_name(std::string_view code);

inline constexpr const char* text_domain = "algebra-duomara";

}  // namespace duo
