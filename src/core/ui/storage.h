// Where the player's files are kept, and how they are reached: on a desktop
// a folder, through the system's calls (players/folder_storage.h); in a
// browser its own storage. The game's files are texts of whole lines that
// are only ever appended to: the player data file and the problem log.
//
// Each call is one whole access, which may wait on the disk: the game makes
// them away from the window's thread. A storage is a way to reach the files,
// so its calls are const and may run on any thread, one at a time.
// No call throws; one that fails says why in a sentence the game can show
// the player, beginning with the `lead` it is given ("<lead>: <cause>.").
// `lead` is an English text marked with N_(); the reason is in the
// player's language.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace duo {

class Storage {
public:
    virtual ~Storage() = default;

    // Creates the file empty when it is not there; an existing one is left
    // untouched. Fails when it cannot be written to or is no ordinary file,
    // beginning with `lead_new` when there was none, else with `lead_existing`.
    virtual std::string prepare(std::string_view file, std::string_view lead_new,
                                std::string_view lead_existing) const = 0;

    // Appends `lines`, whole lines each ending in CR LF, as one piece under
    // the file's lock, so that appends of other instances of the game never
    // interleave with it; it starts a line of its own whatever the file ends
    // with (line_start below). All or nothing: a failed append leaves the
    // file as it found it wherever the system allows.
    virtual std::string append(std::string_view file, std::string_view lead, std::string_view lines) const = 0;

    // Hands over the file's bytes from its start in chunks, in order, as
    // far as its whole lines reached when the read began: what an append
    // adds meanwhile is left to the next read. A missing file is an empty one.
    virtual std::string read(std::string_view file, std::string_view lead,
                             const std::function<void(std::string_view chunk)>& chunk) const = 0;
};

// What must come before appended lines so that they start a line of their
// own, after the file's last byte (`last`, or none in an empty file): nothing
// after a line feed or in an empty file, the line feed alone after a
// carriage return (a write cut short between the two), a whole line end
// after anything else (a write cut short earlier, or a hand edit). An
// unfinished last line thus damages only itself, and a last line missing
// only its line feed still counts.
inline std::string_view line_start(const char* last) {
    if (!last || *last == '\n') return {};
    if (*last == '\r') return "\n";
    return "\r\n";
}

}  // namespace duo
