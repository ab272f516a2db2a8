// Instances of the game taking turns at one data file: the record lock of
// each append, its time limit, and readers that never meet half a record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "player_folder.h"
#include "players/data_file.h"
#include "players/folder_storage.h"
#include "players/write_calls.h"

namespace duo {
namespace {

using testing::PlayerFolder;

constexpr int writers = 20;
constexpr int records_each = 500;
constexpr int readers = 2;
constexpr std::int16_t way_mark = 12345;  // a long last number: a record cut inside it would show

PlayerRecord game_of(int writer, int number) {
    return {"Writer " + std::to_string(writer), "05-13-1998", 101, false, static_cast<std::int16_t>(number), 30,
            way_mark};
}

std::string line_of(int writer, int number) {
    return "\"Writer " + std::to_string(writer) + "\",\"05-13-1998\",101,#FALSE#," + std::to_string(number) +
           ",30,12345\r\n";
}

// Writes of one to three bytes, so that appends not taking turns would
// interleave for certain, and no flush, which the lock does not need.
class ByteWrites final : public WriteCalls {
public:
    ssize_t write(int fd, const void* bytes, std::size_t count) override {
        return WriteCalls::write(fd, bytes, std::min<std::size_t>(count, 1 + calls_++ % 3));
    }
    int fsync(int) override { return 0; }

private:
    std::size_t calls_ = 0;
};

// Runs `body` in a child process once the pipe `start` is closed by the
// test; its exit status says whether it held.
pid_t child(const int start[2], const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(start[1]);
    char byte;
    while (::read(start[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::_exit(body() ? 0 : 1);
}

TEST(DataFileTurns, TwentyWritersAtOnceLoseNothingAndNeverInterleave) {
    PlayerFolder folder;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w)
        children.push_back(child(start, [&, w] {
            ByteWrites calls;
            for (int i = 0; i < records_each; ++i)
                if (!append_game(FolderStorage(folder.dir, calls), game_of(w, i)).ok()) return false;
            return true;
        }));
    // Readers at the same time: each writer's records they meet are whole,
    // and the first of its records, in order, none missing.
    for (int r = 0; r < readers; ++r)
        children.push_back(child(start, [&] {
            for (int pass = 0; pass < 150; ++pass) {
                std::vector<int> next(writers, 0);
                bool whole = true;
                const FileOutcome read = for_each_record(FolderStorage(folder.dir), [&](const PlayerRecord& rec) {
                    const int w = std::atoi(rec.player_name.c_str() + 7);
                    whole = whole && w >= 0 && w < writers && rec == game_of(w, next[w]++);
                });
                if (!read.ok() || !whole) return false;
            }
            return true;
        }));
    ::close(start[0]);
    ::close(start[1]);  // all of them start now
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << pid;
    }
    // The file: every record whole, each writer's in the order written.
    const std::string bytes = folder.bytes();
    std::vector<int> next(writers, 0);
    std::size_t at = 0, lines = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "an unfinished last line";
        const std::string line = bytes.substr(at, end + 1 - at);
        const int w = std::atoi(line.c_str() + 8);
        ASSERT_TRUE(w >= 0 && w < writers) << line;
        ASSERT_EQ(line, line_of(w, next[w]++)) << "line " << lines;
        at = end + 1;
        ++lines;
    }
    EXPECT_EQ(lines, std::size_t(writers * records_each));
    EXPECT_EQ(next, std::vector<int>(writers, records_each));
}

// The clock runs on when the append waits, without anyone waiting.
class PassingTime final : public WriteCalls {
public:
    double now = 100.0;
    int lock_error = 0;  // what the lock call fails with, 0: the real call
    int lock(int fd, int command, struct flock* l) override {
        if (lock_error == 0) return WriteCalls::lock(fd, command, l);
        errno = lock_error;
        return -1;
    }
    double monotonic_seconds() override { return now; }
    void pause(double seconds) override { now += seconds; }
};

TEST(DataFileTurns, ALockNotGrantedInTenSecondsLeavesTheFileAsItWas) {
    PlayerFolder folder;
    const std::string stored = line_of(1, 0);
    folder.write(stored);
    const std::string file = (folder.dir / "amath.txt").string();
    // Another instance holds the file.
    const int other = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    struct flock held {};
    held.l_type = F_WRLCK;
    held.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &held), 0);

    PassingTime calls;
    EXPECT_EQ(append_game(FolderStorage(folder.dir, calls), game_of(2, 7)).error,
              "Your score could not be saved: the file is in use. Details: locking " + file +
                  " failed: Resource temporarily unavailable.");
    EXPECT_GE(calls.now, 100.0 + lock_wait_seconds);
    EXPECT_LT(calls.now, 100.0 + lock_wait_seconds + 1);
    EXPECT_EQ(folder.bytes(), stored);

    // Once the other instance lets go, the append goes through.
    ::close(other);
    const double before = calls.now;
    EXPECT_EQ(append_game(FolderStorage(folder.dir, calls), game_of(2, 7)).error, "");
    EXPECT_EQ(calls.now, before);
    EXPECT_EQ(folder.bytes(), stored + line_of(2, 7));
}

TEST(DataFileTurns, AFileSystemWithoutLocksIsWrittenAsItIs) {
    const struct {
        int lock_error;
        std::string error;  // after the lead and the path
    } cases[] = {
        {ENOLCK, ""},
        {EOPNOTSUPP, ""},
        {EINVAL, ""},
        // The system's own words for the error, which differ between C libraries.
        {EDEADLK, "the system reported an unexpected error. Details: locking $ failed: " +
                      std::string(std::strerror(EDEADLK)) + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock_error);
        PlayerFolder folder;
        PassingTime calls;
        calls.lock_error = c.lock_error;
        std::string error = c.error;
        if (!error.empty()) {
            error.replace(error.find('$'), 1, (folder.dir / "amath.txt").string());
            error = "Your score could not be saved: " + error;
        }
        EXPECT_EQ(append_game(FolderStorage(folder.dir, calls), game_of(3, 1)).error, error);
        EXPECT_EQ(folder.bytes(), error.empty() ? line_of(3, 1) : "");
        EXPECT_EQ(calls.now, 100.0);
    }
}

}  // namespace
}  // namespace duo
