# shellcheck shell=sh
# The sources of the Qt that the Windows and the browser builds make, all
# found before anything is built: each of Debian's source packages from the
# archive through a private deb-src entry (the machine's apt configuration
# stays as it is), else its files in the shared sources folder, checked
# against the checksums that the repository keeps in scripts/qt-sources.sha256.
# Sourced through qt_cache.sh by build-windows.sh and build-web.sh, and by its
# test, which stubs fetch_from_archive.
#
# Needs SHARED_SOURCES (the fallback folder) and QT_SOURCE_SUMS (the checksum
# list). Gives gather_qt_sources and unpack_qt_source.

# Debian's source packages as PACKAGE=VERSION, each with the upstream archive
# of its sources that the shared folder may hold instead ("-": none).
QT_SOURCES="
qt6-base=6.4.2+dfsg-10 -
qt6-svg=6.4.2-2 qtsvg-everywhere-src-6.4.2.tar.xz
qt6-charts=6.4.2-3 qtcharts-everywhere-src-6.4.2.tar.xz
libxlsxwriter=1.1.4-2 -
"

# The options of apt-get that make folder $1 its whole configuration.
archive_options() {
    echo "-o Dir::Etc::sourcelist=$1/sources.list -o Dir::Etc::sourceparts=$1/parts" \
        "-o Dir::State::Lists=$1/lists -o Dir::Cache=$1 -o Dir::Cache::archives=$1/archives" \
        "-o APT::Get::List-Cleanup=0"
}

# Makes the private apt configuration in folder $1 and reads the archive's
# source index; fails where the archive cannot be reached.
open_archive() {
    mkdir -p "$1/lists/partial" "$1/archives/partial" "$1/parts"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        >"$1/sources.list"
    # shellcheck disable=SC2046 # one word per option
    apt-get $(archive_options "$1") -q update >"$1/update.log" 2>&1
}

# Downloads the source package $1 of version $2 into folder $3, checked by
# apt against the archive's signed index; fails where it is not served whole.
fetch_from_archive() {
    [ -n "$archive_dir" ] || return 1
    # shellcheck disable=SC2046 # one word per option
    (cd "$3" && apt-get $(archive_options "$archive_dir") -q source --download-only "$1=$2" \
        >>"$archive_dir/source.log" 2>&1)
}

# Copies the files named after folder $1 from the shared folder into it when
# each is there with the checksum kept for it; names a differing one in
# $differing.
fetch_from_shared() {
    destination=$1
    shift
    [ "$#" -gt 0 ] || return 1
    for file in "$@"; do
        [ -f "$SHARED_SOURCES/$file" ] || return 1
        expected=$(awk -v name="$file" '$2 == name { print $1 }' "$QT_SOURCE_SUMS")
        if [ "$(sha256sum <"$SHARED_SOURCES/$file" | cut -d ' ' -f 1)" != "$expected" ]; then
            differing="$differing $file"
            return 1
        fi
    done
    for file in "$@"; do cp "$SHARED_SOURCES/$file" "$destination/"; done
}

# The files of Debian's source package $1 that the checksum list names.
debian_files() {
    awk -v prefix="$1_" 'index($2, prefix) == 1 { print $2 }' "$QT_SOURCE_SUMS"
}

# Gathers one source package ($1=$2, upstream archive $3) into folder $4, each
# try in a folder of its own, so that a partial download leaves nothing.
gather_one() {
    try=$4/.try
    for way in archive debian upstream; do
        rm -rf "$try"
        mkdir -p "$try"
        # shellcheck disable=SC2046 # one word per file name
        case $way in
            archive) fetch_from_archive "$1" "$2" "$try" ;;
            debian) fetch_from_shared "$try" $(debian_files "$1") ;;
            upstream) [ "$3" != - ] && fetch_from_shared "$try" "$3" ;;
        esac && { mv "$try"/* "$4/" && rm -rf "$try"; return; }
    done
    rm -rf "$try"
    return 1
}

# Gathers every source into folder $1. Names everything missing, and where it
# was looked for, in one line on standard error and fails: the caller has
# then built and deleted nothing.
gather_qt_sources() {
    mkdir -p "$1"
    archive_dir=$(cd "$1" && pwd)/.apt missing="" differing=""
    if [ "${SUCHEN_QT_ARCHIVE:-on}" = off ] || ! open_archive "$archive_dir"; then
        archive_dir=""
    fi
    while read -r source upstream; do
        [ -n "$source" ] || continue
        if gather_one "${source%=*}" "${source#*=}" "$upstream" "$1"; then
            echo "  ${source%=*} ${source#*=}: found"
        else
            entry="${source%=*} ${source#*=}"
            [ "$upstream" = - ] || entry="$entry or $upstream"
            missing="$missing, $entry"
        fi
    done <<EOF
$QT_SOURCES
EOF
    rm -rf "$1/.apt"
    [ -n "$missing" ] || return 0
    where="the Debian archive's deb-src entry"
    [ -n "$archive_dir" ] || where="the Debian archive (not reachable)"
    other=""
    [ -z "$differing" ] || other=" (with other checksums than scripts/qt-sources.sha256:$differing)"
    echo "${0##*/}: missing sources: ${missing#, }; looked in $where and in" \
        "$SHARED_SOURCES$other (SUCHEN_SHARED_SOURCES names another folder)" >&2
    return 1
}

# Unpacks the gathered source of package $1 from folder $2 into "$1-src" in
# the current folder: Debian's files where there are any, else the upstream
# archive.
unpack_qt_source() {
    dsc=$(find "$2" -maxdepth 1 -name "${1}_*.dsc" | head -n 1)
    if [ -n "$dsc" ]; then
        dpkg-source --no-check -x "$dsc" "$1-src" >/dev/null
        return
    fi
    upstream=$(printf '%s\n' "$QT_SOURCES" | awk -v prefix="$1=" 'index($1, prefix) == 1 { print $2 }')
    mkdir "$1-src"
    tar -xf "$2/$upstream" -C "$1-src" --strip-components=1
}
