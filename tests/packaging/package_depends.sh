#!/bin/bash
# Builds the Debian package from the build tree into a folder of its own and
# reads its Depends: the fonts the windows use, Qt's German translation and
# the libraries the series' window links for its SVG pictures and workbooks
# must be named, so that an installed program looks and saves as built.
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
failures=0
for package in fonts-dejavu-core fonts-liberation qt6-translations-l10n libqt6svg6 libxlsxwriter4; do
    # A name in the list, followed by a version, a comma or the end.
    if ! printf '%s,' "$depends" | grep -Eq "(^|, )$package( \([^)]*\))?,"; then
        echo "FAIL: the package's Depends do not name $package" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "ok: the package depends on the fonts, the translations and the libraries"
[ "$failures" -eq 0 ]
