#!/bin/bash
# The screen reader Orca, speaking German, with both programs, driven by
# keyboard alone, under a virtual display with a window manager, a session
# bus, the accessibility bus and speech written down as screen_reader.sh does
# it: what Orca says is compared with the window's German texts, and what was
# meant as a sentence must reach the voice without symbols that a German
# voice reads out as words. Flat review beside the main window's list is
# timed at 1,000, 100,000 and 999,999 lines. Each step prints what Orca said
# and how long after the keys it said it.
# Usage: orca_e2e.sh SUCHEN MESSREIHE
set -eu
SUCHEN="$1"
MESSREIHE="$2"
HERE=$(dirname "$0")
. "$HERE/../support/desktop_session.sh"
. "$HERE/../support/screen_reader.sh"

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The seconds flat review takes from KP_Up to its first speech beside a list
# of LINES lines, and the next two lines it reads from there.
FLAT_REVIEW_SECONDS=5
expect_flat_review() {
    local lines="$1"
    mark_speech
    send_keys KP_Up
    wait_until "Orca to say something in flat review" spoken_since_mark_holds "" || {
        echo "FAIL: flat review beside $lines lines said nothing" >&2
        exit 1
    }
    local seconds
    seconds=$(awk "BEGIN { printf \"%.2f\", $(date +%s.%N) - $SPEECH_MARKED_AT }")
    echo "ok: flat review beside $lines lines: \"$SPOKEN_LINE\" after $seconds s"
    if awk "BEGIN { exit !($seconds > $FLAT_REVIEW_SECONDS) }"; then
        echo "FAIL: flat review beside $lines lines took $seconds s" >&2
        exit 1
    fi
    expect_speech "flat review reads the next line beside $lines lines" "" KP_Page_Up
    expect_speech "flat review reads the line after" "" KP_Page_Up
    send_keys Escape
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
wait_for_speech "Suchen auf Vorhandensein Rahmen."
wait_for_speech "Zufallszahlen Druckknopf."
echo "ok: Suchen starts: Orca names the window and the focused button"

expect_speech "a random fill is told once" "Benachrichtigung 1000 Zufallszahlen. Testen ist jetzt verfügbar." space
expect_heard_as_sentence
expect_flat_review 1000

stops=("Schließen Druckknopf." "Wiederholen Druckknopf." "Aufsteigend Druckknopf."
    "Gleiche Elemente Druckknopf." "Absteigend Druckknopf." "Testen Druckknopf."
    "Tabelle mit 1000 Zeilen 1 Spalte" "Gesuchte Zahl Rollbalken 0." "Plus."
    "aktuelle Felddimension Rollbalken 1000." "Zufallszahlen Druckknopf.")
for stop in "${stops[@]}"; do
    expect_speech "Tab reaches a stop" "$stop" Tab
done

for _ in 1 2 3 4 5; do
    expect_speech "Tab on the way to Testen" "Druckknopf." Tab
done
expect_speech "Tab reaches Testen" "Testen Druckknopf." Tab
expect_speech "Testen tells its result" "Vergleich" space
expect_line_matches "^Benachrichtigung (JA|NEIN), [0-9]+ Vergleiche?\. Laufzeit [0-9]+ Millisekunden?\.$"
expect_heard_as_sentence

expect_speech "Shift+Tab goes back" "Absteigend Druckknopf." shift+Tab
expect_speech "Shift+Tab reaches the same-value command" "Gleiche Elemente Druckknopf." shift+Tab
expect_speech "the same-value command tells its second stage" \
    "Benachrichtigung Füllwert eingeben, dann Füllen drücken." space
expect_speech "Tab passes Absteigend" "Absteigend Druckknopf." Tab
expect_speech "Tab reaches the fill value" "Füllwert" Tab
send_keys ctrl+a a b c
expect_speech "Shift+Tab passes Absteigend" "Absteigend Druckknopf." shift+Tab
expect_speech "Shift+Tab reaches Füllen" "Füllen Druckknopf." shift+Tab
expect_speech "a bad value opens the error box" "ist kein gültiger Integerwert" space
echo "Orca read the error box: $(spoken_since_mark | tr '\n' ' ')"
if speech_matches -P '[\x{200e}\x{200f}\x{2066}-\x{2069}]' <<<"$(spoken_since_mark)"; then
    echo "FAIL: direction marks reached the speech" >&2
    exit 1
fi
expect_speech_after send_keys_to_box "the error box closes onto Füllen" "Füllen Druckknopf." Return
expect_speech "Tab passes Absteigend again" "Absteigend Druckknopf." Tab
expect_speech "Tab reaches the fill value again" "Füllwert" Tab
wait_for_speech "abc ausgewählt."
echo "ok: the fill value is read whole on focus: \"$SPOKEN_LINE\""
send_keys ctrl+a 5
expect_speech "Shift+Tab passes Absteigend again" "Absteigend Druckknopf." shift+Tab
expect_speech "Shift+Tab reaches Füllen again" "Füllen Druckknopf." shift+Tab
expect_speech "the same-value fill is told" \
    "Benachrichtigung 1000 gleiche Elemente mit dem Wert 5. Testen ist jetzt verfügbar." space
expect_heard_as_sentence

for stop in "Aufsteigend" "Wiederholen" "Schließen" "Zufallszahlen"; do
    expect_speech "Shift+Tab goes back to $stop" "$stop Druckknopf." shift+Tab
done
expect_speech "Shift+Tab reaches the dimension" "aktuelle Felddimension Rollbalken" shift+Tab
session_python "$HERE/set_scroll_bar.py" "$WINDOW_TITLE" "Gesuchte Zahl" 1000
expect_speech "the smallest dimension clamps the searched number, which is told" \
    "Benachrichtigung Gesuchte Zahl auf +10 gesetzt, da die Dimension 10 ist." Home
expect_heard_as_sentence
session_python "$HERE/set_scroll_bar.py" "$WINDOW_TITLE" "aktuelle Felddimension" 100000
expect_speech "Tab reaches the random fill" "Zufallszahlen Druckknopf." Tab
expect_speech "a random fill of 100000 is told" "Benachrichtigung 100000 Zufallszahlen." space
expect_flat_review 100000
expect_speech "Shift+Tab reaches the dimension again" "aktuelle Felddimension Rollbalken" shift+Tab
expect_speech "End sets the largest dimension" "999999" End
expect_speech "Tab reaches the random fill" "Zufallszahlen Druckknopf." Tab
expect_speech "the largest random fill is told" "Benachrichtigung 999999 Zufallszahlen." space
expect_flat_review 999999
for _ in 1 2 3 4 5 6; do
    expect_speech "Tab on the way to the list" "Druckknopf." Tab
done
expect_speech "Tab into the list of 999999 lines" "Tabelle mit 999999 Zeilen 1 Spalte" Tab
echo "Orca entered the list: $(spoken_since_mark | tr '\n' ' ')"
line='^-?[0-9]+\.$'
expect_speech "Down selects the line with the focus mark and names it" "." Down
expect_line_matches "$line"
expect_speech "Down moves to the second line" "." Down
expect_line_matches "$line"
expect_speech "End moves to the last line" "." End
expect_line_matches "$line"
expect_speech "Home moves to the first line" "." Home
expect_line_matches "$line"
first_line="$SPOKEN_LINE"
expect_speech "Where Am I tells the place in the list" "Zeile 1 von 999999" KP_Enter
echo "Where Am I: $(spoken_since_mark | tr '\n' ' ')"
expect_speech "Shift+Tab leaves the list" "Testen Druckknopf." shift+Tab
expect_speech "Tab enters the list again" "Tabelle mit 999999 Zeilen 1 Spalte" Tab
wait_for_speech "$first_line" || {
    echo "FAIL: entering the list again did not name the selected line" >&2
    exit 1
}
expect_line_matches "^${first_line//./\\.}\$"
echo "ok: entering the list again names the selected line: \"$SPOKEN_LINE\" after $SPEECH_SECONDS s"
for stop in "Testen" "Absteigend" "Gleiche Elemente" "Aufsteigend" "Wiederholen"; do
    expect_speech "Shift+Tab goes back to $stop" "$stop Druckknopf." shift+Tab
done
expect_speech "the reset is told" \
    "Benachrichtigung Zurückgesetzt auf 999999 Nullen. Testen ist ausgeblendet." space
expect_heard_as_sentence
send_keys alt+F4
expect_exit_zero "Alt+F4 in Suchen"

PROGRAM="$MESSREIHE"
WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
mark_speech
start_program
wait_for_speech "Messreihe: Suchen auf Vorhandensein Rahmen."
wait_for_speech "Messen Druckknopf."
echo "ok: Messreihe starts: Orca names the frame and the focused button"

expect_speech "Tab reaches the font size's choice box" "Schriftgröße: Kombinationsfeld." Tab
wait_for_speech "100 %"
echo "ok: the font size's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Tab reaches the table" "Messwerte." Tab
expect_speech "Tab reaches the comparison chart" "Die Zahlen stehen in der Tabelle Messwerte." Tab
expect_line_matches "^Diagramm Vergleiche"
expect_speech "Tab reaches the time chart" "Die Zahlen stehen in der Tabelle Messwerte." Tab
expect_line_matches "^Diagramm Laufzeit"
expect_speech "Tab reaches the search's choice box" "Verfahren: Kombinationsfeld." Tab
wait_for_speech "Lineare Suche."
echo "ok: the search's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Tab reaches the fill's choice box" "Füllung: Kombinationsfeld." Tab
wait_for_speech "Zufallszahlen."
echo "ok: the fill's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Down changes the fill" "Benachrichtigung Aufsteigend." Down
expect_speech "Up changes it back" "Benachrichtigung Zufallszahlen." Up
for _ in 1 2 3; do
    expect_speech "Tab on the way to the spacing" "Einstellknopf." Tab
done
expect_speech "Tab reaches the spacing's choice box" "Abstand: Kombinationsfeld." Tab
wait_for_speech "logarithmisch"
echo "ok: the spacing's choice box says its value: \"$SPOKEN_LINE\""
expect_speech "Tab on the way to the cases" "Einstellknopf." Tab
expect_speech "Tab enters the cases' group" "Fälle: Panel." Tab
wait_for_speech "Kontrollkästchen ausgewählt."
expect_speech "Alt+M measures to the end" "Benachrichtigung Fertig. " alt+m
expect_line_matches "^Benachrichtigung Fertig\. [0-9]+ Schritte in [0-9]+,[0-9] Sekunden gemessen\. Je Vergleich [0-9]+,[0-9]{3} Nanosekunden, die Steigung des schlechtesten Falls\.$"
expect_heard_as_sentence
tab_until "Diagramm Vergleiche" 8 || {
    echo "FAIL: Tab did not reach the comparison chart after the series" >&2
    exit 1
}
expect_line_matches "Schlechtester Fall von [0-9]+ bis [0-9]+ Vergleiche, wächst wie N\."
expect_heard_as_sentence
echo "ok: the comparison chart says what it shows: \"$SPOKEN_LINE\""
expect_speech "Tab reaches the time chart after the series" "Diagramm Laufzeit" Tab
expect_line_matches "Schlechtester Fall von [0-9]+,[0-9]{3} bis [0-9]+,[0-9]{3} Mikrosekunden je Suche"
expect_heard_as_sentence
echo "ok: the time chart says what it shows: \"$SPOKEN_LINE\""
send_keys alt+F4
# The results are not saved: the window asks, and Alt+V ("Verwerfen") closes.
send_keys_to_box alt+v
expect_exit_zero "Alt+F4 and Verwerfen in Messreihe"

stop_screen_reader
echo "--- what Orca's debug log says it spoke"
grep -F "SPEECH OUTPUT:" "$ORCA_LOG" | sed 's/^/    /'
