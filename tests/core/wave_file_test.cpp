// Wave headers: a file is played only when every field agrees with the
// others and the samples lie within the file.
#include "shell/wave_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace duo {
namespace {

// The fields of a test file; each case changes what it is about.
struct Fields {
    // The defaults describe an 8-bit mono PCM file at 8000 Hz whose fields all agree, with 4
    // sample bytes that start at byte 44.
    std::string riff = "RIFF", wave = "WAVE";
    std::uint16_t tag = 1, channels = 1;
    std::uint32_t rate = 8000, byte_rate = 8000;
    std::uint16_t block_align = 1, bits = 8;
    // Written as the chunk's size. The chunk body is cut to at most 16 bytes, so 14 drops the bits
    // field and 18 declares 2 bytes that are not written.
    std::uint32_t format_size = 16;
    std::string samples = "\x10\x20\x30\x40";
    std::int64_t data_size = -1;  // -1: the size of the samples
    bool data_first = false;
    std::string extra_chunk;      // a chunk before the format
};

// Appends the low `bytes` bytes of v, least significant first. For example, put(out, 16, 4)
// appends 10 00 00 00.
void put(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

// Builds "RIFF", its size, then "WAVE", the optional extra chunk, and the format and data chunks
// in the chosen order. With the defaults this makes 12 + 24 + 8 + 4 = 48 bytes, with the samples
// at 44.
std::string file_of(const Fields& f) {
    std::string format = "fmt ";
    put(format, f.format_size, 4);
    put(format, f.tag, 2);
    put(format, f.channels, 2);
    put(format, f.rate, 4);
    put(format, f.byte_rate, 4);
    put(format, f.block_align, 2);
    put(format, f.bits, 2);
    format.resize(8 + std::min<std::size_t>(f.format_size, 16));
    std::string data = "data";
    put(data, f.data_size < 0 ? f.samples.size() : static_cast<std::uint64_t>(f.data_size), 4);
    data += f.samples;
    std::string body = f.wave + f.extra_chunk + (f.data_first ? data + format : format + data);
    std::string out = f.riff;
    // The RIFF size counts everything after its own 8-byte header: 40 bytes for the defaults.
    put(out, body.size(), 4);
    return out + body;
}

// Turns a header into one line, or "refused", so that each case compares against a single string.
std::string describe(const std::optional<wave::Header>& h) {
    if (!h) return "refused";
    std::ostringstream s;
    s << h->channels << " ch, " << h->sample_rate << " Hz, " << h->bits << " bits, align " << h->block_align
      << ", " << h->byte_rate << " B/s, data " << h->data_size << " B at " << h->data_at;
    return s.str();
}

struct HeaderCase {
    const char* name;
    Fields fields;
    const char* seen;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

// Applies one change to default Fields. The captureless lambdas in the table convert to this
// function pointer.
Fields with(void (*change)(Fields&)) {
    Fields f;
    change(f);
    return f;
}

// Accepted files have block_align equal to channels × bits / 8 and byte_rate equal to rate ×
// block_align. The odd LIST chunk is 8 + 3 bytes plus one pad byte, which moves the data from 44
// to 56. Cases are refused for 3 channels, 12 bits, a rate of 1000 or 384000, or a format tag
// other than 1.
const HeaderCase header_cases[] = {
    {"plain_8_bit_mono", Fields{}, "1 ch, 8000 Hz, 8 bits, align 1, 8000 B/s, data 4 B at 44"},
    {"16_bit_stereo", with([](Fields& f) {
         // 44100 × 4 = 176400.
         f.channels = 2, f.bits = 16, f.block_align = 4, f.rate = 44100, f.byte_rate = 176400;
     }),
     "2 ch, 44100 Hz, 16 bits, align 4, 176400 B/s, data 4 B at 44"},
    {"after_an_odd_sized_chunk", with([](Fields& f) { f.extra_chunk = std::string("LIST\x03\0\0\0abc\0", 12); }),
     "1 ch, 8000 Hz, 8 bits, align 1, 8000 B/s, data 4 B at 56"},
    {"longest_byte_rate", with([](Fields& f) {
         // 192000 × 8 = 1536000, the largest byte rate among the accepted cases.
         f.channels = 2, f.bits = 32, f.block_align = 8, f.rate = 192000, f.byte_rate = 1536000;
     }),
     "2 ch, 192000 Hz, 32 bits, align 8, 1536000 B/s, data 4 B at 44"},
    {"byte_rate_of_four_gigabytes", with([](Fields& f) { f.byte_rate = 0xFFFFFFFF; }), "refused"},
    {"byte_rate_zero", with([](Fields& f) { f.byte_rate = 0; }), "refused"},
    {"block_align_zero", with([](Fields& f) { f.block_align = 0; }), "refused"},
    {"block_align_not_a_frame", with([](Fields& f) { f.block_align = 2, f.byte_rate = 16000; }), "refused"},
    {"not_pcm", with([](Fields& f) { f.tag = 3; }), "refused"},
    {"no_channels", with([](Fields& f) { f.channels = 0; }), "refused"},
    {"three_channels", with([](Fields& f) { f.channels = 3, f.block_align = 3, f.byte_rate = 24000; }), "refused"},
    {"12_bits", with([](Fields& f) { f.bits = 12; }), "refused"},
    {"rate_too_low", with([](Fields& f) { f.rate = 1000, f.byte_rate = 1000; }), "refused"},
    {"rate_too_high", with([](Fields& f) { f.rate = 384000, f.byte_rate = 384000; }), "refused"},
    {"format_chunk_too_short", with([](Fields& f) { f.format_size = 14; }), "refused"},
    {"data_past_the_end", with([](Fields& f) { f.data_size = 5; }), "refused"},
    {"data_of_four_gigabytes", with([](Fields& f) { f.data_size = 0xFFFFFFFF; }), "refused"},
    {"data_before_format", with([](Fields& f) { f.data_first = true; }), "refused"},
    {"not_riff", with([](Fields& f) { f.riff = "RIFX"; }), "refused"},
    {"not_wave", with([](Fields& f) { f.wave = "AVI "; }), "refused"},
};

class WaveHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// Padding and header reading must agree: `with_trailing_silence` returns empty exactly when
// `read_header` refuses the file.
TEST_P(WaveHeaderTest, AcceptsOnlyAgreeingFields) {
    const std::string file = file_of(GetParam().fields);
    EXPECT_EQ(describe(wave::read_header(file)), GetParam().seen);
    // What is refused is never padded.
    EXPECT_EQ(wave::with_trailing_silence(file, 0.5).empty(), !wave::read_header(file));
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Files, WaveHeaderTest, ::testing::ValuesIn(header_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WaveFile, CutShortOrOversizedFilesAreRefused) {
    const std::string whole = file_of(Fields{});
    // Every prefix of the 48-byte file, from 0 to 47 bytes, must be refused.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(describe(wave::read_header(whole.substr(0, size))), "refused") << size << " bytes";
    std::string huge = whole;
    // Growing the file to one byte over `max_file_bytes` must make it refused.
    huge.resize(wave::max_file_bytes + 1);
    EXPECT_EQ(describe(wave::read_header(huge)), "refused");
}

TEST(WaveFile, SilenceIsAddedInWholeFramesOfTheCheckedFormat) {
    Fields f;
    f.samples = "\x10\x20\x30";
    f.format_size = 18;  // an extended format chunk is written back plain
    std::string file = file_of(f);
    // The two zero bytes go at offset 36, after the 16 standard format bytes, so the body really
    // is the 18 bytes declared. The output is written back with a plain 16-byte chunk, which makes
    // the RIFF size 55 and the data size 3 + 16 = 19.
    file.insert(36, "\0\0", 2);
    file[16] = 18;
    // 8-bit samples are silent at 0x80; 2 ms at 8000 Hz are 16 frames.
    EXPECT_EQ(wave::with_trailing_silence(file, 0.002),
              std::string("RIFF\x37\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0"
                          "data\x13\0\0\0\x10\x20\x30",
                          47) +
                  std::string(16, '\x80'));
    Fields stereo;
    stereo.channels = 2, stereo.bits = 16, stereo.block_align = 4, stereo.byte_rate = 32000;
    // Six bytes are 1.5 frames of 4 bytes. Only the whole frame stays, then 1 ms at 8000 Hz adds 8
    // frames of 4 zero bytes. That makes the data size 4 + 32 = 36, and offset 40 is where that
    // data size field sits.
    stereo.samples = "\x01\x02\x03\x04\x05\x06";  // a frame and a half: the half goes
    const std::string padded = wave::with_trailing_silence(file_of(stereo), 0.001);
    EXPECT_EQ(padded.substr(40), std::string("\x24\0\0\0\x01\x02\x03\x04", 8) + std::string(32, '\0'));
}

TEST(WaveFile, EveryBundledSoundIsAccepted) {
    int count = 0;
    // Every .wav in MEDIA_DIR must be 16-bit mono at 44100 Hz with a 44-byte header, and exactly 9
    // must be found.
    for (const auto& entry : std::filesystem::directory_iterator(MEDIA_DIR)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        std::ifstream in(entry.path(), std::ios::binary);
        // Reads the whole file as bytes into a string.
        const std::string file{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(describe(wave::read_header(file)),
                  "1 ch, 44100 Hz, 16 bits, align 2, 88200 B/s, data " + std::to_string(file.size() - 44) +
                      " B at 44")
            << entry.path().filename();
    }
    EXPECT_EQ(count, 9);
}

}  // namespace
}  // namespace duo
