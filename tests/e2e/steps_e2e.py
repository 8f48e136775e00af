#!/usr/bin/python3
"""Drives the running Schrittweise program by keyboard and reads it through
its accessibility tree, as a screen reader would: chooses a start value
(Alt+T) and a number the array does not hold (Alt+C), steps the scan of 20
with the Right arrow to its end, checking after every key the status line,
the list "Feld" (which cell is selected, what each cell says), the current
line of the pseudocode and the events the program raised; steps back with
the Left arrow, starts anew (Alt+N), finds a number (Alt+B, Right), and
picks a cell's value by keyboard (Alt+U, arrows, Return). Prints what the
tree says for the first three steps and the end.

Usage: steps_e2e.py WINDOW_ID. Run by steps_e2e.sh, which provides the
buses, the desktop and the program; the shared helpers come from
accessibility_e2e.py."""

import os
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_e2e import (  # noqa: E402
    check,
    descendants,
    find_one,
    find_window,
    has_state,
    ok,
    pump_events,
    run_script,
    settle,
    step,
    wait_for,
)

WINDOW_TITLE = "Schritt für Schritt: Suchen auf Vorhandensein"
DIMENSION = 20
MINUS = "\u2212"
CELL = re.compile(r"^Position (\d+), Wert (\u2212?\d+), (nicht erreicht|wird verglichen|verglichen|gefunden)$")
READY = re.compile(r"^Bereit: gesucht wird (\u2212?\d+) unter (\d+) Positionen\.$")
CURRENT_LINE = ", aktuelle Zeile"
EVENT_KINDS = (
    "object:property-change:accessible-name",
    "object:state-changed:selected",
    "object:selection-changed",
)


def number(text):
    return int(text.replace(MINUS, "-"))


def german(value):
    return str(value).replace("-", MINUS)


class Keyboard:
    """Types into the program's window once the window manager reports it
    active and it holds the focus."""

    def __init__(self, window_id):
        self.window_id = int(window_id)

    def active(self):
        reply = subprocess.run(
            ["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True
        ).stdout
        focus = subprocess.run(
            ["xdotool", "getwindowfocus", "-f"], capture_output=True, text=True
        ).stdout.strip()
        word = reply.split()[-1] if reply.split() else ""
        return word.startswith("0x") and int(word, 16) == self.window_id and focus == str(
            self.window_id
        )

    def press(self, *keys):
        wait_for(f"the window to be active before typing {keys}", self.active)
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


class Events:
    """The events of the kinds a screen reader follows, by kind and source."""

    def __init__(self):
        self.seen = []
        for kind in EVENT_KINDS:
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        try:
            self.seen.append((event.type, event.source.getRole(), event.source.name))
        except Exception:  # noqa: BLE001 - a source can vanish before it is read
            self.seen.append((event.type, None, ""))

    def take(self):
        pump_events()
        taken, self.seen = self.seen, []
        return taken


class StepWindow:
    def __init__(self, frame):
        self.frame = frame
        self.array = find_one(frame, pyatspi.ROLE_LIST, "Feld")
        self.code = find_one(frame, pyatspi.ROLE_LIST, "Algorithmus")
        labels = [n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_LABEL]
        status = [n for n in labels if n.description == "Stand der Suche"]
        check(len(status) == 1, f"found {len(status)} status lines")
        self.status = status[0]
        answer = [n for n in labels if n.description == "Antwort"]
        check(len(answer) == 1, f"found {len(answer)} answer labels")
        self.answer = answer[0]

    def cells(self):
        shown = []
        for index in range(self.array.childCount):
            cell = self.array.getChildAtIndex(index)
            check(cell is not None, f"the list gives no cell {index}")
            check(cell.getRole() == pyatspi.ROLE_LIST_ITEM, f"cell {index} is a {cell.getRoleName()}")
            match = CELL.match(cell.name)
            check(match, f"cell {index} says {cell.name!r}")
            check(int(match.group(1)) == index, f"cell {index} names position {match.group(1)}")
            shown.append((number(match.group(2)), match.group(3), has_state(cell, pyatspi.STATE_SELECTED)))
        return shown

    def current_line(self):
        lines = [self.code.getChildAtIndex(i).name for i in range(self.code.childCount)]
        current = [line for line in lines if line.endswith(CURRENT_LINE)]
        check(len(current) == 1, f"the pseudocode marks {len(current)} lines: {lines}")
        return current[0][: -len(CURRENT_LINE)]

    def wait_for_status(self, expected):
        wait_for(f"the status line to say {expected!r}", lambda: self.status.name == expected)


def play_caption(frame):
    buttons = [n for n in descendants(frame) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    captions = [n.name.replace("&", "") for n in buttons]
    playing = [c for c in captions if c in ("Abspielen", "Anhalten")]
    check(len(playing) == 1, f"no one play button among {captions}")
    return playing[0]


# Step k of a scan: comparison k for k up to N; without a match, step N + 1
# is the answer NEIN on its own.
def expected_status(k, values, searched):
    if k == 0:
        return f"Bereit: gesucht wird {german(searched)} unter {len(values)} Positionen."
    if k > len(values):
        return f"Alle {len(values)} Positionen verglichen: NEIN"
    if values[k - 1] == searched:
        comparisons = "Vergleich" if k == 1 else "Vergleichen"
        return f"Gefunden an Position {k - 1} nach {k} {comparisons}: JA"
    return f"Vergleich {k}: Feld[{k - 1}] = {german(values[k - 1])} ist nicht {german(searched)}."


def expected_states(k, values, searched):
    states = []
    for p in range(len(values)):
        if p >= k:
            states.append("nicht erreicht")
        elif p < k - 1 or k > len(values):
            states.append("verglichen")
        elif values[p] == searched:
            states.append("gefunden")
        else:
            states.append("wird verglichen")
    return states


def expected_line(k, values, searched):
    if k == 0:
        return "für Position von 0 bis N minus 1"
    if k > len(values):
        return "antworte NEIN"
    if values[k - 1] == searched:
        return "antworte JA und halte an"
    return "wenn Feld an der Position gleich gesucht ist"


def check_scan_at(window, k, values, searched):
    """After k comparisons: the status line, every cell's state, the one
    selected cell and the pseudocode line."""
    window.wait_for_status(expected_status(k, values, searched))
    wait_for(
        f"the cells to show {k} comparisons",
        lambda: [state for _, state, _ in window.cells()] == expected_states(k, values, searched),
    )
    cells = window.cells()
    check([value for value, _, _ in cells] == values, "the values changed while stepping")
    compared = min(k, len(values))
    selected = [p for p, (_, _, chosen) in enumerate(cells) if chosen]
    check(selected == ([compared - 1] if k else []), f"after {k} steps cells {selected} are selected")
    line = window.current_line()
    check(line == expected_line(k, values, searched), f"after {k} steps the line is {line!r}")
    cell = window.array.getChildAtIndex(compared - 1).name if k else "(keine)"
    return f"status {window.status.name!r} | cell {cell!r} | line {line!r}"


def ready_scan(window):
    def probe():
        match = READY.match(window.status.name)
        return match and int(match.group(2)) == DIMENSION and match

    return number(wait_for("the status line to report a scan ready", probe).group(1))


def main():
    keyboard = Keyboard(sys.argv[1])
    step(f"find the window {WINDOW_TITLE!r}")
    _, frame = find_window(WINDOW_TITLE)
    window = StepWindow(frame)
    events = Events()
    check(window.array.childCount == DIMENSION, f"the list holds {window.array.childCount} cells")

    step("Alt+T: a start value; Alt+C: a number the array does not hold")
    seeded = find_one(frame, pyatspi.ROLE_CHECK_BOX, "Startwert:")
    keyboard.press("alt+t")
    wait_for("the start value to be chosen", lambda: has_state(seeded, pyatspi.STATE_CHECKED))
    keyboard.press("alt+c")
    values = [value for value, _, _ in window.cells()]

    # The worst case searches the number past the largest value. (Any number
    # the array lacks would not do: the number searched before Alt+C may lack
    # in the new array too.)
    searched = max(values) + 1
    wait_for("the worst case's number to be searched", lambda: ready_scan(window) == searched)
    ok(f"array {values}, searched {searched}")
    check_scan_at(window, 0, values, searched)
    events.take()

    step("Right arrow, 21 times, to the end of the scan: 20 comparisons and the answer")
    heard = []
    for k in range(1, DIMENSION + 2):
        keyboard.press("Right")
        said = check_scan_at(window, k, values, searched)
        if k <= 3 or k >= DIMENSION:
            ok(f"step {k}: {said}")
        settle(0.1)
        heard.extend(events.take())
    check(window.answer.name == "NEIN", f"the answer reads {window.answer.name!r}, not NEIN")
    status_changes = sum(1 for kind, role, _ in heard if kind.endswith("accessible-name") and role == pyatspi.ROLE_LABEL)
    cell_changes = sum(1 for kind, role, _ in heard if role == pyatspi.ROLE_LIST_ITEM)
    check(status_changes >= DIMENSION - 2, f"the status line told of {status_changes} changes in 20 steps")
    check(cell_changes >= DIMENSION - 2, f"the cells told of {cell_changes} changes in 20 steps")
    ok(f"events over the 20 steps: {status_changes} status line names, {cell_changes} cell events")

    step("Left arrow: one step back; Alt+N: anew")
    keyboard.press("Left")
    check_scan_at(window, DIMENSION, values, searched)
    check(window.answer.name == "", f"the answer still reads {window.answer.name!r} after a step back")
    keyboard.press("alt+n")
    check_scan_at(window, 0, values, searched)

    step("P plays the scan on and P again stops it")
    keyboard.press("p")
    wait_for("Abspielen to take a step", lambda: window.status.name.startswith("Vergleich "))
    keyboard.press("p")
    wait_for("the play button to read Abspielen again", lambda: play_caption(frame) == "Abspielen")
    stopped_at = window.status.name
    settle(1.5)
    check(window.status.name == stopped_at, f"after P the scan went on to {window.status.name!r}")
    ok(f"played to {stopped_at!r} and stopped")

    step("Ctrl++ makes the cells larger, Ctrl+- smaller again")
    first = window.array.getChildAtIndex(0).queryComponent()
    width = first.getSize()[0]
    keyboard.press("ctrl+plus")
    wait_for("the cells to grow", lambda: first.getSize()[0] > width)
    keyboard.press("ctrl+minus")
    wait_for("the cells to shrink back", lambda: first.getSize()[0] == width)
    ok(f"a cell {width} pixels wide grew and shrank back")

    step("Alt+B and Right: the best case is found at once")
    keyboard.press("alt+b")
    wait_for("the first value to be searched", lambda: ready_scan(window) == values[0])
    keyboard.press("Right")
    ok(f"found: {check_scan_at(window, 1, values, values[0])}")
    check(window.answer.name == "JA", f"the answer reads {window.answer.name!r}, not JA")

    step("Alt+U, Right, Right, Return: the keyboard picks the value at position 2")
    keyboard.press("alt+u")
    wait_for("the cursor's cell to have the focus", lambda: focused_cells(window) == [0])
    keyboard.press("Right", "Right")
    wait_for("the focus to follow the cursor to cell 2", lambda: focused_cells(window) == [2])
    keyboard.press("Return")
    wait_for("the picked value to be searched", lambda: ready_scan(window) == values[2])
    keyboard.press("Right")
    ok(f"picked {german(values[2])}, then stepped: {check_scan_at(window, 1, values, values[2])}")


def focused_cells(window):
    cells = [window.array.getChildAtIndex(i) for i in range(window.array.childCount)]
    return [p for p, cell in enumerate(cells) if has_state(cell, pyatspi.STATE_FOCUSED)]


if __name__ == "__main__":
    run_script(main)
