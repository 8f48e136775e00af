#!/usr/bin/python3
"""Reads the finished series of the running Messreihe program through its
accessibility tree, as assistive technology would: waits for the status line
to report the end, reads every cell of the table "Messwerte", and checks the
counts against the CSV that the program wrote without a window for the same
settings and start value: the same steps, the same mean comparisons and
exact averages, the worst case N and the best case 1 at every step, the
times (less the clock's own cost) as numbers with a decimal comma, the worst
case's positive at the largest step.

Run by series_e2e.sh, which provides the buses, the desktop and the program;
the shared helpers come from accessibility_tree.py."""

import re
import sys

import pyatspi

from accessibility_tree import (
    check,
    find_one,
    find_window,
    ok,
    run_script,
    step,
    wait_for,
)
from series_status import FINISHED, WINDOW_TITLE, finished_status

GERMAN_NUMBER = re.compile(r"^\d+,\d+$")
# The window shows the overview: the dimension, each case's mean, the exact
# average and the three times; these are the CSV's columns at those places.
SHOWN_CSV_COLUMNS = [0, 2, 5, 7, 9, 11, 12, 13]
COUNT_COLUMNS = 5


def table_cells(table):
    cells = table.queryTable()
    rows = []
    for row in range(cells.nRows):
        line = []
        for column in range(cells.nColumns):
            cell = cells.getAccessibleAt(row, column)
            check(cell is not None, f"the table gives no cell at {row}, {column}")
            line.append(cell.name)
        rows.append(line)
    return rows


def expected_rows(path):
    with open(path, encoding="utf-8") as csv:
        lines = csv.read().splitlines()
    check(len(lines) >= 2, f"the program's CSV holds {len(lines)} lines")
    return [line.split(";") for line in lines[1:]]


def main():
    expected = expected_rows(sys.argv[1])
    step(f"find the window {WINDOW_TITLE!r}")
    _, frame = find_window(WINDOW_TITLE)
    step("wait for the series that Alt+M started")
    status = finished_status(frame)
    steps = int(FINISHED.match(status.name).group(1))
    check(steps == len(expected), f"the status reports {steps} steps, the CSV {len(expected)}")
    ok(f"status {status.name!r}")

    step("read the table 'Messwerte'")
    table = find_one(frame, pyatspi.ROLE_TABLE, "Messwerte")
    rows = table_cells(table)
    check(len(rows) == len(expected), f"the table shows {len(rows)} rows, not {len(expected)}")
    for shown, full in zip(rows, expected):
        wanted = [full[i] for i in SHOWN_CSV_COLUMNS]
        check(len(shown) == len(wanted), f"a row shows {len(shown)} cells, not {len(wanted)}")
        check(
            shown[:COUNT_COLUMNS] == wanted[:COUNT_COLUMNS],
            f"the counts read {shown[:COUNT_COLUMNS]}, the CSV gives {wanted[:COUNT_COLUMNS]}",
        )
        n = shown[0]
        check(shown[1] == "1,00", f"the best case at {n} reads {shown[1]}")
        check(shown[4] == f"{n},00", f"the worst case at {n} reads {shown[4]}")
        for time in shown[COUNT_COLUMNS:]:
            check(GERMAN_NUMBER.match(time), f"a time at {n} reads {time!r}")
        ok(f"dimension {n}: {' | '.join(shown)}")
    largest = rows[-1][-1]
    check(float(largest.replace(",", ".")) > 0, f"the worst case's time at the end is {largest}")


if __name__ == "__main__":
    run_script(main)
