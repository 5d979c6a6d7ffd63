#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Windows installer under Wine, in a Wine prefix of its own, as a player and as an
# administrator use it:
# - the installer asks Windows for no administrator rights (its manifest runs it as invoked);
# - `setup.exe /S` installs for the current user: the program folder under
#   %LOCALAPPDATA%\Programs, the Start menu entry in the user's own Start menu, the uninstall
#   entry under HKEY_CURRENT_USER, and nothing at all under HKEY_LOCAL_MACHINE\Software;
# - the Start menu entry starts the installed program: its target, read from the shortcut's
#   own bytes, is started in the shortcut's working folder and shows its window;
# - the uninstall command of that entry removes the program, the Start menu entry and the
#   uninstall entry, and keeps a picture the player added to data\custom_suits\;
# - `setup.exe /S /AllUsers` installs into Program Files with the entries in the common
#   Start menu and under HKEY_LOCAL_MACHINE, whose Start menu entry starts the program too,
#   and its uninstall command removes it all.
# Usage: installer.sh <wine-run> <setup.exe>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/../e2e/x11-session.sh"

[ $# -ge 2 ] || fail "usage: installer.sh <wine-run> <setup.exe>"
wine_run=$(readlink -f "$1")
setup=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
suit=$here/../../resources/pictures/DRIVER19.jpg
require_tools Xvfb xdotool python3 iconv

grep -aq 'requestedExecutionLevel level="asInvoker"' "$setup" ||
    fail "the installer's manifest asks Windows for more than the player's own rights"

make_workdir windows-installer
# A prefix of its own, so that nothing left by other runs is taken for the installer's work;
# its Wine session ends before the work folder goes.
export QUELLORY_WINEPREFIX="$workdir/wine-prefix"
trap '"$wine_run" --shutdown; cleanup' EXIT
# The Wine sessions begin in this X server, so that the program's window shows there.
start_xvfb 1024x768x24
"$wine_run" cmd /c exit

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quellory'
unix_path() { "$wine_run" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_variable() { "$wine_run" cmd /c echo "%$1%" | tr -d '\r'; }
# The value of the uninstall entry under the hive given, or nothing when there is none.
entry_value() { "$wine_run" reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
# HKEY_LOCAL_MACHINE\Software as text, to compare before and after.
export_machine_software() {
    "$wine_run" reg export 'HKLM\Software' "$("$wine_run" winepath -w "$1.reg" | tr -d '\r')" \
        /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$1.reg" >"$1"
}

# Starts the target of the shortcut in its working folder, as the Start menu does, and waits
# for the window. The build's DLL folders are kept off Wine's search path: the installed
# folder has to bring its own.
start_through_shortcut() {
    shortcut=$1
    installed=$2
    target=$(python3 "$here/shortcut.py" target "$shortcut") || fail "no target in $shortcut"
    start_in=$(python3 "$here/shortcut.py" working-dir "$shortcut") ||
        fail "no working folder in $shortcut"
    [ "$target" = "$installed\\quellory.exe" ] ||
        fail "the Start menu entry starts $target, not $installed\\quellory.exe"
    [ -f "$(unix_path "$target")" ] || fail "the Start menu entry's target $target does not exist"
    rm -f "$workdir/pid" "$workdir/status" "$workdir/output"
    start_program "$(unix_path "$start_in")" env -u QT_QPA_PLATFORM QUELLORY_WINEPATH= \
        "$wine_run" "$target"
    window=$(wait_for_window Quellory)
    close_program "$window"
    printf '%s\n' "the Start menu entry starts $target, which shows its window"
}

# Runs the uninstall command of the entry under the hive given, as Settings > Apps does for a
# silent uninstall, and waits until the program and its Start menu entry are gone: the
# uninstaller copies itself away and runs from there.
uninstall() {
    command=$(entry_value "$1" QuietUninstallString)
    uninstaller=$(printf '%s\n' "$command" | sed -n 's/^"\([^"]*\)" \/S$/\1/p')
    [ -n "$uninstaller" ] || fail "the uninstall entry under $1 has no silent command: $command"
    "$wine_run" "$uninstaller" /S
    deadline=$(($(now) + 30))
    while [ -e "$2/quellory.exe" ] || [ -e "$3" ]; do
        [ "$(now)" -lt "$deadline" ] || fail "the uninstaller left $2/quellory.exe or $3"
        sleep 0.2
    done
    [ -z "$(entry_value "$1" DisplayName)" ] || fail "the uninstaller left the entry under $1"
}

local_appdata=$(windows_variable LOCALAPPDATA)
appdata=$(windows_variable APPDATA)
programdata=$(windows_variable ProgramData)
programfiles=$(windows_variable ProgramFiles)
start_menu='Microsoft\Windows\Start Menu\Programs\Quellory\Quellory.lnk'

# For the current user.
installed="$local_appdata\\Programs\\Quellory"
folder=$(unix_path "$installed")
shortcut=$(unix_path "$appdata\\$start_menu")
export_machine_software "$workdir/machine-before"
"$wine_run" "$setup" /S || fail "the silent install ended with exit code $?"
for file in quellory.exe Qt6Widgets.dll platforms/qwindows.dll README.txt \
    data/custom_suits/README.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer put no $file into $installed"
done
[ ! -e "$folder/README.md" ] || fail "the installer ships the developer's README.md"
[ -f "$shortcut" ] || fail "no Start menu entry in the user's Start menu"
[ "$(entry_value HKCU InstallLocation)" = "$installed" ] ||
    fail "no uninstall entry for $installed under HKEY_CURRENT_USER"
export_machine_software "$workdir/machine-after"
cmp -s "$workdir/machine-before" "$workdir/machine-after" ||
    fail "the install for the current user changed HKEY_LOCAL_MACHINE\\Software:
$(diff "$workdir/machine-before" "$workdir/machine-after" | head -n 20)"
printf '%s\n' "installed for the current user into $installed, nothing under HKEY_LOCAL_MACHINE"
start_through_shortcut "$shortcut" "$installed"

cp "$suit" "$folder/data/custom_suits/25.jpg"
uninstall HKCU "$folder" "$shortcut"
kept=$(cd "$folder" && find . -type f)
[ "$kept" = "./data/custom_suits/25.jpg" ] ||
    fail "the uninstall should keep only the player's picture, but left: $kept"
printf '%s\n' "uninstalled for the current user; the player's 25.jpg stays in data\\custom_suits\\"
rm -r "$folder"

# For all users.
installed="$programfiles\\Quellory"
folder=$(unix_path "$installed")
shortcut=$(unix_path "$programdata\\$start_menu")
"$wine_run" "$setup" /S /AllUsers || fail "the silent install for all users ended with exit code $?"
[ -f "$folder/quellory.exe" ] || fail "the install for all users put no quellory.exe into $installed"
[ -f "$shortcut" ] || fail "the install for all users made no entry in the common Start menu"
[ "$(entry_value HKLM InstallLocation)" = "$installed" ] ||
    fail "no uninstall entry for $installed under HKEY_LOCAL_MACHINE"
[ -z "$(entry_value HKCU DisplayName)" ] ||
    fail "the install for all users made an uninstall entry under HKEY_CURRENT_USER"
printf '%s\n' "installed for all users into $installed"
start_through_shortcut "$shortcut" "$installed"
uninstall HKLM "$folder" "$shortcut"
[ ! -e "$folder" ] || fail "the uninstall for all users left $installed"
printf '%s\n' "uninstalled for all users: the folder, the Start menu entry and the uninstall entry are gone"
