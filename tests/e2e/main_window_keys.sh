# shellcheck shell=bash
# How the scripts that drive the main window reach its result by keyboard and
# find it on the screen. Sourced after desktop_session.sh.

# Enter on "Zufallszahlen", which has the focus at start, fills at random;
# six Tabs from there reach "Testen", and Enter tests.
fill_and_test_by_keyboard() {
    send_keys Return
    sleep 0.5
    send_keys Tab Tab Tab Tab Tab Tab Return
}

# Where the result label ("JA" or "NEIN") is drawn: the label's place in its
# group, the group's in the window, from the client area that window_geometry
# found; 70 pixels high, as under Wine that area begins with the title bar
# that Wine draws.
result_label_region() {
    echo "120x70+$((CLIENT_X + 392 + 100))+$((CLIENT_Y + 32 + 438))"
}
