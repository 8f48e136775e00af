#!/bin/sh
# Writes a Windows icon (.ico) with the sizes Explorer and the Start menu ask
# for, drawn from the program's scalable icon.
# Usage: write-icon.sh ICON.svg OUTPUT.ico
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 24 32 48 64 256; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$1"
done
convert "$work/16.png" "$work/24.png" "$work/32.png" "$work/48.png" "$work/64.png" "$work/256.png" "$2"
