#!/bin/sh
# Installs those of the Debian packages named as arguments that are missing,
# with apt-get, as root or through sudo. Does nothing when all are there.
# Usage: install-packages.sh PACKAGE...
set -eu

missing=""
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi

echo "Installing:$missing"
$as_root apt-get update
# shellcheck disable=SC2086 # one word per package name
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y --no-install-recommends $missing
