# shellcheck shell=sh
# Sourced by the build scripts that build Qt from source: fetches the sources
# of a Debian package or a Qt module into the current folder.
# SHARED_SOURCES: the folder of sources kept beside the checkout.
SHARED_SOURCES=${SUCHEN_SHARED_SOURCES:-$SOURCE_DIR/../shared/sources}

missing_source() {
    echo "error: $1 is neither served by the Debian archive nor in $SHARED_SOURCES" >&2
    echo "       (set SUCHEN_SHARED_SOURCES to the folder that holds it)" >&2
    exit 1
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
            "$SHARED_SOURCES/${package}_${version}.debian.tar."* . 2>/dev/null ||
            missing_source "the source package $package $version"
    fi
    dpkg-source --no-check -x "${package}_${version}.dsc" "$package-src" >/dev/null
}

# Unpacks a Qt module kept in the shared sources, checked against SHA256SUMS.
unpack_shared() {
    archive=$1
    [ -f "$SHARED_SOURCES/$archive" ] || missing_source "$archive"
    (cd "$SHARED_SOURCES" && grep " $archive\$" SHA256SUMS | sha256sum -c --quiet -) ||
        { echo "error: $SHARED_SOURCES/$archive does not match its checksum in SHA256SUMS" >&2; exit 1; }
    tar -xJf "$SHARED_SOURCES/$archive"
}
