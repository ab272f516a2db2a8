#include "shell/report.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include "players/class_overview.h"
#include "text/translation.h"

namespace duo {

namespace {

// The folder and the file must both be there: a report of a folder without
// a data file is more likely a wrong folder than an empty class.
std::string unreadable(const std::filesystem::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        // TRANSLATORS: an error of --report; {1} is the folder's path, {2} the
        // system's message.
        return fill(_("cannot read the data folder {1}: {2}"), {folder.string(), std::strerror(errno)});
    if (!S_ISDIR(st.st_mode))
        // TRANSLATORS: "Not a directory" is the system's message when a path
        // leads to a file, not a folder.
        return fill(_("cannot read the data folder {1}: {2}"), {folder.string(), _("Not a directory")});
    const std::filesystem::path file = folder / data_file_name;
    if (::stat(file.c_str(), &st) != 0)
        // TRANSLATORS: an error of --report; {1} is the file's path, {2} the
        // system's message.
        return fill(_("cannot read the data file {1}: {2}"), {file.string(), std::strerror(errno)});
    return {};
}

}  // namespace

int write_report(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    std::string why = unreadable(folder);
    ClassFile read;
    if (why.empty()) {
        read = read_class_file(folder);
        why = read.error;
    }
    if (!why.empty()) {
        err << "algebra-duomara: " << why << "\n" << std::flush;
        return 1;
    }
    out << overview_csv(read.rows) << std::flush;
    if (out) return 0;
    err << "algebra-duomara: " << _("cannot write the report to standard output") << "\n" << std::flush;
    return 1;
}

}  // namespace duo
