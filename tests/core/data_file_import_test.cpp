// Another pupil's data file merged into this one: each distinct record's
// copies beyond those stored, in the file's order; the same file twice adds
// nothing; damage skipped and counted; a file that is no data file changes
// nothing stored.
#include <gtest/gtest.h>

#include <string>

#include "player_folder.h"
#include "players/data_file.h"
#include "players/folder_storage.h"

namespace duo {
namespace {

using testing::PlayerFolder;
using testing::record;

TEST(DataFileImport, AppendsOnlyTheCopiesBeyondThoseStoredAndTwiceNothing) {
    PlayerFolder folder;
    const std::string ann = record("Ann", 101, false, 300), bob = record("Bob", 203, true, 900);
    const std::string cy = record("Cy", 102, false, 450, 30, 2);
    folder.write(ann + bob);
    // Two real games can be the same line: Ann's second 300 is a game of its own.
    const std::string other = ann + "\"half a line\r\n" + ann + "\n" + cy + "\r\n" + bob + "not a record" + "\r\n" +
                              cy.substr(0, cy.size() - 2);
    const ImportOutcome first = import_data_file(FolderStorage(folder.dir), other);
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.added, 3);
    EXPECT_EQ(first.already, 2);
    EXPECT_EQ(first.damaged, 2);
    EXPECT_EQ(folder.bytes(), ann + bob + ann + cy + cy);
    EXPECT_EQ(import_report(first), "Games added: 3. Already stored: 2. Damaged lines skipped: 2.");

    const ImportOutcome again = import_data_file(FolderStorage(folder.dir), other);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.already, 5);
    EXPECT_EQ(folder.bytes(), ann + bob + ann + cy + cy);
}

// An unfinished last line of the file stored is finished before the import's
// records, as before any append.
TEST(DataFileImport, TheImportedRecordsStartALineOfTheirOwn) {
    PlayerFolder folder;
    const std::string ann = record("Ann", 101, false, 300);
    folder.write(ann.substr(0, ann.size() - 2));
    const ImportOutcome outcome = import_data_file(FolderStorage(folder.dir), record("Bob", 101, false, 10));
    ASSERT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(folder.bytes(), ann + record("Bob", 101, false, 10));
}

TEST(DataFileImport, AFileThatIsNoDataFileChangesNothing) {
    PlayerFolder folder;
    const std::string stored = record("Ann", 101, false, 300);
    folder.write(stored);
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "The file could not be imported: it is empty."},
        {"binary", std::string("\x7f" "ELF\0\0\x01", 7) + stored, "The file could not be imported: it is not a player data file."},
        {"too large", std::string(max_import_bytes + 1, 'x'), "The file could not be imported: it is larger than 32 MB."},
        {"no games", "Dear teacher,\r\nhere are my scores.\r\n", "The file could not be imported: it holds no games."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportOutcome outcome = import_data_file(FolderStorage(folder.dir), c.bytes);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(import_report(outcome), c.error);
        EXPECT_EQ(outcome.added, 0);
        EXPECT_EQ(folder.bytes(), stored);
    }
}

}  // namespace
}  // namespace duo
