// A line of the problem log as the program reads it must be read as the
// reading a byte at a time reads it, written apart in the tests; and what
// is read must be written back byte for byte, and be loggable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "players/problem_log.h"
#include "problem_line_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The line is the input up to its first line feed, copied to memory of
    // its own so that the sanitizers see any look past its end.
    const auto* const bytes = reinterpret_cast<const char*>(data);
    const void* const feed = std::memchr(bytes, '\n', size);
    const std::size_t length = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes) : size;
    const std::unique_ptr<char[]> line(new char[length]);
    if (length != 0) std::memcpy(line.get(), bytes, length);
    const std::string_view text(line.get(), length);

    duo::ProblemEntry plain, simply;
    const bool plain_ok = duo::read_problem_line(text, plain);
    const bool simply_ok = duo::problem_oracle::read_line(text, simply);
    if (plain_ok != simply_ok) std::abort();
    if (!plain_ok) return 0;
    if (!(plain == simply)) std::abort();
    if (!duo::unloggable(plain).empty()) std::abort();
    const std::string written = duo::problem_line(plain);
    if (written.size() != length + 2 || std::string_view(written).substr(0, length) != text ||
        !std::string_view(written).ends_with("\r\n"))
        std::abort();
    return 0;
}
