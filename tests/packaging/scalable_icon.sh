#!/bin/bash
# The hand-drawn scalable icon, rendered at 32 x 32, must show the window's
# icon pixel for pixel, so the desktop shows one picture at every size.
# Fully transparent pixels count as one, whatever colour they carry.
# Usage: scalable_icon.sh ICON.svg ICON.png
set -eu
SVG="$1"
PNG="$2"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

rsvg-convert -w 32 -h 32 -o "$WORK/rendered.png" "$SVG"
convert "$WORK/rendered.png" -background none -alpha background -depth 8 txt:- | tail -n +2 >"$WORK/rendered.txt"
convert "$PNG" -background none -alpha background -depth 8 txt:- | tail -n +2 >"$WORK/icon.txt"
if ! diff "$WORK/icon.txt" "$WORK/rendered.txt" >"$WORK/difference.txt"; then
    echo "FAIL: the scalable icon differs from the 32x32 icon (< icon, > scalable):" >&2
    head -n 40 "$WORK/difference.txt" >&2
    exit 1
fi
echo "ok: the scalable icon renders as the 32x32 icon"
