#!/bin/bash
# The screen reader Orca, speaking German, with Schrittweise, driven by
# keyboard alone, under a virtual display with a window manager, a session
# bus, the accessibility bus and speech written down as screen_reader.sh
# does it. A start value (Alt+T) and a number past the array's largest
# (Alt+C) make a scan of 20 that ends with NEIN; the Right arrow steps it to
# its end, and after every step Orca must say the step's sentence for the
# ear, without symbols a German voice reads out as words; the Left arrow
# once in between is heard as going back. Flat review then finds the
# variables with their values.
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

send_keys alt+F4
expect_exit_zero "Alt+F4 in Schrittweise"
stop_screen_reader
echo "--- all that Orca said"
sed 's/^/    /' "$SPOKEN"
