"""What the web tests do with each program, the same in a browser's page and
on the Linux desktop: the clicks and keys of a user, in the window's own
pixels, and what the window then shows, read back from its pixels."""

import re
import time

from PIL import ImageChops

from engines import EngineError, wait_for
from reading import Window, bounding_box, number_in, read_text

# The main window's client area and its controls (window/Unit1.ui): the
# centres of what is clicked, the boxes of what is read.
SUCHEN_SIZE = (913, 569)
ASCENDING = (796, 100)
SAME_VALUES = (796, 164)  # "Gleiche Elemente", then "Füllen"
TEST = (796, 196)
FILL_VALUE = (820, 294)
MINUS = (32, 136)
PLUS = (144, 136)
MAGNITUDE_RIGHT_ARROW = (337, 160)
SEARCHED_NUMBER_BOX = (26, 90, 149, 31)
COUNT_BOX = (402, 290, 181, 31)
RESULT_BOX = (470, 478, 120, 56)
START_TIME_BOX = (402, 74, 181, 37)
FIRST_LINE_BOX = (594, 50, 70, 14)
ERROR_TEXT = "ist kein gültiger Integerwert"


def settle():
    time.sleep(0.6)


def read(view, window, box):
    return read_text(view.screenshot(), window.box(*box))


def read_until(view, window, box, accept, what):
    """Reads the box again and again until accept(text) holds; gives the text."""
    found = []

    def check():
        found[:] = [read(view, window, box)]
        return accept(found[0])

    try:
        wait_for(what, check, patience=20, interval=0.3)
    except EngineError as error:
        raise EngineError(f"{error}; last read: {found[0]!r}") from None
    return found[0]


def suchen_answer(view, window, press):
    """Reads the searched number, then "Testen": the result and the count,
    once the start time shows this test's clock reading."""
    searched = read(view, window, SEARCHED_NUMBER_BOX)
    started_before = read(view, window, START_TIME_BOX)
    press(TEST)
    # The clock's "H : M : S : ms", read with or without its blanks.
    clock = re.compile(r"\d+\s*:\s*\d+")
    read_until(view, window, START_TIME_BOX, lambda text: clock.search(text) and text != started_before,
               "the start time of Testen")
    return {"searched": number_in(searched), "result": read(view, window, RESULT_BOX),
            "count": number_in(read(view, window, COUNT_BOX))}


def suchen(view, window, tap=False):
    """Aufsteigend and -42; then "x" as Füllwert, the error box and a fill
    with 7 after it, and +7. Gives what the window showed at each point."""
    click = lambda point: view.click(*window.point(*point))  # noqa: E731
    press = lambda point: (view.tap if tap else view.click)(*window.point(*point))  # noqa: E731
    shown = {}
    press(ASCENDING)
    settle()
    click(MAGNITUDE_RIGHT_ARROW)
    view.press(*["Right"] * 41)
    click(MINUS)
    settle()
    shown["ascending"] = suchen_answer(view, window, press)

    click(SAME_VALUES)
    settle()
    click(FILL_VALUE)
    view.press("ctrl+a")
    view.type_text("x")
    before = view.screenshot()
    click(SAME_VALUES)
    shown["error"] = error_line(view, before)
    view.press("Return")
    wait_for("the error box to close", lambda: ERROR_TEXT not in read_text(view.screenshot(), single_line=False),
             patience=20, interval=0.5)
    click(FILL_VALUE)
    view.press("ctrl+a")
    view.type_text("7")
    click(SAME_VALUES)
    settle()
    shown["first line"] = number_in(read(view, window, FIRST_LINE_BOX))
    click(PLUS)
    click(MAGNITUDE_RIGHT_ARROW)
    view.press("Home", *["Right"] * 7)
    settle()
    shown["same values"] = suchen_answer(view, window, press)
    return shown


def error_line(view, before):
    """The line of the error box that names the wrong text, read in the part
    of the view that changed since the image before it opened."""
    lines = []

    def check():
        after = view.screenshot()
        box = changed_part(before, after)
        text = read_text(after, box, single_line=False) if box else ""
        lines[:] = [line for line in text.split("\n") if ERROR_TEXT in line] or [text]
        return ERROR_TEXT in text

    wait_for("the error box", check, patience=20, interval=0.5)
    # The quotes around the wrong text, the opening one beside the box's
    # icon above all, are what Tesseract reads least surely.
    line = re.sub(r"[‘’‚'\"„“”]", "'", lines[0])
    found = re.search(r"'?([^'\s]*)' " + ERROR_TEXT, line)
    return f"'{found.group(1)}' {ERROR_TEXT}" if found else line


def changed_part(before, after, least=20):
    """The box of the rows and columns in which at least `least` pixels
    changed: a box that opened, not a blinking text cursor."""
    changed = ImageChops.difference(before, after).convert("L").point(lambda value: 255 if value else 0)
    width, height = changed.size
    pixels = changed.load()
    columns = [x for x in range(width) if sum(1 for y in range(0, height, 2) if pixels[x, y]) >= least // 2]
    rows = [y for y in range(height) if sum(1 for x in range(0, width, 2) if pixels[x, y]) >= least // 2]
    if not columns or not rows:
        return None
    return columns[0], rows[0], columns[-1] + 1, rows[-1] + 1


# Schrittweise by keyboard: its mnemonics reach every field.
STEPS_END = re.compile(r"(Gefunden an Position [\d.]+ nach [\d.]+ Vergleich\w*|"
                       r"Alle [\d.]+ Positionen verglichen): (JA|NEIN)")


def schrittweise(view, window_box):
    """Aufsteigend at 1000 and -42, then Gleiche Elemente 7 and 7, each
    stepped to the end. Gives the status sentence that ends each scan."""
    # A click on the status line gives the window the keyboard.
    left, top, right, bottom = window_box
    view.click((left + right) // 2, bottom - 12)
    view.press("alt+d", "ctrl+a")
    view.type_text("1000")
    view.press("alt+f", "Down")
    view.press("alt+g", "ctrl+a")
    view.type_text("-42")
    view.press("Return")
    steps_ready(view, window_box, "-42 unter 1000")
    view.press("alt+e")
    shown = {"ascending": steps_end(view, window_box)}
    view.press("alt+f", "Down", "Down", "alt+w", "ctrl+a")
    view.type_text("7")
    view.press("alt+g", "ctrl+a")
    view.type_text("7")
    view.press("Return")
    steps_ready(view, window_box, "7 unter 1000")
    view.press("alt+e")
    shown["same values"] = steps_end(view, window_box)
    return shown


def status_text(view, window_box):
    """The text of the bottom of Schrittweise's window, where its status line is."""
    left, top, right, bottom = window_box
    status_strip = (left, bottom - (bottom - top) // 8, right, bottom)
    # Tesseract reads a lone 0 now and then as the letter O, a minus as a dash.
    text = read_text(view.screenshot(), status_strip, single_line=False)
    return re.sub(r"\bO\b", "0", text).replace("—", "-").replace("−", "-")


def steps_ready(view, window_box, searched):
    """Waits until the status line says that a scan for `searched` is set up."""
    wait_for(f"Schrittweise ready for {searched}",
             lambda: f"gesucht wird {searched}" in status_text(view, window_box).replace(".", ""),
             patience=20, interval=0.5)


def steps_end(view, window_box):
    sentence = []

    def check():
        text = status_text(view, window_box)
        found = STEPS_END.search(text)
        sentence[:] = [found.group(0) if found else text]
        return found

    try:
        wait_for("Schrittweise's last sentence", check, patience=20, interval=0.5)
    except EngineError as error:
        raise EngineError(f"{error}; last read: {sentence[0]!r}") from None
    return sentence[0]


def steps_count(sentence):
    """The comparisons a last sentence of Schrittweise names."""
    numbers = [number_in(part) for part in re.findall(r"\d[\d.]*", sentence)]
    return numbers[-1] if "Gefunden" in sentence else numbers[0]


def window_in(image, background):
    box = bounding_box(image, background)
    if box is None:
        raise EngineError("no window in the view")
    return box


def suchen_window(image, background):
    left, top, right, bottom = window_in(image, background)
    return Window(left, top, (right - left) / SUCHEN_SIZE[0])
