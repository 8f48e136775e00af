#!/bin/bash
# The main program stays what it was: it needs no Qt Charts library and holds
# no code of the measurement series, while the series program needs both.
# Usage: main_program_links.sh MAIN_PROGRAM SERIES_PROGRAM
set -eu
MAIN="$1"
SERIES="$2"
. "$(dirname "$0")/../failures.sh"

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
series_symbols() { nm -C "$1" 2>/dev/null | grep -c -E ' (RunSeries|SeriesMeasurement::)' || true; }

needed "$MAIN" | grep -q '^libQt6Charts' && fail "$MAIN needs Qt Charts: $(needed "$MAIN" | tr '\n' ' ')"
[ "$(series_symbols "$MAIN")" -eq 0 ] || fail "$MAIN holds code of the measurement series"
needed "$SERIES" | grep -q '^libQt6Charts' || fail "$SERIES does not need Qt Charts"
[ "$(series_symbols "$SERIES")" -gt 0 ] || fail "$SERIES holds no code of the measurement series"
[ "$failures" -eq 0 ] && echo "ok: the main program links neither the series nor Qt Charts"
[ "$failures" -eq 0 ]
