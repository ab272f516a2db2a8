// The catalogues the build made from po/: each keeps every placeholder of
// every text, so that no number or name is lost or made up in a language,
// and each has a translation for every text of the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "text/translation.h"

namespace duo {
namespace {

#if defined(BUILT_LOCALE_DIR) && defined(PSEUDO_LOCALE_DIR)

std::set<std::string> placeholders(std::string_view text) {
    static const std::regex placeholder(R"(\{[^{}\s]{1,8}\})");
    std::set<std::string> out;
    const std::string s(text);
    for (std::sregex_iterator it(s.begin(), s.end(), placeholder), end; it != end; ++it) out.insert(it->str());
    return out;
}

// The forms of a text: one, or a plural's, NUL-separated.
std::vector<std::string_view> forms(std::string_view text) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto end = text.find('\0');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return out;
        text.remove_prefix(end + 1);
    }
}

TEST(Catalogues, EveryLanguageTranslatesEveryTextWithItsPlaceholders) {
    const auto pseudo = MessageCatalogue::load(std::filesystem::path(PSEUDO_LOCALE_DIR) / "qps" / "LC_MESSAGES" / "algebra-duomara.mo");
    ASSERT_TRUE(pseudo);
    const auto languages = installed_languages(BUILT_LOCALE_DIR);
    for (const std::string& language : languages) {
        if (language == "en") continue;
        SCOPED_TRACE(language);
        const auto catalogue = MessageCatalogue::load(std::filesystem::path(BUILT_LOCALE_DIR) / language / "LC_MESSAGES" / "algebra-duomara.mo");
        ASSERT_TRUE(catalogue);
        std::string missing, wrong;
        // The pseudo-language holds every text of the sources, as they are now.
        for (const auto& [key, text] : pseudo->texts()) {
            const char* translated = catalogue->find(key);
            if (!translated) {
                missing += std::string(key) + "\n";
                continue;
            }
            // Each form keeps every placeholder of the English, but the
            // singular of a plural text, which may say "one" for its number.
            const auto wanted = placeholders(key);
            const auto found = forms(catalogue->texts().at(key));
            for (std::size_t k = 0; k < found.size(); ++k) {
                const auto got = placeholders(found[k]);
                const bool fits = found.size() > 1 && k == 0
                                      ? std::includes(wanted.begin(), wanted.end(), got.begin(), got.end())
                                      : got == wanted;
                if (!fits) wrong += std::string(key) + " -> " + std::string(found[k]) + "\n";
            }
        }
        EXPECT_EQ(missing, "");
        EXPECT_EQ(wrong, "");
    }
}

#endif

}  // namespace
}  // namespace duo
