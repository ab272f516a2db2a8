// The system calls through which the player data file's writer changes the
// file. The game uses the real ones; a test stands in its own to make the
// system cut writes short, interrupt them, run out of room or refuse a flush.
// Each behaves as its system call does: on failure it returns -1 and sets errno.
#pragma once

#include <cstddef>

#include <sys/types.h>

namespace duo {

class WriteCalls {
public:
    virtual ~WriteCalls() = default;
    virtual ssize_t write(int fd, const void* bytes, std::size_t count);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);
};

}  // namespace duo
