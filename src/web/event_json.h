// The player's events as the page sends them: one flat JSON object per
// event, read into the core's Event and the window it happened in.
//   {"slot":"main","kind":"click","element":"start_image","index":-1,
//    "x":3,"y":4,"key":113,"code":"enter","text":"Ann","selected":2,"checked":true}
// Every member but "kind" may be left out; members of other names, with
// plain values (no arrays or objects), are ignored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/screen.h"

namespace duo::web {

struct PageEvent {
    std::string slot = "main";
    Event event;
};

// The event, or nothing when the text is not such an object or names no
// kind of event the core knows.
std::optional<PageEvent> read_event(std::string_view json);

// The members of one flat JSON object whose values are texts, such as what
// the page kept of a frame's "keep" and hands back at the next start;
// members of other values are left out. Nothing when the text is no such
// object.
std::optional<std::map<std::string, std::string>> read_texts(std::string_view json);

}  // namespace duo::web
