// What the line targets share: the line a fuzz input stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace duo::fuzz {

// The input up to its first line feed, copied to memory of its own so that
// the sanitizers see any look past its end.
class OwnLine {
public:
    OwnLine(const std::uint8_t* data, std::size_t size) {
        const auto* const bytes = reinterpret_cast<const char*>(data);
        const void* const feed = std::memchr(bytes, '\n', size);
        length_ = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes) : size;
        bytes_.reset(new char[length_]);
        if (length_ != 0) std::memcpy(bytes_.get(), bytes, length_);
    }
    std::string_view text() const { return {bytes_.get(), length_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t length_ = 0;
};

}  // namespace duo::fuzz
