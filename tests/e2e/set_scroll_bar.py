"""Sets a scroll bar of a running program over the accessibility bus, as
assistive technology can, where keys would take a thousand presses.
Usage: set_scroll_bar.py WINDOW_TITLE BAR_NAME VALUE"""

import sys

import pyatspi

from accessibility_tree import check, find_one, find_window, run_script, wait_for


def main():
    title, name, value = sys.argv[1], sys.argv[2], float(sys.argv[3])
    _, window = find_window(title)
    bar = wait_for(f"a scroll bar named {name!r}", lambda: find_one(window, pyatspi.ROLE_SCROLL_BAR, name))
    bar.queryValue().currentValue = value
    position = wait_for(
        f"{name!r} to stand at {value:.0f}",
        lambda: bar.queryValue().currentValue == value and bar.queryValue().currentValue,
    )
    check(position == value, f"the bar stands at {position}, not {value}")


if __name__ == "__main__":
    run_script(main)
