#!/bin/bash
# Messreihe.exe started from a console as from cmd after "chcp 850" (a German
# cmd) and "chcp 65001", under Wine: its help and a refusal show their
# umlauts as the Linux program writes them, and the console has its code page
# back afterwards. (Into files and pipes the same bytes stay UTF-8:
# csv_as_on_linux.sh.)
# Usage: console_umlauts.sh CONSOLE_SCREEN.exe WINDOWS_MESSREIHE.exe LINUX_MESSREIHE
set -u
SCREEN="$1"
WINDOWS="$2"
LINUX="$3"
TESTS=$(dirname "$0")
WINE="$TESTS/wine_run.sh"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=../failures.sh
. "$TESTS/../failures.sh"
[ -x "$LINUX" ] || { echo "FAIL: no Linux program at $LINUX: build the default preset first" >&2; exit 1; }

program=$("$WINE" winepath -w "$WINDOWS" | tr -d '\r')
# The words without the blanks and line ends, as a console of any width wraps them.
words() { tr -d ' \n'; }
for codepage in 850 65001; do
    for case in "0 --help" "2 --bis=abc"; do
        read -r expected options <<<"$case"
        shown="$WORK/shown-$codepage"
        code=0
        # shellcheck disable=SC2086 # one word per option
        timeout 120 "$WINE" "$SCREEN" "$("$WINE" winepath -w "$shown" | tr -d '\r')" "$codepage" "$program" $options || code=$?
        [ "$code" -eq "$expected" ] || fail "chcp $codepage, $options: exit code $code, not $expected"
        [ "$(head -n 1 "$shown")" = "Codepage danach: $codepage" ] ||
            fail "chcp $codepage, $options: the console was left with '$(head -n 1 "$shown")'"
        # shellcheck disable=SC2086
        linux=$("$LINUX" $options 2>&1 | words)
        [ "$(tail -n +2 "$shown" | words)" = "$linux" ] ||
            fail "chcp $codepage, $options: the console shows '$(tail -n +2 "$shown" | grep -m 2 -E 'ber|ltig')', not the Linux program's text"
    done
done
[ "$failures" -eq 0 ] && echo "ok: the console shows the umlauts under code pages 850 and 65001 and keeps its code page"
[ "$failures" -eq 0 ]
