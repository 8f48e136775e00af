#!/bin/bash
# The program without a window, as scripts use it: --help in German with exit
# code 0, a one-line German refusal on standard error with exit code 2 for each
# bad option or value, the CSV of a short series on standard output, and exit
# code 1 when standard output takes nothing. No display is needed for any of it.
# Usage: headless_mode.sh PROGRAM
set -u
PROGRAM="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=none-such
. "$(dirname "$0")/../failures.sh"

# Runs the program with the given arguments; sets CODE, OUT and ERR.
run() {
    "$PROGRAM" "$@" >"$WORK/out" 2>"$WORK/err"
    CODE=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
}

run --help
[ "$CODE" -eq 0 ] || fail "--help ends with exit code $CODE"
case "$OUT" in
    "Aufruf: Messreihe [Optionen]"*) ;;
    *) fail "--help does not begin with the German usage line: ${OUT%%$'\n'*}" ;;
esac
for option in --csv --verfahren= --fuellung= --wert= --von= --bis= --schritte= --abstand= --wiederholungen= --faelle= --startwert=; do
    grep -q -- "$option" "$WORK/out" || fail "--help does not list $option"
done
[ -z "$ERR" ] || fail "--help writes to standard error: $ERR"

# Each refusal: the arguments, then the message expected on standard error.
check_refusal() {
    expected="${!#}"
    run "${@:1:$#-1}"
    [ "$CODE" -eq 2 ] || fail "$* ends with exit code $CODE, not 2"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "$*: standard error holds $(wc -l <"$WORK/err") lines, not 1"
    [ "$ERR" = "$expected" ] || fail "$*: standard error reads '$ERR', not '$expected'"
    [ -z "$OUT" ] || fail "$*: standard output is not empty"
}
check_refusal --csv --tiefe=3 "Messreihe: --tiefe=3: unbekannte Option (Hilfe mit --help)"
check_refusal --csv --von=9 "Messreihe: Die kleinste Dimension muss zwischen 10 und 999999 liegen, nicht 9."
check_refusal --csv --wiederholungen=zwei "Messreihe: --wiederholungen: 'zwei' ist kein gültiger Integerwert"
check_refusal --csv --abstand=quer "Messreihe: --abstand: unbekannter Wert 'quer' (erlaubt: gleichmaessig, logarithmisch)"
check_refusal --csv --verfahren=sprung "Messreihe: --verfahren: unbekannter Wert 'sprung' (erlaubt: linear, binaer, beide)"
check_refusal --csv --verfahren "Messreihe: --verfahren: die Option braucht einen Wert (--verfahren=...)"
check_refusal --von=100 --bis=50 "Messreihe: Die kleinste Dimension (100) ist größer als die größte (50)."

run --csv --von=10 --bis=1000 --schritte=3 --wiederholungen=4 --startwert=7
[ "$CODE" -eq 0 ] || fail "a short series ends with exit code $CODE: $ERR"
[ "$(wc -l <"$WORK/out")" -eq 4 ] || fail "the CSV holds $(wc -l <"$WORK/out") lines, not a header and 3 steps"
header=$(head -n 1 "$WORK/out")
[ "$(echo "$header" | tr ';' '\n' | wc -l)" -eq 14 ] || fail "the header has not 14 fields: $header"
dimensions=$(tail -n +2 "$WORK/out" | cut -d ';' -f 1 | tr '\n' ' ')
[ "$dimensions" = "10 100 1000 " ] || fail "the steps are '$dimensions', not '10 100 1000 '"
# The worst case of each step compares all of its positions: "N;N,00;N".
tail -n +2 "$WORK/out" | while IFS=';' read -r n _ _ _ _ _ _ _ fewest mean most _; do
    [ "$fewest;$mean;$most" = "$n;$n,00;$n" ] || echo "worst case at $n: $fewest;$mean;$most"
done >"$WORK/worst"
[ -s "$WORK/worst" ] && fail "$(cat "$WORK/worst")"
# One start value, one series: the counts (fields 1 to 11) agree.
cut -d ';' -f 1-11 "$WORK/out" >"$WORK/first"
run --csv --von=10 --bis=1000 --schritte=3 --wiederholungen=4 --startwert=7
cut -d ';' -f 1-11 "$WORK/out" | cmp -s - "$WORK/first" || fail "one start value gave two different series"

"$PROGRAM" --csv --von=10 --bis=100 --schritte=2 --wiederholungen=1 >/dev/full 2>"$WORK/err"
code=$?
[ "$code" -eq 1 ] || fail "a full standard output ends with exit code $code, not 1"
grep -q "^Messreihe: Die Tabelle konnte nicht auf die Standardausgabe geschrieben werden.$" "$WORK/err" ||
    fail "a full standard output is not reported: $(cat "$WORK/err")"

# A reader that has gone before the table comes: exit code 1, as the help
# says, and nothing on standard error. The program's standard output opens
# once the reader has opened the pipe, which it closes at once, while the
# series still runs.
mkfifo "$WORK/pipe"
"$PROGRAM" --csv --von=10 --bis=100000 --schritte=5 --wiederholungen=50 >"$WORK/pipe" 2>"$WORK/err" &
writer=$!
exec 4<"$WORK/pipe"
exec 4<&-
wait "$writer"
code=$?
[ "$code" -eq 1 ] || fail "a closed pipe ends with exit code $code, not 1"
[ ! -s "$WORK/err" ] || fail "a closed pipe is reported: $(cat "$WORK/err")"

# The help to a full disk: exit code 1 and a German line, never 0.
"$PROGRAM" --help >/dev/full 2>"$WORK/err"
code=$?
[ "$code" -eq 1 ] || fail "--help to a full standard output ends with exit code $code, not 1"
grep -q "^Messreihe: Die Hilfe konnte nicht auf die Standardausgabe geschrieben werden.$" \
    "$WORK/err" || fail "--help to a full standard output is not reported: $(cat "$WORK/err")"

# The help into a pipe whose reader has gone before the program starts: exit
# code 1 and nothing on standard error, not the end by SIGPIPE (141). The
# program is started with SIGPIPE as the system sets it, whatever this shell
# was given.
/usr/bin/python3 - "$PROGRAM" >"$WORK/pipe-help" <<'PYTHON'
import os, subprocess, sys
reader, writer = os.pipe()
os.close(reader)
ended = subprocess.run([sys.argv[1], "--help"], stdout=writer, stderr=subprocess.PIPE,
                       restore_signals=True)
print(ended.returncode, len(ended.stderr))
PYTHON
[ "$(cat "$WORK/pipe-help")" = "1 0" ] ||
    fail "--help into a closed pipe gives exit code and error bytes $(cat "$WORK/pipe-help"), not 1 0"

# Both searches: the linear search's columns, then the binary search's, each
# header naming its search; at each step the linear worst case compares N
# positions and the binary one floor(log2 N) + 1, both best cases 1. The
# note on standard error says why the binary search ran on another fill.
run --csv --verfahren=beide --von=10 --bis=999999 --schritte=6 --wiederholungen=3 --startwert=11
[ "$CODE" -eq 0 ] || fail "a series of both searches ends with exit code $CODE: $ERR"
note='Messreihe: Die binäre Suche braucht ein aufsteigend sortiertes Feld: nur dann liegen alle kleineren Werte links der Mitte und alle größeren rechts. Gemessen wird sie darum auf der Füllung „Aufsteigend“, die lineare Suche auf „Zufallszahlen“.'
[ "$ERR" = "$note" ] ||
    fail "a series of both searches on random numbers says '$ERR'"
header=$(head -n 1 "$WORK/out")
[ "$(echo "$header" | tr ';' '\n' | wc -l)" -eq 27 ] || fail "the header of both searches has not 27 fields: $header"
[ "$(echo "$header" | cut -d ';' -f 2,12,24)" = "Lineare Suche: Vergleiche bester Fall (Minimum);Binäre Suche: Vergleiche bester Fall (Minimum);Lineare Suche: Laufzeit schlechtester Fall in µs (Median)" ] ||
    fail "the header of both searches does not name the searches: $header"
# The floor of the logarithm to base 2, plus 1: the bits of n.
bits() {
    local n=$1 b=0
    while [ "$n" -gt 0 ]; do n=$((n / 2)); b=$((b + 1)); done
    echo "$b"
}
tail -n +2 "$WORK/out" | while IFS=';' read -r n lb _ _ _ _ _ _ lw _ _ bb _ _ _ _ _ _ bw bwmean bwmost _; do
    expected="1 $n 1 $(bits "$n") $(bits "$n"),00 $(bits "$n")"
    [ "$lb $lw $bb $bw $bwmean $bwmost" = "$expected" ] ||
        echo "at $n: $lb $lw $bb $bw $bwmean $bwmost, not $expected"
done >"$WORK/both"
[ -s "$WORK/both" ] && fail "$(cat "$WORK/both")"
[ "$(tail -n +2 "$WORK/out" | wc -l)" -eq 6 ] || fail "the series of both searches has not 6 steps"
# The linear search's counts are those of the linear search alone.
run --csv --von=10 --bis=999999 --schritte=6 --wiederholungen=3 --startwert=11
linear=$(cut -d ';' -f 1-11 "$WORK/out")
run --csv --verfahren=beide --von=10 --bis=999999 --schritte=6 --wiederholungen=3 --startwert=11
[ "$(cut -d ';' -f 1-11 "$WORK/out" | tail -n +2)" = "$(echo "$linear" | tail -n +2)" ] ||
    fail "beside the binary search the linear search counts otherwise"
echo "$linear" | head -n 1 | grep -q 'Suche' && fail "the linear search alone names its search"

# Smallest = largest: one step at that dimension.
run --csv --von=500 --bis=500 --schritte=1 --wiederholungen=2 --startwert=3
[ "$CODE" -eq 0 ] || fail "one step at 500 ends with exit code $CODE: $ERR"
[ "$(tail -n +2 "$WORK/out" | cut -d ';' -f 1)" = "500" ] ||
    fail "one step at 500 gives the steps '$(tail -n +2 "$WORK/out" | cut -d ';' -f 1 | tr '\n' ' ')'"

[ "$failures" -eq 0 ] && echo "headless mode: all checks passed"
[ "$failures" -eq 0 ]
