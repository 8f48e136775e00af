#!/usr/bin/python3
"""The status line of the running Messreihe program, read through its
accessibility tree: finished_status waits until it reports a finished
series. Run as a script, it waits for that in the window of the running
program and ends with exit code 1 if the series does not finish in time."""

import re

import pyatspi

from accessibility_tree import find_all, find_window, ok, run_script, wait_for

WINDOW_TITLE = "Messreihe: Suchen auf Vorhandensein"
FINISHED = re.compile(r"^Fertig: (\d+) Schritte in \d+,\d s gemessen\.$")


def finished_status(frame):
    def probe():
        for label in find_all(frame, pyatspi.ROLE_LABEL):
            if FINISHED.match(label.name):
                return label
        return None

    return wait_for("the status line to report the finished series", probe, timeout=60)


def main():
    _, frame = find_window(WINDOW_TITLE)
    ok(f"the status line reads {finished_status(frame).name!r}")


if __name__ == "__main__":
    run_script(main)
