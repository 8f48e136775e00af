#!/usr/bin/python3
"""Benchmarks of the programs in the browser, in headless Chromium, each
against its baseline in the same run:

- load to first paint: from navigation to the first WebGL draw of each
  program's page, served from 127.0.0.1, and when its .wasm finished loading;
  the median of RUNS loads with an empty cache each;
- the presence test at 999,999 without a match (bench/presence_timing) in a
  page against the same program built natively: median time per scan, ratio.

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

TIMING_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>presence_timing</title>
<script>var Module = { print: (text) => { window.timing = text; } };</script>
<script src="presence_timing.js"></script></head><body></body></html>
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
    name, median, least, comparisons = text.split()
    return float(median), float(least), int(comparisons)


def main():
    site_folder, web_build, native_build = sys.argv[1:4]
    native = timing_line(subprocess.run([os.path.join(native_build, "bench", "presence_timing")],
                                        capture_output=True, text=True, check=True).stdout)
    timing_folder = tempfile.mkdtemp(prefix="web-bench-")
    try:
        for suffix in (".js", ".wasm"):
            shutil.copy(os.path.join(web_build, "bench", "presence_timing" + suffix), timing_folder)
        with open(os.path.join(timing_folder, "index.html"), "w") as page:
            page.write(TIMING_PAGE)
        site = Site(site_folder)
        timing_site = Site(timing_folder)
        try:
            with engines.Chromium() as view:
                view.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW)
                programs = sorted(name[:-5] for name in os.listdir(site_folder)
                                  if name.endswith(".html") and name[0].isupper())
                for program in programs:
                    draw, load, fastest, slowest = first_paint(view, site, program)
                    print(f"{program}: first paint {draw:.0f} ms after navigation (median of {RUNS}, "
                          f"{fastest:.0f}-{slowest:.0f}), .wasm loaded after {load:.0f} ms")
                view.open(timing_site.url("index.html"), 800, 600)
                page = timing_line(engines.wait_for("the timing in the page", lambda: view.evaluate(
                    "window.timing"), patience=120))
        finally:
            site.close()
            timing_site.close()
    finally:
        shutil.rmtree(timing_folder, ignore_errors=True)
    if page[2] != native[2]:
        print(f"the page compared {page[2]} times, the native program {native[2]}")
        return 1
    print(f"presence test at 999,999 ({native[2]} comparisons): native {native[0] / 1e6:.3f} ms, "
          f"page {page[0] / 1e6:.3f} ms per scan (medians; fastest {native[1] / 1e6:.3f} and "
          f"{page[1] / 1e6:.3f} ms); page / native = {page[0] / native[0]:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
