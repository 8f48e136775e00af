#!/bin/bash
# The screen reader Orca with both programs, driven by keyboard alone, under
# a virtual display with a window manager, a session bus, the accessibility
# bus and speech written down as screen_reader.sh does it: what Orca says is
# compared with the window's German texts. Each step prints what Orca said
# and how long after the keys it said it.
# Usage: orca_e2e.sh SUCHEN MESSREIHE
set -eu
SUCHEN="$1"
MESSREIHE="$2"
HERE=$(dirname "$0")
. "$HERE/desktop_session.sh"
. "$HERE/screen_reader.sh"

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Types the keys with the given sender and waits until Orca says a line
# holding the text.
expect_speech_after() {
    local sender="$1"
    local what="$2"
    local text="$3"
    shift 3
    mark_speech
    "$sender" "$@"
    wait_for_speech "$text" || {
        echo "FAIL: $what" >&2
        exit 1
    }
    echo "ok: $what: \"$SPOKEN_LINE\" after $SPEECH_SECONDS s"
}

expect_speech() {
    expect_speech_after send_keys "$@"
}

# Fails unless the line Orca said last matches the extended regular expression.
expect_line_matches() {
    if ! grep -qE -- "$1" <<<"$SPOKEN_LINE"; then
        echo "FAIL: Orca said \"$SPOKEN_LINE\", which does not match $1" >&2
        exit 1
    fi
}

start_desktop
start_accessibility_bus
start_screen_reader

PROGRAM="$SUCHEN"
WINDOW_TITLE="Suchen auf Vorhandensein"
mark_speech
start_program
wait_for_speech "Suchen auf Vorhandensein frame."
wait_for_speech "Zufallszahlen push button."
echo "ok: Suchen starts: Orca names the window and the focused button"

expect_speech "a random fill is told once" "notification 1000 Zufallszahlen. Testen ist jetzt verfügbar." space

stops=("Schließen push button." "Wiederholen push button." "Aufsteigend push button."
    "Gleiche Elemente push button." "Absteigend push button." "Testen push button."
    "table with 1000 rows 1 column" "Gesuchte Zahl scroll bar 0." "Plus."
    "aktuelle Felddimension scroll bar 1000." "Zufallszahlen push button.")
for stop in "${stops[@]}"; do
    expect_speech "Tab reaches a stop" "$stop" Tab
done

for _ in 1 2 3 4 5; do
    expect_speech "Tab on the way to Testen" "push button." Tab
done
expect_speech "Tab reaches Testen" "Testen push button." Tab
expect_speech "Testen tells its result" "Vergleich" space
clock='[0-9]+ : [0-9]+ : [0-9]+ : [0-9]+'
expect_line_matches "^notification (JA|NEIN), [0-9]+ Vergleiche?\. Startzeit $clock, Endzeit $clock, Laufzeit $clock\.$"

expect_speech "Shift+Tab goes back" "Absteigend push button." shift+Tab
expect_speech "Shift+Tab reaches the same-value command" "Gleiche Elemente push button." shift+Tab
expect_speech "the same-value command tells its second stage" \
    "notification Füllwert eingeben, dann Füllen drücken." space
expect_speech "Tab passes Absteigend" "Absteigend push button." Tab
expect_speech "Tab reaches the fill value" "Füllwert" Tab
send_keys ctrl+a a b c
expect_speech "Shift+Tab passes Absteigend" "Absteigend push button." shift+Tab
expect_speech "Shift+Tab reaches Füllen" "Füllen push button." shift+Tab
expect_speech "a bad value opens the error box" "ist kein gültiger Integerwert" space
echo "Orca read the error box: $(spoken_since_mark | tr '\n' ' ')"
if spoken_since_mark | grep -q $'[\u200e\u200f\u2066-\u2069]'; then
    echo "FAIL: direction marks reached the speech" >&2
    exit 1
fi
expect_speech_after send_keys_to_box "the error box closes onto Füllen" "Füllen push button." Return
expect_speech "Tab passes Absteigend again" "Absteigend push button." Tab
expect_speech "Tab reaches the fill value again" "Füllwert" Tab
send_keys ctrl+a 5
expect_speech "Shift+Tab passes Absteigend again" "Absteigend push button." shift+Tab
expect_speech "Shift+Tab reaches Füllen again" "Füllen push button." shift+Tab
expect_speech "the same-value fill is told" \
    "notification 1000 gleiche Elemente mit dem Wert 5. Testen ist jetzt verfügbar." space

for stop in "Aufsteigend" "Wiederholen" "Schließen" "Zufallszahlen"; do
    expect_speech "Shift+Tab goes back to $stop" "$stop push button." shift+Tab
done
expect_speech "Shift+Tab reaches the dimension" "aktuelle Felddimension scroll bar" shift+Tab
expect_speech "End sets the largest dimension" "999999" End
expect_speech "Tab reaches the random fill" "Zufallszahlen push button." Tab
expect_speech "the largest random fill is told" "notification 999999 Zufallszahlen." space
for _ in 1 2 3 4 5 6; do
    expect_speech "Tab on the way to the list" "push button." Tab
done
expect_speech "Tab into the list of 999999 lines" "table with 999999 rows 1 column" Tab
echo "Orca entered the list: $(spoken_since_mark | tr '\n' ' ')"
expect_speech "Down selects the line with the focus mark" "selected" Down
line='^-?[0-9]+\.$'
expect_speech "Down moves to the second line" "." Down
expect_line_matches "$line"
expect_speech "End moves to the last line" "." End
expect_line_matches "$line"
expect_speech "Home moves to the first line" "." Home
expect_line_matches "$line"
expect_speech "Where Am I tells the place in the list" "of 999999" KP_Enter
echo "Where Am I: $(spoken_since_mark | tr '\n' ' ')"
for stop in "Testen" "Absteigend" "Gleiche Elemente" "Aufsteigend" "Wiederholen"; do
    expect_speech "Shift+Tab goes back to $stop" "$stop push button." shift+Tab
done
expect_speech "the reset is told" \
    "notification Zurückgesetzt: 999999 Nullen. Testen ist ausgeblendet." space
send_keys alt+F4
expect_exit_zero "Alt+F4 in Suchen"

PROGRAM="$MESSREIHE"
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
mark_speech
start_program
wait_for_speech "Messreihe: Suchen auf Vorhandensein frame."
wait_for_speech "Messen push button."
echo "ok: Messreihe starts: Orca names the frame and the focused button"

expect_speech "Tab reaches the font size's choice box" "Schriftgröße: combo box." Tab
wait_for_speech "100 %"
echo "ok: the font size's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Tab reaches the table" "Messwerte." Tab
expect_speech "Tab reaches the comparison chart" "Die Zahlen stehen in der Tabelle Messwerte." Tab
expect_line_matches "^Diagramm: Vergleiche"
expect_speech "Tab reaches the time chart" "Die Zahlen stehen in der Tabelle Messwerte." Tab
expect_line_matches "^Diagramm: Laufzeit"
expect_speech "Tab reaches the fill's choice box" "Füllung: combo box." Tab
wait_for_speech "Zufallszahlen."
echo "ok: the fill's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Down changes the fill" "notification Aufsteigend." Down
expect_speech "Up changes it back" "notification Zufallszahlen." Up
for _ in 1 2 3; do
    expect_speech "Tab on the way to the spacing" "spin button." Tab
done
expect_speech "Tab reaches the spacing's choice box" "Abstand: combo box." Tab
wait_for_speech "logarithmisch"
echo "ok: the spacing's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Tab on the way to the cases" "spin button." Tab
expect_speech "Tab enters the cases' group" "Fälle: panel." Tab
wait_for_speech "check box checked."
expect_speech "Alt+M measures to the end" "notification Fertig: " alt+m
expect_line_matches "^notification Fertig: [0-9.]+ Schritte in [0-9]+,[0-9] s gemessen\.$"
send_keys alt+F4
# The results are not saved: the window asks, and Alt+V ("Verwerfen") closes.
send_keys_to_box alt+v
expect_exit_zero "Alt+F4 and Verwerfen in Messreihe"

stop_screen_reader
echo "--- what Orca's debug log says it spoke"
grep -F "SPEECH OUTPUT:" "$ORCA_LOG" | sed 's/^/    /'
