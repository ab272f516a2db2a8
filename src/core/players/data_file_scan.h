// Reading a file of the player's line by line: the storage hands over the
// file's whole lines in chunks, and every line is handed on as it is read,
// through one buffer of fixed size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "ui/storage.h"

namespace duo {

// Calls on_line(line) for every line of `file` that is not empty and not
// longer than `max_line_bytes`, in file order, without its line end (LF, or
// CR LF); a last line without a line end counts too. A longer line is
// damaged and is dropped without being held in memory. Only the whole lines
// that stood in the file when the scan began are read. A missing file reads
// as an empty one. Returns the reason of a failure, beginning with `lead`,
// or an empty text.
std::string scan_lines(const Storage& storage, std::string_view file, std::string_view lead,
                       std::size_t max_line_bytes, const std::function<void(std::string_view line)>& on_line);

// The same for the player data file, whose lines are records (record_format.h).
std::string scan_data_file(const Storage& storage, std::string_view lead,
                           const std::function<void(std::string_view line)>& on_line);

}  // namespace duo
