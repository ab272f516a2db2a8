// The Instructions For Beginners say that they can be read and printed from
// the README: its section "Instructions for beginners" carries the same
// words, wrapped as Markdown is, with headings ("### The two games") where
// the help text has a line in capitals.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/help_texts.h"

namespace duo {
namespace {

// Paragraphs, each with its runs of white space made one space, joined by
// blank lines.
std::string paragraphs(const std::vector<std::string>& blocks) {
    std::string out;
    for (const std::string& block : blocks) {
        std::istringstream words(block);
        std::string paragraph, word;
        while (words >> word) paragraph += (paragraph.empty() ? "" : " ") + word;
        if (paragraph.empty()) continue;
        out += (out.empty() ? "" : "\n\n") + paragraph;
    }
    return out;
}

// The lines after `heading` up to the next heading of the same level.
std::string readme_section(const std::string& heading) {
    std::ifstream in(README_FILE);
    std::string line, section;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            if (inside) break;
            inside = line == heading;
            continue;
        }
        if (inside) section += line + "\n";
    }
    return section;
}

// The README's paragraphs; a heading joins the paragraph under it, in
// capitals, as the help text writes it.
std::string readme_paragraphs(const std::string& section) {
    std::vector<std::string> blocks{""};
    std::istringstream in(section);
    std::string line;
    bool after_heading = false;
    while (std::getline(in, line)) {
        if (line.empty()) {
            if (!after_heading && !blocks.back().empty()) blocks.emplace_back();
            continue;
        }
        after_heading = line.rfind("### ", 0) == 0;
        if (after_heading) {
            if (!blocks.back().empty()) blocks.emplace_back();
            line.erase(0, 4);
            for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        blocks.back() += line + "\n";
    }
    return paragraphs(blocks);
}

// The help text's paragraphs, but for the one that points to the README.
std::string help_paragraphs(int topic) {
    const std::string pointer =
        "You can also read and print these instructions from the README file that comes with the game.";
    std::vector<std::string> blocks;
    const std::string& text = help_text(topic);
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find("\n\n", at);
        if (end == std::string::npos) end = text.size();
        if (text.substr(at, end - at) != pointer) blocks.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return paragraphs(blocks);
}

TEST(Readme, CarriesTheInstructionsForBeginners) {
    ASSERT_EQ(help_title(1), "Instructions For Beginners");
    ASSERT_NE(help_text(1).find("read and print these instructions from the README"), std::string::npos);
    EXPECT_EQ(readme_paragraphs(readme_section("## Instructions for beginners")), help_paragraphs(1));
}

}  // namespace
}  // namespace duo
