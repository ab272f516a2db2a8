#include "players/data_file_scan.h"

#include <cstring>

#include "players/data_file.h"
#include "players/record_format.h"

namespace duo {

namespace {

// Hands over the lines of the bytes read so far, a line at a time, keeping
// the unfinished last one until more bytes come. A line too long is
// dropped as it goes, without being held.
class LineSplitter {
public:
    LineSplitter(std::size_t max_line_bytes, const std::function<void(std::string_view)>& on_line)
        : max_line_bytes_(max_line_bytes), on_line_(on_line) {}

    // The next bytes of the file.
    void take(std::string_view chunk) {
        const char* p = chunk.data();
        const char* const end = p + chunk.size();
        if (skipping_ || !kept_.empty()) {
            // The line begun in an earlier chunk: up to its line feed.
            const char* const feed = static_cast<const char*>(std::memchr(p, '\n', chunk.size()));
            const char* const upto = feed ? feed : end;
            if (!skipping_) keep(p, upto);
            if (!feed) return;
            if (!skipping_) line(kept_.data(), kept_.data() + kept_.size());
            skipping_ = false;
            kept_.clear();
            p = feed + 1;
        }
        while (const char* const feed = static_cast<const char*>(std::memchr(p, '\n', end - p))) {
            line(p, feed);
            p = feed + 1;
        }
        keep(p, end);
    }

    // The end of the file: its last line, if it has no line end.
    void finish() {
        if (!skipping_) line(kept_.data(), kept_.data() + kept_.size());
        kept_.clear();
    }

private:
    // Carries bytes of an unfinished line over to the next chunk; one that
    // grows too long is dropped up to its line feed.
    void keep(const char* begin, const char* end) {
        if (kept_.size() + static_cast<std::size_t>(end - begin) > max_line_bytes_ + 1) {  // +1: a CR before the LF
            skipping_ = true;
            kept_.clear();
            return;
        }
        kept_.append(begin, end);
    }

    void line(const char* begin, const char* end) {
        if (end != begin && end[-1] == '\r') --end;
        const std::size_t size = static_cast<std::size_t>(end - begin);
        if (size != 0 && size <= max_line_bytes_) on_line_(std::string_view(begin, size));
    }

    const std::size_t max_line_bytes_;
    const std::function<void(std::string_view)>& on_line_;
    std::string kept_;       // an unfinished line carried over from the chunks before
    bool skipping_ = false;  // dropping an overlong line up to its line feed
};

}  // namespace

std::string scan_lines(const Storage& storage, std::string_view file, std::string_view lead,
                       std::size_t max_line_bytes, const std::function<void(std::string_view line)>& on_line) {
    LineSplitter lines(max_line_bytes, on_line);
    std::string error = storage.read(file, lead, [&](std::string_view chunk) { lines.take(chunk); });
    if (error.empty()) lines.finish();
    return error;
}

std::string scan_data_file(const Storage& storage, std::string_view lead,
                           const std::function<void(std::string_view line)>& on_line) {
    return scan_lines(storage, data_file_name, lead, max_record_line_bytes, on_line);
}

}  // namespace duo
