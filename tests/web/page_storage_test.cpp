// The player's files as the page keeps them: appends become pieces for the
// page's store, a refused piece is taken back, and the core's line reader
// reads them as it reads a file on a disk.
#include "page_storage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "players/data_file_scan.h"

namespace duo::web {
namespace {

std::vector<std::string> lines_of(const PageStorage& storage, std::string_view file) {
    std::vector<std::string> lines;
    const std::string error =
        scan_lines(storage, file, "lead", 100, [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(error, "");
    return lines;
}

TEST(PageStorage, AnAppendStartsALineOfItsOwnAndBecomesAPieceToKeep) {
    struct Case {
        const char* loaded;
        const char* piece;  // what the append of "c\r\n" hands the page's store
    };
    const Case cases[] = {
        {"", "c\r\n"},
        {"a\r\n", "c\r\n"},
        {"a\r\nb", "\r\nc\r\n"},  // a last line cut short stays a line of its own
        {"a\r", "\nc\r\n"},       // cut between CR and LF
    };
    for (const Case& c : cases) {
        PageStorage storage;
        storage.load("amath.txt", c.loaded);
        EXPECT_EQ(storage.append("amath.txt", "lead", "c\r\n"), "");
        const std::vector<PageStorage::Piece> pieces = storage.take_pending();
        ASSERT_EQ(pieces.size(), 1u) << c.loaded;
        EXPECT_EQ(pieces[0].file, "amath.txt");
        EXPECT_EQ(pieces[0].bytes, c.piece) << c.loaded;
        EXPECT_EQ(storage.bytes("amath.txt"), std::string(c.loaded) + c.piece);
        EXPECT_TRUE(storage.take_pending().empty());
    }
}

TEST(PageStorage, PiecesTheStoreRefusedAreTakenBackAndKeptOnesStay) {
    PageStorage storage;
    storage.load("amath.txt", "kept before\r\n");
    ASSERT_EQ(storage.append("amath.txt", "lead", "first\r\n"), "");
    const std::vector<PageStorage::Piece> kept = storage.take_pending();
    ASSERT_EQ(storage.append("amath.txt", "lead", "second\r\n"), "");
    ASSERT_EQ(storage.append("log.txt", "lead", "one\r\n"), "");
    ASSERT_EQ(storage.append("amath.txt", "lead", "third\r\n"), "");
    const std::vector<PageStorage::Piece> refused = storage.take_pending();
    ASSERT_EQ(refused.size(), 3u);
    storage.take_back(refused);
    EXPECT_EQ(storage.bytes("amath.txt"), "kept before\r\nfirst\r\n");
    EXPECT_EQ(storage.bytes("log.txt"), "");
    EXPECT_EQ(lines_of(storage, "amath.txt"), (std::vector<std::string>{"kept before", "first"}));
}

TEST(PageStorage, TheLineReaderReadsLinesAcrossChunksAndAMissingFileAsEmpty) {
    PageStorage storage;
    // More than one chunk of a read (256 KiB), with lines across its end.
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; bytes.size() < 600 * 1024; ++i) {
        expected.push_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 50), 'x'));
        bytes += expected.back() + "\r\n";
    }
    storage.load("amath.txt", bytes.substr(0, 1000));
    storage.load("amath.txt", bytes.substr(1000));
    EXPECT_EQ(lines_of(storage, "amath.txt"), expected);
    EXPECT_TRUE(lines_of(storage, "other.txt").empty());
    EXPECT_EQ(storage.prepare("other.txt", "new", "existing"), "");
}

}  // namespace
}  // namespace duo::web
