#!/usr/bin/python3
"""A folder that answers like a slow network share: a FUSE passthrough of
SOURCE mounted at MOUNT that waits DELAY seconds in every open, read, write
and fsync (and, with --hang-after N, for ever from the N-th read on).

    tools/slow_folder.py SOURCE MOUNT [--delay 1.0] [--hang-after N]

Runs in the foreground until the folder is unmounted (fusermount -u MOUNT)
or the process is ended. Needs /dev/fuse and the Debian package
python3-fusepy (module fusepy).
"""
import argparse
import errno
import os
import threading
import time

try:
    from fusepy import FUSE, FuseOSError, Operations
except ImportError:  # the name on PyPI
    from fuse import FUSE, FuseOSError, Operations


class SlowFolder(Operations):
    def __init__(self, source, delay, hang_after):
        self.source = source
        self.delay = delay
        self.hang_after = hang_after
        self.reads = 0
        self.guard = threading.Lock()

    def _path(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    def _wait(self, reading=False):
        if reading and self.hang_after is not None:
            with self.guard:
                self.reads += 1
                hang = self.reads >= self.hang_after
            if hang:
                threading.Event().wait()  # never answers
        time.sleep(self.delay)

    def _call(self, fn, *args):
        try:
            return fn(*args)
        except OSError as e:
            raise FuseOSError(e.errno or errno.EIO)

    # What stands in the folder: answered at once, as a share's cache does.
    def getattr(self, path, fh=None):
        st = self._call(os.lstat, self._path(path))
        keys = ("st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime", "st_nlink", "st_size", "st_uid")
        return {k: getattr(st, k) for k in keys}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def access(self, path, mode):
        if not os.access(self._path(path), mode):
            raise FuseOSError(errno.EACCES)

    def chmod(self, path, mode):
        return self._call(os.chmod, self._path(path), mode)

    def unlink(self, path):
        return self._call(os.unlink, self._path(path))

    def mkdir(self, path, mode):
        return self._call(os.mkdir, self._path(path), mode)

    def rmdir(self, path):
        return self._call(os.rmdir, self._path(path))

    def rename(self, old, new):
        return self._call(os.rename, self._path(old), self._path(new))

    def utimens(self, path, times=None):
        return self._call(os.utime, self._path(path), times)

    # The slow part.
    def open(self, path, flags):
        self._wait()
        return self._call(os.open, self._path(path), flags)

    def create(self, path, mode, fi=None):
        self._wait()
        return self._call(os.open, self._path(path), os.O_WRONLY | os.O_CREAT, mode)

    def read(self, path, size, offset, fh):
        self._wait(reading=True)
        return self._call(os.pread, fh, size, offset)

    def write(self, path, data, offset, fh):
        self._wait()
        return self._call(os.pwrite, fh, data, offset)

    def fsync(self, path, datasync, fh):
        self._wait()
        return self._call(os.fsync, fh)

    def truncate(self, path, length, fh=None):
        return self._call(os.truncate, self._path(path), length)

    def flush(self, path, fh):
        return 0

    def release(self, path, fh):
        return self._call(os.close, fh)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("mount")
    parser.add_argument("--delay", type=float, default=1.0)
    parser.add_argument("--hang-after", type=int, default=None)
    a = parser.parse_args()
    FUSE(SlowFolder(os.path.abspath(a.source), a.delay, a.hang_after), a.mount,
         foreground=True, nothreads=False, direct_io=True)


if __name__ == "__main__":
    main()
