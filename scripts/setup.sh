#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Does nothing when every package is already there.
set -eu

PACKAGES="
build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxkbcommon-dev
qt6-charts-dev libqt6opengl6-dev
libgtest-dev libgmock-dev googletest libbenchmark-dev
clang clang-format libclang-rt-14-dev valgrind
xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
fonts-liberation fonts-dejavu-core qt6-translations-l10n
python3 python3-pyatspi at-spi2-core dbus dbus-x11 x11-xserver-utils
desktop-file-utils appstream dpkg-dev file librsvg2-bin debootstrap
qt6-svg-dev libxlsxwriter-dev locales libreoffice-calc-nogui
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng shellcheck
"

# shellcheck disable=SC2086 # one word per package name
sh "$(dirname "$0")/install-packages.sh" $PACKAGES

# The locales of the users' desktops in which the tests save a workbook:
# German with its decimal comma, Turkish with its dotless i as well.
for name in de_DE tr_TR; do
    if ! locale -a | grep -qx "$name.utf8"; then
        if [ "$(id -u)" -eq 0 ]; then
            localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
        else
            sudo localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
        fi
    fi
done
