// What the lines of the game's own files share, the player data file's
// (record_format.h) and the problem log's (problem_log.h): quoted texts,
// the flags #TRUE# and #FALSE#, single commas and the CR LF line end, and
// the reading of those fields from the front of a line. Each file's reader
// adds its own numbers.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace duo::line_fields {

inline constexpr char quote = '"';
inline constexpr char separator = ',';
inline constexpr std::string_view true_flag = "#TRUE#";
inline constexpr std::string_view false_flag = "#FALSE#";
inline constexpr std::string_view line_end = "\r\n";

// A quoted text, as a line holds it.
inline void put_text(std::string& out, std::string_view text) {
    out += quote;
    out += text;
    out += quote;
}

// Reads the fields of a line from the front, one after the other. Each
// read takes its field off the front of the rest and says whether it was
// there.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : rest_(line) {}

    // A quoted text: no quote or CR inside (the writers can hold no other).
    bool text(std::string_view& out) {
        if (rest_.empty() || rest_.front() != quote) return false;
        const std::size_t close = rest_.find(quote, 1);
        if (close == std::string_view::npos) return false;
        out = rest_.substr(1, close - 1);
        if (std::memchr(out.data(), '\r', out.size())) return false;
        rest_.remove_prefix(close + 1);
        return true;
    }

    bool flag(bool& out) {
        for (const bool value : {true, false}) {
            const std::string_view token = value ? true_flag : false_flag;
            if (rest_.starts_with(token)) {
                out = value;
                rest_.remove_prefix(token.size());
                return true;
            }
        }
        return false;
    }

    bool comma() {
        if (rest_.empty() || rest_.front() != separator) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool at_end() const { return rest_.empty(); }

protected:
    std::string_view rest_;  // what is not read yet
};

}  // namespace duo::line_fields
