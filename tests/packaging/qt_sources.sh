#!/bin/bash
# The source check of the Windows and the browser builds alone
# (scripts/qt_sources.sh), in seconds: the archive is stubbed, the shared folder is a fixture of small
# files with a checksum list of their own. Empty, complete, a differing
# checksum, the archive serving some packages (once only in part), and the
# repository's own list against an empty folder.
# Usage: qt_sources.sh SOURCE_DIR
set -u
SOURCE_DIR="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# shellcheck source=../failures.sh
. "$(dirname "$0")/../failures.sh"

# shellcheck source=../../scripts/qt_sources.sh
. "$SOURCE_DIR/scripts/qt_sources.sh"

# A fixture folder with every file a package list names: tar archives of one
# folder each, so that unpacking can be checked too.
COMPLETE="$WORK/complete"
mkdir -p "$COMPLETE"
for file in qt6-base_6.4.2+dfsg-10.dsc qt6-base_6.4.2+dfsg.orig.tar.xz qt6-base_6.4.2+dfsg-10.debian.tar.xz \
    qtsvg-everywhere-src-6.4.2.tar.xz qtcharts-everywhere-src-6.4.2.tar.xz \
    libxlsxwriter_1.1.4-2.dsc libxlsxwriter_1.1.4.orig.tar.gz libxlsxwriter_1.1.4-2.debian.tar.xz; do
    mkdir -p "$WORK/tree/top"
    echo "$file" >"$WORK/tree/top/name"
    tar -cJf "$COMPLETE/$file" -C "$WORK/tree" top
done
(cd "$COMPLETE" && sha256sum -- *) >"$WORK/sums"
mkdir -p "$WORK/empty"
cp -r "$COMPLETE" "$WORK/differing"
echo changed >>"$WORK/differing/qtcharts-everywhere-src-6.4.2.tar.xz"
mkdir -p "$WORK/upstream-only"
cp "$COMPLETE"/qt*-everywhere-src-* "$WORK/upstream-only/"

# The archive serves qt6-base and libxlsxwriter whole and, for the others,
# only the .dsc before it fails, as deb.debian.org does here.
archive_serves_some() {
    case $1 in
        qt6-base | libxlsxwriter) cp "$COMPLETE/$1"_* "$3/" ;;
        *) touch "$3/$1_$2.dsc" && return 1 ;;
    esac
}
archive_serves_none() { return 1; }
# The archive is never asked: the stub of the case stands for it.
open_archive() { return 0; }
fetch_from_archive() { "$ARCHIVE_STUB" "$@"; }

# One case: NAME SHARED_FOLDER SUMS ARCHIVE_STUB EXPECTED_EXIT EXPECTED_STDERR_PATTERN FILES_EXPECTED
# The sourced functions set variables of their own; the case's names differ.
check() {
    local case_name=$1 want_code=$5 want_pattern=$6 want_files=$7 code=0
    local out="$WORK/out-$case_name" said="$WORK/$case_name.err"
    SHARED_SOURCES=$2 QT_SOURCE_SUMS=$3 ARCHIVE_STUB=$4
    gather_qt_sources "$out" >"$WORK/$case_name.out" 2>"$said" || code=$?
    [ "$code" -eq "$want_code" ] || fail "$case_name: exit code $code, not $want_code ($(cat "$said"))"
    local lines
    lines=$(wc -l <"$said")
    if [ "$want_code" -eq 0 ]; then
        [ "$lines" -eq 0 ] || fail "$case_name: said on standard error: $(cat "$said")"
    else
        [ "$lines" -eq 1 ] || fail "$case_name: $lines lines on standard error, not one"
        grep -Eq -- "$want_pattern" "$said" || fail "$case_name: the error '$(cat "$said")' does not match '$want_pattern'"
    fi
    local present
    present=$(cd "$out" && find . -mindepth 1 | sed 's|^\./||' | sort | tr '\n' ' ')
    [ "$present" = "$want_files" ] || fail "$case_name: the folder holds '$present', not '$want_files'"
}

ALL="libxlsxwriter_1.1.4-2.debian.tar.xz libxlsxwriter_1.1.4-2.dsc libxlsxwriter_1.1.4.orig.tar.gz qt6-base_6.4.2+dfsg-10.debian.tar.xz qt6-base_6.4.2+dfsg-10.dsc qt6-base_6.4.2+dfsg.orig.tar.xz qtcharts-everywhere-src-6.4.2.tar.xz qtsvg-everywhere-src-6.4.2.tar.xz "
EVERY_PACKAGE="missing sources: qt6-base 6.4.2\+dfsg-10, qt6-svg 6.4.2-2 or qtsvg-everywhere-src-6.4.2.tar.xz, qt6-charts 6.4.2-3 or qtcharts-everywhere-src-6.4.2.tar.xz, libxlsxwriter 1.1.4-2; looked in the Debian archive's deb-src entry and in $WORK/empty "
check empty "$WORK/empty" "$WORK/sums" archive_serves_none 1 "$EVERY_PACKAGE" ""
check complete "$COMPLETE" "$WORK/sums" archive_serves_none 0 "" "$ALL"
check differing "$WORK/differing" "$WORK/sums" archive_serves_none 1 \
    "missing sources: qt6-charts 6.4.2-3 or qtcharts-everywhere-src-6.4.2.tar.xz; .*other checksums than scripts/qt-sources.sha256: qtcharts-everywhere-src-6.4.2.tar.xz" \
    "$(echo "$ALL" | sed 's/qtcharts[^ ]* //')"
check archive_and_upstream "$WORK/upstream-only" "$WORK/sums" archive_serves_some 0 "" "$ALL"
check repository_list "$WORK/empty" "$SOURCE_DIR/scripts/qt-sources.sha256" archive_serves_none 1 "$EVERY_PACKAGE" ""

# What was gathered unpacks into PACKAGE-src: an upstream archive without its
# top folder.
(cd "$WORK" && unpack_qt_source qt6-svg "$WORK/out-complete") || fail "unpack_qt_source failed"
[ "$(cat "$WORK/qt6-svg-src/name" 2>/dev/null)" = qtsvg-everywhere-src-6.4.2.tar.xz ] ||
    fail "qt6-svg-src does not hold the upstream archive's files"

[ "$failures" -eq 0 ] && echo "ok: the source check finds every source or names the missing in one line"
[ "$failures" -eq 0 ]
