/*
 * Checks a RIFF wave file's bytes before any of them is trusted, and builds a copy with silence
 * added at the end. read_header walks the chunks after the 12-byte RIFF/WAVE preamble. It lets
 * read_format test the one format chunk and stops at the first data chunk, so the offsets it
 * returns lie inside the file. with_trailing_silence uses only that checked header: it writes a
 * fresh 44-byte header and copies whole frames of sound after it.
 */
#include "shell/wave_file.h"

#include <algorithm>

namespace duo::wave {

namespace {

// Little-endian, the byte order RIFF uses for its numbers; the caller keeps at + 4 within the
// view.
std::uint32_t u32_at(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t u16_at(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void put_u32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

void put_u16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

constexpr std::uint16_t pcm = 1;
constexpr std::size_t format_bytes = 16;  // the fields below, without extensions

// The format chunk's fields, checked against each other.
bool read_format(std::string_view chunk, Header& h) {
    // A chunk shorter than 16 bytes, or one whose format tag is not PCM, is refused before any
    // field is read.
    if (chunk.size() < format_bytes || u16_at(chunk, 0) != pcm) return false;
    h.channels = u16_at(chunk, 2);
    h.sample_rate = u32_at(chunk, 4);
    h.byte_rate = u32_at(chunk, 8);
    h.block_align = u16_at(chunk, 12);
    h.bits = u16_at(chunk, 14);
    // For 2 channels of 16 bits at 44100 Hz, block_align must be 4 and byte_rate 176400. The
    // product is taken in 64 bits so that it cannot wrap.
    return (h.channels == 1 || h.channels == 2) && (h.bits == 8 || h.bits == 16 || h.bits == 32) &&
           h.sample_rate >= min_sample_rate && h.sample_rate <= max_sample_rate &&
           h.block_align == h.channels * (h.bits / 8) &&
           static_cast<std::uint64_t>(h.byte_rate) == std::uint64_t{h.sample_rate} * h.block_align;
}

}  // namespace

std::optional<Header> read_header(std::string_view file) {
    if (file.size() < 12 || file.size() > max_file_bytes || file.substr(0, 4) != "RIFF" ||
        file.substr(8, 4) != "WAVE")
        return std::nullopt;
    Header h;
    bool format = false;
    // Chunks follow each other, each an id, a size and as many bytes (and
    // one more when the size is odd).
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t size = u32_at(file, at + 4);
        const std::size_t body = at + 8;
        // at + 8 <= file.size() holds here, so the subtraction cannot underflow; a chunk that runs
        // past the end refuses the whole file, as does a second format chunk.
        if (size > file.size() - body) return std::nullopt;  // runs past the end of the file
        if (id == "fmt ") {
            if (format || !read_format(file.substr(body, size), h)) return std::nullopt;
            format = true;
        } else if (id == "data") {
            if (!format) return std::nullopt;  // samples before their format
            h.data_at = body;
            h.data_size = size;
            return h;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::string with_trailing_silence(std::string_view file, double seconds) {
    const std::optional<Header> h = read_header(file);
    if (!h) return {};
    // Bytes that do not fill a frame are dropped: 1001 bytes at 4 bytes a frame keep 1000.
    // block_align cannot be zero after read_format.
    const std::size_t data = h->data_size - h->data_size % h->block_align;
    const double padding = seconds > 0 ? std::min(seconds, 10.0) : 0.0;  // also no NaN
    // Only whole frames are added: half a second at 44100 Hz and 4 bytes a frame is 22050 frames,
    // or 88200 bytes.
    const std::size_t pad = static_cast<std::size_t>(h->sample_rate * padding) * h->block_align;
    const char silence = h->bits == 8 ? '\x80' : '\0';  // 8-bit samples are unsigned

    std::string out;
    out.reserve(44 + data + pad);
    out += "RIFF";
    // The RIFF size counts everything after its own 8 bytes. With at most 16 MiB of sound, and 10
    // s at 192000 frames of 8 bytes, it fits in 32 bits.
    put_u32(out, static_cast<std::uint32_t>(4 + 8 + format_bytes + 8 + data + pad));
    out += "WAVEfmt ";
    put_u32(out, format_bytes);
    put_u16(out, pcm);
    put_u16(out, h->channels);
    put_u32(out, h->sample_rate);
    put_u32(out, h->byte_rate);
    put_u16(out, h->block_align);
    put_u16(out, h->bits);
    out += "data";
    put_u32(out, static_cast<std::uint32_t>(data + pad));
    out.append(file.substr(h->data_at, data));
    out.append(pad, silence);
    return out;
}

}  // namespace duo::wave
