#!/bin/bash
# The MSI as a school's IT deploys it, under Wine: a silent per-machine
# install into Program Files with a Start-menu entry for each program and an
# uninstall entry; the main program started from its Start-menu entry and
# closed with Alt+F4; a newer version installed over it replacing it; and a
# silent uninstall that leaves nothing in Program Files or the Start menu.
# Usage: msi_install.sh PACKAGE_BASE (the MSI without ".msi"; its .wxs beside it)
set -eu
BASE="$1"
TESTS=$(dirname "$0")
. "$TESTS/../e2e/desktop_session.sh"
WINE="$TESTS/wine_run.sh"
PRODUCT="Suchen auf Vorhandensein"
[ -f "$BASE.msi" ] || { echo "FAIL: no $BASE.msi: build the target windows_packages first" >&2; exit 1; }
INSTALLED="$WINEPREFIX/drive_c/Program Files/$PRODUCT"
# The MSI asks for the Start menu of all users (ALLUSERS=1); Wine 8's msiexec
# puts the entries into the installing user's Start menu all the same.
MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$PRODUCT"
USER_MENU="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$PRODUCT"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

start_desktop

# msiexec, with the package's Windows path; fails the test on another exit code.
msiexec() {
    local action="$1" package="$2" code=0
    "$WINE" msiexec "$action" "$("$WINE" winepath -w "$package" | tr -d '\r')" /qn || code=$?
    [ "$code" -eq 0 ] || fail "msiexec $action $(basename "$package") /qn ended with exit code $code"
}

# The display names and versions of the uninstall entries, one "name|version" a line.
uninstall_entries() {
    "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s | tr -d '\r' |
        awk '/^HKEY/ { if (name != "") print name "|" version; name = ""; version = "" }
             /DisplayName/ { sub(/.*REG_SZ[ \t]+/, ""); name = $0 }
             /DisplayVersion/ { sub(/.*REG_SZ[ \t]+/, ""); version = $0 }
             END { if (name != "") print name "|" version }' | grep "^$PRODUCT|" || true
}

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
[ "$(uninstall_entries)" = "$PRODUCT|1.0.0" ] || fail "the uninstall entries are '$(uninstall_entries)', not '$PRODUCT|1.0.0'"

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

# A newer version of the same upgrade code replaces the installed one.
sed 's/ Version="1\.0\.0"/ Version="1.0.1"/' "$BASE.wxs" >"$WORK/newer.wxs"
grep -q 'Version="1.0.1"' "$WORK/newer.wxs" || fail "the .wxs names no version 1.0.0"
# wixl finds the files relative to the folder the MSI was made from.
(cd "$(dirname "$BASE")/packaging/windows-root" && wixl --arch x64 -o "$WORK/newer.msi" "$WORK/newer.wxs" 2>/dev/null)
msiexec /i "$WORK/newer.msi"
[ "$(uninstall_entries)" = "$PRODUCT|1.0.1" ] || fail "after the upgrade the uninstall entries are '$(uninstall_entries)'"
[ -f "$INSTALLED/Suchen.exe" ] || fail "the upgrade left no Suchen.exe"

msiexec /x "$WORK/newer.msi"
[ ! -e "$INSTALLED" ] || fail "left in Program Files: $(cd "$INSTALLED" && find . | head -n 5 | tr '\n' ' ')"
[ ! -e "$MENU" ] || fail "left in the Start menu: $(ls "$MENU")"
[ -z "$(uninstall_entries)" ] || fail "uninstall entries left: $(uninstall_entries)"

[ "$failures" -eq 0 ] && echo "ok: installed silently, started from the Start menu, upgraded and removed"
[ "$failures" -eq 0 ]
