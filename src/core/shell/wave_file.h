// Wave files are outside input: a player may put any file under a sound's
// name into the working folder. Only a plain, self-consistent wave file is
// played; its header is checked here, in plain C++, before anything is
// sized from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duo::wave {

// Larger files are not read at all: the longest sound of the game is a few
// seconds.
inline constexpr std::size_t max_file_bytes = 16 * 1024 * 1024;
inline constexpr std::uint32_t min_sample_rate = 4000;
inline constexpr std::uint32_t max_sample_rate = 192000;

struct Header {
    std::uint16_t channels = 0;     // 1 or 2
    std::uint32_t sample_rate = 0;  // frames a second
    std::uint16_t bits = 0;         // per sample: 8, 16 or 32
    std::uint16_t block_align = 0;  // bytes a frame: channels × bits / 8
    std::uint32_t byte_rate = 0;    // sample_rate × block_align
    std::size_t data_at = 0;        // where the samples start in the file
    std::size_t data_size = 0;      // bytes of samples, all within the file
    friend bool operator==(const Header&, const Header&) = default;
};

// The header of an uncompressed (PCM) RIFF wave file whose fields agree with
// each other, with a format chunk and a data chunk that lie within the file;
// nothing for any other bytes.
std::optional<Header> read_header(std::string_view file);

// The file rewritten from its checked header with `seconds` of silence
// after its sound (whole frames only); empty when read_header refuses it.
std::string with_trailing_silence(std::string_view file, double seconds);

}  // namespace duo::wave
