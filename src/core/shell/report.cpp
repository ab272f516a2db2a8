#include "shell/report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/catalogue.h"
#include "players/class_overview.h"
#include "players/csv.h"
#include "players/folder_storage.h"
#include "players/progress_texts.h"
#include "text/translation.h"
#include "ui/local_time.h"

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

// Writes the CSV, or says why there is none; the exit status.
int finish(const std::string& why, const std::string& csv, std::ostream& out, std::ostream& err) {
    if (!why.empty()) {
        err << "algebra-duomara: " << why << "\n" << std::flush;
        return 1;
    }
    out << csv << std::flush;
    if (out) return 0;
    err << "algebra-duomara: " << _("cannot write the report to standard output") << "\n" << std::flush;
    return 1;
}

// "formula_01" .. "formula_33".
std::string formula_column(int formula) {
    char name[16];
    std::snprintf(name, sizeof name, "formula_%02d", formula);
    return name;
}

}  // namespace

int write_report(const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    std::string why = unreadable(folder);
    ClassFile read;
    if (why.empty()) {
        read = read_class_file(FolderStorage(folder));
        why = read.error;
    }
    return finish(why, why.empty() ? overview_csv(read.rows) : std::string(), out, err);
}

char mastery_letter(MasteryState state) {
    switch (state) {
    case MasteryState::new_formula: return 'N';
    case MasteryState::learning: return 'L';
    case MasteryState::mastered: return 'M';
    case MasteryState::due: return 'D';
    }
    return '?';
}

std::string mastery_csv(const ClassMastery& mastery, int today) {
    std::vector<std::string> fields = {"player", "tracked_since"};
    for (int formula = 1; formula <= catalogue::formula_count; ++formula) fields.push_back(formula_column(formula));
    std::string out;
    // A row of letters takes 2 bytes a formula besides the name and the date.
    out.reserve((2 * catalogue::formula_count + 64) * (mastery.players().size() + 1) + 256);
    append_csv_record(out, fields);
    for (const PlayerMastery& player : mastery.players()) {
        fields.clear();
        fields.push_back(as_text(player.player_name));
        fields.push_back(iso_date(player.first_day));
        for (const MasteryState state : player.states(today)) fields.emplace_back(1, mastery_letter(state));
        append_csv_record(out, fields);
    }
    return out;
}

int write_mastery_report(const std::filesystem::path& folder, int today, std::ostream& out, std::ostream& err) {
    std::string why = unreadable(folder);
    ClassMastery mastery;
    if (why.empty()) why = read_class_mastery(FolderStorage(folder), mastery);
    return finish(why, why.empty() ? mastery_csv(mastery, today) : std::string(), out, err);
}

int local_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return static_cast<int>(now / 86400);  // no time zone: UTC's day
    return day_number(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace duo
