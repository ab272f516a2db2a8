/*
 * Keeps the player's files in memory, one string per file name. load fills them from the page's
 * store before play. append adds to a file and also queues the same bytes as a Piece; take_pending
 * hands the queued pieces to the page, and take_back cuts them off again when the store refuses
 * them. prepare and read touch only the copy in memory.
 */
#include "page_storage.h"

#include <algorithm>

namespace duo::web {

namespace {

// A read hands the bytes over in chunks as a file's read does.
constexpr std::size_t chunk_bytes = 256 * 1024;

}  // namespace

void PageStorage::load(std::string_view file, std::string_view bytes) {
    auto it = files_.find(file);
    // Loading a file in several pieces joins them in the order of the calls.
    if (it == files_.end()) it = files_.emplace(std::string(file), std::string()).first;
    it->second += bytes;
}

std::string_view PageStorage::bytes(std::string_view file) const {
    const auto it = files_.find(file);
    // An unknown file gives an empty view. The view points into the stored string, so a later load
    // or append to that file can invalidate it.
    return it == files_.end() ? std::string_view() : std::string_view(it->second);
}

std::string PageStorage::prepare(std::string_view, std::string_view, std::string_view) const {
    // A file that is not there yet reads as an empty one, and the first
    // append makes it.
    return {};
}

std::string PageStorage::append(std::string_view file, std::string_view, std::string_view lines) const {
    auto it = files_.find(file);
    if (it == files_.end()) it = files_.emplace(std::string(file), std::string()).first;
    std::string& bytes = it->second;
    // The piece begins with what line_start gives for the file's last byte (null for an empty
    // file), followed by the lines. The same bytes go to the file and to pending_, which lets
    // take_back match them later.
    Piece piece{std::string(file), std::string(line_start(bytes.empty() ? nullptr : &bytes.back()))};
    piece.bytes += lines;
    bytes += piece.bytes;
    pending_.push_back(std::move(piece));
    return {};
}

std::string PageStorage::read(std::string_view file, std::string_view,
                              const std::function<void(std::string_view chunk)>& chunk) const {
    const std::string_view all = bytes(file);
    // Reads go in slices of chunk_bytes: a 600 KiB file arrives as 256, 256 and 88 KiB.
    for (std::size_t at = 0; at < all.size(); at += chunk_bytes) chunk(all.substr(at, chunk_bytes));
    return {};
}

std::vector<PageStorage::Piece> PageStorage::take_pending() {
    std::vector<Piece> pieces;
    pieces.swap(pending_);
    return pieces;
}

void PageStorage::take_back(const std::vector<Piece>& pieces) {
    // Works newest first, so each piece sits at its file's end when it is checked. A piece whose
    // file is gone, or whose bytes no longer end the file, is left as it is.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        const auto it = files_.find(piece->file);
        if (it == files_.end()) continue;
        std::string& bytes = it->second;
        if (bytes.size() >= piece->bytes.size() &&
            std::string_view(bytes).substr(bytes.size() - piece->bytes.size()) == piece->bytes)
            bytes.resize(bytes.size() - piece->bytes.size());
    }
}

}  // namespace duo::web
