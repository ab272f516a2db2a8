// What the readers and the writer of the player data file share: the
// first words of their messages, and the turning of what they throw into a
// reason for the player. How the file itself is reached, and the reasons
// the system gives, are the storage's (ui/storage.h).
#pragma once

#include <new>
#include <string>
#include <string_view>

#include "text/translation.h"

namespace duo::data_file_checks {

// What could not be done, the first words of a message about the data file.
// The leads are English; the messages look them up in the player's language.
// TRANSLATORS: the first words of a message about the player data file,
// before ": " and the cause.
inline constexpr std::string_view lead_prepare = N_("The player data file could not be created");
inline constexpr std::string_view lead_prepare_existing = N_("The player data file cannot be written to");
inline constexpr std::string_view lead_names = N_("The list of players could not be read");
inline constexpr std::string_view lead_history = N_("Your earlier settings could not be read");
inline constexpr std::string_view lead_append = N_("Your score could not be saved");
inline constexpr std::string_view lead_scores = N_("Your earlier scores could not be read");
inline constexpr std::string_view lead_records = N_("The player data file could not be read");

// A text marked with N_() in the player's language.
inline std::string translated(std::string_view english) { return _(std::string(english).c_str()); }

// "<lead>: <why>.", `why` already in the player's language.
std::string refusal(std::string_view lead, std::string_view why);

// Runs `body`, turning anything it throws into a reason.
template <class Result, class Body>
Result guarded(std::string_view lead, Body&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        Result r;
        r.error = refusal(lead, _("the computer ran out of memory"));
        return r;
    } catch (...) {
        Result r;
        r.error = refusal(lead, _("the system reported an unexpected error"));
        return r;
    }
}

}  // namespace duo::data_file_checks
