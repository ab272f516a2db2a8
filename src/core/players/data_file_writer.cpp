// The player data file's writer: the append of records, and the file's
// creation at start-up.
#include "players/data_file.h"
#include "players/data_file_checks.h"

namespace duo {

using namespace data_file_checks;

// The storage picks the lead: lead_prepare for a file it must create, lead_prepare_existing when
// one already stands there.
FileOutcome prepare_data_file(const Storage& storage) {
    return guarded<FileOutcome>(lead_prepare,
                                [&] { return FileOutcome{storage.prepare(data_file_name, lead_prepare, lead_prepare_existing)}; });
}

FileOutcome append_game(const Storage& storage, const PlayerRecord& record) {
    return guarded<FileOutcome>(lead_append, [&] {
        // The record is checked before the storage is reached, so a refused record leaves the file
        // untouched.
        if (const std::string why = unwritable(record); !why.empty()) return FileOutcome{refusal(lead_append, why)};
        return FileOutcome{storage.append(data_file_name, lead_append, record_line(record))};
    });
}

// Lines go to the file as given, unchecked, under the caller's own lead.
FileOutcome append_record_lines(const Storage& storage, std::string_view lead, std::string_view lines) {
    return guarded<FileOutcome>(lead, [&] { return FileOutcome{storage.append(data_file_name, lead, lines)}; });
}

}  // namespace duo
