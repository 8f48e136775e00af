#!/usr/bin/python3
"""The site in real browser engines, against the Linux programs.

Serves the site on 127.0.0.1 and drives the programs' pages in one engine as
a user would; everything it compares is read back from the pixels of the
page (Tesseract, German), and the Linux program, driven alike on a virtual
display, must show the same. Every browser, display and server it starts
ends with it, also on failure.

Usage: web_e2e.py CHECK ENGINE --site SITE --native APP_DIR --shots DIR
  CHECK programs: Suchen (Aufsteigend at 1000 and -42; "x" as Füllwert and
                  the error box; 7 and +7) and Schrittweise stepped to the
                  end for the same inputs, counts equal to Suchen's
  CHECK sizes:    each program's page at 1920x1080, 1366x768, 1024x768 and
                  768x1024 shows the whole window; a tap is a click
  CHECK messages: the German messages where WebAssembly or WebGL is missing
                  (Chromium, each switched off)
  CHECK series:   Messreihe's short series, then "Speichern": the six files
                  arrive as downloads (Chromium, Firefox), the CSV's counts
                  equal the Linux program's, the charts and the workbook whole
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import time
import xml.etree.ElementTree
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import engines  # noqa: E402
import programs  # noqa: E402
from engines import EngineError, wait_for  # noqa: E402
from reading import bounding_box, read_text  # noqa: E402
from static_server import Site  # noqa: E402
from PIL import Image  # noqa: E402

ENGINES = {"chromium": engines.Chromium, "webkit": engines.WebKit, "firefox": engines.Firefox}
# The engines whose downloads land in a folder of the test's, and what they
# name a download not yet complete.
DOWNLOADING = ["chromium", "firefox"]
PARTIAL_DOWNLOADS = (".crdownload", ".part")
# The views: a desktop, a Chromebook, an iPad either way round; the iPad's
# only where the engine has a tablet view (WebKitGTK is a desktop's WebKit).
VIEWS = [(1920, 1080, False), (1366, 768, False), (1024, 768, True), (768, 1024, True)]
# Seconds a check may take before it stops itself.
TIME_LIMIT = 420
# The colour Qt paints the page's screen with where no window lies.
SCREEN_COLOUR = (239, 239, 239)


def loader_status(view):
    """The loader's status; "" while the page is still being replaced, when
    an engine may fail to answer a script."""
    try:
        return view.evaluate("window.qtLoader ? String(window.qtLoader.status) : ''")
    except EngineError:
        return ""


def open_program(view, site, program, width=1920, height=1080, tablet=False):
    """Opens the program's page and waits until its window is drawn and
    still; gives the view's image and the window's box in it."""
    view.open(site.url(f"{program}.html"), width, height, tablet)
    wait_for(f"{program} running", lambda: loader_status(view) in ("Running", "Exited"), interval=0.2)
    status = view.evaluate("String(window.qtLoader.status) + ': ' + String(window.qtLoader.exitText)")
    if not status.startswith("Running"):
        raise EngineError(f"{program} did not run: {status}")
    last = []

    def drawn_and_still():
        image = view.screenshot()
        box = bounding_box(image, SCREEN_COLOUR)
        still = bool(last) and box is not None and last[0][1] == box and last[0][0].tobytes() == image.tobytes()
        last[:] = [(image, box)]
        return still

    wait_for(f"{program}'s window drawn", drawn_and_still, interval=0.5)
    return last[0]


def check_programs(engine_name, arguments):
    failures = []
    linux = {}
    with engines.Linux(os.path.join(arguments.native, "Suchen")) as desktop:
        window = desktop.window_box()
        linux["Suchen"] = programs.suchen(desktop, programs.Window(window[0], window[1]))
        linux["Suchen title"] = desktop.title()
        desktop.screenshot().crop(window).save(os.path.join(arguments.shots, "Suchen-linux.png"))
    with engines.Linux(os.path.join(arguments.native, "Schrittweise")) as desktop:
        linux["Schrittweise"] = programs.schrittweise(desktop, desktop.window_box())
        linux["Schrittweise title"] = desktop.title()
    print("Linux:", linux, flush=True)

    site = Site(arguments.site)
    try:
        with ENGINES[engine_name]() as view:
            page = {}
            image, box = open_program(view, site, "Suchen")
            page["Suchen title"] = view.evaluate("document.title")
            # Chromium takes taps as a touch screen gives them; WebKitGTK's
            # driver has no touch pointer.
            page["Suchen"] = programs.suchen(view, programs.suchen_window(image, SCREEN_COLOUR),
                                             tap=engine_name == "chromium")
            view.screenshot().save(os.path.join(arguments.shots, f"Suchen-{engine_name}.png"))
            image, box = open_program(view, site, "Schrittweise")
            page["Schrittweise title"] = view.evaluate("document.title")
            page["Schrittweise"] = programs.schrittweise(view, box)
            view.screenshot().save(os.path.join(arguments.shots, f"Schrittweise-{engine_name}.png"))
            print(f"{engine_name}:", page, flush=True)
    finally:
        site.close()

    for key in linux:
        if page[key] != linux[key]:
            failures.append(f"{key}: the page shows {page[key]!r}, the Linux program {linux[key]!r}")
    expected_error = "'x' " + programs.ERROR_TEXT
    if linux["Suchen"]["error"] != expected_error:
        failures.append(f"the error box reads {linux['Suchen']['error']!r}, not {expected_error!r}")
    for case in ("ascending", "same values"):
        suchen_count = page["Suchen"][case]["count"]
        steps = programs.steps_count(page["Schrittweise"][case])
        if steps != suchen_count:
            failures.append(f"{case}: Schrittweise ends after {steps} comparisons, Suchen counts {suchen_count}")
    return failures


def check_sizes(engine_name, arguments):
    failures = []
    site = Site(arguments.site)
    try:
        with ENGINES[engine_name]() as view:
            for program in arguments.programs:
                for width, height, tablet in VIEWS:
                    if tablet and engine_name != "chromium":
                        print(f"{program} at {width}x{height}: no tablet view in {engine_name}")
                        continue
                    image, box = open_program(view, site, program, width, height, tablet)
                    image.save(os.path.join(arguments.shots, f"{program}-{engine_name}-{width}x{height}.png"))
                    left, top, right, bottom = box
                    print(f"{program} at {width}x{height}: window {box} in {image.size}", flush=True)
                    if right >= image.width or bottom >= image.height or left < 0 or top < 0:
                        failures.append(f"{program} at {width}x{height}: the window {box} is cut by the view")
                    if program == "Suchen":
                        scale = (right - left) / programs.SUCHEN_SIZE[0]
                        seen_height = (bottom - top) / scale
                        if abs(seen_height - programs.SUCHEN_SIZE[1]) > 3:
                            failures.append(f"Suchen at {width}x{height}: {seen_height:.0f} of "
                                            f"{programs.SUCHEN_SIZE[1]} rows shown")
    finally:
        site.close()
    return failures


# The columns of Messreihe's CSV that the same settings fix: the dimension,
# the best and the worst case (the average case depends on the random fill).
FIXED_COLUMNS = ("Dimension", "bester Fall", "schlechtester Fall")


def fixed_columns(csv_text):
    rows = [line.split(";") for line in csv_text.strip().splitlines()]
    keep = [index for index, name in enumerate(rows[0])
            if name.startswith("Dimension") or (name.startswith("Vergleiche") and
                                                any(case in name for case in FIXED_COLUMNS[1:]))]
    return [[row[index] for index in keep] for row in rows]


def check_series(engine_name, arguments):
    """Messreihe: a short series by keyboard, then "Speichern": every file
    arrives as a download, the CSV's counts equal the Linux program's."""
    if engine_name not in DOWNLOADING:
        return [f"downloads are read in {' and '.join(DOWNLOADING)}, not in {engine_name}"]
    native = subprocess.run([os.path.join(arguments.native, "Messreihe"), "--csv", "--bis=10000", "--schritte=5"],
                            capture_output=True, text=True, check=True).stdout
    downloads = os.path.join(arguments.shots, "downloads")
    shutil.rmtree(downloads, ignore_errors=True)
    os.makedirs(downloads)
    site = Site(arguments.site)
    try:
        with ENGINES[engine_name](downloads=downloads) as view:
            image, box = open_program(view, site, "Messreihe")
            left, top, right, bottom = box
            view.click(left + 20, bottom - 8)
            view.press("alt+g", "ctrl+a")
            view.type_text("10000")
            view.press("alt+z", "ctrl+a")
            view.type_text("5")
            view.press("Return")
            try:
                wait_for("the series' end", lambda: "Fertig:" in read_text(
                    view.screenshot(), box, single_line=False), patience=120, interval=1)
            finally:
                view.screenshot().save(os.path.join(arguments.shots, f"Messreihe-{engine_name}.png"))
            view.press("alt+s")
            names = wait_for("six downloads", lambda: (lambda found: found if len(found) == 6 else None)(
                sorted(name for name in os.listdir(downloads) if not name.endswith(PARTIAL_DOWNLOADS))),
                patience=60, interval=0.5)
    finally:
        site.close()
    print("downloaded:", names, flush=True)
    failures = []
    expected = ["messreihe-laufzeit.png", "messreihe-laufzeit.svg", "messreihe-vergleiche.png",
                "messreihe-vergleiche.svg", "messreihe.csv", "messreihe.xlsx"]
    if names != expected:
        failures.append(f"the downloads are {names}, not {expected}")
    # The saved file begins with a byte order mark for spreadsheets.
    with open(os.path.join(downloads, "messreihe.csv"), encoding="utf-8-sig") as csv:
        page = csv.read()
    if fixed_columns(page) != fixed_columns(native):
        failures.append(f"the page's CSV counts {fixed_columns(page)}, the Linux program's {fixed_columns(native)}")
    return failures + chart_and_workbook_faults(downloads)


def chart_and_workbook_faults(downloads):
    """What is wrong with the downloaded charts and workbook: each chart a PNG
    of 1600 x 1000 pixels and an SVG laid out at 800 x 500, the workbook a
    spreadsheet with both charts."""
    faults = []
    for chart in ("vergleiche", "laufzeit"):
        with Image.open(os.path.join(downloads, f"messreihe-{chart}.png")) as image:
            if image.size != (1600, 1000):
                faults.append(f"messreihe-{chart}.png is {image.size[0]} x {image.size[1]}, not 1600 x 1000")
        root = xml.etree.ElementTree.parse(os.path.join(downloads, f"messreihe-{chart}.svg")).getroot()
        if root.tag != "{http://www.w3.org/2000/svg}svg" or root.get("viewBox") != "0 0 800 500":
            faults.append(f"messreihe-{chart}.svg is {root.tag} with the view {root.get('viewBox')}")
    with zipfile.ZipFile(os.path.join(downloads, "messreihe.xlsx")) as workbook:
        parts = set(workbook.namelist())
    if not {"xl/workbook.xml", "xl/charts/chart1.xml", "xl/charts/chart2.xml"} <= parts:
        faults.append(f"the workbook holds {sorted(parts)}, not a worksheet with two charts")
    return faults


class ChromiumWithout(engines.Chromium):
    """Chromium started with flags, and a script run before each page's own."""

    def __init__(self, flags, script):
        self.flags = flags
        super().__init__()
        if script:
            self.call("Page.addScriptToEvaluateOnNewDocument", source=script)

    def extra_flags(self):
        return self.flags


def check_messages(engine_name, arguments):
    failures = []
    site = Site(arguments.site)
    # WebGL switched off as a user or an administrator does; WebAssembly
    # taken away before the page runs, as in a browser that has none.
    cases = [(["--disable-webgl", "--disable-3d-apis"], "", "WebGL"),
             ([], "delete window.WebAssembly;", "WebAssembly")]
    try:
        for flags, script, missing in cases:
            with ChromiumWithout(flags, script) as view:
                for program in arguments.programs:
                    view.open(site.url(f"{program}.html"), 1366, 768)
                    message = wait_for(f"the message for missing {missing}", lambda: view.evaluate(
                        "document.querySelector('.loading.failed') ? "
                        "document.getElementById('progress').textContent : ''"))
                    print(f"{program} without {missing}: {message}", flush=True)
                    if f"kein {missing}" not in message:
                        failures.append(f"{program} without {missing} says {message!r}")
                    view.screenshot().save(os.path.join(arguments.shots, f"{program}-ohne-{missing}.png"))
    finally:
        site.close()
    return failures


def stop(number, frame):
    raise EngineError(f"stopped by signal {number} after at most {TIME_LIMIT} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("check", choices=["programs", "sizes", "messages", "series"])
    parser.add_argument("engine", choices=sorted(ENGINES))
    parser.add_argument("--site", required=True)
    parser.add_argument("--native", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--programs", nargs="+", default=["Suchen", "Schrittweise"])
    arguments = parser.parse_args()
    os.makedirs(arguments.shots, exist_ok=True)
    started = time.monotonic()
    # Ended from outside, or past its own bound (well inside ctest's), the
    # check still ends every process it started on the way out.
    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGALRM, stop)
    signal.alarm(TIME_LIMIT)
    check = {"programs": check_programs, "sizes": check_sizes, "messages": check_messages,
             "series": check_series}[arguments.check]
    try:
        failures = check(arguments.engine, arguments)
    except EngineError as error:
        failures = [str(error)]
    for failure in failures:
        print("FAIL:", failure)
    print(f"{arguments.check} in {arguments.engine}: {'failed' if failures else 'passed'} "
          f"after {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
