#!/bin/sh
# Builds the programs for the browser and assembles the site: build/web/site/
# and build/web/suchen-auf-vorhandensein-<version>-web.zip.
#
# On its first run it installs the Debian packages it needs and builds Qt
# 6.4.2 for WebAssembly (Qt Base, Qt SVG, Qt Charts, static, without threads)
# and libxlsxwriter with emscripten into a cache folder outside the checkout,
# $SUCHEN_WEB_CACHE/suchen-web-qt-<key> (default /var/cache), keyed on the
# Qt version, the configure line, the compiler and the toolchain file, and
# marked complete last. Later runs find it there and only build the programs.
#
# Sources: Debian's source packages through a private deb-src entry (the
# machine's apt configuration stays untouched), else ../shared/sources/ beside
# the checkout (SUCHEN_SHARED_SOURCES moves it); every source is there and
# checked before anything is built. SUCHEN_WEB_JOBS sets the parallel jobs
# (default: cores, at most 4).
# SUCHEN_PACKAGES_ONLY=1 stops once the packages are installed,
# SUCHEN_WEB_QT_ONLY=1 once the cache is complete.
set -eu
cd "$(dirname "$0")/.."
SOURCE_DIR=$(pwd)
# shellcheck source=scripts/debian_sources.sh
. "$SOURCE_DIR/scripts/debian_sources.sh"
# shellcheck source=scripts/qt_cache.sh
. "$SOURCE_DIR/scripts/qt_cache.sh"

QT_VERSION=6.4.2
QT_BASE_DEBIAN_VERSION=6.4.2+dfsg-10
XLSXWRITER_DEBIAN_VERSION=1.1.4-2
TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
# Linking runs emscripten's JavaScript tools, which need Debian's node-acorn.
export NODE_PATH=/usr/share/nodejs
# Where emscripten's CMake files find the compiler.
export EMSCRIPTEN=/usr/share/emscripten

cores=$(nproc)
JOBS=${SUCHEN_WEB_JOBS:-$((cores < 4 ? cores : 4))}

PACKAGES="
build-essential cmake ninja-build perl python3 xz-utils dpkg-dev zip gzip
qt6-base-dev qt6-base-dev-tools qt6-translations-l10n debian-archive-keyring
emscripten node-acorn binaryen fonts-liberation fonts-dejavu-core
chromium webkit2gtk-driver firefox-esr tesseract-ocr-deu python3-websocket python3-pil xvfb xauth xdotool imagemagick
"

# Lean: only what the three windows use. Debian's repacked qtbase has no
# sqlite; a page has no threads, network, D-Bus or printer of its own.
QT_BASE_CONFIGURE="-xplatform wasm-emscripten -static -release -opensource -confirm-license
-nomake examples -nomake tests -no-feature-thread
-qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
-no-fontconfig -no-pkg-config -no-dbus -no-feature-sql -no-feature-network
-no-feature-xml -no-feature-printsupport -no-feature-concurrent -no-feature-tabletevent"

cache_key() {
    {
        echo "$QT_VERSION $QT_BASE_DEBIAN_VERSION $XLSXWRITER_DEBIAN_VERSION"
        echo "$QT_BASE_CONFIGURE"
        emcc --version | head -n 1
        cat "$TOOLCHAIN"
    } | sha256sum | cut -c 1-12
}

# Qt looks for an emscripten SDK: a folder of its own naming Debian's
# emscripten, with the compiler drivers through which it reads the version
# and the CMake files in which it finds the toolchain.
write_emsdk() {
    mkdir -p "$1/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" >"$1/.emscripten"
    ln -sf /usr/bin/emcc "$1/upstream/emscripten/emcc"
    ln -sf /usr/bin/em++ "$1/upstream/emscripten/em++"
    ln -sf /usr/share/emscripten/cmake "$1/upstream/emscripten/cmake"
}

build_qt_base() {
    mkdir -p qtbase-build
    # shellcheck disable=SC2086
    (cd qtbase-build && ../qt6-base-src/configure -prefix "$1" $QT_BASE_CONFIGURE \
        -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" >../qtbase-configure.log 2>&1) ||
        { tail -n 40 qtbase-configure.log; exit 1; }
    build_and_install qtbase
}

build_qt_module() {
    module=$1 prefix=$2
    mkdir -p "$module-build"
    (cd "$module-build" && "$prefix/bin/qt-configure-module" "../$module-everywhere-src-$QT_VERSION" -- \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" >"../$module-configure.log" 2>&1) ||
        { tail -n 40 "$module-configure.log"; exit 1; }
    build_and_install "$module"
}

build_and_install() {
    cmake --build "$1-build" --parallel "$JOBS" >"$1-build.log" 2>&1 ||
        { grep -m 20 -B 2 -A 10 'error' "$1-build.log"; exit 1; }
    cmake --install "$1-build" >/dev/null
}

# libxlsxwriter over the zlib inside Qt (Qt's bundled copy, whose symbols
# carry Qt's prefix, as its zconf.h says): the page links one zlib, Qt's.
# Its zlib.h, without the lines that make Qt Core export it, serves C.
build_xlsxwriter() {
    prefix=$1 zlib=qt6-base-src/src/3rdparty/zlib/src
    mkdir -p "$prefix/include/qtzlib"
    cp "$zlib/zconf.h" "$prefix/include/qtzlib/"
    sed -e '/#include <qglobal.h>/d' -e '/#undef ZEXTERN/d' -e '/#define ZEXTERN Q_CORE_EXPORT/d' \
        "$zlib/zlib.h" >"$prefix/include/qtzlib/zlib.h"
    cmake -S libxlsxwriter-src -B libxlsxwriter-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DUSE_SYSTEM_MINIZIP=OFF -DZLIB_LIBRARY="$prefix/lib/libQt6BundledZLIB.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include/qtzlib" \
        >libxlsxwriter-configure.log 2>&1 || { tail -n 40 libxlsxwriter-configure.log; exit 1; }
    build_and_install libxlsxwriter
}

# Every source first, so that a missing one stops the build before it starts.
fetch_sources() {
    fetch_debian_source qt6-base "$QT_BASE_DEBIAN_VERSION"
    fetch_debian_source libxlsxwriter "$XLSXWRITER_DEBIAN_VERSION"
    unpack_shared "qtsvg-everywhere-src-$QT_VERSION.tar.xz"
    unpack_shared "qtcharts-everywhere-src-$QT_VERSION.tar.xz"
}

# Builds into the cache folder itself (Qt's CMake files hold its path) and
# marks it complete at the end; an unmarked folder is an interrupted build.
build_cache() {
    cache=$1
    work=${SUCHEN_WEB_WORK:-/var/tmp}/suchen-web-qt-build-$(basename "$cache" | sed 's/.*-//')
    rm -rf "$work" "$cache"
    mkdir -p "$work" "$cache"
    write_emsdk "$cache/emsdk"
    export EMSDK="$cache/emsdk"
    started=$(date +%s)
    (
        cd "$work"
        fetch_sources
        echo "Building Qt $QT_VERSION for WebAssembly with $JOBS jobs into $cache (once)"
        build_qt_base "$cache"
        echo "  Qt Base done after $(($(date +%s) - started)) s"
        build_qt_module qtsvg "$cache"
        build_qt_module qtcharts "$cache"
        echo "  Qt SVG and Qt Charts done after $(($(date +%s) - started)) s"
        build_xlsxwriter "$cache"
    )
    echo "  cache complete after $(($(date +%s) - started)) s on $cores cores"
    touch "$cache/.complete"
    rm -rf "$work"
}

# shellcheck disable=SC2086 # one word per package name
sh scripts/install-packages.sh $PACKAGES
[ "${SUCHEN_PACKAGES_ONLY:-}" = 1 ] && exit 0
CACHE=${SUCHEN_WEB_CACHE:-/var/cache}/suchen-web-qt-$(cache_key)
ensure_cache "$CACHE"
export SUCHEN_WEB_QT="$CACHE" EMSDK="$CACHE/emsdk"
echo "WebAssembly Qt: $SUCHEN_WEB_QT"
[ "${SUCHEN_WEB_QT_ONLY:-}" = 1 ] && exit 0

# The programs and the site (the target web_site is part of the build).
cmake --preset web
cmake --build --preset web --parallel "$JOBS"
echo "Site: $SOURCE_DIR/build/web/site"
ls "$SOURCE_DIR"/build/web/suchen-auf-vorhandensein-*-web.zip
