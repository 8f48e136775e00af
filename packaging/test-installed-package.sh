#!/bin/bash
# Builds the Debian package in the default build folder, installs it with
# apt-get, starts the installed programs under a virtual display with a window
# manager, finds each window by title, ends it with Alt+F4 (exit code 0) and
# removes the package again, also when a step fails. Run as root.
set -eu
cd "$(dirname "$0")/.."
SOURCE=$PWD
BUILD=$SOURCE/build/default
OUTPUT=$BUILD/deb

if [ "$(id -u)" -ne 0 ]; then
    echo "test-installed-package.sh installs a package and must run as root" >&2
    exit 1
fi

WORK=$(mktemp -d)
PACKAGE=""
PROGRAM_PID=""
XVFB_PID=""
WM_PID=""
. "$SOURCE/tests/e2e/desktop_session.sh"

is_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

remove_package() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y "$PACKAGE" >"$WORK/purge.log" 2>&1 || {
        cat "$WORK/purge.log" >&2
        return 1
    }
}

clean_up() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && stop_desktop
    [ -n "$PACKAGE" ] && is_installed "$PACKAGE" && remove_package
    rm -rf "$WORK"
}
trap 'clean_up || true' EXIT

build_package() {
    sh scripts/setup.sh
    cmake --preset default
    cmake --build --preset default --target Suchen suchen_icon Messreihe series_icon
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
    desktop=$(dpkg -L "$PACKAGE" | grep '^/usr/share/applications/.*\.desktop$' | grep -v messreihe)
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
    PROGRAM_PID=""
    stop_desktop
    XVFB_PID=""
}

check_removed() {
    remove_package
    if is_installed "$PACKAGE" || [ -e /usr/bin/Suchen ] || [ -e /usr/bin/Messreihe ]; then
        echo "FAIL: $PACKAGE is still installed after apt-get purge" >&2
        return 1
    fi
    echo "ok: removed $PACKAGE"
}

build_package
install_package
check_installed_files
run_installed_program
check_removed
echo "installed package: all checks passed"
