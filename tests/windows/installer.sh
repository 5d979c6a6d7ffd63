#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Windows installer under Wine: a silent install puts the program folder into the
# 64-bit Program Files and the Start menu entry into the Start menu, and the silent uninstall
# takes both away again. Usage: installer.sh <wine-run> <setup.exe>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/../e2e/x11-session.sh"

[ $# -ge 2 ] || fail "usage: installer.sh <wine-run> <setup.exe>"
wine_run=$1
setup=$2

# Wine's own names for the Windows folders, as Unix paths.
unix_path() { "$wine_run" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
folder=$(unix_path 'C:\Program Files\Quellory')
shortcut=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quellory\Quellory.lnk')
[ -n "$folder" ] && [ -n "$shortcut" ] || fail "Wine named no Program Files or Start menu folder"

"$wine_run" "$setup" /S
for file in quellory.exe Qt6Widgets.dll platforms/qwindows.dll data/custom_suits/README.txt \
    Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer put no $file into $folder"
done
[ -f "$shortcut" ] || fail "the installer made no Start menu entry"
echo "installed into C:\\Program Files\\Quellory with a Start menu entry"

# The uninstaller copies itself away and runs from there, so its end is waited for.
"$wine_run" "$folder/Uninstall.exe" /S
deadline=$(($(now) + 30))
while [ -e "$folder" ] || [ -e "$shortcut" ]; do
    [ "$(now)" -lt "$deadline" ] || fail "the uninstaller left $folder or the Start menu entry"
    sleep 0.2
done
echo "uninstalled: the folder and the Start menu entry are gone"
