#!/bin/bash
# The MSI as a school's IT deploys it, under Wine: a silent per-machine
# install into Program Files with a Start-menu entry for each program and one
# uninstall entry with its publisher and size; the same MSI again and a
# rebuilt one of the same version (repairing with REINSTALL=ALL) leaving that
# one entry; the main program started from its Start-menu entry and closed
# with Alt+F4; a newer version installed over it replacing it; and a silent
# uninstall that leaves nothing in Program Files, the Start menu or HKLM.
# Usage: msi_install.sh PACKAGE_BASE (the MSI without ".msi"; its .wxs beside it)
set -eu
BASE="$1"
TESTS=$(dirname "$0")
. "$TESTS/../support/desktop_session.sh"
WINE="$TESTS/wine_run.sh"
PRODUCT="Suchen auf Vorhandensein"
PUBLISHER="Entwicklerteam Suchen auf Vorhandensein"
ROOT="$(dirname "$BASE")/packaging/windows-root"
# The packaging's own functions: product codes and the MSI from a .wxs.
assemble() { PYTHONPATH="$TESTS/../../packaging/windows" python3 -c "import assemble, sys; $1" "${@:2}"; }
[ -f "$BASE.msi" ] || { echo "FAIL: no $BASE.msi: build the target windows_packages first" >&2; exit 1; }
INSTALLED="$WINEPREFIX/drive_c/Program Files/$PRODUCT"
# The MSI asks for the Start menu of all users (ALLUSERS=1); Wine 8's msiexec
# puts the entries into the installing user's Start menu all the same.
MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT"
USER_MENU="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start_desktop

# msiexec, with the package's Windows path and the further properties given;
# fails the test on another exit code.
msiexec() {
    local action="$1" package="$2" code=0
    "$WINE" msiexec "$action" "$("$WINE" winepath -w "$package" | tr -d '\r')" "${@:3}" /qn || code=$?
    [ "$code" -eq 0 ] || fail "msiexec $action $(basename "$package") ${*:3} /qn ended with exit code $code"
}

# The uninstall entries of the product, one "name|version|publisher|size in KiB" a line.
uninstall_entries() {
    "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r' |
        awk 'function flush() { if (name != "") print name "|" version "|" publisher "|" size }
             /^HKEY/ { flush(); name = ""; version = ""; publisher = ""; size = "" }
             /DisplayName/ { sub(/.*REG_SZ[ \t]+/, ""); name = $0 }
             /DisplayVersion/ { sub(/.*REG_SZ[ \t]+/, ""); version = $0 }
             /Publisher/ { sub(/.*REG_SZ[ \t]+/, ""); publisher = $0 }
             /EstimatedSize/ { sub(/.*REG_DWORD[ \t]+/, ""); size = $0 }
             END { flush() }' | grep "^$PRODUCT|" |
        while IFS='|' read -r name version publisher size; do
            echo "$name|$version|$publisher|$((size))"
        done
}

# One entry of VERSION with the publisher and the installed files' size
# (within 2 %, as du counts them).
expect_one_entry() {
    local version="$1" when="$2" entries size
    entries=$(uninstall_entries)
    size=$(du -s --apparent-size --block-size=1024 "$INSTALLED" | cut -f 1)
    if [ "$(echo "$entries" | cut -d '|' -f 1-3)" != "$PRODUCT|$version|$PUBLISHER" ]; then
        fail "$when the uninstall entries are '$entries', not one of '$PRODUCT|$version|$PUBLISHER'"
    elif [ $((${entries##*|} * 100 / size)) -lt 98 ] || [ $((${entries##*|} * 100 / size)) -gt 102 ]; then
        fail "$when the uninstall entry's size is ${entries##*|} KiB, the installed files' $size KiB"
    fi
}

# The product code of an MSI.
product_code_of() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' '$1 == "ProductCode" { print $2 }'; }

msiexec /i "$BASE.msi"
for file in Suchen.exe Messreihe.exe Qt6Core.dll platforms/qwindows.dll translations/qtbase_de.qm \
    fonts/LiberationSans-Regular.ttf COPYING.txt LIESMICH.txt Lizenzen/LGPL-3.txt Lizenzen/GPL-3.txt \
    Lizenzhinweise.txt qt.conf; do
    [ -f "$INSTALLED/$file" ] || [ -f "$INSTALLED/Lizenzen/$file" ] || fail "not installed: $file"
done
msiinfo export "$BASE.msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' || fail "the MSI does not install for all users"
[ -d "$MENU" ] || { echo "note: the Start-menu entries are in the user's Start menu (Wine)"; MENU="$USER_MENU"; }
for entry in "$PRODUCT" "Messreihe der linearen Suche"; do
    [ -f "$MENU/$entry.lnk" ] || fail "no Start-menu entry '$entry'"
done
expect_one_entry 1.0.0 "after the install"
code=$(assemble 'print(assemble.product_code(sys.argv[1]))' 1.0.0)
[ "$(product_code_of "$BASE.msi")" = "{$code}" ] || [ "$(product_code_of "$BASE.msi")" = "$code" ] ||
    fail "the MSI's product code is $(product_code_of "$BASE.msi"), not the one of version 1.0.0 ($code)"

# The same MSI again, and a rebuilt one of the same version (another package
# code, a changed file): one entry; with REINSTALL=ALL the rebuilt files.
msiexec /i "$BASE.msi"
expect_one_entry 1.0.0 "after the same MSI again"
cp -a "$ROOT" "$WORK/rebuilt-root"
printf 'Neu gebaut.\r\n' >>"$WORK/rebuilt-root/LIESMICH.txt"
assemble 'assemble.make_msi("wixl", "msibuild", *sys.argv[1:])' "$BASE.wxs" "$WORK/rebuilt.msi" "$WORK/rebuilt-root" 2>/dev/null
[ "$(product_code_of "$WORK/rebuilt.msi")" = "$(product_code_of "$BASE.msi")" ] || fail "the rebuilt MSI has another product code"
msiexec /i "$WORK/rebuilt.msi" REINSTALL=ALL REINSTALLMODE=vomus
expect_one_entry 1.0.0 "after the rebuilt MSI"
grep -q 'Neu gebaut' "$INSTALLED/LIESMICH.txt" || fail "REINSTALL=ALL did not put the rebuilt files in place"

# The main program from its Start-menu entry, as a teacher starts it.
if [ -f "$MENU/$PRODUCT.lnk" ]; then
    target=$(python3 "$TESTS/shortcut_target.py" "$MENU/$PRODUCT.lnk")
    expected="C:\\Program Files\\$PRODUCT\\Suchen.exe"
    [ "$target" = "$expected" ] || fail "the Start-menu entry points to '$target', not '$expected'"
    PROGRAM="$WORK/from-menu"
    printf '#!/bin/sh\nexec "%s" "%s"\n' "$WINE" "$target" >"$PROGRAM"
    chmod +x "$PROGRAM"
    start_program
    send_keys alt+F4
    expect_exit_zero "Alt+F4 on the program started from the Start menu" || failures=$((failures + 1))
fi

# A newer version of the same upgrade code, with its own product code,
# replaces the installed one.
assemble 'open(sys.argv[2], "w").write(assemble.for_version(open(sys.argv[1]).read(), "1.0.0", "1.0.1"))' \
    "$BASE.wxs" "$WORK/newer.wxs"
grep -q 'Version="1.0.1"' "$WORK/newer.wxs" || fail "the .wxs names no version 1.0.0"
assemble 'assemble.make_msi("wixl", "msibuild", *sys.argv[1:])' "$WORK/newer.wxs" "$WORK/newer.msi" "$ROOT" 2>/dev/null
[ "$(product_code_of "$WORK/newer.msi")" != "$(product_code_of "$BASE.msi")" ] || fail "1.0.1 has the product code of 1.0.0"
msiexec /i "$WORK/newer.msi"
expect_one_entry 1.0.1 "after the upgrade"
[ -f "$INSTALLED/Suchen.exe" ] || fail "the upgrade left no Suchen.exe"

msiexec /x "$WORK/newer.msi"
[ ! -e "$INSTALLED" ] || fail "left in Program Files: $(cd "$INSTALLED" && find . | head -n 5 | tr '\n' ' ')"
[ ! -e "$MENU" ] || fail "left in the Start menu: $(ls "$MENU")"
[ ! -e "$USER_MENU" ] || fail "left in the user's Start menu: $(ls "$USER_MENU")"
[ -z "$(uninstall_entries)" ] || fail "uninstall entries left: $(uninstall_entries)"
# Nothing of the product in HKLM: its name, its product and upgrade codes,
# also in Windows Installer's packed form of a code.
"$WINE" reg export 'HKLM\Software' "$("$WINE" winepath -w "$WORK/hklm.reg" | tr -d '\r')" /y >/dev/null
traces=$(python3 "$TESTS/registry_forms.py" "$PRODUCT" \
    "$(product_code_of "$BASE.msi")" "$(product_code_of "$WORK/newer.msi")" "$(assemble 'print(assemble.UPGRADE_CODE)')")
left=$(iconv -f UTF-16 -t UTF-8 "$WORK/hklm.reg" | grep -i -F "$traces" | head -n 3)
[ -z "$left" ] || fail "left in HKLM: $left"

[ "$failures" -eq 0 ] && echo "ok: installed silently with one entry, again, rebuilt, started from the Start menu, upgraded and removed"
[ "$failures" -eq 0 ]
