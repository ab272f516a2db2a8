#include "players/data_file_scan.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/data_file_checks.h"
#include "players/record_format.h"
#include "players/write_calls.h"

namespace duo {

namespace {

using namespace data_file_checks;

// The checked build reads in small, odd chunks, so that its tests and fuzz
// runs cross chunk boundaries everywhere in a line.
#ifdef DUO_READ_CHUNK_BYTES
constexpr std::size_t chunk_bytes = DUO_READ_CHUNK_BYTES;
#else
constexpr std::size_t chunk_bytes = 256 * 1024;
#endif
// No record's line is longer. A longer line is damaged and is dropped
// without being held in memory.
constexpr std::size_t max_line_bytes = max_record_line_bytes;

// How far the file's whole records reach: its size while no append is under
// way, learnt under a shared lock. An append adds whole records under its
// own lock, so whatever is written beyond this point is left to the next read.
// Returns 0 or the error.
int whole_records_size(int fd, off_t& size) {
    WriteCalls system;
    if (const int err = lock_file(fd, false, system); err != 0) return err;
    struct stat st {};
    const int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    size = st.st_size;
    unlock_file(fd);
    return err;
}

// Opens the file and learns how far its whole records reach. Leaves the
// descriptor closed when there is no file, which reads as an empty one.
// Returns the reason of a failure, or an empty text.
std::string open_for_reading(const std::filesystem::path& file, std::string_view lead, Descriptor& in, off_t& size) {
    size = 0;
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0) return errno == ENOENT ? std::string() : failure(lead, errno, details_opening, file);
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return failure(lead, errno, details_examining, file);
    if (!S_ISREG(st.st_mode)) return not_a_file(lead, st.st_mode, file);  // reading a device might never end
    if (const int err = whole_records_size(in.fd, size); err != 0) return failure(lead, err, details_locking, file);
    ::posix_fadvise(in.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return {};
}

// Hands over the lines of the bytes read so far, a line at a time, keeping
// the unfinished last one until more bytes come. A line too long to be a
// record is dropped as it goes, without being held.
class LineSplitter {
public:
    explicit LineSplitter(const std::function<void(std::string_view)>& on_line) : on_line_(on_line) {
        buffer_.resize(max_line_bytes + 1 + chunk_bytes);
    }

    // Where the next bytes read go, and how many fit there.
    char* room() { return buffer_.data() + kept_; }
    std::size_t room_size() const { return chunk_bytes; }

    // `count` bytes were read into room().
    void take(std::size_t count) {
        const char* p = buffer_.data();
        const char* const end = p + kept_ + count;
        if (skipping_) {
            const char* const feed = static_cast<const char*>(std::memchr(p + kept_, '\n', count));
            if (!feed) return;  // still inside the overlong line
            skipping_ = false;
            p = feed + 1;
        }
        while (const char* const feed = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
            line(p, feed);
            p = feed + 1;
        }
        kept_ = static_cast<std::size_t>(end - p);
        if (kept_ > max_line_bytes + 1) {  // one more byte for a CR before the LF
            skipping_ = true;
            kept_ = 0;
        } else {
            std::memmove(buffer_.data(), p, kept_);
        }
    }

    // The end of the file: its last line, if it has no line end.
    void finish() {
        if (!skipping_) line(buffer_.data(), buffer_.data() + kept_);
        kept_ = 0;
    }

private:
    void line(const char* begin, const char* end) {
        if (end != begin && end[-1] == '\r') --end;
        const std::size_t size = static_cast<std::size_t>(end - begin);
        if (size != 0 && size <= max_line_bytes) on_line_(std::string_view(begin, size));
    }

    const std::function<void(std::string_view)>& on_line_;
    std::vector<char> buffer_;  // an unfinished line carried over, then room for a chunk
    std::size_t kept_ = 0;      // bytes of the unfinished line at the buffer's start
    bool skipping_ = false;     // dropping an overlong line up to its line feed
};

}  // namespace

std::string scan_data_file(const std::filesystem::path& folder, std::string_view lead,
                           const std::function<void(std::string_view line)>& on_line) {
    const std::filesystem::path file = file_in(folder);
    Descriptor in;
    off_t size = 0;
    if (std::string error = open_for_reading(file, lead, in, size); !error.empty() || in.fd < 0) return error;
    LineSplitter lines(on_line);
    for (off_t at = 0; at < size;) {
        const std::size_t want = std::min<off_t>(lines.room_size(), size - at);
        const ssize_t got = ::read(in.fd, lines.room(), want);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(lead, errno, details_reading, file);
        }
        if (got == 0) break;  // the file was cut shorter meanwhile
        at += got;
        lines.take(static_cast<std::size_t>(got));
    }
    lines.finish();
    return {};
}

}  // namespace duo
