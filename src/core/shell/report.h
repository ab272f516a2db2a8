// algebra-duomara --report: the class overview of a data folder as CSV,
// without a window.
#pragma once

#include <filesystem>
#include <ostream>

namespace duo {

// Writes the CSV to `out` and returns 0; when the folder or its data file
// cannot be read, writes why to `err` and returns 1. Only reads.
int write_report(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);

}  // namespace duo
