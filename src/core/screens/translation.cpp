/*
 * Provides the translation interface with no catalogue behind it: lookups return the English text,
 * n_ picks the singular only for exactly one, loading a catalogue finds nothing, and English is
 * the only installed language.
 */
#include "screens/translation.h"

namespace duo {

struct MessageCatalogue::PluralRule {};
MessageCatalogue::~MessageCatalogue() = default;

const char* _(const char* text) { return text; }
const char* n_(const char* singular, const char* plural, unsigned long n) { return n == 1 ? singular : plural; }
const char* p_(const char*, const char* text) { return text; }

// Replaces {1} through {9} with the value at that position. A marker whose number exceeds the
// values given, or {0}, is copied as it stands. Example: fill("LEVEL{1}", {" 5"}) gives "LEVEL 5";
// with no values it stays "LEVEL{1}".
std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The check i + 2 < size keeps the closing brace inside the text.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < values.size()) {
                out += values.begin()[k];
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::optional<MessageCatalogue> MessageCatalogue::parse(std::string) { return std::nullopt; }
std::optional<MessageCatalogue> MessageCatalogue::load(const std::filesystem::path&) { return std::nullopt; }
const char* MessageCatalogue::find(std::string_view) const { return nullptr; }
unsigned MessageCatalogue::plural_form(unsigned long n) const { return n == 1 ? 0 : 1; }
void use_catalogue(std::optional<MessageCatalogue>) {}
std::string language_in_use() { return ""; }
void set_language_in_use(std::string) {}
std::vector<std::string> desktop_languages(Environment) { return {}; }
std::vector<std::string> language_codes(std::string_view) { return {}; }
std::optional<FoundCatalogue> find_catalogue(const std::filesystem::path&, const std::vector<std::string>&) { return std::nullopt; }
std::vector<std::string> installed_languages(const std::filesystem::path&) { return {"en"}; }
std::string language_name(std::string_view code) { return std::string(code); }

}  // namespace duo
