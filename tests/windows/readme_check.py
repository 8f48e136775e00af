#!/usr/bin/env python3
"""The package's read-me as a teacher opens it in Notepad: German plain text
with Windows line ends, no developers' matters, no markup, and every program,
text file and package it names among the files the package holds.

Usage: readme_check.py PACKAGE_ROOT PACKAGE_BASE
"""

import pathlib
import re
import sys

DEVELOPER_WORDS = ["mingw", "cmake", "ctest", "wixl", "cache", "SUCHEN_", "scripts/", ".sh",
                   "Xvfb", "GoogleTest", "build"]
MARKUP = ["](", "![", "`", "**", "http://", "https://", "<img", "<a "]
GERMAN_HEADINGS = ["Was die Programme sind", "Installieren", "Stille Installation",
                   "Entfernen", "Ohne Installation: die ZIP-Datei", "Was getestet wurde und wie"]


def main():
    root, base = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failures = []
    raw = (root / "LIESMICH.txt").read_bytes()
    if not raw.startswith(b"\xef\xbb\xbf"):
        failures.append("no UTF-8 byte order mark, which Notepad needs on older Windows")
    if raw.replace(b"\r\n", b"").count(b"\n") or raw.replace(b"\r\n", b"").count(b"\r"):
        failures.append("a line does not end in CR LF")
    text = raw.decode("utf-8-sig").replace("\r\n", "\n")
    lines = text.split("\n")
    for word in DEVELOPER_WORDS:
        if word.lower() in text.lower():
            failures.append(f"names the developers' '{word}'")
    for mark in MARKUP:
        if mark in text:
            failures.append(f"holds the markup '{mark}'")
    if any(line.startswith("#") for line in lines):
        failures.append("holds a heading in markup")
    for heading in GERMAN_HEADINGS:
        if not any(line.startswith(heading) for line in lines):
            failures.append(f"has no section '{heading}'")
    if "@VERSION@" in text:
        failures.append("the version was not filled in")
    held = {path.name for path in root.rglob("*")}
    for name in sorted(set(re.findall(r"[\w.+-]+\.(?:txt|exe|msi|zip)\b", text))):
        packages = {base.name + ".msi", base.name + ".zip"}
        if name in packages:
            if not (base.parent / name).is_file():
                failures.append(f"names the package {name}, which was not made")
        elif name not in held:
            failures.append(f"names {name}, which the package does not hold")
    for failure in failures:
        print(f"FAIL: LIESMICH.txt {failure}", file=sys.stderr)
    if not failures:
        print("ok: LIESMICH.txt is German plain text naming only what the package holds")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
