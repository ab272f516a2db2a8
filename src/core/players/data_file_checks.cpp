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

namespace duo {
namespace data_file_checks {

namespace {

// The cause of a failure in words a player understands.
std::string_view plain_cause(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM: return "permission was denied";
    case EROFS: return "the disk is read-only";
    case EISDIR: return "a folder named amath.txt stands where the file should be";
    case ENOENT: return "the folder does not exist";  // a link that leads nowhere is told apart below
    case ENOTDIR: return "the folder's path does not lead to a folder";
    case ENXIO: return "amath.txt is not an ordinary file";
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return "the file is in use";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ENAMETOOLONG: return "the folder's path is too long";
    case ELOOP: return "amath.txt is a link that loops";
    case EFBIG: return "the file has grown too large";
    case ENOMEM: return "the computer ran out of memory";
    case EIO: return "the disk reported an error";
    default: return "the system reported an unexpected error";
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

bool is_date(std::string_view d) {
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

const std::string name_too_long =
    "the player name is longer than " + std::to_string(max_player_name_bytes) + " bytes";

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
    std::string text{lead};
    text += ": ";
    // A file that is not there although its folder is: a link to a place that is gone.
    if (cause.empty())
        cause = err == ENOENT && is_link(file) ? "amath.txt is a link to a place that does not exist"
                                               : plain_cause(err);
    text += cause;
    text += ". Details: ";
    text += action;
    text += ' ';
    text += file.string();
    text += " failed: ";
    text += system_message(err);
    text += '.';
    return text;
}

std::string refusal(std::string_view lead, std::string_view why) {
    std::string text{lead};
    text += ": ";
    text += why;
    text += '.';
    return text;
}

std::string not_a_file(std::string_view lead, mode_t mode, const fs::path& file) {
    std::string text{lead};
    if (S_ISDIR(mode)) {
        text += ": a folder named amath.txt stands where the file should be. Details: ";
        text += file.string();
        text += " is a folder.";
        return text;
    }
    std::string_view kind = "neither a file nor a folder";
    if (S_ISCHR(mode)) kind = "a character device";
    if (S_ISBLK(mode)) kind = "a block device";
    if (S_ISFIFO(mode)) kind = "a named pipe";
    if (S_ISSOCK(mode)) kind = "a socket";
    text += ": amath.txt is not an ordinary file. Details: ";
    text += file.string();
    text += " is ";
    text += kind;
    text += '.';
    return text;
}

std::string_view unwritable(const PlayerRecord& r) {
    const std::string_view name = r.player_name;
    if (name.find('"') != std::string_view::npos)
        return "a player name cannot contain a double quote (\")";
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return "a player name cannot contain a line break";
    if (name.size() > static_cast<std::size_t>(max_player_name_bytes)) return name_too_long;
    if (!is_date(r.game_date)) return "the date is not in the form mm-dd-yyyy";
    return {};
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
