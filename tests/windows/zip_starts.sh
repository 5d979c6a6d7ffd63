#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks the Windows zip as a player gets it: unzipped into an empty folder, it holds one
# program folder with the program, the DLLs and plugins, data\custom_suits\, the licence and
# the players' README.txt (not the developer's README.md), and the program starts from there
# under Wine in Xvfb - with no DLL folder of the build on Wine's search path - shows its
# window and closes by Alt+F4.
# Usage: zip_starts.sh <wine-run> <zip> [screenshot.png]
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/../e2e/x11-session.sh"

[ $# -ge 2 ] || fail "usage: zip_starts.sh <wine-run> <zip> [screenshot.png]"
wine_run=$(readlink -f "$1")
zip=$(readlink -f "$2")
screenshot=${3:-}
require_tools unzip Xvfb xdotool

make_workdir windows-zip
unzip -q "$zip" -d "$workdir/unzipped"
set -- "$workdir"/unzipped/*
[ $# -eq 1 ] && [ -d "$1" ] || fail "the zip holds more than one folder: $*"
folder=$1
for file in quellory.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
    libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    data/custom_suits/README.txt LICENSE.txt README.txt; do
    [ -f "$folder/$file" ] || fail "the zip's folder lacks $file"
done
[ ! -e "$folder/README.md" ] || fail "the zip ships the developer's README.md"
grep -q 'data\\custom_suits' "$folder/README.txt" ||
    fail "the players' README.txt does not say where custom suits go"
echo "the zip holds $(basename "$folder") with the program, its DLLs and data/custom_suits"

# A Wine session begun without an X display (a console program, a silent installer) keeps
# its desktop there, and windows of later programs would not reach this X server: end it,
# and begin the session here - before any deadline runs, since a new prefix takes a while.
"$wine_run" --shutdown
start_xvfb 1024x768x24
"$wine_run" cmd /c exit
start_program "$folder" env -u QT_QPA_PLATFORM QUELLORY_WINEPATH= "$wine_run" quellory.exe
window=$(wait_for_window Quellory)
echo "quellory.exe from the zip shows its window"
if [ -n "$screenshot" ]; then
    require_tools import
    import -window root "$screenshot"
fi
close_program "$window"
echo "closed by Alt+F4 with exit code 0"
