// The reasons, the checks and the lock shared by the reader and the writer.
#include "players/data_file_checks.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/write_calls.h"
#include "text/translation.h"

namespace duo {
namespace data_file_checks {

namespace {

// The cause of a failure in words a player understands.
std::string_view plain_cause(int err) {
    switch (err) {
    case ENOSPC:
    // TRANSLATORS: a cause in a message about the player data file, after
    // ": " (amath.txt is the file's name).
    case EDQUOT: return N_("the disk is full");
    case EACCES:
    case EPERM: return N_("permission was denied");
    case EROFS: return N_("the disk is read-only");
    case EISDIR: return N_("a folder named amath.txt stands where the file should be");
    case ENOENT: return N_("the folder does not exist");  // a link that leads nowhere is told apart below
    case ENOTDIR: return N_("the folder's path does not lead to a folder");
    case ENXIO: return N_("amath.txt is not an ordinary file");
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return N_("the file is in use");
    case EMFILE:
    case ENFILE: return N_("too many files are open");
    case ENAMETOOLONG: return N_("the folder's path is too long");
    case ELOOP: return N_("amath.txt is a link that loops");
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

// A text marked with N_() in the player's language.
std::string translated(std::string_view english) { return _(std::string(english).c_str()); }

// Open file description locks where the system has them: they belong to
// the open file, so that a thread of the game closing another descriptor of
// amath.txt does not end them. Elsewhere the classic process locks.
#ifdef F_OFD_SETLK
constexpr int set_lock = F_OFD_SETLK;
#else
constexpr int set_lock = F_SETLK;
#endif

// How long a refused lock waits before it asks again: at first briefly,
// then longer, up to the longest wait.
constexpr double first_retry_seconds = 0.001;
constexpr double longest_retry_seconds = 0.016;

}  // namespace

std::string failure(std::string_view lead, int err, std::string_view action, const fs::path& file,
                    std::string_view cause) {
    // A file that is not there although its folder is: a link to a place that is gone.
    if (cause.empty())
        cause = err == ENOENT && is_link(file) ? N_("amath.txt is a link to a place that does not exist")
                                               : plain_cause(err);
    const std::string details = fill(translated(action), {file.string(), system_message(err)});
    // TRANSLATORS: a message about the player data file; {1} says what could
    // not be done ("Your score could not be saved"), {2} why ("the disk is
    // full"), {3} the details ("Details: opening /home/ann/amath.txt failed:
    // No space left on device.").
    return fill(_("{1}: {2}. {3}"), {translated(lead), translated(cause), details});
}

std::string refusal(std::string_view lead, std::string_view why) {
    // TRANSLATORS: a message about the player data file; {1} says what could
    // not be done ("Your score could not be saved"), {2} why.
    return fill(p_("data file", "{1}: {2}."), {translated(lead), why});
}

std::string not_a_file(std::string_view lead, mode_t mode, const fs::path& file) {
    if (S_ISDIR(mode)) {
        // TRANSLATORS: a message about the player data file; {1} says what
        // could not be done ("Your score could not be saved"), {2} is the
        // file's path.
        return fill(_("{1}: a folder named amath.txt stands where the file should be. Details: {2} is a folder."),
                    {translated(lead), file.string()});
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
    // {3} what it is ("a named pipe").
    return fill(_("{1}: amath.txt is not an ordinary file. Details: {2} is {3}."),
                {translated(lead), file.string(), kind});
}

Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
}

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

void unlock_file(int fd) {
    struct flock unlock {};
    unlock.l_type = F_UNLCK;
    unlock.l_whence = SEEK_SET;
    ::fcntl(fd, set_lock, &unlock);
}

}  // namespace data_file_checks

ssize_t WriteCalls::write(int fd, const void* bytes, std::size_t count) { return ::write(fd, bytes, count); }
int WriteCalls::fsync(int fd) { return ::fsync(fd); }
int WriteCalls::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int WriteCalls::lock(int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); }
double WriteCalls::monotonic_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
void WriteCalls::pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace duo
