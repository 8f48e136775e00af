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
# Sources: Debian's source packages through a private deb-src entry (the
# machine's apt configuration stays untouched), else ../shared/sources/ beside
# the checkout. SUCHEN_WINDOWS_JOBS sets the parallel jobs (default: cores,
# at most 8).
set -eu
cd "$(dirname "$0")/.."
SOURCE_DIR=$(pwd)

QT_VERSION=6.4.2
QT_BASE_DEBIAN_VERSION=6.4.2+dfsg-10
XLSXWRITER_DEBIAN_VERSION=1.1.4-2
SHARED_SOURCES=${SUCHEN_SHARED_SOURCES:-$SOURCE_DIR/../shared/sources}
TOOLCHAIN=$SOURCE_DIR/cmake/mingw-w64-x86_64.cmake
HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

cores=$(nproc)
JOBS=${SUCHEN_WINDOWS_JOBS:-$((cores < 8 ? cores : 8))}

PACKAGES="
build-essential cmake ninja-build pkg-config perl python3 xz-utils dpkg-dev
qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev qt6-translations-l10n
g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev googletest
wine64 msitools wixl unzip xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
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

# Fetches a Debian source package into the current folder: from the archive
# through a private apt configuration, else from the shared sources.
fetch_debian_source() {
    package=$1 version=$2
    apt_dir=$(pwd)/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        >"$apt_dir/sources.list"
    set -- -o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/parts" \
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::Cache::archives=$apt_dir/archives" \
        -o "APT::Get::List-Cleanup=0"
    if apt-get "$@" -q update >apt.log 2>&1 &&
        apt-get "$@" -q source --download-only "$package=$version" >>apt.log 2>&1; then
        echo "$package $version: from the Debian archive"
    else
        echo "$package $version: the archive did not serve it, taking $SHARED_SOURCES"
        upstream=${version%-*}
        cp "$SHARED_SOURCES/${package}_${version}.dsc" "$SHARED_SOURCES/${package}_${upstream}.orig.tar."* \
            "$SHARED_SOURCES/${package}_${version}.debian.tar."* .
    fi
    dpkg-source --no-check -x "${package}_${version}.dsc" "$package-src" >/dev/null
}

# Unpacks a Qt module kept in the shared sources, checked against SHA256SUMS.
unpack_shared() {
    archive=$1
    (cd "$SHARED_SOURCES" && grep " $archive\$" SHA256SUMS | sha256sum -c --quiet -)
    tar -xJf "$SHARED_SOURCES/$archive"
}

build_qt_base() {
    fetch_debian_source qt6-base "$QT_BASE_DEBIAN_VERSION"
    mkdir -p qtbase-build
    # shellcheck disable=SC2086
    (cd qtbase-build && ../qt6-base-src/configure -prefix "$1" $QT_BASE_CONFIGURE \
        -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" >../qtbase-configure.log 2>&1) ||
        { tail -n 40 qtbase-configure.log; exit 1; }
    cmake --build qtbase-build --parallel "$JOBS" >qtbase-build.log 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' qtbase-build.log; exit 1; }
    cmake --install qtbase-build >/dev/null
}

build_qt_module() {
    module=$1 prefix=$2
    unpack_shared "$module-everywhere-src-$QT_VERSION.tar.xz"
    mkdir -p "$module-build"
    (cd "$module-build" && "$prefix/bin/qt-configure-module" "../$module-everywhere-src-$QT_VERSION" -- \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" >"../$module-configure.log" 2>&1) ||
        { tail -n 40 "$module-configure.log"; exit 1; }
    cmake --build "$module-build" --parallel "$JOBS" >"$module-build.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$module-build.log"; exit 1; }
    cmake --install "$module-build" >/dev/null
}

build_with_toolchain() {
    name=$1 source=$2 prefix=$3
    shift 3
    cmake -S "$source" -B "$name-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DSUCHEN_WINDOWS_QT="$prefix" "$@" \
        >"$name-configure.log" 2>&1 || { tail -n 40 "$name-configure.log"; exit 1; }
    cmake --build "$name-build" --parallel "$JOBS" >"$name-build.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$name-build.log"; exit 1; }
    cmake --install "$name-build" >/dev/null
}

build_xlsxwriter() {
    fetch_debian_source libxlsxwriter "$XLSXWRITER_DEBIAN_VERSION"
    build_with_toolchain libxlsxwriter libxlsxwriter-src "$1" -DBUILD_SHARED_LIBS=ON -DUSE_SYSTEM_MINIZIP=OFF
}

# Builds into the cache folder itself (Qt and pkg-config files hold its path)
# and marks it complete at the end; an unmarked folder is an interrupted build.
build_cache() {
    cache=$1
    work=${SUCHEN_WINDOWS_WORK:-/var/tmp}/suchen-windows-qt-build-$(basename "$cache" | sed 's/.*-//')
    rm -rf "$work" "$cache"
    mkdir -p "$work" "$cache"
    started=$(date +%s)
    (
        cd "$work"
        echo "Building Qt $QT_VERSION for Windows with $JOBS jobs into $cache (once)"
        build_qt_base "$cache"
        echo "  Qt Base done after $(($(date +%s) - started)) s"
        build_qt_module qtsvg "$cache"
        build_qt_module qtcharts "$cache"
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
CACHE=${SUCHEN_WINDOWS_CACHE:-/var/cache}/suchen-windows-qt-$(cache_key)
[ -f "$CACHE/.complete" ] || build_cache "$CACHE"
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
