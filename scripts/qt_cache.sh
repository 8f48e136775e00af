# shellcheck shell=sh
# Sourced by the build scripts that keep a Qt of their own in a cache folder
# outside the checkout: builds it there with the script's build_cache unless
# it is complete. One build of a cache at a time: a second run (another
# checkout, or the background build of the continuous integration) waits for
# the first, which shares its work folder, and then finds the cache complete.
ensure_cache() {
    mkdir -p "$(dirname "$1")"
    exec 9>"$1.lock"
    if ! flock -n 9; then
        echo "Waiting for another run that builds $1"
        flock 9
    fi
    [ -f "$1/.complete" ] || build_cache "$1"
    flock -u 9
}
