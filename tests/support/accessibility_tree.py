"""What the end-to-end scenarios share to read a running program through its
accessibility tree, as assistive technology would: checks that fail with a
message, bounded waits that let the bus's events arrive, the search of the
tree by role and name, the search of a program's window by its title, and
the runner that turns a failed check into exit code 1."""

import sys
import time

import pyatspi
from gi.repository import GLib

PATIENCE_SECONDS = 10.0


class Failure(Exception):
    """A check that did not hold; the message says what was seen instead."""


def step(text):
    print(f"== {text}", flush=True)


def ok(text):
    print(f"ok: {text}", flush=True)


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=PATIENCE_SECONDS):
    """Polls probe until it gives something true and returns that. The tree
    changes under us while the program works, so a failed query only means
    'not yet'."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = probe()
            if result:
                return result
        except (GLib.Error, LookupError, Failure) as error:
            last_error = error
        pump_events()
        time.sleep(0.05)
    detail = f" (last error: {last_error})" if last_error else ""
    raise Failure(f"timed out after {timeout:.0f} s waiting for {what}{detail}")


def pump_events():
    """Hands the events that arrived meanwhile to the listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def settle(seconds):
    """Lets events arrive for a while."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump_events()
        time.sleep(0.02)


def plain(name):
    """An accessible name without access-key markers, which Qt may strip or keep."""
    return name.replace("&", "")


def descendants(node):
    """Every node below node, depth first; the cells of a table are left out,
    since a table may make them on demand (the main window's list makes a
    million) and is read on its own."""
    pending = [node.getChildAtIndex(i) for i in reversed(range(node.childCount))]
    while pending:
        current = pending.pop()
        if current is None:
            continue
        yield current
        if current.getRole() != pyatspi.ROLE_TABLE:
            pending.extend(current.getChildAtIndex(i) for i in reversed(range(current.childCount)))


def find_all(root, role, name=None):
    return [
        node
        for node in descendants(root)
        if node.getRole() == role and (name is None or plain(node.name) == plain(name))
    ]


def find_one(root, role, name=None):
    found = find_all(root, role, name)
    if len(found) != 1:
        seen = sorted({plain(node.name) for node in find_all(root, role)})
        raise Failure(
            f"expected one {role_name(role)} named {name!r}, found {len(found)}; "
            f"names of that role: {seen}"
        )
    return found[0]


def role_name(role):
    return str(role).replace("ROLE_", "").lower()


def text_of(node):
    return node.queryText().getText(0, -1)


def has_state(node, state):
    return node.getState().contains(state)


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, f"{node.name!r} offers no action {action!r}, only {names}")
    actions.doAction(names.index(action))


def find_window(title):
    desktop = pyatspi.Registry.getDesktop(0)

    def probe():
        for application in desktop:
            if application is None:
                continue
            for index in range(application.childCount):
                top = application.getChildAtIndex(index)
                if top is not None and top.name == title:
                    return application, top
        return None

    return wait_for(f"an application with a window titled {title!r}", probe)


def run_script(script):
    """Runs an end-to-end script's main and ends with exit code 1 on a failed check."""
    try:
        script()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        sys.exit(1)
    except GLib.Error as error:
        print(f"FAIL: the accessibility bus reported {error}", file=sys.stderr, flush=True)
        sys.exit(1)
