// What the reader and the writer of the player data file share: the reasons
// a failure is told with, the checks of what stands where the file should be,
// and the lock that makes instances of the game take turns at the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "players/data_file.h"
#include "text/translation.h"

namespace duo {

class WriteCalls;

namespace data_file_checks {

namespace fs = std::filesystem;

// What could not be done, the first words of a message about the data file.
// The leads, causes and actions below are English; the messages look them
// up in the player's language.
// TRANSLATORS: the first words of a message about the player data file,
// before ": " and the cause.
inline constexpr std::string_view lead_prepare = N_("The player data file could not be created");
inline constexpr std::string_view lead_prepare_existing = N_("The player data file cannot be written to");
inline constexpr std::string_view lead_names = N_("The list of players could not be read");
inline constexpr std::string_view lead_history = N_("Your earlier settings could not be read");
inline constexpr std::string_view lead_append = N_("Your score could not be saved");
inline constexpr std::string_view lead_scores = N_("Your earlier scores could not be read");
inline constexpr std::string_view lead_records = N_("The player data file could not be read");

// What the game was doing when the system refused, as the message's last
// sentence.
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_opening = N_("Details: opening {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_locking = N_("Details: locking {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_reading = N_("Details: reading {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_reading_last_byte = N_("Details: reading the last byte of {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_writing = N_("Details: writing to {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_examining = N_("Details: examining {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_flushing = N_("Details: flushing {1} failed: {2}.");
// TRANSLATORS: the last sentence of a message about the player data file;
// {1} is the file's path, {2} the system's own message, in English.
inline constexpr std::string_view details_closing = N_("Details: closing {1} failed: {2}.");

inline fs::path file_in(const fs::path& folder) { return folder / data_file_name; }

// "<lead>: <cause>. <details>", the details being `action` filled with the
// path and the system's message ("Details: opening {1} failed: {2}.").
// The cause is said in plain words from the error unless given. Lead,
// action and cause are English texts marked with N_().
std::string failure(std::string_view lead, int err, std::string_view action, const fs::path& file,
                    std::string_view cause = {});

// "<lead>: <why>.", `why` already in the player's language.
std::string refusal(std::string_view lead, std::string_view why);

// For a file that opened but is no ordinary file: what stands there instead.
std::string not_a_file(std::string_view lead, mode_t mode, const fs::path& file);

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

// Closes a descriptor when the scope ends (readers only; the writer checks close).
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
};

// Takes a record lock of the whole file, shared (`write` false) or
// exclusive, trying again until lock_wait_seconds have passed. Returns 0
// with the lock held (it goes with the descriptor's close), or the error:
// EAGAIN when others held the file all that time. A file system that keeps
// no locks (ENOLCK, EINVAL, EOPNOTSUPP) is used as it is: 0 without a lock.
int lock_file(int fd, bool write, WriteCalls& calls);
// Lets go of the lock before the descriptor's close.
void unlock_file(int fd);

}  // namespace data_file_checks
}  // namespace duo
