// The player's files in a folder of the machine's own file system, reached
// with the system's calls. Each access opens the file, does its work and
// closes it again.
//
// Several instances of the game may share the folder (a class on one
// network folder). An append holds a record lock of the whole file while it
// writes and flushes; a reader takes a shared lock only to learn how far the
// file's whole lines reach, and reads up to there. So appends never
// interleave, and no reader meets half a line. A lock held elsewhere is
// waited for up to lock_wait_seconds, then the file is said to be in use.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/storage.h"

namespace duo {

class WriteCalls;

// How long an access waits for its turn at a file before it gives up.
inline constexpr double lock_wait_seconds = 10.0;

class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder);
    // The same, with the system calls through which appends change a file,
    // take its lock and wait for it given (write_calls.h): a test's own.
    FolderStorage(std::filesystem::path folder, WriteCalls& calls);

    const std::filesystem::path& folder() const { return folder_; }

    // A file is created as an ordinary file; a folder, a device or a pipe
    // where the file should be is refused, by every call.
    std::string prepare(std::string_view file, std::string_view lead_new,
                        std::string_view lead_existing) const override;
    // A write cut short or interrupted goes on with the rest; the lines are
    // flushed to the disk before the lock is let go. An append that fails
    // in writing or flushing (the disk full, the flush refused) cuts what it
    // wrote off again. Only where that is impossible (the system will not
    // shorten the file, or another program wrote to it meanwhile) does what
    // was written stay at the end of the file: a line cut short, or after a
    // refused flush the whole lines. A file that may be written but not
    // read is appended to only while it is empty: the end of its last line
    // cannot be checked.
    std::string append(std::string_view file, std::string_view lead, std::string_view lines) const override;
    std::string read(std::string_view file, std::string_view lead,
                     const std::function<void(std::string_view chunk)>& chunk) const override;

private:
    std::filesystem::path folder_;
    WriteCalls* calls_ = nullptr;  // null: the system's own
};

}  // namespace duo
