#!/bin/bash
# Builds the Debian package from the build tree into a folder of its own and
# compares its whole Depends with the expected list, package by package in
# any order: what the programs load at run time (Qt's platform plugins, Qt's
# German translation, the fonts the windows use) and what dpkg-shlibdeps
# finds for the libraries they link. Any package lost or added fails, so that
# an installed program starts, looks and saves as built; the versions, which
# dpkg-shlibdeps takes from the symbols the programs use, are not compared.
# Usage: package_depends.sh BUILD_DIR
set -eu
BUILD="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
(cd "$BUILD" && cpack -G DEB -B "$WORK" >"$WORK/cpack.log" 2>&1) || {
    cat "$WORK/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
}
DEB=$(find "$WORK" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$DEB" ] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }
depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
EXPECTED="qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core,
libc6, libgcc-s1, libqt6charts6, libqt6core6, libqt6gui6, libqt6svg6, libqt6widgets6,
libstdc++6, libxcb1, libxlsxwriter4"
# One package name a line, sorted, without its version.
entries() { tr '\n' ' ' | sed 's/, */\n/g' | sed 's/ *([^)]*)//; s/^ *//; s/ *$//' | sort; }
difference=$(diff <(entries <<<"$EXPECTED") <(entries <<<"$depends")) && {
    echo "ok: the package's Depends are the expected ones"
    exit 0
}
echo "FAIL: the package's Depends differ from the expected ones (< expected, > built):" >&2
echo "$difference" >&2
exit 1
