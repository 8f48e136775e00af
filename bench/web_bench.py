#!/usr/bin/python3
"""Benchmarks of the programs in the browser, in headless Chromium, each
against its baseline in the same run:

- load to first paint: from navigation to the first WebGL draw of each
  program's page, served from 127.0.0.1, and when its .wasm finished loading;
  the median of RUNS loads with an empty cache each;
- the presence test at 999,999 without a match (bench/presence_timing) in a
  page against the same program built natively: median time per scan, ratio;
- the series a class starts with, Messreihe's defaults, run to its end
  without a window (bench/series_timing) in a page against the same program
  built natively: median time per series, ratio, and the clock's resolution
  the series found in each (a browser's coarse clock makes every timed
  section of the series last longer, up to SectionTimer's 2 ms).

Usage: web_bench.py SITE WEB_BUILD NATIVE_BUILD
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))

import engines  # noqa: E402
from static_server import Site  # noqa: E402

RUNS = 5

# Run before every page's own scripts: the time of the first WebGL draw.
FIRST_DRAW = """
(() => {
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!context) continue;
    for (const name of ["drawArrays", "drawElements"]) {
      const original = context.prototype[name];
      context.prototype[name] = function (...parts) {
        if (window.firstDraw === undefined) window.firstDraw = performance.now();
        return original.apply(this, parts);
      };
    }
  }
})();
"""
WASM_LOADED = ("(performance.getEntriesByType('resource').find(entry => entry.name.endsWith('.wasm'))"
               " || {}).responseEnd")

# The timing programs of bench/, each printing one line "NAME MEDIAN LEAST
# COMPARISONS": the presence test's nanoseconds per scan, the default series'
# milliseconds per series, followed by the clock's resolution it found.
TIMINGS = ("presence_timing", "series_timing")

TIMING_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{name}</title>
<script>var Module = {{ print: (text) => {{ window.timing = text; }} }};</script>
<script src="{name}.js"></script></head><body></body></html>
"""


def first_paint(view, site, program):
    draws, loads = [], []
    for _ in range(RUNS):
        view.call("Network.enable")
        view.call("Network.clearBrowserCache")
        view.open(site.url(f"{program}.html"), 1920, 1080)
        draw = engines.wait_for(f"{program}'s first draw", lambda: view.evaluate("window.firstDraw"))
        draws.append(draw)
        loads.append(view.evaluate(WASM_LOADED))
        view.open("about:blank", 1920, 1080)
    return statistics.median(draws), statistics.median(loads), min(draws), max(draws)


def timing_line(text):
    """MEDIAN, LEAST, COMPARISONS and whatever integers follow them."""
    name, median, least, *counts = text.split()
    return (float(median), float(least), *map(int, counts))


def native_timing(native_build, name):
    return timing_line(subprocess.run([os.path.join(native_build, "bench", name)],
                                      capture_output=True, text=True, check=True).stdout)


def timing_folder_for(web_build):
    """A folder with a page for each timing program of the web build."""
    folder = tempfile.mkdtemp(prefix="web-bench-")
    for name in TIMINGS:
        for suffix in (".js", ".wasm"):
            shutil.copy(os.path.join(web_build, "bench", name + suffix), folder)
        with open(os.path.join(folder, f"{name}.html"), "w") as page:
            page.write(TIMING_PAGE.format(name=name))
    return folder


def page_timing(view, timing_site, name):
    view.open(timing_site.url(f"{name}.html"), 800, 600)
    return timing_line(engines.wait_for(f"{name} in the page", lambda: view.evaluate("window.timing"),
                                        patience=300))


def report_first_paints(view, site, site_folder):
    programs = sorted(name[:-5] for name in os.listdir(site_folder)
                      if name.endswith(".html") and name[0].isupper())
    for program in programs:
        draw, load, fastest, slowest = first_paint(view, site, program)
        print(f"{program}: first paint {draw:.0f} ms after navigation (median of {RUNS}, "
              f"{fastest:.0f}-{slowest:.0f}), .wasm loaded after {load:.0f} ms")


def report_ratios(native, page):
    """Gives 0 when the page and the native program measured alike, else 1."""
    for name in TIMINGS:
        if page[name][2] != native[name][2]:
            print(f"{name}: the page counted {page[name][2]} comparisons, "
                  f"the native program {native[name][2]}")
            return 1
    scan_native, scan_page = native["presence_timing"], page["presence_timing"]
    print(f"presence test at 999,999 ({scan_native[2]} comparisons): native {scan_native[0] / 1e6:.3f} ms, "
          f"page {scan_page[0] / 1e6:.3f} ms per scan (medians; fastest {scan_native[1] / 1e6:.3f} and "
          f"{scan_page[1] / 1e6:.3f} ms); page / native = {scan_page[0] / scan_native[0]:.2f}")
    series_native, series_page = native["series_timing"], page["series_timing"]
    print(f"default series ({series_native[2]} comparisons at the fewest and most): native "
          f"{series_native[0] / 1e3:.3f} s, page {series_page[0] / 1e3:.3f} s per series (medians; "
          f"fastest {series_native[1] / 1e3:.3f} and {series_page[1] / 1e3:.3f} s); "
          f"page / native = {series_page[0] / series_native[0]:.1f}; the clock's resolution "
          f"{series_native[3]} ns natively, {series_page[3] / 1e3:.0f} µs in the page")
    return 0


def main():
    site_folder, web_build, native_build = sys.argv[1:4]
    timing_folder = timing_folder_for(web_build)
    try:
        site = Site(site_folder)
        timing_site = Site(timing_folder)
        try:
            with engines.Chromium() as view:
                view.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW)
                report_first_paints(view, site, site_folder)
                # Native and page in turn, each timing beside its baseline.
                native, page = {}, {}
                for name in TIMINGS:
                    native[name] = native_timing(native_build, name)
                    page[name] = page_timing(view, timing_site, name)
        finally:
            site.close()
            timing_site.close()
    finally:
        shutil.rmtree(timing_folder, ignore_errors=True)
    return report_ratios(native, page)


if __name__ == "__main__":
    sys.exit(main())
