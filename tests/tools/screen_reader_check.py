#!/usr/bin/python3
# Plays a Ten Problem Game of Calculate Value over AT-SPI, as a screen reader
# meets the board, and checks what it finds: the reading order, the x/y/z
# table, the verdict's event and words, the worked solution, every
# element's extents, the end of the game, and Combat's buzz-in and steal.
# Prints what a screen reader reads. Exits 1 when a check fails.
#   tests/tools/accessibility_session.sh tests/tools/screen_reader_check.py build/algebra-duomara
# (needs python3-pyatspi and xdotool; QT_SCALE_FACTOR passes on to the program)
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(what, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + what + ("" if ok else ": " + detail))
    if not ok:
        failures.append(what)


def pump(seconds):
    """Lets the events that came in reach their listeners."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def find(node, test, skip=("menu bar",)):
    if test(node):
        return node
    for child in children(node):
        if child.getRoleName() in skip:
            continue
        found = find(child, test, skip)
        if found:
            return found
    return None


def wait_for(what, get, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = get()
        if found:
            return found
        pump(0.1)
    raise SystemExit("FAIL  " + what + ": not found in %d s" % seconds)


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app and "algebra" in (app.name or "").lower():
            return app
    return None


def board(app):
    """The client area of the board: the node that holds the x/y/z table."""
    return find(app, lambda n: any(c.getRoleName() == "table" for c in children(n)))


def press(node):
    node.queryAction().doAction(0)


heard = []


def listen(event):
    try:
        if event.source.getRoleName() == "notification" and event.detail1:
            heard.append(event.source.name)
    except GLib.GError:  # an element of a screen that has gone
        pass


def line(node):
    role = node.getRoleName()
    if role == "table":
        t = node.queryTable()
        rows = []
        for r in range(t.nRows):
            cells = [t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
            rows.append(t.getRowHeader(r).name + " " + ", ".join(cells))
        return "table %s, %d rows, %d columns: %s" % (node.name, t.nRows, t.nColumns, "; ".join(rows))
    return "%s: %s" % (role, node.name)


def reading(area):
    return [c for c in children(area) if showing(c)]


def answer_of(area):
    """Function 1 asks for the Maximum or the Minimum of x and y, as its formula says."""
    order = reading(area)
    table = next(n for n in order if n.getRoleName() == "table").queryTable()
    x, y = int(table.getAccessibleAt(0, 0).name), int(table.getAccessibleAt(1, 0).name)
    formula = next(n.name for n in order if n.name.startswith("z = "))
    return min(x, y) if "Minimum" in formula else max(x, y)


def main(window):
    app = wait_for("the program on the accessibility bus", the_app)
    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
    # The title screen, the sign-in, then the board.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "space"], check=False)
    # Sign-in: a new player types a name.
    wait_for("the sign-in's text box", lambda: find(app, lambda n: n.getRoleName() == "text" and showing(n)))
    subprocess.run(["xdotool", "type", "--delay", "20", "Mia Lee"], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    area = wait_for("the board", lambda: board(app))
    start = find(area, lambda n: n.getRoleName() == "push button" and n.name == "start" and showing(n))
    if start:
        press(start)

    def answers():
        found = [c for c in reading(area) if c.getRoleName() == "push button" and c.name.lstrip("-").isdigit()]
        return found if len(found) == 5 else None

    wait_for("the answer squares", answers)
    pump(0.3)
    order = reading(area)
    print("\nWhat a screen reader reads, in order, as the problem starts:")
    for node in order:
        print("  " + line(node))
    roles = [n.getRoleName() for n in order]
    table = order[roles.index("table")]
    t = table.queryTable()
    check("the table has 3 rows and the question's column", (t.nRows, t.nColumns) == (3, 1),
          "%d x %d" % (t.nRows, t.nColumns))
    check("row headers x, y, z", [t.getRowHeader(r).name for r in range(3)] == ["x =", "y =", "z ="])
    check("the unknown cell is a word", t.getAccessibleAt(2, 0).name == "unknown", t.getAccessibleAt(2, 0).name)
    first_answer = roles.index("push button")
    check("the question comes first, then the table, then the answers",
          roles.index("label") < roles.index("table") < first_answer, str(roles))

    # Extents: every square is as large as it is drawn, at its place on the board.
    client = extents(area)
    squares = [n for n in order if n.getRoleName() == "push button" and n.name.lstrip("-").isdigit()]
    designed_left = [269, 334, 401, 467, 537]
    for square, left in zip(squares, designed_left):
        x, y, w, h = extents(square)
        check("answer %s at its place, 35 x 23" % square.name,
              (x - client[0], y - client[1], w, h) == (left, 186, 35, 23), str((x - client[0], y - client[1], w, h)))
    cx, cy, cw, ch = extents(t.getAccessibleAt(0, 0))
    check("a table cell at its place, 35 x 23", (cx - client[0], cy - client[1], cw, ch) == (125, 32, 35, 23),
          str((cx - client[0], cy - client[1], cw, ch)))
    tx, ty, tw, th = extents(table)
    check("the table covers its headers and cells", (tx - client[0], ty - client[1]) == (78, 32) and
          tx + tw == cx + cw and ty + th >= cy + 2 * 23, str(extents(table)))
    for node in order:
        x, y, w, h = extents(node)
        inside = x >= client[0] and y >= client[1] and x + w <= client[0] + client[2] and y + h <= client[1] + client[3]
        check("%s '%s' lies on the board" % (node.getRoleName(), node.name[:30]), inside, str((x, y, w, h)))
    window_coords = square.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    print("  (the last square in window coordinates, as Qt 6.4 gives them: %d, %d, %d x %d)"
          % (window_coords.x, window_coords.y, window_coords.width, window_coords.height))

    # A wrong answer.
    right = answer_of(area)
    wrong = next(s for s in squares if int(s.name) != right)
    heard.clear()
    press(wrong)
    words = "Incorrect. The answer is %d." % right
    pump(0.5)
    check("the verdict is announced as it comes", heard == [words], str(heard))
    pump(3.0)
    verdict = find(area, lambda n: n.getRoleName() == "notification")
    check("the verdict stays readable after the banner", verdict.name == words, verdict.name)
    order = reading(area)
    roles = [n.getRoleName() for n in order]
    at = roles.index("notification")
    numbers = [i for i, n in enumerate(order) if n.getRoleName() == "push button" and n.name.lstrip("-").isdigit()]
    check("the verdict follows the answers, before the Next Problem button",
          numbers and max(numbers) < at and order[at + 1].name == "Next Problem", str(roles))
    print("\nAnd after the answer, once the banner has gone:")
    for node in order:
        print("  " + line(node))
    steps = [n.name for n in order if n.name.startswith("Step ")]
    check("the worked solution is read as its lines, in order", len(steps) > 0 and
          steps == sorted(steps), str(steps))
    said = [n.name for n in order if n.name]
    check("nothing is read twice", len(said) == len(set(said)), str(said))

    # The other nine problems, answered right, to the end of the game.
    for problem in range(2, 11):
        nxt = wait_for("the Next Problem button", lambda: find(
            area, lambda n: n.getRoleName() == "push button" and n.name == "Next Problem" and showing(n)))
        press(nxt)
        found = wait_for("the answers of problem %d" % problem, answers)
        pump(0.3)  # the problem clock opens them on its first tick
        press(next(s for s in found if int(s.name) == answer_of(area)))
        pump(0.3)
    pump(1.0)
    order = reading(area)
    names = [n.name for n in order]
    print("\nAt the end of the game:")
    for node in order:
        print("  " + line(node))
    check("SOLUTIONS is showing", "SOLUTIONS" in names, str(names))
    check("Game Over is showing", "Game Over " in names, str(names))
    check("the well done line is showing", any(n.startswith("Well Done, ") for n in names), str(names))
    verdict = find(area, lambda n: n.getRoleName() == "notification")
    check("the verdict ends with the total", " Game over. Total score " in verdict.name, verdict.name)

    # Combat, chosen from the menu: a buzz-in, a wrong answer, the other
    # player's steal; each is spoken as it comes.
    combat = find(app, lambda n: n.getRoleName() == "menu item" and n.name.startswith("Combat! Duomara"), skip=())
    press(combat)
    subprocess.run(["xdotool", "key", "Escape", "Escape"], check=False)
    start = wait_for("the start button of Combat", lambda: find(
        app, lambda n: n.getRoleName() == "push button" and n.name == "start" and showing(n)))
    area = board(app)
    press(start)
    wait_for("Combat's answers", answers)
    pump(0.3)
    right = answer_of(area)
    squares = answers()
    heard.clear()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "q"], check=False)
    pump(0.5)
    press(next(s for s in squares if int(s.name) != right))
    pump(0.5)
    subprocess.run(["xdotool", "key", "p"], check=False)
    pump(0.5)
    press(next(s for s in squares if int(s.name) == right))
    pump(0.5)
    print("\nCombat, as it is spoken:")
    for words in heard:
        print("  " + words)
    check("Combat's buzz-in, wrong answer, steal and its win are spoken", heard == [
        "Player Q buzzed in.", "Incorrect. Player Q loses a point. Player P may steal.",
        "Player P buzzed in to steal.", "Correct! Player P steals a point. Q -1, P 1."], str(heard))
    print("\n%d checks failed" % len(failures))


def window_of(program):
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--pid", str(program.pid), "--name", "^Algebra - Duomara"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.1)
    raise SystemExit("FAIL  the program's window: not found")


with tempfile.TemporaryDirectory() as home:
    # A new player in a data folder of its own.
    data = os.path.join(home, "data")
    os.mkdir(data)
    with open(os.path.join(home, "program.log"), "w") as log:
        program = subprocess.Popen([os.path.abspath(sys.argv[1]), "--data-dir", data], stdout=log, stderr=log,
                                   env=dict(os.environ, HOME=home))
        try:
            main(window_of(program))
        finally:
            program.terminate()
            program.wait()
sys.exit(1 if failures else 0)
