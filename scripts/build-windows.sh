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
# Sources (scripts/windows-sources.sh), all found before anything is built or
# deleted: Debian's source packages through a private deb-src entry (the
# machine's apt configuration stays untouched), else their files or Qt's
# upstream archives in ../shared/sources/ beside the checkout or in
# SUCHEN_SHARED_SOURCES, checked against scripts/windows-sources.sha256.
# SUCHEN_WINDOWS_JOBS sets the parallel jobs (default: cores, at most 8).
# SUCHEN_PACKAGES_ONLY=1 stops once the packages are installed,
# SUCHEN_WINDOWS_QT_ONLY=1 once the cache is complete.
set -eu
cd "$(dirname "$0")/.."
SOURCE_DIR=$(pwd)

QT_VERSION=6.4.2
QT_BASE_DEBIAN_VERSION=6.4.2+dfsg-10
XLSXWRITER_DEBIAN_VERSION=1.1.4-2
SHARED_SOURCES=${SUCHEN_SHARED_SOURCES:-$SOURCE_DIR/../shared/sources}
WINDOWS_SOURCE_SUMS=$SOURCE_DIR/scripts/windows-sources.sha256
TOOLCHAIN=$SOURCE_DIR/cmake/mingw-w64-x86_64.cmake
HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

cores=$(nproc)
JOBS=${SUCHEN_WINDOWS_JOBS:-$((cores < 8 ? cores : 8))}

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

# shellcheck source=scripts/windows-sources.sh
. "$SOURCE_DIR/scripts/windows-sources.sh"
# shellcheck source=scripts/qt_cache.sh
. "$SOURCE_DIR/scripts/qt_cache.sh"

# Configures, builds and installs one part in folder "$1-build", each step's
# output in a log of its own that is shown where the step fails. The rest of
# the arguments is the configure command, run in the build folder.
configure_build_install() {
    name=$1
    shift
    mkdir -p "$name-build"
    (cd "$name-build" && "$@" >"../$name-configure.log" 2>&1) ||
        { tail -n 40 "$name-configure.log"; exit 1; }
    cmake --build "$name-build" --parallel "$JOBS" >"$name-build.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$name-build.log"; exit 1; }
    cmake --install "$name-build" >/dev/null
}

build_qt_base() {
    unpack_windows_source qt6-base sources
    # shellcheck disable=SC2086 # one word per configure option
    configure_build_install qtbase ../qt6-base-src/configure -prefix "$1" $QT_BASE_CONFIGURE \
        -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR"
}

build_qt_module() {
    unpack_windows_source "$1" sources
    configure_build_install "$1" "$2/bin/qt-configure-module" "../$1-src" -- \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR"
}

build_with_toolchain() {
    name=$1 source=$2 prefix=$3
    shift 3
    configure_build_install "$name" cmake -S "$source" -B . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DSUCHEN_WINDOWS_QT="$prefix" "$@"
}

build_xlsxwriter() {
    unpack_windows_source libxlsxwriter sources
    build_with_toolchain libxlsxwriter "$(pwd)/libxlsxwriter-src" "$1" -DBUILD_SHARED_LIBS=ON -DUSE_SYSTEM_MINIZIP=OFF
}

# Gathers every source first, into a work folder of its own: where one is
# missing it stops before the cache is touched. Then builds into the cache
# folder itself (Qt and pkg-config files hold its path) and marks it complete
# at the end; an unmarked folder is an interrupted build.
build_cache() {
    cache=$1
    work=${SUCHEN_WINDOWS_WORK:-/var/tmp}/suchen-windows-qt-build-$(basename "$cache" | sed 's/.*-//')
    rm -rf "$work"
    echo "Gathering the sources of the Windows Qt into $work"
    gather_windows_sources "$work/sources" || { rm -rf "$work"; exit 1; }
    rm -rf "$cache"
    mkdir -p "$cache"
    started=$(date +%s)
    (
        cd "$work"
        echo "Building Qt $QT_VERSION for Windows with $JOBS jobs into $cache (once)"
        build_qt_base "$cache"
        echo "  Qt Base done after $(($(date +%s) - started)) s"
        build_qt_module qt6-svg "$cache"
        build_qt_module qt6-charts "$cache"
        echo "  Qt SVG and Qt Charts done after $(($(date +%s) - started)) s"
        build_with_toolchain googletest /usr/src/googletest "$cache" -DBUILD_SHARED_LIBS=OFF
        build_xlsxwriter "$cache"
    )
    echo "  cache complete after $(($(date +%s) - started)) s on $cores cores"
    touch "$cache/.complete"
    rm -rf "$work"
}

# shellcheck disable=SC2086 # one word per package name
sh scripts/install-packages.sh $PACKAGES
[ "${SUCHEN_PACKAGES_ONLY:-}" = 1 ] && exit 0
CACHE=${SUCHEN_WINDOWS_CACHE:-/var/cache}/suchen-windows-qt-$(cache_key)
ensure_cache "$CACHE"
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
