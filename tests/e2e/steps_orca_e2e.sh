#!/bin/bash
# The screen reader Orca, speaking German, with Schrittweise, driven by
# keyboard alone, under a virtual display with a window manager, a session
# bus, the accessibility bus and speech written down as screen_reader.sh
# does it. A start value (Alt+T) and a number past the array's largest
# (Alt+C) make a scan of 20 that ends with NEIN; the Right arrow steps it to
# its end, and after every step Orca must say the step's sentence for the
# ear, without symbols a German voice reads out as words; the Left arrow
# once in between is heard as going back. Flat review then finds the
# variables with their values. Played, the steps are told as short as the
# speed needs. Then the binary search, chosen by keyboard in "Verfahren" on an
# ascending fill, is stepped to its answer for its worst case, each probe
# heard with the way it goes on; halfway, entering the array names the cell
# of the last comparison, Home, End, Up and Down are heard cell by cell, and
# entering the pseudocode names its current line, from which Down and Up go.
# Prints what Orca said at each step.
# Usage: steps_orca_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
HERE=$(dirname "$0")
. "$HERE/../support/desktop_session.sh"
. "$HERE/../support/screen_reader.sh"

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
WINDOW_TITLE="Schritt für Schritt: Suchen auf Vorhandensein"
DIMENSION=20
# A whole number as the program writes it, with a true minus sign.
NUMBER=$'\u2212?[0-9]+'

# Fails unless the line Orca said last is the whole of the extended regular
# expression.
expect_line_is() {
    if ! grep -qxE -- "$1" <<<"$SPOKEN_LINE"; then
        echo "FAIL: Orca said \"$SPOKEN_LINE\", which is not $1" >&2
        exit 1
    fi
}

# The number with the minus sign the shell reads.
integer() {
    echo "${1/$'\u2212'/-}"
}

start_desktop
start_accessibility_bus
start_screen_reader

mark_speech
start_program
wait_for_speech "$WINDOW_TITLE Rahmen."
wait_for_speech "Schritt Druckknopf."
echo "ok: Schrittweise starts: Orca names the window and the focused button"

# The start value refills the array, and that is told too; Alt+C must come
# after it, lest its telling be taken for the new number's.
expect_speech "Alt+T chooses the start value" "Startwert" alt+t
wait_for_speech "Benachrichtigung Bereit. Gesucht wird "
echo "ok: Alt+T: \"$SPOKEN_LINE\""
expect_speech "Alt+C searches a number the array lacks" "Benachrichtigung Bereit. Gesucht wird " alt+c
expect_line_is "Benachrichtigung Bereit\. Gesucht wird ($NUMBER) unter $DIMENSION Positionen\."
expect_heard_as_sentence
searched=$(sed -E "s/^Benachrichtigung Bereit\. Gesucht wird ($NUMBER) .*/\1/" <<<"$SPOKEN_LINE")

step_sentence() {
    echo "Vergleich $1\. Position $(($1 - 1)) hat den Wert ($NUMBER), gesucht ist $searched\."
}

for ((k = 1; k <= DIMENSION; k++)); do
    expect_speech "step $k is told" "Benachrichtigung Vergleich $k. " Right
    expect_line_is "Benachrichtigung $(step_sentence "$k")"
    expect_heard_as_sentence
    value=$(sed -E "s/^.* hat den Wert ($NUMBER), .*/\1/" <<<"$SPOKEN_LINE")
    if (($(integer "$value") >= $(integer "$searched"))); then
        echo "FAIL: step $k compared $value, not less than the searched $searched" >&2
        exit 1
    fi
    if ((k == 3)); then
        expect_speech "Left goes back" "Benachrichtigung Zurück zu Vergleich 2. " Left
        expect_line_is "Benachrichtigung Zurück zu $(step_sentence 2)"
        expect_heard_as_sentence
        expect_speech "Right goes on again" "Benachrichtigung Vergleich 3. " Right
    fi
done
expect_speech "the last step tells the answer" "Benachrichtigung Alle $DIMENSION Positionen verglichen. NEIN." Right
expect_line_is "Benachrichtigung Alle $DIMENSION Positionen verglichen\. NEIN\."

# Flat review, line by line from its top line down (KP_Home goes a line up,
# KP_Page_Up a line down), reaches the variables with their values.
mark_speech
send_keys KP_Up
for _ in $(seq 20); do
    send_keys KP_Home
done
for _ in $(seq 40); do
    spoken_since_mark | grep -qF "Vergleiche bisher $DIMENSION" && break
    send_keys KP_Page_Up
    sleep 0.2
done
wait_for_speech "Vergleiche bisher $DIMENSION" || {
    echo "FAIL: flat review did not reach the comparisons so far" >&2
    exit 1
}
wait_for_speech "Position $((DIMENSION - 1))"
echo "ok: flat review reads the variables: $(spoken_since_mark | grep -oE "(Position|Wert dort|Gesucht|Vergleiche bisher): .*" | tr '\n' ' ')"
send_keys Escape

# Played at 1 comparison a second, each step is told in its short form; the
# speed is taken as it is typed, without Return, and at 5 a second only the
# answer is told.
expect_speech "Neu starts the scan anew" "Benachrichtigung Bereit. Gesucht wird $searched " alt+n
expect_speech "Alt+V reaches the speed" "Vergleiche je Sekunde" alt+v
send_keys ctrl+a 1
expect_speech "playing at 1 a second tells the first step short" \
    "Benachrichtigung Position 0, Wert " alt+a
expect_line_is "Benachrichtigung Position 0, Wert ($NUMBER)\."
wait_for_speech "Benachrichtigung Position 1, Wert "
echo "ok: and the next: \"$SPOKEN_LINE\" after $SPEECH_SECONDS s"
send_keys alt+a
expect_speech "Neu again" "Benachrichtigung Bereit. Gesucht wird $searched " alt+n
send_keys alt+v ctrl+a 5
expect_speech "playing at 5 a second tells only the answer" \
    "Benachrichtigung Alle $DIMENSION Positionen verglichen. NEIN." alt+a
if spoken_since_mark | grep -q "^Benachrichtigung Position"; then
    echo "FAIL: playing at 5 a second told steps: $(spoken_since_mark | tr '\n' ' ')" >&2
    exit 1
fi
# 20 comparisons take 4 s at 5 a second, and 10 s at the 2 a second shown
# before the 5 was typed.
if awk "BEGIN { exit !($SPEECH_SECONDS > 8) }"; then
    echo "FAIL: the scan took $SPEECH_SECONDS s: the typed speed was not taken" >&2
    exit 1
fi
echo "ok: played at 5 a second, only the answer: \"$SPOKEN_LINE\" after $SPEECH_SECONDS s"

# The fill's choice box says its value on focus, and its change.
tab_until "Füllung: Kombinationsfeld." 30 || exit 1
wait_for_speech "Zufallszahlen." || {
    echo "FAIL: the fill's choice box did not say its value" >&2
    exit 1
}
echo "ok: the fill's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Down changes the fill" "Benachrichtigung Aufsteigend." Down
# The new fill starts a new scan for the same number, which is told too.
wait_for_speech "Benachrichtigung Bereit. Gesucht wird $searched unter $DIMENSION Positionen." || {
    echo "FAIL: the ascending fill's new scan was not told" >&2
    exit 1
}

# The binary search, chosen by keyboard in "Verfahren", on the ascending
# fill just chosen, for the number of its worst case (Alt+C).
expect_speech "Alt+H reaches the choice of the search" "Verfahren: Kombinationsfeld." alt+h
wait_for_speech "Lineare Suche." || {
    echo "FAIL: the choice of the search did not say its value" >&2
    exit 1
}
echo "ok: the choice of the search says its value: \"$SPOKEN_LINE\""
expect_speech "Down chooses the binary search" "Benachrichtigung Binäre Suche." Down
wait_for_speech "Benachrichtigung Bereit. Gesucht wird $searched unter $DIMENSION Positionen, Links ist 0, " || {
    echo "FAIL: the binary search's new scan was not told" >&2
    exit 1
}
binary_ready="Benachrichtigung Bereit\. Gesucht wird ($NUMBER) unter $DIMENSION Positionen, Links ist 0, Rechts ist $((DIMENSION - 1))\."
expect_speech "Alt+C searches the binary search's worst case" "Benachrichtigung Bereit. Gesucht wird " alt+c
expect_line_is "$binary_ready"
expect_heard_as_sentence
searched=$(sed -E "s/^Benachrichtigung Bereit\. Gesucht wird ($NUMBER) .*/\1/" <<<"$SPOKEN_LINE")
echo "ok: Alt+C: \"$SPOKEN_LINE\""
# The choice box keeps the arrows; on a button they step.
expect_speech "Shift+Tab leaves the choice of the search" "Feld neu füllen Druckknopf." shift+Tab

# One probe of the binary search: Right, and Orca tells the comparison of
# Feld[Mitte], Mitte being (Links + Rechts) div 2 of the range still open,
# and which way the search goes on, the range following that way; or that
# the number was found there.
left=0
right=$((DIMENSION - 1))
probes=0
middle=""
found=""
probe() {
    middle=$(((left + right) / 2))
    probes=$((probes + 1))
    expect_speech "binary step $probes is told" "Benachrichtigung " Right
    expect_heard_as_sentence
    if [[ "$SPOKEN_LINE" == "Benachrichtigung Gefunden "* ]]; then
        expect_line_is "Benachrichtigung Gefunden an Position $middle nach $probes Vergleich(en)?\. JA\."
        found="$middle"
        return
    fi
    expect_line_is "Benachrichtigung Vergleich $probes\. Position $middle hat den Wert ($NUMBER), (kleiner|größer) als $searched, also weiter (rechts|links) von Position $middle\."
    local value way
    value=$(integer "$(sed -E "s/^.* hat den Wert ($NUMBER), .*/\1/" <<<"$SPOKEN_LINE")")
    way=$(sed -E 's/^.*, (kleiner|größer) als .*, also weiter (rechts|links) .*$/\1 \2/' <<<"$SPOKEN_LINE")
    case "$way" in
        "kleiner rechts") ((value < $(integer "$searched"))) && left=$((middle + 1)) ;;
        "größer links") ((value > $(integer "$searched"))) && right=$((middle - 1)) ;;
        *) false ;;
    esac || {
        echo "FAIL: binary step $probes compared $value with $searched and went on $way" >&2
        exit 1
    }
}
probe
probe

# Halfway, the array's list and the pseudocode say their current items on
# entry: the cell of the last comparison, and the line being executed.
# A cell as Orca reads it: position, value, state and the binary search's
# marks.
cell_is() {
    expect_line_is "Position $1, Wert ($NUMBER), [a-z ]+(, (Links|Mitte|Rechts)( (Links|Mitte|Rechts))*)?\.?"
}
expect_speech "Alt+V reaches the speed again" "Vergleiche je Sekunde" alt+v
expect_speech "Tab enters the array" "Position " Tab
cell_is "$middle"
expect_line_is "Position $middle, Wert ($NUMBER), wird verglichen, Mitte\.?"
# Home, End, Up and Down move the focus mark and are heard, outside picking.
expect_speech "Home goes to the first cell" "Position 0, " Home
cell_is 0
first_value=$(sed -E "s/^Position 0, Wert ($NUMBER), .*/\1/" <<<"$SPOKEN_LINE")
expect_speech "End goes to the last cell" "Position $((DIMENSION - 1)), " End
cell_is $((DIMENSION - 1))
expect_speech "Up goes a row up" "Position " Up
above=$(sed -E 's/^Position ([0-9]+), .*/\1/' <<<"$SPOKEN_LINE")
if ((above >= DIMENSION - 1)); then
    echo "FAIL: Up in the array went to position $above" >&2
    exit 1
fi
expect_speech "Down goes a row down again" "Position $((DIMENSION - 1)), " Down
cell_is $((DIMENSION - 1))
expect_speech "Tab enters the pseudocode" ", aktuelle Zeile" Tab
expect_heard_as_sentence
current_line="$SPOKEN_LINE"
expect_speech "Down goes to the line after the current one" "" Down
if [ "$SPOKEN_LINE" = "$current_line" ]; then
    echo "FAIL: Down in the pseudocode stayed on the current line" >&2
    exit 1
fi
expect_speech "Up goes back to the current line" ", aktuelle Zeile" Up
if [ "$SPOKEN_LINE" != "$current_line" ]; then
    echo "FAIL: Up in the pseudocode said \"$SPOKEN_LINE\", not the current line" >&2
    exit 1
fi
for stop in "Position " "Vergleiche je Sekunde" "bis zum Ende Druckknopf."; do
    expect_speech "Shift+Tab goes back to $stop" "$stop" shift+Tab
done

# On to the answer: floor(log2 N) + 1 comparisons for the worst case, a
# number above all values, then NEIN as a step of its own.
while ((left <= right)); do
    probe
done
if [ -n "$found" ]; then
    echo "FAIL: the worst case's number $searched was found at position $found" >&2
    exit 1
fi
expect_speech "the binary search tells its answer" "Benachrichtigung Kein Bereich mehr offen, Links ist $left, Rechts ist $right, nach $probes Vergleichen. NEIN." Right
expect_heard_as_sentence
worst=$(awk "BEGIN { n = $DIMENSION; k = 0; while (n > 1) { n = int(n / 2); k++ } print k + 1 }")
if ((probes != worst)); then
    echo "FAIL: the worst case took $probes comparisons, not $worst" >&2
    exit 1
fi
echo "ok: the worst case's answer after $probes comparisons: \"$SPOKEN_LINE\""

# The first cell's value, typed as the searched number, sends the binary
# search left at every probe until it hits a cell holding it: JA, in no more
# comparisons than the worst case's.
first_value=$(integer "$first_value")
expect_speech "Alt+G reaches the searched number" "Gesuchte Zahl" alt+g
keys=()
for ((i = 0; i < ${#first_value}; i++)); do
    key="${first_value:i:1}"
    keys+=("${key/-/minus}")
done
send_keys ctrl+a "${keys[@]}" Return
wait_for_speech "Benachrichtigung Bereit. Gesucht wird ${first_value/-/$'\u2212'} unter " || {
    echo "FAIL: the typed number did not start a new binary search" >&2
    exit 1
}
searched="${first_value/-/$'\u2212'}"
expect_speech "Tab reaches a button" "aus dem Feld wählen" Tab
left=0
right=$((DIMENSION - 1))
probes=0
found=""
while ((left <= right)) && [ -z "$found" ]; do
    probe
done
if [ -z "$found" ] || ((probes > worst)); then
    echo "FAIL: the first cell's value was not found within $worst comparisons" >&2
    exit 1
fi
echo "ok: the first cell's value found after $probes comparisons: \"$SPOKEN_LINE\""

send_keys alt+F4
expect_exit_zero "Alt+F4 in Schrittweise"
stop_screen_reader
echo "--- all that Orca said"
sed 's/^/    /' "$SPOKEN"
