# shellcheck shell=sh
# The versions are read by the scripts that source this file.
# shellcheck disable=SC2034
# Sourced by build-windows.sh and build-web.sh, each of which builds Qt
# 6.4.2 (Qt Base, Qt SVG, Qt Charts) with libxlsxwriter once for its
# platform into a cache folder outside the checkout: the versions both build,
# the build of one part, and the cache folder made once, under a lock, from
# sources all found first (qt_sources.sh), and marked complete last.
#
# Needs SOURCE_DIR (the checkout); the builds need JOBS (the parallel jobs),
# TOOLCHAIN (the platform's CMake toolchain file) and QT_BASE_CONFIGURE (Qt
# Base's configure options).

QT_VERSION=6.4.2
QT_BASE_DEBIAN_VERSION=6.4.2+dfsg-10
XLSXWRITER_DEBIAN_VERSION=1.1.4-2
HOST_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
SHARED_SOURCES=${SUCHEN_SHARED_SOURCES:-$SOURCE_DIR/../shared/sources}
QT_SOURCE_SUMS=$SOURCE_DIR/scripts/qt-sources.sha256

# shellcheck source=scripts/qt_sources.sh
. "$SOURCE_DIR/scripts/qt_sources.sh"

# The cores, at most $1.
cores_up_to() {
    cores=$(nproc)
    echo $((cores < $1 ? cores : $1))
}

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

# Unpacks Qt Base and builds it into $1 with the platform's QT_BASE_CONFIGURE
# and TOOLCHAIN.
build_qt_base() {
    unpack_qt_source qt6-base sources
    # shellcheck disable=SC2086 # one word per configure option
    configure_build_install qtbase ../qt6-base-src/configure -prefix "$1" $QT_BASE_CONFIGURE \
        -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR"
}

# Builds the CMake project $2 as part $1 with the platform's TOOLCHAIN and
# installs it into $3; the rest of the arguments go to its configure step.
build_with_toolchain() {
    name=$1 source=$2 prefix=$3
    shift 3
    configure_build_install "$name" cmake -S "$source" -B . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
}

# Unpacks the Qt module $1 (qt6-svg, qt6-charts) and builds it against the
# Qt Base in $2, which it is installed into.
build_qt_module() {
    unpack_qt_source "$1" sources
    configure_build_install "$1" "$2/bin/qt-configure-module" "../$1-src" -- \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR"
}

# Makes sure the cache folder $1 is complete; where it is not, builds it with
# the function $2, in a work folder of its own below $3. One run at a time
# builds a cache: a second (another checkout, or the background build of the
# continuous integration) waits for the first, which shares its work folder,
# and then finds it complete.
ensure_cache() {
    mkdir -p "$(dirname "$1")"
    exec 9>"$1.lock"
    if ! flock -n 9; then
        echo "Waiting for another run that builds $1"
        flock 9
    fi
    [ -f "$1/.complete" ] || build_cache "$@"
    flock -u 9
}

# Gathers every source first, into the work folder: where one is missing it
# stops before the cache is touched. Then $2 builds in the work folder into
# the cache folder itself (Qt's CMake and pkg-config files hold its path),
# which is marked complete at the end; an unmarked folder is an interrupted
# build.
build_cache() {
    cache=$1
    work=$3/$(basename "$cache" | sed 's/-qt-/-qt-build-/')
    rm -rf "$work"
    echo "Gathering the sources of $(basename "$cache") into $work"
    gather_qt_sources "$work/sources" || { rm -rf "$work"; exit 1; }
    rm -rf "$cache"
    mkdir -p "$cache"
    started=$(date +%s)
    (
        cd "$work" || exit 1
        "$2" "$cache"
    )
    echo "  cache complete after $(($(date +%s) - started)) s on $(nproc) cores"
    touch "$cache/.complete"
    rm -rf "$work"
}
