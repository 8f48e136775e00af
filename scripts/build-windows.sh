#!/bin/sh
# Builds the programs for 64-bit Windows and packs them as an MSI and a zip.
#
# On its first run it installs the Debian packages it needs and cross-builds
# Qt 6.4.2 (Qt Base, Qt Charts, Qt SVG), GoogleTest and libxlsxwriter with
# mingw-w64 into a cache folder outside the checkout,
# $SUCHEN_WINDOWS_CACHE/suchen-windows-qt-<key> (default /var/cache), keyed
# on the Qt version, the configure lines, the compiler and the toolchain file.
# Later runs find it there and only build the programs.
#
# Sources (scripts/qt_sources.sh), all found before anything is built or
# deleted: Debian's source packages through a private deb-src entry (the
# machine's apt configuration stays untouched), else their files or Qt's
# upstream archives in ../shared/sources/ beside the checkout or in
# SUCHEN_SHARED_SOURCES, checked against scripts/qt-sources.sha256.
# SUCHEN_WINDOWS_JOBS sets the parallel jobs (default: cores, at most 8).
# SUCHEN_PACKAGES_ONLY=1 stops once the packages are installed,
# SUCHEN_WINDOWS_QT_ONLY=1 once the cache is complete.
set -eu
cd "$(dirname "$0")/.."
SOURCE_DIR=$(pwd)
TOOLCHAIN=$SOURCE_DIR/cmake/mingw-w64-x86_64.cmake

# shellcheck source=scripts/qt_cache.sh
. "$SOURCE_DIR/scripts/qt_cache.sh"
JOBS=${SUCHEN_WINDOWS_JOBS:-$(cores_up_to 8)}

PACKAGES="
build-essential cmake ninja-build pkg-config perl python3 xz-utils dpkg-dev
qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev qt6-translations-l10n
g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev googletest
wine wine64 msitools wixl unzip xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
fonts-liberation fonts-dejavu-core python3 librsvg2-bin debian-archive-keyring
"

QT_BASE_CONFIGURE="-release -shared -opensource -confirm-license
-nomake examples -nomake tests -no-opengl -no-feature-tabletevent
-qt-freetype -no-fontconfig -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre
-no-feature-sql -no-feature-network -no-dbus -no-feature-xml
-no-feature-printsupport -no-feature-concurrent"

cache_key() {
    {
        echo "$QT_VERSION $QT_BASE_DEBIAN_VERSION $XLSXWRITER_DEBIAN_VERSION"
        echo "$QT_BASE_CONFIGURE"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
        cat "$TOOLCHAIN"
        dpkg-query -W -f='${Version}\n' googletest libz-mingw-w64-dev
    } | sha256sum | cut -c 1-12
}

build_xlsxwriter() {
    unpack_qt_source libxlsxwriter sources
    build_with_toolchain libxlsxwriter "$(pwd)/libxlsxwriter-src" "$1" -DSUCHEN_WINDOWS_QT="$1" \
        -DBUILD_SHARED_LIBS=ON -DUSE_SYSTEM_MINIZIP=OFF
}

# The parts of the cache, built in the work folder into the cache folder $1.
build_parts() {
    echo "Building Qt $QT_VERSION for Windows with $JOBS jobs into $1 (once)"
    build_qt_base "$1"
    echo "  Qt Base done after $(($(date +%s) - started)) s"
    build_qt_module qt6-svg "$1"
    build_qt_module qt6-charts "$1"
    echo "  Qt SVG and Qt Charts done after $(($(date +%s) - started)) s"
    build_with_toolchain googletest /usr/src/googletest "$1" -DSUCHEN_WINDOWS_QT="$1" -DBUILD_SHARED_LIBS=OFF
    build_xlsxwriter "$1"
}

# shellcheck disable=SC2086 # one word per package name
sh scripts/install-packages.sh $PACKAGES
[ "${SUCHEN_PACKAGES_ONLY:-}" = 1 ] && exit 0
CACHE=${SUCHEN_WINDOWS_CACHE:-/var/cache}/suchen-windows-qt-$(cache_key)
ensure_cache "$CACHE" build_parts "${SUCHEN_WINDOWS_WORK:-/var/tmp}"
export SUCHEN_WINDOWS_QT="$CACHE"
echo "Windows Qt: $SUCHEN_WINDOWS_QT"
[ "${SUCHEN_WINDOWS_QT_ONLY:-}" = 1 ] && exit 0

# Wine's own fonts, for the test of the window on a Windows that has fonts of
# the families the window names (its "MS Sans Serif" among them); unpacked,
# not installed, so that the other tests see a Windows without fonts.
wine_fonts() {
    folder=build/windows/wine-fonts
    [ -d "$folder" ] && return 0
    download=$(mktemp -d)
    (cd "$download" && apt-get -q download fonts-wine >/dev/null 2>&1)
    mkdir -p "$folder"
    dpkg-deb -x "$download"/fonts-wine_*.deb "$download/tree"
    cp "$download"/tree/usr/share/wine/fonts/* "$folder"
    rm -rf "$download"
}

cmake --preset windows
cmake --build --preset windows --parallel "$JOBS"
cmake --build --preset windows --target windows_packages
wine_fonts
