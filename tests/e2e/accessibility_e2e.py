#!/usr/bin/python3
"""Drives the running program through its accessibility tree, as assistive
technology would: finds the window by its title and every control by role
and accessible name, reads the roles, relations and states a screen reader
relies on, runs a random fill and a test for -42, checks the result against
the listed values, measures the contrast of the greyed text on the screen,
walks the fill-value command into its error box and out again, fills with
one value, times fills at the largest dimension without and with a
listener, counts the events of a fill and of a test while it listens, and
closes the window with the close button's "Press" action.

With --greyed-text-at-scale FACTOR it only measures the greyed text of a
program drawn at that scale factor, and closes the window.

Run by accessibility_e2e.sh, which provides the session bus, the
accessibility bus, the desktop and the program."""

import collections
import re
import subprocess
import sys
import time

import pyatspi

from accessibility_tree import (
    act,
    check,
    descendants,
    find_all,
    find_one,
    find_window,
    has_state,
    ok,
    plain,
    pump_events,
    run_script,
    settle,
    step,
    text_of,
    wait_for,
)

WINDOW_TITLE = "Suchen auf Vorhandensein"
APPLICATION_TITLE = "Suchen"
START_LINES = 1000
CLOCK_TEXT = re.compile(r"^(-?\d+) : (-?\d+) : (-?\d+) : (-?\d+)$")
MILLISECONDS_PER_DAY = 24 * 60 * 60 * 1000
LARGEST_DIMENSION = 999_999
LIST_NAME = "Feldelemente"
# The most events one fill may raise on the list: it tells of its new lines
# once, not once per line.
MOST_FILL_EVENTS = 5
# WCAG 2.1 AA asks at least this contrast of text against its background.
MINIMUM_TEXT_CONTRAST = 4.5
# Greyed text must differ from text in full colour at least this much.
MINIMUM_GREYED_DISTINCTION = 2.0
TIME_LABELS = ("Startzeit", "Endzeit", "Laufzeit")
TEXT_DISPLAY_ROLES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR)


def lines_of(list_node):
    """Every line of the list, each read by its row: the list's children are
    only the lines in sight."""
    table = list_node.queryTable()
    lines = []
    for index in range(table.nRows):
        line = table.getAccessibleAt(index, 0)
        check(line is not None, f"the list gives no line {index}")
        check(
            line.getRole() == pyatspi.ROLE_TABLE_CELL,
            f"line {index} has the role {line.getRoleName()!r}, not 'table cell'",
        )
        lines.append(line.name)
    return lines


def clock_fields(text, what):
    match = CLOCK_TEXT.match(text)
    check(match, f"{what} shows {text!r}, not 'h : m : s : ms'")
    return [int(field) for field in match.groups()]


def milliseconds(fields):
    hour, minute, second, millisecond = fields
    return ((hour * 60 + minute) * 60 + second) * 1000 + millisecond


class Window:
    """The program's window and the controls the run uses, found by role and
    accessible name."""

    def __init__(self, application, frame):
        self.application = application
        self.frame = frame
        self.random_fill = self.button("Zufallszahlen")
        self.same_value = self.button("Gleiche Elemente")
        self.test = self.button("Testen")
        self.close = self.button("S&chließen")
        self.fill_value = find_one(frame, pyatspi.ROLE_TEXT, "Füllwert")
        self.searched = find_one(frame, pyatspi.ROLE_TEXT, "Gesuchte Zahl")
        self.magnitude = find_one(frame, pyatspi.ROLE_SCROLL_BAR, "Gesuchte Zahl")
        self.minus = find_one(frame, pyatspi.ROLE_RADIO_BUTTON, "Minus")
        self.plus = find_one(frame, pyatspi.ROLE_RADIO_BUTTON, "Plus")
        self.dimension_bar = find_one(frame, pyatspi.ROLE_SCROLL_BAR, "aktuelle Felddimension")
        self.dimension = find_one(frame, pyatspi.ROLE_TEXT, "aktuelle Felddimension")
        self.upper_bound = find_one(frame, pyatspi.ROLE_LABEL, "1000")
        self.count = find_one(frame, pyatspi.ROLE_TEXT, "Anzahl der Vergleichsoperationen")
        self.list = find_one(frame, pyatspi.ROLE_TABLE)
        output = find_one(frame, pyatspi.ROLE_PANEL, "Output")
        self.result = self.result_label(output)
        self.start_time, self.end_time, self.elapsed = self.time_panels(output)

    def button(self, name):
        return find_one(self.frame, pyatspi.ROLE_PUSH_BUTTON, name)

    def time_panels_in_order(self):
        return (self.start_time, self.end_time, self.elapsed)

    def display_fields(self):
        """The disabled edits that show values."""
        return (self.searched, self.count, self.dimension)

    @staticmethod
    def result_label(output):
        labels = [
            node for node in find_all(output, pyatspi.ROLE_LABEL) if node.name in ("JA", "NEIN")
        ]
        check(len(labels) == 1, f"expected one label 'JA' or 'NEIN', found {len(labels)}")
        return labels[0]

    @staticmethod
    def time_panels(output):
        """The three clock panels, found by the labels that name them; they
        stand from top to bottom: start, end, elapsed."""
        panels = [labelled_by(output, label) for label in TIME_LABELS]
        for panel, label in zip(panels, TIME_LABELS):
            check(
                panel.getRole() in TEXT_DISPLAY_ROLES,
                f"the panel labelled {label!r} has the role {panel.getRoleName()!r}",
            )
        check(
            top_edge(panels[0]) < top_edge(panels[1]) < top_edge(panels[2]),
            f"the panels labelled {TIME_LABELS} do not stand from top to bottom",
        )
        return panels


def labels_of(node):
    """The names of the nodes that node is labelled by."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.extend(
                plain(relation.getTarget(i).name) for i in range(relation.getNTargets())
            )
    return names


def labelled_by(root, label):
    """The one node below root that a node named label labels."""
    found = [node for node in descendants(root) if label in labels_of(node)]
    check(
        len(found) == 1,
        f"expected one node labelled by {label!r}, found {len(found)}: "
        f"{[(node.getRoleName(), node.name) for node in found]}",
    )
    return found[0]


def top_edge(node):
    return node.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[1]


def check_text(field, expected, what):
    shown = text_of(field)
    check(shown == expected, f"{what} shows {shown!r}, not {expected!r}")


def check_caption(button, expected):
    check(plain(button.name) == expected, f"the button reads {button.name!r}, not {expected!r}")


def check_all_lines(lines, expected):
    check(
        lines == [expected] * START_LINES,
        f"the list holds {len(lines)} lines, first {lines[:5]}, not {START_LINES} x {expected!r}",
    )


def set_value(bar, value, display, shown):
    """Sets a scroll bar's value and waits for the field that follows it."""
    bar.queryValue().currentValue = value
    wait_for(f"{display.name!r} to show {shown!r}", lambda: text_of(display) == shown)
    position = bar.queryValue().currentValue
    check(position == value, f"the bar stands at {position}, not {value}")


def set_dimension(window, dimension):
    set_value(window.dimension_bar, dimension, window.dimension, str(dimension))


def type_fill_value(window, text):
    window.fill_value.queryEditableText().setTextContents(text)
    wait_for(f"the fill-value field to hold {text!r}", lambda: text_of(window.fill_value) == text)


def check_start(window):
    step("the window right after start")
    check_text(window.dimension, "1000", "the dimension field")
    check_text(window.searched, "+0", "the searched-number field")
    check_text(window.count, "0", "the count field")
    check(window.result.name == "JA", f"result label shows {window.result.name!r}")
    check(not has_state(window.test, pyatspi.STATE_SHOWING), "'Testen' is on show before any fill")
    check(not has_state(window.fill_value, pyatspi.STATE_SHOWING), "the fill-value field shows")
    for panel in (window.start_time, window.end_time, window.elapsed):
        check(not CLOCK_TEXT.match(panel.name), f"a time panel shows {panel.name!r} at start")
    lines = lines_of(window.list)
    check_all_lines(lines, "0")
    ok(f"dimension 1000, '+0', count 0, 'JA', 'Testen' hidden, {START_LINES} lines '0'")


def check_dimension(window):
    step("the dimension through its scroll bar")
    for dimension in (1000, 50, 1000):
        set_dimension(window, dimension)
        maximum = window.magnitude.queryValue().maximumValue
        check(maximum == dimension, f"at dimension {dimension} the magnitude ends at {maximum}")
        check(
            window.upper_bound.name == str(dimension),
            f"at dimension {dimension} the label under the magnitude's bar reads "
            f"{window.upper_bound.name!r}",
        )
        ok(f"dimension {dimension}: its field, the magnitude's range and its upper label follow")


def random_fill(window):
    step("press 'Zufallszahlen'")
    act(window.random_fill, "Press")
    wait_for("'Testen' to appear", lambda: has_state(window.test, pyatspi.STATE_SHOWING))
    lines = lines_of(window.list)
    check(len(lines) == START_LINES, f"the list holds {len(lines)} lines, not {START_LINES}")
    values = [int(line) for line in lines]
    outside = [value for value in values if not -1000 <= value <= 999]
    check(not outside, f"values outside -1000..999: {outside[:10]}")
    check(len(set(values)) > 1, f"every line shows {values[0]}")
    ok(f"{len(lines)} random lines in -1000..999, first {lines[:8]}")
    return lines


def choose_minus_42(window):
    step("searched number -42: bar to 42, option 'Minus'")
    set_value(window.magnitude, 42, window.searched, "+42")
    act(window.minus, "Toggle")
    wait_for("the searched-number field to show '-42'", lambda: text_of(window.searched) == "-42")
    check(has_state(window.minus, pyatspi.STATE_CHECKED), "'Minus' is not checked")
    check(not has_state(window.plus, pyatspi.STATE_CHECKED), "'Plus' is still checked")
    ok("the searched-number field shows '-42'")


def expected_result(lines, searched, dimension):
    scanned = lines[:dimension]
    if searched in scanned:
        return "JA", scanned.index(searched) + 1
    return "NEIN", dimension


def run_test(window, lines, dimension):
    step(f"press 'Testen' for -42 at dimension {dimension}")
    before = window.start_time.name
    act(window.test, "Press")
    wait_for(
        "the start time to be shown anew",
        lambda: CLOCK_TEXT.match(window.start_time.name) and window.start_time.name != before,
    )
    answer, count = expected_result(lines, "-42", dimension)
    check(
        window.result.name == answer,
        f"the result shows {window.result.name!r}, the listed values give {answer!r}",
    )
    check_text(window.count, str(count), "the count field")
    ok(f"result {answer!r} with {count} comparisons, as the listed values give")
    check_clock_panels(window)


def check_clock_panels(window):
    start = clock_fields(window.start_time.name, "the start time")
    end = clock_fields(window.end_time.name, "the end time")
    elapsed = clock_fields(window.elapsed.name, "the elapsed time")
    scan = (milliseconds(end) - milliseconds(start)) % MILLISECONDS_PER_DAY
    check(scan < 5000, f"the scan took from {window.start_time.name!r} to {window.end_time.name!r}")
    check(
        milliseconds(elapsed) % MILLISECONDS_PER_DAY == scan,
        f"the elapsed time {window.elapsed.name!r} is not the time from start to end ({scan} ms)",
    )
    now = time.localtime()
    here = ((now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec) * 1000
    drift = min(
        (here - milliseconds(end)) % MILLISECONDS_PER_DAY,
        (milliseconds(end) - here) % MILLISECONDS_PER_DAY,
    )
    check(drift < 60000, f"the end time {window.end_time.name!r} is far from the local time")
    ok(
        f"start {window.start_time.name!r}, end {window.end_time.name!r}, "
        f"elapsed {window.elapsed.name!r}"
    )


def find_alert(application):
    def probe():
        for index in range(application.childCount):
            top = application.getChildAtIndex(index)
            if top is not None and top.getRole() == pyatspi.ROLE_ALERT:
                return top
        return None

    return wait_for("the error box", probe)


def alert_gone(application):
    return all(
        top is None or top.getRole() != pyatspi.ROLE_ALERT
        for top in (application.getChildAtIndex(i) for i in range(application.childCount))
    )


def fill_value_error(window, lines):
    step("press 'Gleiche Elemente': the fill-value input opens")
    act(window.same_value, "Press")
    wait_for(
        "the fill-value field to appear",
        lambda: has_state(window.fill_value, pyatspi.STATE_SHOWING),
    )
    check_caption(window.same_value, "Füllen")
    check(not has_state(window.test, pyatspi.STATE_SHOWING), "'Testen' stays on show")
    ok("the fill-value field is on show, the button reads 'Füllen', 'Testen' is hidden")

    step("type 'abc' and press 'Füllen': the error box")
    type_fill_value(window, "abc")
    act(window.same_value, "Press")
    alert = find_alert(window.application)
    # Read without the direction marks that the box draws around the text.
    message = "'abc' ist kein gültiger Integerwert."
    check(
        alert.name == APPLICATION_TITLE,
        f"the error box is titled {alert.name!r}, not {APPLICATION_TITLE!r}",
    )
    texts = [label.name for label in find_all(alert, pyatspi.ROLE_LABEL)]
    check(message in texts, f"the error box's labels read {texts}, none {message!r}")
    ok(f"error box {alert.name!r}: {message!r}")

    step("press OK in the error box")
    buttons = find_all(alert, pyatspi.ROLE_PUSH_BUTTON)
    check(len(buttons) == 1, f"the error box has buttons {[button.name for button in buttons]}")
    act(buttons[0], "Press")
    wait_for("the error box to close", lambda: alert_gone(window.application))
    check_text(window.fill_value, "abc", "the fill-value field")
    check(has_state(window.fill_value, pyatspi.STATE_SHOWING), "the fill-value field was closed")
    check_caption(window.same_value, "Füllen")
    check(lines_of(window.list) == lines, "the list changed although the value was no integer")
    ok("the input stays open with 'abc', the button reads 'Füllen', the list is unchanged")


def same_value_fill(window):
    step("type '7' and press 'Füllen': one value everywhere")
    type_fill_value(window, "7")
    act(window.same_value, "Press")
    wait_for(
        "the button to read 'Gleiche Elemente'",
        lambda: plain(window.same_value.name) == "Gleiche Elemente",
    )
    check(not has_state(window.fill_value, pyatspi.STATE_SHOWING), "the fill-value field stays")
    check(has_state(window.test, pyatspi.STATE_SHOWING), "'Testen' did not come back")
    lines = lines_of(window.list)
    check_all_lines(lines, "7")
    ok(f"{START_LINES} lines '7', the input closed, 'Testen' back")
    return lines


def state_names(node):
    return sorted(pyatspi.stateToString(state) for state in node.getState().getStates())


def check_tree(window):
    step("the accessible tree: roles, names, relations and states")
    check(
        window.frame.getRole() == pyatspi.ROLE_FRAME,
        f"the window {window.frame.name!r} has the role {window.frame.getRoleName()!r}",
    )
    inner = [(node.getRoleName(), node.name) for node in find_all(window.frame, pyatspi.ROLE_FRAME)]
    check(not inner, f"frames inside the window: {inner}")
    ok(f"the window is a frame named {window.frame.name!r}; nothing inside it is a frame")

    ok(
        "the clock panels are "
        + ", ".join(
            f"a {panel.getRoleName()} labelled by {label!r}"
            for panel, label in zip(window.time_panels_in_order(), TIME_LABELS)
        )
    )
    check(
        "Ergebnis" in labels_of(window.result),
        f"the result label is labelled by {labels_of(window.result)}, not 'Ergebnis'",
    )
    ok(f"the result label {window.result.name!r} is labelled by 'Ergebnis'")

    for field, label in (
        (window.fill_value, "Füllwert"),
        (window.searched, "Gesuchte Zahl"),
        (window.count, "Anzahl der Vergleichsoperationen"),
        (window.dimension, "aktuelle Felddimension"),
    ):
        check(
            label in labels_of(field),
            f"the field {field.name!r} is labelled by {labels_of(field)}, not by {label!r}",
        )
    ok("every edit is labelled by the label beside it")

    for field in window.display_fields():
        states = state_names(field)
        check(
            "read only" in states and "editable" not in states and "focusable" not in states,
            f"the disabled field {field.name!r} has the states {states}",
        )
    states = state_names(window.fill_value)
    check(
        "editable" in states and "read only" not in states,
        f"the fill-value field has the states {states}",
    )
    ok("the three display fields are read-only and take no focus; the fill-value field is editable")

    check(
        plain(window.list.name) == LIST_NAME,
        f"the list is named {window.list.name!r}, not {LIST_NAME!r}",
    )
    ok(f"the list is named {LIST_NAME!r}")


class EventLog:
    """The events the program raises while a listener is attached, as a
    screen reader would hear them: list changes, name changes, text changes."""

    KINDS = (
        "object:children-changed",
        "object:property-change:accessible-name",
        "object:text-changed",
    )

    def __init__(self, window):
        self.events = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.record, kind)
        self.wait_until_heard(window)
        self.clear()

    def wait_until_heard(self, window):
        """The program learns over the bus that someone listens; until it
        has, it tells nobody. Moves the dimension bar to and fro until the
        dimension field's change is heard."""
        positions = iter([10, 11] * 100)

        def probe():
            window.dimension_bar.queryValue().currentValue = next(positions)
            settle(0.1)
            return self.count(window.dimension, "object:text-changed") > 0

        wait_for("the program to tell the listener of a change", probe)

    def wait_for_events(self, source, kind, least):
        wait_for(
            f"{least} {kind} event(s) from {source.getRoleName()} {source.name!r}",
            lambda: self.count(source, kind) >= least,
        )
        # Whatever else the change raises comes right behind.
        settle(0.5)
        return self.count(source, kind)

    def record(self, event):
        self.events.append((event.type, event.source))

    def clear(self):
        pump_events()
        self.events.clear()

    def count(self, source, kind):
        return sum(
            1 for type_, origin in self.events if type_.startswith(kind) and origin == source
        )

    def summary(self):
        seen = collections.Counter(
            (type_, origin.getRoleName(), origin.name) for type_, origin in self.events
        )
        return ", ".join(
            f"{count} x {kind} on {role} {name!r}" for (kind, role, name), count in seen.items()
        )

    def close(self):
        for kind in self.KINDS:
            pyatspi.Registry.deregisterEventListener(self.record, kind)


def timed_fill(window, lines):
    """Presses 'Zufallszahlen' and gives the seconds until the list holds
    the given number of lines. The program answers no question while it
    fills, so the first answer with the new count marks the end."""
    started = time.monotonic()
    act(window.random_fill, "Press")
    deadline = started + 60
    while window.list.queryTable().nRows != lines:
        check(time.monotonic() < deadline, f"the list did not come to hold {lines} lines")
        time.sleep(0.002)
    return time.monotonic() - started


def large_fill_seconds(window):
    """The median time of three fills at the largest dimension, each after a
    small one, so that the line count shows when the large one is done."""
    times = []
    for _ in range(3):
        set_dimension(window, 10)
        timed_fill(window, 10)
        set_dimension(window, LARGEST_DIMENSION)
        times.append(timed_fill(window, LARGEST_DIMENSION))
    return sorted(times)[1]


def large_fills(window):
    step(f"random fills at dimension {LARGEST_DIMENSION}, without and with a listener")
    alone = large_fill_seconds(window)
    log = EventLog(window)
    listened = large_fill_seconds(window)
    announced = log.wait_for_events(window.list, "object:children-changed", 3)
    check(
        announced <= 3 * MOST_FILL_EVENTS,
        f"three fills raised {announced} events on the list, more than {MOST_FILL_EVENTS} "
        f"each; heard: {log.summary()}",
    )
    log.clear()
    set_dimension(window, LARGEST_DIMENSION)
    timed_fill(window, LARGEST_DIMENSION)
    announced = log.wait_for_events(window.list, "object:children-changed", 1)
    check(
        announced <= MOST_FILL_EVENTS,
        f"one fill raised {announced} events on the list, more than {MOST_FILL_EVENTS}; "
        f"heard: {log.summary()}",
    )
    ok(
        f"a fill of {LARGEST_DIMENSION} lines until the list tells them, median of three: "
        f"{alone:.3f} s without a listener, {listened:.3f} s with one; the list raised "
        f"{announced} event(s) for one fill; heard: {log.summary()}"
    )
    return log


def result_displays(window):
    return (window.result, window.count, window.start_time, window.end_time, window.elapsed)


def shown_text(node):
    return text_of(node) if node.getRole() == pyatspi.ROLE_TEXT else node.name


def search_for(window, value):
    """Sets the searched number through the sign options and the bar."""
    sign = window.minus if value < 0 else window.plus
    act(sign, "Toggle")
    wait_for(f"{sign.name!r} to be checked", lambda: has_state(sign, pyatspi.STATE_CHECKED))
    shown = f"{'-' if value < 0 else '+'}{abs(value)}"
    set_value(window.magnitude, abs(value), window.searched, shown)


def test_with_listener(window, log):
    first = int(window.list.getChildAtIndex(0).name)
    step(f"search the first listed value {first} with the listener attached")
    search_for(window, first)
    displays = result_displays(window)
    before = [shown_text(node) for node in displays]
    log.clear()
    act(window.test, "Press")
    wait_for(
        "the start time to be shown anew",
        lambda: CLOCK_TEXT.match(window.start_time.name) and window.start_time.name != before[2],
    )
    count = text_of(window.count)
    check(
        (window.result.name, count) == ("JA", "1"),
        f"the first value searched gives {window.result.name!r} after {count} comparisons",
    )
    check(before[0] == "NEIN", f"the result showed {before[0]!r} before, not the other answer")
    heard = []
    for node, old in zip(displays, before):
        if shown_text(node) == old:
            continue
        text = node.getRole() == pyatspi.ROLE_TEXT
        kind = "object:text-changed" if text else "object:property-change"
        events = log.wait_for_events(node, kind, 1)
        heard.append(f"{shown_text(node)!r}: {events}")
    ok(f"result 'JA' after 1 comparison; events per changed display: {heard}")
    ok(f"heard: {log.summary()}")
    log.close()


def screen_colours(x, y, width, height):
    """The colours of a region of the screen, one (red, green, blue) per pixel."""
    picture = subprocess.run(
        ["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage"]
        + ["-depth", "8", "txt:-"],
        capture_output=True,
        text=True,
        check=True,
    ).stdout
    return [tuple(int(value) for value in match.groups()) for match in PIXEL.finditer(picture)]


PIXEL = re.compile(r"^\d+,\d+: \((\d+),(\d+),(\d+)", re.MULTILINE)


def luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4

    red, green, blue = (linear(channel) for channel in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def hex_colour(colour):
    return "#{:02X}{:02X}{:02X}".format(*colour)


def ink_and_background(field, scale):
    """The colour of a field's text and of its background, sampled from the
    screen inside its frame: the background is the commonest colour, the
    text the one that stands out most from it in at least a few pixels, the
    core of the glyphs rather than their smoothed edges. The program gives
    its places in pixels before scaling; scale turns them into the screen's."""
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y, width, height = (round(value * scale) for value in (box.x, box.y, box.width, box.height))
    inset = max(3, height // 8)
    colours = screen_colours(x + inset, y + inset, width - 2 * inset, height - 2 * inset)
    check(colours, f"no pixels read for the field {field.name!r} at {box}")
    background = collections.Counter(colours).most_common(1)[0][0]
    inked = [colour for colour in colours if contrast(colour, background) > 1.5]
    check(len(inked) >= 10, f"the field {field.name!r} shows no text on {hex_colour(background)}")
    repeated = [colour for colour, seen in collections.Counter(inked).items() if seen >= 3]
    check(repeated, f"the field {field.name!r} shows no glyph core on {hex_colour(background)}")
    return max(repeated, key=lambda colour: contrast(colour, background)), background


def check_greyed_text(window, scale=1):
    """The disabled fields against the start-time panel, which shows its
    text in full colour, in the same font, on the same background."""
    step(f"greyed text at scale factor {scale}: readable, yet lighter than text in full colour")
    full, full_background = ink_and_background(window.start_time, scale)
    ok(f"the start time shows its text in {hex_colour(full)} on {hex_colour(full_background)}")
    for field in window.display_fields():
        ink, background = ink_and_background(field, scale)
        ratio = contrast(ink, background)
        check(
            ratio >= MINIMUM_TEXT_CONTRAST,
            f"{field.name!r} shows {hex_colour(ink)} on {hex_colour(background)}: "
            f"contrast {ratio:.2f}:1, below {MINIMUM_TEXT_CONTRAST}:1",
        )
        distinction = contrast(ink, full)
        check(
            luminance(ink) > luminance(full) and distinction >= MINIMUM_GREYED_DISTINCTION,
            f"{field.name!r} shows {hex_colour(ink)}, not clearly lighter than {hex_colour(full)}",
        )
        ok(
            f"{field.name!r}: {hex_colour(ink)} on {hex_colour(background)}, "
            f"contrast {ratio:.2f}:1, {distinction:.2f}:1 lighter than the text in full colour"
        )


def show_a_result(window):
    """A random fill and a test, so that the time panels show their text."""
    act(window.random_fill, "Press")
    wait_for("'Testen' to appear", lambda: has_state(window.test, pyatspi.STATE_SHOWING))
    act(window.test, "Press")
    wait_for("the start time", lambda: CLOCK_TEXT.match(window.start_time.name))


def close_window(window):
    step("press 'Schließen'")
    act(window.close, "Press")


def main():
    step(f"find the window {WINDOW_TITLE!r}")
    application, frame = find_window(WINDOW_TITLE)
    ok(f"application {application.name!r}, window {frame.name!r} ({frame.getRoleName()})")
    window = Window(application, frame)
    ok("found every control by role and name")
    if sys.argv[1:2] == ["--greyed-text-at-scale"]:
        show_a_result(window)
        check_greyed_text(window, float(sys.argv[2]))
        close_window(window)
        return
    check_tree(window)
    check_start(window)
    check_dimension(window)
    lines = random_fill(window)
    choose_minus_42(window)
    run_test(window, lines, 1000)
    check_greyed_text(window)
    fill_value_error(window, lines)
    sevens = same_value_fill(window)
    set_dimension(window, 50)
    check_text(window.searched, "-42", "the searched-number field")
    run_test(window, sevens, 50)
    log = large_fills(window)
    test_with_listener(window, log)
    close_window(window)


if __name__ == "__main__":
    run_script(main)
