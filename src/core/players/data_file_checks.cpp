#include "players/data_file_checks.h"

namespace duo::data_file_checks {

std::string refusal(std::string_view lead, std::string_view why) {
    // TRANSLATORS: a message about the player data file; {1} says what could
    // not be done ("Your score could not be saved"), {2} why.
    return fill(p_("data file", "{1}: {2}."), {translated(lead), why});
}

}  // namespace duo::data_file_checks
