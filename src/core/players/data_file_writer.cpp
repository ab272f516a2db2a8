// The player data file's writer: the append of one record, under the file's
// lock, and the file's creation at start-up.
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/data_file.h"
#include "players/data_file_checks.h"
#include "players/write_calls.h"

namespace duo {
namespace {

using namespace data_file_checks;

// What must come before a record so that it starts a line of its own,
// after the file's last byte: nothing after a line feed or in an empty
// file, the line feed alone after a carriage return (a write cut short
// between the two), a whole line end after anything else (a write cut
// short earlier, or a hand edit). An unfinished last line thus damages
// only itself, and a last record missing only its line feed still counts.
// Sets `err` when the last byte cannot be read.
std::string_view line_start(int fd, const struct stat& st, int& err) {
    if (st.st_size == 0) return {};
    char last = 0;
    ssize_t got;
    do {
        got = ::pread(fd, &last, 1, st.st_size - 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) {
        err = got < 0 ? errno : EIO;
        return {};
    }
    if (last == '\n') return {};
    if (last == '\r') return "\n";
    return "\r\n";
}

// After a failed append: cuts the `written` bytes it added off the file's
// end again, so that the file is as the append found it (`old_size` bytes).
// Only when the file has grown by exactly those bytes: had another program
// written to it meanwhile, the end would not be the append's own.
void take_back(int fd, off_t old_size, std::size_t written, WriteCalls& calls) {
    struct stat now {};
    if (written == 0 || ::fstat(fd, &now) != 0 || now.st_size != old_size + static_cast<off_t>(written)) return;
    while (calls.ftruncate(fd, old_size) != 0 && errno == EINTR) {
    }
}

// fsync, again when a signal interrupts it. A file system that cannot flush
// (EINVAL, ENOTSUP) or is read-only keeps what was written as well as it can.
int flush(int fd, WriteCalls& calls) {
    for (;;) {
        if (calls.fsync(fd) == 0) return 0;
        if (errno == EINVAL || errno == EROFS || errno == ENOTSUP) return 0;
        if (errno != EINTR) return errno;
    }
}

// Appends `lines`, whole records each with its line end, in one write under
// the file's lock; `lead` says what could not be done if it fails.
FileOutcome append_lines(const fs::path& folder, std::string_view lead, std::string_view lines,
                         WriteCalls& calls) {
    FileOutcome outcome;
    const fs::path file = file_in(folder);
    constexpr int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    // Read and write: the last byte is read before anything is written.
    int fd = ::open(file.c_str(), O_RDWR | flags, 0666);
    int read_denied = 0;
    if (fd < 0 && errno == EACCES) {
        // A file that may be written but not read is fine as long as it is empty.
        read_denied = errno;
        fd = ::open(file.c_str(), O_WRONLY | flags, 0666);
    }
    if (fd < 0) {
        outcome.error = failure(lead, errno, details_opening, file);
        return outcome;
    }
    Descriptor closer(fd);  // closes on the early returns; the normal path closes and checks
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        outcome.error = failure(lead, errno, details_examining, file);
        return outcome;
    }
    // Written to a device or a pipe, the record would simply be gone.
    if (!S_ISREG(st.st_mode)) {
        outcome.error = not_a_file(lead, st.st_mode, file);
        return outcome;
    }
    // Other instances of the game wait while this one looks at the file's
    // end and writes; the lock goes with the close.
    if (const int err = lock_file(fd, true, calls); err != 0) {
        outcome.error = failure(lead, err, details_locking, file);
        return outcome;
    }
    if (::fstat(fd, &st) != 0) {  // as the last holder of the lock left it
        outcome.error = failure(lead, errno, details_examining, file);
        return outcome;
    }
    if (read_denied && st.st_size > 0) {
        outcome.error = failure(lead, read_denied, details_opening, file,
                                N_("amath.txt can be written to but not read, so the end of its last line "
                                   "cannot be checked"));
        return outcome;
    }
    int err = 0;
    std::string text{line_start(fd, st, err)};
    if (err != 0) {
        outcome.error = failure(lead, err, details_reading_last_byte, file);
        return outcome;
    }
    text += lines;
    // The records can be read back once everything before the last one's
    // line end is in the file.
    const std::size_t readable = text.size() - 2;

    // A write may store only part of the text: the rest follows until all
    // of it is written or the system refuses more.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = calls.write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            err = n == 0 ? EIO : errno;
            break;
        }
    }
    if (done < readable) {
        outcome.error = failure(lead, err, details_writing, file);
    } else if (const int flush_err = flush(fd, calls); flush_err != 0) {
        outcome.error = failure(lead, flush_err, details_flushing, file);
    }
    if (!outcome.ok()) take_back(fd, st.st_size, done, calls);
    closer.fd = -1;
    if (::close(fd) != 0 && errno != EINTR && outcome.ok())
        outcome.error = failure(lead, errno, details_closing, file);
    return outcome;
}

FileOutcome append(const fs::path& folder, const PlayerRecord& record, WriteCalls& calls) {
    if (const std::string why = unwritable(record); !why.empty()) return {refusal(lead_append, why)};
    return append_lines(folder, lead_append, record_line(record), calls);
}

FileOutcome prepare(const fs::path& folder) {
    FileOutcome outcome;
    const fs::path file = file_in(folder);
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    struct stat st {};
    if (fd < 0) {
        const int err = errno;
        // A file that is there but cannot be opened was not to be created.
        const bool there = ::stat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
        outcome.error = failure(there ? lead_prepare_existing : lead_prepare, err, details_opening, file);
        return outcome;
    }
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode))
        outcome.error = not_a_file(lead_prepare_existing, st.st_mode, file);
    ::close(fd);
    return outcome;
}

}  // namespace

FileOutcome prepare_data_file(const std::filesystem::path& folder) {
    return guarded<FileOutcome>(lead_prepare, [&] { return prepare(folder); });
}

FileOutcome append_game(const std::filesystem::path& folder, const PlayerRecord& record) {
    WriteCalls system;
    return append_game(folder, record, system);
}

FileOutcome append_game(const std::filesystem::path& folder, const PlayerRecord& record, WriteCalls& calls) {
    return guarded<FileOutcome>(lead_append, [&] { return append(folder, record, calls); });
}

FileOutcome append_record_lines(const std::filesystem::path& folder, std::string_view lead, std::string_view lines) {
    WriteCalls system;
    return guarded<FileOutcome>(lead, [&] { return append_lines(folder, lead, lines, system); });
}

}  // namespace duo
