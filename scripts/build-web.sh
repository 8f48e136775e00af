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
# Sources, as for the Windows build (scripts/qt_sources.sh), all found before
# anything is built or deleted: Debian's source packages through a private
# deb-src entry (the machine's apt configuration stays untouched), else their
# files or Qt's upstream archives in ../shared/sources/ beside the checkout
# or in SUCHEN_SHARED_SOURCES, checked against scripts/qt-sources.sha256.
# SUCHEN_WEB_JOBS sets the parallel jobs (default: cores, at most 4).
# SUCHEN_PACKAGES_ONLY=1 stops once the packages are installed,
# SUCHEN_WEB_QT_ONLY=1 once the cache is complete.
set -eu
cd "$(dirname "$0")/.."
SOURCE_DIR=$(pwd)
TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# shellcheck source=scripts/qt_cache.sh
. "$SOURCE_DIR/scripts/qt_cache.sh"
JOBS=${SUCHEN_WEB_JOBS:-$(cores_up_to 4)}
# Linking runs emscripten's JavaScript tools, which need Debian's node-acorn.
export NODE_PATH=/usr/share/nodejs
# Where emscripten's CMake files find the compiler.
export EMSCRIPTEN=/usr/share/emscripten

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

# libxlsxwriter over the zlib inside Qt (Qt's bundled copy, whose symbols
# carry Qt's prefix, as its zconf.h says): the page links one zlib, Qt's.
# Its zlib.h, without the lines that make Qt Core export it, serves C.
build_xlsxwriter() {
    prefix=$1 zlib=qt6-base-src/src/3rdparty/zlib/src
    mkdir -p "$prefix/include/qtzlib"
    cp "$zlib/zconf.h" "$prefix/include/qtzlib/"
    sed -e '/#include <qglobal.h>/d' -e '/#undef ZEXTERN/d' -e '/#define ZEXTERN Q_CORE_EXPORT/d' \
        "$zlib/zlib.h" >"$prefix/include/qtzlib/zlib.h"
    unpack_qt_source libxlsxwriter sources
    build_with_toolchain libxlsxwriter "$(pwd)/libxlsxwriter-src" "$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DUSE_SYSTEM_MINIZIP=OFF -DZLIB_LIBRARY="$prefix/lib/libQt6BundledZLIB.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include/qtzlib"
}

# The parts of the cache, built in the work folder into the cache folder $1.
build_parts() {
    write_emsdk "$1/emsdk"
    export EMSDK="$1/emsdk"
    echo "Building Qt $QT_VERSION for WebAssembly with $JOBS jobs into $1 (once)"
    build_qt_base "$1"
    echo "  Qt Base done after $(($(date +%s) - started)) s"
    build_qt_module qt6-svg "$1"
    build_qt_module qt6-charts "$1"
    echo "  Qt SVG and Qt Charts done after $(($(date +%s) - started)) s"
    build_xlsxwriter "$1"
}

# shellcheck disable=SC2086 # one word per package name
sh scripts/install-packages.sh $PACKAGES
[ "${SUCHEN_PACKAGES_ONLY:-}" = 1 ] && exit 0
CACHE=${SUCHEN_WEB_CACHE:-/var/cache}/suchen-web-qt-$(cache_key)
ensure_cache "$CACHE" build_parts "${SUCHEN_WEB_WORK:-/var/tmp}"
export SUCHEN_WEB_QT="$CACHE" EMSDK="$CACHE/emsdk"
echo "WebAssembly Qt: $SUCHEN_WEB_QT"
[ "${SUCHEN_WEB_QT_ONLY:-}" = 1 ] && exit 0

# The programs and the site (the target web_site is part of the build).
cmake --preset web
cmake --build --preset web --parallel "$JOBS"
echo "Site: $SOURCE_DIR/build/web/site"
ls "$SOURCE_DIR"/build/web/suchen-auf-vorhandensein-*-web.zip
