// Message catalogues are read from the installed share/locale, and from
// wherever a damaged disk or a stray file put bytes: every input must be
// refused or read without touching a byte outside it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "text/translation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto catalogue = duo::MessageCatalogue::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!catalogue) return 0;
    std::size_t total = 0;
    for (const auto& [key, text] : catalogue->texts()) {
        total += key.size() + text.size();
        for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 101ul})
            if (const char* form = catalogue->find_form(key, n)) total += std::string(form).size();
    }
    (void)catalogue->find("Skip Problem");
    return total == static_cast<std::size_t>(-1);
}
