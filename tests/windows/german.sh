#!/bin/sh
# SPDX-License-Identifier: MIT
# The Windows program under Wine in German, as a German Windows starts it: Wine takes the
# display language from LANG. The About box (F11) and the Open dialog (Ctrl+O) come up with
# their German titles, as translations/quellory_de.ts has them.
# Usage: german.sh <wine-run> <quellory.exe>
set -eu
here=$(dirname "$0")
# shellcheck source=tests/e2e/x11-session.sh
. "$here/../e2e/x11-session.sh"

[ $# -ge 2 ] || fail "usage: german.sh <wine-run> <quellory.exe>"
wine_run=$1
program=$2
require_tools Xvfb xdotool python3

german() { "$here/../../scripts/translation-of" de "$1"; }
# On Windows, Qt adds the program's name to the title of a window that does not name it yet.
about_title=$(german "About %1" | sed 's/%1/Quellory/')
# The Open dialog is the system's, titled as the program asks.
open_title=$(german "Open Player Profile")

make_workdir wine-german
"$wine_run" --shutdown
start_xvfb 1280x1024x24
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
"$wine_run" cmd /c exit

start_program . env -u QT_QPA_PLATFORM "$wine_run" "$program"
window=$(wait_for_window Quellory)

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers F11
about=$(wait_for_window "$about_title")
echo "the About box is titled \"$about_title\""
xdotool windowfocus --sync "$about"
xdotool key --clearmodifiers Escape
wait_until_gone "$about_title"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+o
dialog=$(wait_for_window "$open_title")
echo "the Open dialog is titled \"$open_title\""
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Escape
wait_until_gone "$open_title"

close_program "$window"
"$wine_run" --shutdown
