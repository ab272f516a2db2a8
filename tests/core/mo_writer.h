// Writes a GNU .mo catalogue in memory, for tests that need one: entries
// are {original, translation}, where a plural original is "one\0many" and
// its translation the forms, NUL-separated; a context is "context\x04text".
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace duo::test {

inline std::string mo_file(std::vector<std::pair<std::string, std::string>> entries) {
    std::sort(entries.begin(), entries.end());
    const auto count = static_cast<std::uint32_t>(entries.size());
    std::string out;
    auto put = [&out](std::uint32_t w) { out.append(reinterpret_cast<const char*>(&w), 4); };
    const std::uint32_t originals = 28, translations = originals + 8 * count;
    std::uint32_t at = translations + 8 * count;
    put(0x950412de);
    put(0);
    put(count);
    put(originals);
    put(translations);
    put(0);
    put(0);
    std::string strings;
    std::vector<std::uint32_t> table;
    for (int side = 0; side < 2; ++side)
        for (const auto& entry : entries) {
            const std::string& s = side == 0 ? entry.first : entry.second;
            table.push_back(static_cast<std::uint32_t>(s.size()));
            table.push_back(at + static_cast<std::uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        }
    for (const std::uint32_t w : table) put(w);
    return out + strings;
}

inline std::string mo_header(const std::string& plural_forms) {
    return "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + plural_forms + "\n";
}

}  // namespace duo::test
