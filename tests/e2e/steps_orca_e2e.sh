#!/bin/bash
# The screen reader Orca with Schrittweise, driven by keyboard alone, under a
# virtual display with a window manager, a session bus, the accessibility
# bus and speech written down as screen_reader.sh does it. A start value
# (Alt+T) and a number past the array's largest (Alt+C) make a scan of 20
# that ends with NEIN; the Right arrow steps it to its end, and after every
# step Orca must say the status line's sentence. Prints what Orca said for
# the first three steps and the end.
# Usage: steps_orca_e2e.sh PROGRAM
set -eu
PROGRAM="$1"
HERE=$(dirname "$0")
. "$HERE/desktop_session.sh"
. "$HERE/screen_reader.sh"

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
WINDOW_TITLE="Schritt für Schritt: Suchen auf Vorhandensein"
DIMENSION=20
# A whole number as the program writes it, with a true minus sign.
NUMBER=$'\u2212?[0-9]+'

# Types the keys and waits until Orca says a line holding the text.
expect_speech() {
    local what="$1"
    local text="$2"
    shift 2
    mark_speech
    send_keys "$@"
    wait_for_speech "$text" || {
        echo "FAIL: $what" >&2
        exit 1
    }
}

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
wait_for_speech "$WINDOW_TITLE."
wait_for_speech "Schritt push button."
echo "ok: Schrittweise starts: Orca names the window and the focused button"

# The start value refills the array, and that is told too; Alt+C must come
# after it, lest its telling be taken for the new number's.
expect_speech "Alt+T chooses the start value" "Startwert" alt+t
wait_for_speech "notification Bereit: gesucht wird "
echo "ok: Alt+T: \"$SPOKEN_LINE\""
expect_speech "Alt+C searches a number the array lacks" "notification Bereit: gesucht wird " alt+c
expect_line_is "notification Bereit: gesucht wird ($NUMBER) unter $DIMENSION Positionen\."
searched=$(sed -E "s/^notification Bereit: gesucht wird ($NUMBER) .*/\1/" <<<"$SPOKEN_LINE")
echo "ok: Alt+C: \"$SPOKEN_LINE\""

for ((k = 1; k <= DIMENSION; k++)); do
    expect_speech "step $k is told" "notification Vergleich $k: " Right
    expect_line_is "notification Vergleich $k: Feld\[$((k - 1))\] = ($NUMBER) ist nicht $searched\."
    value=$(sed -E "s/^.* = ($NUMBER) ist nicht .*/\1/" <<<"$SPOKEN_LINE")
    if (($(integer "$value") >= $(integer "$searched"))); then
        echo "FAIL: step $k compared $value, not less than the searched $searched" >&2
        exit 1
    fi
    ((k > 3)) || echo "ok: step $k: \"$SPOKEN_LINE\" after $SPEECH_SECONDS s"
done
expect_speech "the last step tells the answer" "notification Alle $DIMENSION Positionen verglichen: NEIN" Right
expect_line_is "notification Alle $DIMENSION Positionen verglichen: NEIN\.?"
echo "ok: step $((DIMENSION + 1)): \"$SPOKEN_LINE\" after $SPEECH_SECONDS s"

send_keys alt+F4
expect_exit_zero "Alt+F4 in Schrittweise"
stop_screen_reader
echo "--- all that Orca said"
sed 's/^/    /' "$SPOKEN"
