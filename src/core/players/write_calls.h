// The system calls through which the player data file's writer changes the
// file, takes its lock and waits for it. The game uses the real ones; a test
// stands in its own to make the system cut writes short, interrupt them, run
// out of room, refuse a flush, or hold the lock elsewhere while its clock
// runs on without anyone waiting.
// Each call behaves as its system call does: on failure it returns -1 and sets errno.
#pragma once

#include <cstddef>

#include <sys/types.h>

struct flock;

namespace duo {

class WriteCalls {
public:
    virtual ~WriteCalls() = default;
    virtual ssize_t write(int fd, const void* bytes, std::size_t count);
    virtual int fsync(int fd);
    virtual int ftruncate(int fd, off_t length);
    // fcntl with a lock command.
    virtual int lock(int fd, int command, struct flock* lock);
    // Seconds on a clock that never jumps, and a wait on it.
    virtual double monotonic_seconds();
    virtual void pause(double seconds);
};

}  // namespace duo
