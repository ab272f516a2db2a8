// Reading the player data file line by line: the file opened, its whole
// records measured under a shared lock, and every line handed over as it
// is read, through one buffer of fixed size.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace duo {

// Calls on_line(line) for every line of the data file in `folder` that is
// not empty and not longer than a record can be, in file order, without its
// line end (LF, or CR LF); a last line without a line end counts too. Only
// the whole records that stood in the file when the scan began are read:
// what an append adds meanwhile is left to the next scan. A missing file
// reads as an empty one. Returns the reason of a failure, beginning with
// `lead`, or an empty text.
std::string scan_data_file(const std::filesystem::path& folder, std::string_view lead,
                           const std::function<void(std::string_view line)>& on_line);

}  // namespace duo
