#!/bin/bash
# Builds the Debian package in the default build folder, installs it with
# apt-get, starts the installed programs under a virtual display with a window
# manager, finds each window by title, ends it with Alt+F4 (exit code 0) and
# removes the package again, also when a step fails. Then installs it once
# more into a Debian 12 root that holds the base system alone, so that only
# what the package depends on comes along, and starts the main program there
# the same way: it must end with exit code 0 and write nothing to standard
# error but Qt's notes. The base system is made once with debootstrap and kept
# in $SUCHEN_BASE_ROOT (/var/cache/suchen-minbase); each run works on an
# overlay of it that is dropped afterwards. Run as root.
set -eu
cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=$SOURCE/build/default
OUTPUT=$BUILD/deb

if [ "$(id -u)" -ne 0 ]; then
    echo "test-installed-package.sh installs a package and must run as root" >&2
    exit 1
fi

PACKAGE=""
BASE_ROOT=${SUCHEN_BASE_ROOT:-/var/cache/suchen-minbase}
. "$SOURCE/tests/support/desktop_session.sh"
ROOT=$WORK/root

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

remove_package() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y "$PACKAGE" >"$WORK/purge.log" 2>&1 || {
        cat "$WORK/purge.log" >&2
        return 1
    }
}

# Unmounts what the base-system run mounted, innermost first.
unmount_root() {
    for mounted in "$ROOT/proc" "$ROOT"; do
        if mountpoint -q "$mounted"; then umount "$mounted" || umount -l "$mounted"; fi
    done
}

# The program ends before its package goes and the root is unmounted
# before the work folder goes; the session's clean-up comes last.
clean_up() {
    stop_program
    if [ -n "$PACKAGE" ] && is_installed "$PACKAGE"; then
        remove_package || true
    fi
    unmount_root
    end_session
}
trap clean_up EXIT

build_package() {
    sh scripts/setup.sh
    cmake --preset default
    cmake --build --preset default --target all_programs
    rm -rf "$OUTPUT"
    (cd "$BUILD" && cpack -B "$OUTPUT")
    DEB=$(find "$OUTPUT" -maxdepth 1 -name '*.deb')
    if [ "$(printf '%s\n' "$DEB" | wc -l)" -ne 1 ] || [ -z "$DEB" ]; then
        echo "FAIL: cpack did not make exactly one .deb in $OUTPUT" >&2
        return 1
    fi
    echo "ok: built $DEB"
}

install_package() {
    name=$(dpkg-deb -f "$DEB" Package)
    if is_installed "$name"; then
        echo "FAIL: $name is installed already; remove it before this test" >&2
        return 1
    fi
    PACKAGE=$name
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y "$DEB"
    is_installed "$PACKAGE" || { echo "FAIL: apt-get did not install $PACKAGE" >&2; return 1; }
    echo "ok: installed $PACKAGE"
}

# The program where the desktop entry's Exec finds it, with the libraries the
# package depends on.
check_installed_files() {
    desktop=$(dpkg -L "$PACKAGE" | grep '^/usr/share/applications/.*\.desktop$' | grep -v -e messreihe -e schrittweise)
    command=$(sed -n 's/^Exec=//p' "$desktop")
    found=$(command -v "$command" || true)
    [ "$found" = /usr/bin/Suchen ] || { echo "FAIL: Exec=$command finds '$found', not /usr/bin/Suchen" >&2; return 1; }
    depends=$(dpkg-query -W -f='${Depends}' "$PACKAGE")
    case "$depends" in
        *libqt6widgets6*) ;;
        *) echo "FAIL: the package does not depend on Qt's widget library: $depends" >&2; return 1 ;;
    esac
    echo "ok: Exec=$command is /usr/bin/Suchen; depends on $depends"
    check_installed_series "$depends"
}

# The measurement series: its program where its desktop entry's Exec finds
# it, the Qt Charts library among the package's dependencies, and its CSV
# without a window.
check_installed_series() {
    desktop=$(dpkg -L "$PACKAGE" | grep '^/usr/share/applications/.*messreihe\.desktop$')
    command=$(sed -n 's/^Exec=//p' "$desktop")
    [ "$(command -v "$command" || true)" = /usr/bin/Messreihe ] ||
        { echo "FAIL: the series' Exec=$command is not /usr/bin/Messreihe" >&2; return 1; }
    case "$1" in
        *libqt6charts6*) ;;
        *) echo "FAIL: the package does not depend on Qt Charts' library: $1" >&2; return 1 ;;
    esac
    lines=$(/usr/bin/Messreihe --csv --bis=1000 --schritte=3 --wiederholungen=2 | wc -l)
    [ "$lines" -eq 4 ] || { echo "FAIL: the installed Messreihe wrote $lines lines of CSV, not 4" >&2; return 1; }
    echo "ok: Exec=$command is /usr/bin/Messreihe, which needs Qt Charts and writes its CSV"
}

run_installed_program() {
    unset QT_QPA_PLATFORM
    export QT_QPA_PLATFORM=xcb
    start_desktop
    PROGRAM=/usr/bin/Suchen
    start_program
    echo "ok: the window '$WINDOW_TITLE' of /usr/bin/Suchen appeared"
    send_keys alt+F4
    expect_exit_zero "Alt+F4"
    WINDOW_TITLE="Messreihe: Suchen auf Vorhandensein"
    PROGRAM=/usr/bin/Messreihe
    start_program
    echo "ok: the window '$WINDOW_TITLE' of /usr/bin/Messreihe appeared"
    send_keys alt+F4
    expect_exit_zero "Alt+F4 in the series window"
    WINDOW_TITLE="Schritt für Schritt: Suchen auf Vorhandensein"
    PROGRAM=/usr/bin/Schrittweise
    start_program
    echo "ok: the window '$WINDOW_TITLE' of /usr/bin/Schrittweise appeared"
    send_keys alt+F4
    expect_exit_zero "Alt+F4 in the step window"
    stop_desktop
}

check_removed() {
    remove_package
    if is_installed "$PACKAGE" || [ -e /usr/bin/Suchen ] || [ -e /usr/bin/Messreihe ] || [ -e /usr/bin/Schrittweise ]; then
        echo "FAIL: $PACKAGE is still installed after apt-get purge" >&2
        return 1
    fi
    echo "ok: removed $PACKAGE"
}

# A Debian 12 base system, made once and kept outside the source tree.
ensure_base_root() {
    if [ -x "$BASE_ROOT/usr/bin/apt-get" ]; then
        echo "ok: base system in $BASE_ROOT"
        return 0
    fi
    rm -rf "$BASE_ROOT.partial"
    mkdir -p "$(dirname "$BASE_ROOT")"
    debootstrap --variant=minbase bookworm "$BASE_ROOT.partial" >"$WORK/debootstrap.log" 2>&1 || {
        tail -n 20 "$WORK/debootstrap.log" >&2
        echo "FAIL: debootstrap could not make the base system" >&2
        return 1
    }
    mv "$BASE_ROOT.partial" "$BASE_ROOT"
    echo "ok: made the base system in $BASE_ROOT"
}

# A root to change: the kept base system under an overlay in the work folder.
mount_root() {
    mkdir -p "$ROOT" "$WORK/upper" "$WORK/overlay-work"
    mount -t overlay overlay \
        -o "lowerdir=$BASE_ROOT,upperdir=$WORK/upper,workdir=$WORK/overlay-work" "$ROOT"
    mount -t proc proc "$ROOT/proc"
    cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
}

install_into_root() {
    cp "$DEB" "$ROOT/tmp/"
    in_root() { DEBIAN_FRONTEND=noninteractive chroot "$ROOT" "$@" >>"$WORK/root-apt.log" 2>&1; }
    if ! in_root apt-get update ||
        ! in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$DEB")"; then
        tail -n 20 "$WORK/root-apt.log" >&2
        echo "FAIL: apt-get could not install the package into the base system" >&2
        return 1
    fi
    echo "ok: installed into the base system with what it depends on alone"
}

# What the window loads at run time came with the package's dependencies: the
# font families its fonts fall to and Qt's German translation.
check_root_files() {
    for file in \
        /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf \
        /usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf \
        /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
        /usr/share/qt6/translations/qtbase_de.qm; do
        [ -e "$ROOT$file" ] || { echo "FAIL: the base system lacks $file" >&2; return 1; }
    done
    echo "ok: the fonts and Qt's German translation are in the base system"
}

# Lines that Qt writes about its environment, not about the program.
is_qt_note() {
    case "$1" in
        "qt."*": "* | "QStandardPaths: "*) return 0 ;;
        *) return 1 ;;
    esac
}

check_standard_error() {
    clean=0
    while IFS= read -r line; do
        if is_qt_note "$line"; then
            echo "   Qt's note: $line"
            continue
        fi
        echo "FAIL: the program wrote to standard error: $line" >&2
        clean=1
    done <"$WORK/program.log"
    [ "$clean" -eq 0 ] && echo "ok: nothing on standard error but Qt's notes"
    return "$clean"
}

# The program in the base system, on the virtual display outside it, with an
# environment of its own.
run_in_root() {
    launcher=$WORK/in-root
    cat >"$launcher" <<LAUNCHER
#!/bin/sh
exec chroot "$ROOT" /usr/bin/env -i DISPLAY="\$DISPLAY" HOME=/root LANG=C.UTF-8 /usr/bin/Suchen
LAUNCHER
    chmod +x "$launcher"
    start_desktop
    WINDOW_TITLE="Suchen auf Vorhandensein"
    PROGRAM=$launcher
    start_program
    echo "ok: the window '$WINDOW_TITLE' of the base system's /usr/bin/Suchen appeared"
    window_geometry
    mkdir -p "$BUILD/artifacts"
    save_window_screenshot "$BUILD/artifacts/base-system-window.png"
    echo "ok: its frame ${FRAME_W}x${FRAME_H} at ${FRAME_X},${FRAME_Y}, saved in $BUILD/artifacts"
    send_keys alt+F4
    expect_exit_zero "Alt+F4 in the base system"
    stop_desktop
    check_standard_error
}

build_package
install_package
check_installed_files
run_installed_program
check_removed
ensure_base_root
mount_root
install_into_root
check_root_files
run_in_root
echo "installed package: all checks passed"
