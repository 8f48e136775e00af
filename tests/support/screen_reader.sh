# shellcheck shell=bash
# SPOKEN_LINE and SPEECH_SECONDS are set here for the caller to read.
# shellcheck disable=SC2034
# The screen reader Orca in a desktop session of desktop_session.sh, with
# what it says written down line by line: speech-dispatcher runs with an
# output module that appends every text it is asked to speak to SPOKEN,
# and sound goes to an ALSA null device, so nothing blocks on a missing
# sound card. Orca gets a home of its own, settings in memory and no
# braille, and speaks German, as in a German classroom: a German locale of
# the session's own (the machine may have none made) with its default
# punctuation level, so that what reaches the voice is what a German voice
# would be asked to read.
#
# Sourced after desktop_session.sh. Sourcing sets an EXIT trap that ends
# Orca and speech-dispatcher before the rest of the session; a script with
# more to undo calls stop_screen_reader and end_session in its own.
#
#   start_screen_reader      needs the desktop and the accessibility bus;
#                            waits its turn while another session runs Orca;
#                            returns once Orca has said that it is on
#   mark_speech              notes how much was said so far, and when
#   wait_for_speech TEXT     waits until a line said since the mark holds
#                            TEXT (a fixed string); sets SPOKEN_LINE to the
#                            line and SPEECH_SECONDS to the seconds from the
#                            mark to the moment the line was seen
#   spoken_since_mark        prints the lines said since the mark
#   expect_speech WHAT TEXT KEY...  marks, types the keys and waits for TEXT
#                            as wait_for_speech does; prints "ok: WHAT" with
#                            the line, or fails naming WHAT
#   expect_speech_after SENDER WHAT TEXT KEY...  the same, the keys typed by
#                            SENDER (send_keys_to_box for a message box)
#   speech_matches OPTIONS PATTERN  whether standard input matches, as
#                            grep -q in a UTF-8 locale; ends the script
#                            where grep cannot take the pattern
#   expect_heard_as_sentence fails when SPOKEN_LINE holds symbols a German
#                            voice reads out as words
#   tab_until TEXT COUNT     presses Tab until Orca says TEXT, COUNT times
#                            at most
#   stop_screen_reader       ends Orca and its speech-dispatcher
# Needs orca, speech-dispatcher (its generic module) and at-spi2-core.

SPOKEN="$WORK/spoken.txt"
ORCA_LOG="$WORK/orca-debug.log"
ORCA_HOME="$WORK/orca-home"
ORCA_PID=""
SPEECH_MARK=0
SPEECH_MARKED_AT=""
SPOKEN_LINE=""
SPEECH_SECONDS=""
# The lock by which sessions take turns with Orca, and how long a session
# waits for its turn.
ORCA_TURN_LOCK="/tmp/suchen-e2e-orca-$(id -u).lock"
ORCA_TURN_SECONDS=180
ORCA_TURN=""

trap 'stop_screen_reader; end_session' EXIT

# The configuration that speech-dispatcher, started by Orca, finds under its
# home: one output module, the generic one, whose "synthesiser" appends the
# text to SPOKEN. The generic module takes the markup away and quotes the
# text for the single quotes around it; it gets the whole text at once, not
# cut at every comma or colon.
write_speech_settings() {
    local settings="$ORCA_HOME/.config/speech-dispatcher"
    mkdir -p "$settings/modules"
    cat >"$settings/speechd.conf" <<EOF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
EOF
    cat >"$settings/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $SPOKEN"
GenericDelimiters "^"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
EOF
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$ORCA_HOME/.asoundrc"
    : >"$SPOKEN"
}

start_screen_reader() {
    write_speech_settings
    make_german_locale || return 1
    take_screen_reader_turn || return 1
    LOCPATH="$WORK/locale" LANG=de_DE.UTF-8 LANGUAGE=de LC_ALL='' \
        HOME="$ORCA_HOME" XDG_CONFIG_HOME="$ORCA_HOME/.config" XDG_DATA_HOME="$ORCA_HOME/.local/share" \
        XDG_CACHE_HOME="$ORCA_HOME/.cache" GSETTINGS_BACKEND=memory \
        orca --disable=braille --disable=braille-monitor --debug-file="$ORCA_LOG" \
        >"$WORK/orca.out" 2>&1 {ORCA_TURN}>&- &
    ORCA_PID=$!
    mark_speech
    wait_until "Orca to say that it is on" screen_reader_on
}

make_german_locale() {
    mkdir -p "$WORK/locale"
    if ! localedef -i de_DE -f UTF-8 "$WORK/locale/de_DE.UTF-8" >"$WORK/localedef.out" 2>&1; then
        echo "FAIL: could not make the German locale: $(cat "$WORK/localedef.out")" >&2
        return 1
    fi
}

# Orca runs once per user on the whole machine: it refuses to start while
# any other Orca of the user runs, also one of another session. Sessions
# take turns by a lock that each holds until it has ended its Orca and
# speech-dispatcher, and wait for an Orca that was started without the
# lock to end.
take_screen_reader_turn() {
    exec {ORCA_TURN}>>"$ORCA_TURN_LOCK"
    if ! flock -w "$ORCA_TURN_SECONDS" "$ORCA_TURN"; then
        echo "FAIL: waited $ORCA_TURN_SECONDS s in vain for another session's screen reader to end" >&2
        return 1
    fi
    local patience="$PATIENCE"
    PATIENCE="$ORCA_TURN_SECONDS"
    local status=0
    wait_until "another Orca of this user to end" no_other_orca || status=$?
    PATIENCE="$patience"
    return "$status"
}

no_other_orca() {
    ! pgrep -u "$(id -u)" -x orca >/dev/null
}

screen_reader_on() {
    grep -qF "Bildschirmleser an." "$SPOKEN" && return 0
    kill -0 "$ORCA_PID" 2>/dev/null && return 1
    echo "Orca ended: $(tail -n 20 "$WORK/orca.out")" >&2
    return 2
}

# Orca first, so that its speech-dispatcher is the one whose pid file is
# there. Orca writes out its debug log as it ends on a signal; that takes it
# a few seconds after a program it read has just ended.
stop_screen_reader() {
    if [ -n "$ORCA_PID" ]; then
        kill "$ORCA_PID" 2>/dev/null || true
        ends_within $((PATIENCE * 10)) "$ORCA_PID" || echo "note: Orca did not end within $PATIENCE s" >&2
    fi
    end_process ORCA_PID
    local dispatcher
    dispatcher=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
    if [ -n "$dispatcher" ] && grep -qzx "SUCHEN_E2E_SESSION=$WORK" "/proc/$dispatcher/environ" 2>/dev/null; then
        end_process dispatcher
    fi
    if [ -n "$ORCA_TURN" ]; then
        exec {ORCA_TURN}>&-
        ORCA_TURN=""
    fi
}

mark_speech() {
    SPEECH_MARK=$(wc -l <"$SPOKEN")
    SPEECH_MARKED_AT=$(date +%s.%N)
}

spoken_since_mark() {
    tail -n "+$((SPEECH_MARK + 1))" "$SPOKEN"
}

wait_for_speech() {
    local text="$1"
    SPOKEN_LINE=""
    if ! wait_until "Orca to say '$text'" spoken_since_mark_holds "$text"; then
        echo "Orca said instead:" >&2
        spoken_since_mark | sed 's/^/    /' >&2
        return 1
    fi
    SPEECH_SECONDS=$(awk "BEGIN { printf \"%.2f\", $(date +%s.%N) - $SPEECH_MARKED_AT }")
}

# Types the keys with the given sender and waits until Orca says a line
# holding the text; prints the line, or fails with what was expected.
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

spoken_since_mark_holds() {
    SPOKEN_LINE=$(spoken_since_mark | grep -F -m 1 -- "$1") && return 0
    kill -0 "$ORCA_PID" 2>/dev/null && return 1
    echo "Orca ended: $(tail -n 20 "$WORK/orca.out")" >&2
    return 2
}

# What a German voice reads out as words at Orca's default punctuation
# level: symbols, and the words Orca or the voice put in for them.
SPOKEN_SYMBOLS='[]:;(){}=<>/\\*|_"µ←≤[]|Doppelpunkt|Klammer|Pfeil'

# Whether standard input holds a match of grep's options and pattern, read in
# a UTF-8 locale whatever the caller's. A pattern grep cannot take ends the
# script, since its error would otherwise pass for "no match".
speech_matches() {
    local status=0
    LC_ALL=C.UTF-8 grep -q "$@" || status=$?
    if [ "$status" -gt 1 ]; then
        echo "FAIL: grep could not search with $*" >&2
        exit 1
    fi
    return "$status"
}

# Fails when SPOKEN_LINE, meant as a sentence, holds such a symbol or word.
expect_heard_as_sentence() {
    if speech_matches -E -- "$SPOKEN_SYMBOLS" <<<"$SPOKEN_LINE"; then
        echo "FAIL: \"$SPOKEN_LINE\" would be heard with its symbols" >&2
        exit 1
    fi
}

# Presses Tab, at most COUNT times, until a line said since the mark holds
# TEXT; sets SPOKEN_LINE as wait_for_speech does. After each Tab it waits
# for the key's echo and the first line of the focus speech, so that a slow
# Orca is never passed by the next Tab.
tab_until() {
    local text="$1"
    local count="$2"
    local tabs=0
    mark_speech
    for _ in $(seq "$count"); do
        send_keys Tab
        tabs=$((tabs + 1))
        wait_until "Orca to speak after Tab" spoken_after_tab "$tabs" || return 1
        spoken_since_mark | grep -qF -- "$text" && break
    done
    wait_for_speech "$text"
}

# Whether Orca has echoed the TABS-th Tab since the mark and said something
# after it. What it says of a control may come in more than one line, the
# last of them after the next Tab is typed: counting lines alone took such a
# late line for the next control's and typed one Tab too many.
spoken_after_tab() {
    spoken_since_mark | awk -v tabs="$1" '
        $0 == "Tab " { ++seen; after = 0; next }
        seen == tabs { ++after }
        END { exit !(seen >= tabs && after > 0) }'
}
