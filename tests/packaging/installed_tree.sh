#!/bin/bash
# Installs the build into an empty folder, as the package does under /usr, and
# checks what arrives there: exactly the program, its desktop entry, its two
# theme icons and its AppStream metadata, each in its place and form, and the
# names by which they find one another.
# Usage: installed_tree.sh BUILD_DIR APP_ID
set -eu
BUILD="$1"
APP_ID="$2"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/../failures.sh"

DESTDIR="$WORK/root" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" || {
    cat "$WORK/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
}
ROOT="$WORK/root"
USR="$ROOT/usr"

cat >"$WORK/expected" <<EOF
usr/bin/Messreihe
usr/bin/Schrittweise
usr/bin/Suchen
usr/share/applications/$APP_ID.desktop
usr/share/applications/$APP_ID.messreihe.desktop
usr/share/applications/$APP_ID.schrittweise.desktop
usr/share/icons/hicolor/32x32/apps/$APP_ID.messreihe.png
usr/share/icons/hicolor/32x32/apps/$APP_ID.png
usr/share/icons/hicolor/32x32/apps/$APP_ID.schrittweise.png
usr/share/icons/hicolor/scalable/apps/$APP_ID.messreihe.svg
usr/share/icons/hicolor/scalable/apps/$APP_ID.schrittweise.svg
usr/share/icons/hicolor/scalable/apps/$APP_ID.svg
usr/share/metainfo/$APP_ID.metainfo.xml
EOF
(cd "$ROOT" && find . -mindepth 1 ! -type d | sed 's|^\./||' | sort) >"$WORK/installed"
diff -u "$WORK/expected" "$WORK/installed" || fail "the installed files differ from the list above"

program="$USR/bin/Suchen"
[ -x "$program" ] || fail "the program is not executable"
file -b "$program" | grep -q '^ELF ' || fail "the program is no ELF file: $(file -b "$program")"

png="$USR/share/icons/hicolor/32x32/apps/$APP_ID.png"
png_kind=$(file -b "$png")
case "$png_kind" in
    "PNG image data, 32 x 32, 8-bit/color RGBA"*) ;;
    *) fail "the 32x32 icon is not a 32 x 32 PNG with transparency: $png_kind" ;;
esac
# Over a background colour of none of the 16, transparency counts as one more.
colours=$(convert "$png" -background '#123456' -alpha remove -format '%k' info:)
[ "$colours" -le 17 ] || fail "the 32x32 icon has more than 16 colours and transparency ($colours)"
transparent=$(convert "$png" -alpha extract -format '%[fx:mean < 1]' info:)
[ "$transparent" -eq 1 ] || fail "the 32x32 icon has no transparent pixel"

svg="$USR/share/icons/hicolor/scalable/apps/$APP_ID.svg"
file -b "$svg" | grep -q '^SVG Scalable Vector Graphics image' || fail "the scalable icon is no SVG: $(file -b "$svg")"

desktop="$USR/share/applications/$APP_ID.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$USR/bin/$exec_line" ] || fail "Exec=$exec_line names no installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$APP_ID" ] || fail "Icon=$icon does not name the installed icons ($APP_ID)"

# A further program of the package: found by its own desktop entry, with its
# own icons, and listed as a launchable in the metadata.
check_further_program() {
    local program="$1"
    local id="$APP_ID.$2"
    local entry="$USR/share/applications/$id.desktop"
    local exec_name icon_name
    exec_name=$(sed -n 's/^Exec=//p' "$entry")
    [ "$exec_name" = "$program" ] && [ -x "$USR/bin/$exec_name" ] ||
        fail "$id.desktop: Exec=$exec_name names no installed program $program"
    file -b "$USR/bin/$program" | grep -q '^ELF ' || fail "$program is no ELF file"
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon_name" = "$id" ] || fail "$id.desktop: Icon=$icon_name is not $id"
    case "$(file -b "$USR/share/icons/hicolor/32x32/apps/$id.png")" in
        "PNG image data, 32 x 32, 8-bit/color RGBA"*) ;;
        *) fail "$program's 32x32 icon is not a 32 x 32 PNG with transparency" ;;
    esac
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "$USR/share/metainfo/$APP_ID.metainfo.xml" || fail "the metadata does not list $program as a launchable"
}
check_further_program Messreihe messreihe
check_further_program Schrittweise schrittweise

appstreamcli validate-tree --no-net --strict "$USR" || fail "the installed metadata does not validate with its desktop entry"

[ "$failures" -eq 0 ]
