// A folder of a test's own for the player data file, and records written
// out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace duo::testing {

struct PlayerFolder {
    std::filesystem::path dir;

    PlayerFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duo-players-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir = pattern;
        else ADD_FAILURE() << "no temporary folder";
    }
    ~PlayerFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;

    void write(const std::string& bytes) const {
        std::ofstream out(dir / "amath.txt", std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string bytes() const {
        std::ifstream in(dir / "amath.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// One line of the data file.
inline std::string record(std::string_view name, int game, bool time_trial, int score, int hint = 30, int way = 0) {
    std::ostringstream out;
    out << '"' << name << "\",\"05-13-1998\"," << game << (time_trial ? ",#TRUE#," : ",#FALSE#,") << score << ','
        << hint << ',' << way << "\r\n";
    return out.str();
}

// One line of the data file with its date, the hint delay 30 seconds.
inline std::string dated_record(std::string_view name, std::string_view date, int game, bool time_trial, int score,
                                int way) {
    return '"' + std::string(name) + "\",\"" + std::string(date) + "\"," + std::to_string(game) +
           (time_trial ? ",#TRUE#," : ",#FALSE#,") + std::to_string(score) + ",30," + std::to_string(way) + "\r\n";
}

}  // namespace duo::testing
