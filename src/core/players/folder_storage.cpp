// The player's files in a folder, with the system's calls: the append
// under the file's lock, the read of its whole lines, the file's creation,
// and the reasons a failure is told with.
#include "players/folder_storage.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/data_file_checks.h"
#include "players/write_calls.h"
#include "text/translation.h"

namespace duo {
namespace {

namespace fs = std::filesystem;
using data_file_checks::translated;

// What the game was doing when the system refused, as the message's last
// sentence.
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_opening = N_("Details: opening {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_locking = N_("Details: locking {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_reading = N_("Details: reading {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_reading_last_byte = N_("Details: reading the last byte of {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_writing = N_("Details: writing to {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_examining = N_("Details: examining {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_flushing = N_("Details: flushing {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
constexpr std::string_view details_closing = N_("Details: closing {1} failed: {2}.");

// The checked build reads in small, odd chunks, so that its tests and fuzz
// runs cross chunk boundaries everywhere in a line.
#ifdef DUO_READ_CHUNK_BYTES
constexpr std::size_t chunk_bytes = DUO_READ_CHUNK_BYTES;
#else
constexpr std::size_t chunk_bytes = 256 * 1024;
#endif

// The cause of a failure in words a player understands.
std::string_view plain_cause(int err) {
    switch (err) {
    case ENOSPC:
    // TRANSLATORS: a cause in a message about the player data file, after
    // ": "; {1} is the file's name (amath.txt).
    case EDQUOT: return N_("the disk is full");
    case EACCES:
    case EPERM: return N_("permission was denied");
    case EROFS: return N_("the disk is read-only");
    case EISDIR: return N_("a folder named {1} stands where the file should be");
    case ENOENT: return N_("the folder does not exist");  // a link that leads nowhere is told apart below
    case ENOTDIR: return N_("the folder's path does not lead to a folder");
    case ENXIO: return N_("{1} is not an ordinary file");
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return N_("the file is in use");
    case EMFILE:
    case ENFILE: return N_("too many files are open");
    case ENAMETOOLONG: return N_("the folder's path is too long");
    case ELOOP: return N_("{1} is a link that loops");
    case EFBIG: return N_("the file has grown too large");
    case ENOMEM: return N_("the computer ran out of memory");
    case EIO: return N_("the disk reported an error");
    default: return N_("the system reported an unexpected error");
    }
}

// The system's own message, always in English whatever the user's locale.
std::string system_message(int err) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c_locale != locale_t{}) return strerror_l(err, c_locale);
    return "error " + std::to_string(err);
}

bool is_link(const fs::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// "<lead>: <cause>. <details>", the details being `action` filled with the
// path and the system's message ("Details: opening {1} failed: {2}.").
// The cause is said in plain words from the error unless given. Lead,
// action and cause are English texts marked with N_().
std::string failure(std::string_view lead, int err, std::string_view action, const fs::path& file,
                    std::string_view cause = {}) {
    // A file that is not there although its folder is: a link to a place that is gone.
    if (cause.empty())
        cause = err == ENOENT && is_link(file) ? N_("{1} is a link to a place that does not exist")
                                               : plain_cause(err);
    // Causes that name the file have it as {1}.
    const std::string said = fill(translated(cause), {file.filename().string()});
    const std::string details = fill(translated(action), {file.string(), system_message(err)});
    // TRANSLATORS: a message about the player data file; {1} says what could
    // not be done ("Your score could not be saved"), {2} why ("the disk is
    // full"), {3} the details ("Details: opening /home/ann/amath.txt failed:
    // No space left on device.").
    return fill(_("{1}: {2}. {3}"), {translated(lead), said, details});
}

// For a file that opened but is no ordinary file: what stands there instead.
std::string not_a_file(std::string_view lead, mode_t mode, const fs::path& file) {
    if (S_ISDIR(mode)) {
        // TRANSLATORS: a message about the player data file; {1} says what
        // could not be done ("Your score could not be saved"), {2} is the
        // file's path, {3} its name (amath.txt).
        return fill(_("{1}: a folder named {3} stands where the file should be. Details: {2} is a folder."),
                    {translated(lead), file.string(), file.filename().string()});
    }
    // TRANSLATORS: what stands where the player data file should be, after
    // "is" in "Details: {2} is {3}."
    const char* kind = _("neither a file nor a folder");
    if (S_ISCHR(mode)) kind = _("a character device");
    if (S_ISBLK(mode)) kind = _("a block device");
    if (S_ISFIFO(mode)) kind = _("a named pipe");
    if (S_ISSOCK(mode)) kind = _("a socket");
    // TRANSLATORS: a message about the player data file; {1} says what could
    // not be done ("Your score could not be saved"), {2} is the file's path,
    // {3} what it is ("a named pipe"), {4} the file's name (amath.txt).
    return fill(_("{1}: {4} is not an ordinary file. Details: {2} is {3}."),
                {translated(lead), file.string(), kind, file.filename().string()});
}

// Closes a descriptor when the scope ends (the append checks its own close).
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Open file description locks where the system has them: they belong to
// the open file, so that a thread of the game closing another descriptor of
// the file does not end them. Elsewhere the classic process locks.
#ifdef F_OFD_SETLK
constexpr int set_lock = F_OFD_SETLK;
#else
constexpr int set_lock = F_SETLK;
#endif

// How long a refused lock waits before it asks again: at first briefly,
// then longer, up to the longest wait.
constexpr double first_retry_seconds = 0.001;
constexpr double longest_retry_seconds = 0.016;

// Takes a record lock of the whole file, shared (`write` false) or
// exclusive, trying again until lock_wait_seconds have passed. Returns 0
// with the lock held (it goes with the descriptor's close), or the error:
// EAGAIN when others held the file all that time. A file system that keeps
// no locks (ENOLCK, EINVAL, EOPNOTSUPP) is used as it is: 0 without a lock.
int lock_file(int fd, bool write, WriteCalls& calls) {
    struct flock lock {};
    lock.l_type = write ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;  // from the first byte to the end, however far the file grows
    const double give_up = calls.monotonic_seconds() + lock_wait_seconds;
    double retry = first_retry_seconds;
    for (;;) {
        if (calls.lock(fd, set_lock, &lock) == 0) return 0;
        const int err = errno;
        if (err == ENOLCK || err == EINVAL || err == EOPNOTSUPP || err == ENOSYS) return 0;
        if (err != EAGAIN && err != EACCES && err != EINTR) return err;
        if (calls.monotonic_seconds() >= give_up) return EAGAIN;
        if (err == EINTR) continue;
        calls.pause(retry);
        retry = std::min(retry * 2, longest_retry_seconds);
    }
}

// Lets go of the lock before the descriptor's close.
void unlock_file(int fd) {
    struct flock unlock {};
    unlock.l_type = F_UNLCK;
    unlock.l_whence = SEEK_SET;
    ::fcntl(fd, set_lock, &unlock);
}

// What must come before the lines appended (line_start, storage.h), after
// the file's last byte. Sets `err` when the last byte cannot be read.
std::string_view start_of_line(int fd, const struct stat& st, int& err) {
    if (st.st_size == 0) return line_start(nullptr);
    char last = 0;
    ssize_t got;
    do {
        got = ::pread(fd, &last, 1, st.st_size - 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) {
        err = got < 0 ? errno : EIO;
        return {};
    }
    return line_start(&last);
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

std::string append_lines(const fs::path& file, std::string_view lead, std::string_view lines, WriteCalls& calls) {
    constexpr int flags = O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    // Read and write: the last byte is read before anything is written.
    int fd = ::open(file.c_str(), O_RDWR | flags, 0666);
    int read_denied = 0;
    if (fd < 0 && errno == EACCES) {
        // A file that may be written but not read is fine as long as it is empty.
        read_denied = errno;
        fd = ::open(file.c_str(), O_WRONLY | flags, 0666);
    }
    if (fd < 0) return failure(lead, errno, details_opening, file);
    Descriptor closer(fd);  // closes on the early returns; the normal path closes and checks
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failure(lead, errno, details_examining, file);
    // Written to a device or a pipe, the lines would simply be gone.
    if (!S_ISREG(st.st_mode)) return not_a_file(lead, st.st_mode, file);
    // Other instances of the game wait while this one looks at the file's
    // end and writes; the lock goes with the close.
    if (const int err = lock_file(fd, true, calls); err != 0) return failure(lead, err, details_locking, file);
    if (::fstat(fd, &st) != 0) return failure(lead, errno, details_examining, file);  // as the last holder left it
    if (read_denied && st.st_size > 0) {
        return failure(lead, read_denied, details_opening, file,
                       // TRANSLATORS: a cause in a message about the player data file, after
                       // ": "; {1} is the file's name (amath.txt).
                       N_("{1} can be written to but not read, so the end of its last line "
                          "cannot be checked"));
    }
    int err = 0;
    std::string text{start_of_line(fd, st, err)};
    if (err != 0) return failure(lead, err, details_reading_last_byte, file);
    text += lines;
    // The lines can be read back once everything before the last one's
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
    std::string error;
    if (done < readable) {
        error = failure(lead, err, details_writing, file);
    } else if (const int flush_err = flush(fd, calls); flush_err != 0) {
        error = failure(lead, flush_err, details_flushing, file);
    }
    if (!error.empty()) take_back(fd, st.st_size, done, calls);
    closer.fd = -1;
    if (::close(fd) != 0 && errno != EINTR && error.empty()) error = failure(lead, errno, details_closing, file);
    return error;
}

// How far the file's whole lines reach: its size while no append is under
// way, learnt under a shared lock. An append adds whole lines under its own
// lock, so whatever is written beyond this point is left to the next read.
// Returns 0 or the error.
int whole_lines_size(int fd, off_t& size) {
    WriteCalls system;
    if (const int err = lock_file(fd, false, system); err != 0) return err;
    struct stat st {};
    const int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    size = st.st_size;
    unlock_file(fd);
    return err;
}

std::string read_lines(const fs::path& file, std::string_view lead,
                       const std::function<void(std::string_view chunk)>& chunk) {
    Descriptor in;
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) return errno == ENOENT ? std::string() : failure(lead, errno, details_opening, file);
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return failure(lead, errno, details_examining, file);
    if (!S_ISREG(st.st_mode)) return not_a_file(lead, st.st_mode, file);  // reading a device might never end
    off_t size = 0;
    if (const int err = whole_lines_size(in.fd, size); err != 0) return failure(lead, err, details_locking, file);
    ::posix_fadvise(in.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::string buffer(static_cast<std::size_t>(std::min<off_t>(size, chunk_bytes)), '\0');
    for (off_t at = 0; at < size;) {
        const std::size_t want = std::min<off_t>(buffer.size(), size - at);
        const ssize_t got = ::read(in.fd, buffer.data(), want);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(lead, errno, details_reading, file);
        }
        if (got == 0) break;  // the file was cut shorter meanwhile
        at += got;
        chunk(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    return {};
}

std::string prepare_file(const fs::path& file, std::string_view lead_new, std::string_view lead_existing) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    struct stat st {};
    if (fd < 0) {
        const int err = errno;
        // A file that is there but cannot be opened was not to be created.
        const bool there = ::stat(file.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
        return failure(there ? lead_existing : lead_new, err, details_opening, file);
    }
    std::string error;
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) error = not_a_file(lead_existing, st.st_mode, file);
    ::close(fd);
    return error;
}

}  // namespace

FolderStorage::FolderStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

FolderStorage::FolderStorage(std::filesystem::path folder, WriteCalls& calls)
    : folder_(std::move(folder)), calls_(&calls) {}

std::string FolderStorage::prepare(std::string_view file, std::string_view lead_new,
                                   std::string_view lead_existing) const {
    return prepare_file(folder_ / file, lead_new, lead_existing);
}

std::string FolderStorage::append(std::string_view file, std::string_view lead, std::string_view lines) const {
    WriteCalls system;
    return append_lines(folder_ / file, lead, lines, calls_ ? *calls_ : system);
}

std::string FolderStorage::read(std::string_view file, std::string_view lead,
                                const std::function<void(std::string_view chunk)>& chunk) const {
    return read_lines(folder_ / file, lead, chunk);
}

ssize_t WriteCalls::write(int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); }
int WriteCalls::fsync(int fd) { return ::fsync(fd); }
int WriteCalls::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int WriteCalls::lock(int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); }
double WriteCalls::monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
void WriteCalls::pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace duo
