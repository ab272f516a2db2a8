#!/usr/bin/python3
"""Asks the game's window, over AT-SPI, for its extents again and again for
SECONDS seconds: each answer needs the window's thread. Prints
    <answers> <median ms> <longest ms>
Usage: answer_probe.py SECONDS
"""
import sys
import time

import pyatspi


def find_window(deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and "algebra" in app.name.lower():
                for i in range(app.childCount):
                    w = app.getChildAtIndex(i)
                    if w is not None:
                        return w
        time.sleep(0.1)
    return None


def main():
    seconds = float(sys.argv[1])
    window = find_window(time.monotonic() + 20)
    if window is None:
        print("0 0 0")
        return 1
    times = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        start = time.monotonic()
        window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        times.append((time.monotonic() - start) * 1000)
        time.sleep(0.05)
    times.sort()
    print(f"{len(times)} {times[len(times) // 2]:.1f} {times[-1]:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
