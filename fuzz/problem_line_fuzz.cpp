// A line of the problem log as the program reads it must be read as the
// reading a byte at a time reads it, written apart in the tests; and what
// is read must be written back byte for byte, and be loggable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "players/problem_log.h"
#include "fuzz_line.h"
#include "problem_line_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duo::fuzz::OwnLine line(data, size);
    const std::string_view text = line.text();

    duo::ProblemEntry plain, simply;
    const bool plain_ok = duo::read_problem_line(text, plain);
    const bool simply_ok = duo::problem_oracle::read_line(text, simply);
    if (plain_ok != simply_ok) std::abort();
    if (!plain_ok) return 0;
    if (!(plain == simply)) std::abort();
    if (!duo::unloggable(plain).empty()) std::abort();
    const std::string written = duo::problem_line(plain);
    if (written.size() != text.size() + 2 || std::string_view(written).substr(0, text.size()) != text ||
        !std::string_view(written).ends_with("\r\n"))
        std::abort();
    return 0;
}
