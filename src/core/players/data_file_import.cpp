// Another player data file merged into this one: only the games it holds
// beyond those stored already are appended.
#include <string>
#include <unordered_map>

#include "players/data_file.h"
#include "players/data_file_checks.h"
#include "players/data_file_scan.h"
#include "players/record_format.h"

namespace duo {
namespace {

using namespace data_file_checks;

// TRANSLATORS: the start of a message when a file could not be imported
// into the player data file; the reason follows after a colon.
constexpr std::string_view lead_import = N_("The file could not be imported");

ImportOutcome import(const Storage& storage, std::string_view bytes) {
    ImportOutcome outcome;
    if (bytes.empty()) {
        // TRANSLATORS: why a file could not be imported, after "The file could not be imported: ".
        outcome.error = refusal(lead_import, _("it is empty"));
        return outcome;
    }
    if (bytes.size() > max_import_bytes) {
        // TRANSLATORS: why a file could not be imported, after "The file could not be imported: ";
        // {1} is the largest size in megabytes.
        outcome.error = refusal(lead_import, fill(_("it is larger than {1} MB"), {std::to_string(max_import_bytes >> 20)}));
        return outcome;
    }
    if (bytes.find('\0') != std::string_view::npos) {
        // TRANSLATORS: why a file could not be imported, after "The file could not be imported: ".
        outcome.error = refusal(lead_import, _("it is not a player data file"));
        return outcome;
    }
    // How many copies of each record the data file holds now.
    std::unordered_map<std::string, std::int64_t> stored;
    const std::string why = scan_data_file(storage, lead_import, [&](std::string_view line) {
        RecordFields fields;
        if (read_record_line(line, fields)) ++stored[std::string(line)];
    });
    if (!why.empty()) {
        outcome.error = why;
        return outcome;
    }
    // The file's records in its order; a copy beyond those stored is new.
    std::string lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        RecordFields fields;
        if (line.size() > static_cast<std::size_t>(max_record_line_bytes) || !read_record_line(line, fields)) {
            ++outcome.damaged;
            continue;
        }
        std::int64_t& copies = stored[std::string(line)];
        if (copies > 0) {
            --copies;
            ++outcome.already;
            continue;
        }
        lines.append(line);
        lines.append("\r\n");
        ++outcome.added;
    }
    if (outcome.added == 0 && outcome.already == 0) {
        // TRANSLATORS: why a file could not be imported, after "The file could not be imported: ".
        outcome.error = refusal(lead_import, _("it holds no games"));
        return outcome;
    }
    if (!lines.empty()) {
        if (FileOutcome appended = append_record_lines(storage, lead_import, lines); !appended.ok()) {
            const std::int64_t damaged = outcome.damaged;
            outcome = ImportOutcome{};
            outcome.damaged = damaged;
            outcome.error = std::move(appended.error);
        }
    }
    return outcome;
}

}  // namespace

ImportOutcome import_data_file(const Storage& storage, std::string_view bytes) {
    return guarded<ImportOutcome>(lead_import, [&] { return import(storage, bytes); });
}

std::string import_report(const ImportOutcome& outcome) {
    if (!outcome.ok()) return outcome.error;
    // TRANSLATORS: what an import of another player data file did; {1} the games
    // added, {2} those that were stored already, {3} the damaged lines skipped.
    return fill(_("Games added: {1}. Already stored: {2}. Damaged lines skipped: {3}."),
                {std::to_string(outcome.added), std::to_string(outcome.already), std::to_string(outcome.damaged)});
}

}  // namespace duo
