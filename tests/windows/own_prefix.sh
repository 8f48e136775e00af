#!/bin/sh
# Runs a command in a Wine prefix of its own, a copy of the test run's
# (WINEPREFIX), so that its programs meet no Wine process of another test and
# another display; ends the copy's Wine processes and removes it afterwards.
# Usage: own_prefix.sh COMMAND [ARGUMENT...]
set -u
: "${WINEPREFIX:?is not set: run the Windows tests through scripts/test-windows.sh}"
copy=$(mktemp -d)
end_wine() {
    WINEPREFIX="$copy/prefix" wineserver -k 2>/dev/null
    WINEPREFIX="$copy/prefix" timeout 20 wineserver -w 2>/dev/null
    rm -rf "$copy"
}
trap end_wine EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cp -a "$WINEPREFIX" "$copy/prefix"
WINEPREFIX="$copy/prefix" "$@"
