// The problem log in the player's storage: created at start-up, appended to
// after each problem, read line by line.
#include "players/data_file_checks.h"
#include "players/data_file_scan.h"
#include "players/problem_log.h"

namespace duo {

namespace {

using data_file_checks::guarded;
using data_file_checks::refusal;

struct Outcome {
    std::string error;
};

}  // namespace

std::string prepare_problem_log(const Storage& storage) {
    return guarded<Outcome>(lead_log_prepare, [&] {
               return Outcome{storage.prepare(problem_log_file_name, lead_log_prepare, lead_log_prepare_existing)};
           }).error;
}

std::string append_problem(const Storage& storage, const ProblemEntry& entry) {
    return guarded<Outcome>(lead_log_append, [&] {
               if (const std::string why = unloggable(entry); !why.empty())
                   return Outcome{refusal(lead_log_append, why)};
               return Outcome{storage.append(problem_log_file_name, lead_log_append, problem_line(entry))};
           }).error;
}

std::string for_each_problem(const Storage& storage, const std::function<void(const ProblemEntry&)>& visit) {
    return guarded<Outcome>(lead_log_read, [&] {
               ProblemEntry entry;  // one entry, its name's room reused line after line
               return Outcome{scan_lines(storage, problem_log_file_name, lead_log_read,
                                         static_cast<std::size_t>(max_problem_line_bytes), [&](std::string_view line) {
                                             if (read_problem_line(line, entry)) visit(entry);
                                         })};
           }).error;
}

}  // namespace duo
