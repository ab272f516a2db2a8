/*
 * Gives each caption of one menu level an access key, marked by "&", and removes the markers
 * again. The helper `pick` scans a caption in two passes against a set of keys already taken,
 * stored in lowercase and shared across the whole level. Captions earlier in the list therefore
 * get first choice.
 */
#include "ui/access_keys.h"

#include <set>

namespace duo {

namespace {

bool ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The position of the caption's access key, or npos; the key is taken.
std::size_t pick(const std::string& caption, std::set<char>& taken) {
    // The first pass takes only letters or digits that start a word, the second any of them. For
    // "Save As" with 's' taken, the first pass picks 'A' at position 5.
    for (const bool word_start : {true, false}) {
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const char c = caption[i];
            const bool starts = i == 0 || caption[i - 1] == ' ';
            // A key is taken case-insensitively, so "Open" and "options" cannot both get 'o'.
            if (!ascii_alnum(c) || starts != word_start || taken.count(lower(c))) continue;
            taken.insert(lower(c));
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

std::vector<std::string> with_access_keys(const std::vector<std::string>& captions) {
    std::vector<std::string> texts;
    texts.reserve(captions.size());
    std::set<char> taken;
    for (const std::string& caption : captions) {
        const std::size_t key = pick(caption, taken);
        std::string text;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            // The marker goes right before the chosen character; a key of npos never matches, so
            // that caption gets no marker.
            if (i == key) text += '&';
            text += caption[i];
            // A caption's own "&" is doubled, so it is not read as a marker.
            if (caption[i] == '&') text += '&';
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

std::string without_access_key(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips a "&" and keeps the character after it, so "&&" yields "&"; a lone "&" at the very
        // end is kept as it is.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

}  // namespace duo
