// Any bytes as a wave file: the header check never reads outside the bytes,
// accepts only fields that agree, and a padded copy of what it accepts is
// accepted again with the same format and a size bounded by the file's.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/wave_file.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duo::wave;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto header = read_header(file);
    const std::string padded = with_trailing_silence(file, 0.5);
    require(padded.empty() == !header);
    if (!header) return 0;
    const Header& h = *header;
    require(h.channels == 1 || h.channels == 2);
    require(h.bits == 8 || h.bits == 16 || h.bits == 32);
    require(h.sample_rate >= min_sample_rate && h.sample_rate <= max_sample_rate);
    require(h.block_align == h.channels * h.bits / 8);
    require(h.byte_rate == h.sample_rate * h.block_align);
    require(h.data_at <= size && h.data_size <= size - h.data_at);
    require(padded.size() <= 44 + h.data_size + std::size_t{h.byte_rate} / 2);
    const auto again = read_header(padded);
    require(again.has_value());
    require(again->channels == h.channels && again->sample_rate == h.sample_rate && again->bits == h.bits);
    require(again->data_at == 44 && again->data_at + again->data_size == padded.size());
    return 0;
}
