// What the progress chart, the class overview and the report write about a
// record: its kind of game as the menus name it, its date as YYYY-MM-DD, and
// a player name as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/data_file.h"
#include "players/game_kinds.h"

namespace duo {

// "Level 5 - any of six functions; Figure Formula and Calculate; Ten Problem Game".
std::string kind_caption(const KindOfGame& kind);

// Days since 1970-01-01 of a real mm-dd-yyyy date; nothing for any other text.
std::optional<int> day_number(std::string_view mm_dd_yyyy);

// "05-13-2026" -> "2026-05-13"; a text that is no real mm-dd-yyyy date
// stays as it is (as text).
std::string iso_date(std::string_view mm_dd_yyyy);

// Bytes from the data file as text: valid UTF-8 stays as it is, anything
// else is read byte by byte as Latin-1.
std::string as_text(std::string_view bytes);

}  // namespace duo
