// Comma-separated values as RFC 4180 writes them: fields apart by commas,
// records ending in CR LF, a field quoted when it holds a comma, a double
// quote, CR or LF, its quotes doubled. The bytes are written as given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duo {

std::string csv_field(std::string_view text);

// Appends one record, its line end included.
void append_csv_record(std::string& out, const std::vector<std::string>& fields);

}  // namespace duo
