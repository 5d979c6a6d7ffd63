#!/bin/sh
# SPDX-License-Identifier: MIT
# End-to-end smoke test: starts the real program in a real X server (Xvfb) from a working
# directory of its own, waits for its window, checks its size, its icon and that the preview
# shows the logo, closes it with Alt+F4 and expects exit code 0.
# Usage: smoke.sh <quellory program> [screenshot.png]
# The program may be the one in the build tree or an installed one such as /usr/bin/quellory.
# With QT_SCALE_FACTOR set to a whole number the program draws at that many device pixels per
# pixel, and the expected sizes and positions scale with it.
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/x11-session.sh"

[ $# -ge 1 ] || fail "usage: smoke.sh <quellory program> [screenshot.png]"
program=$1
screenshot=${2:-smoke.png}
# The program runs in another directory; a path relative to this one must still lead to it.
case $program in
*/*) program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program") ;;
esac
case $screenshot in
/*) ;;
*) screenshot=$PWD/$screenshot ;;
esac
logo=$(cd "$(dirname "$0")/../../resources/pictures" && pwd)/QLRLOGO.jpg
[ -f "$logo" ] || fail "the logo picture $logo is missing"
scale=${QT_SCALE_FACTOR:-1}
case $scale in
'' | *[!0-9]* | 0) fail "QT_SCALE_FACTOR must be a whole number, not $scale" ;;
esac
require_tools Xvfb xdotool xwininfo xprop import convert compare

make_workdir smoke
start_xvfb "$((1280 * scale))x$((1024 * scale))x24"

# The program starts the way a user starts it: no arguments, whatever the working directory.
start_program "$workdir" "$program"
window=$(wait_for_window Quellory)

size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
expected=$((664 * scale))x$((575 * scale))
[ "$size" = "$expected" ] || fail "the window is $size, expected $expected"

# The window manager and the task bar show the program icon from the window's property.
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no icon"

# The preview sits at (8, 72) in the window, 260 x 475 pixels, and at start shows the logo
# stretched to that size. Wait until it is painted: the root mean square difference from the
# logo scaled here is about 1 % when it is, and over 40 % for a driver picture or none.
preview=$((260 * scale))x$((475 * scale))
convert "$logo" -resize "$preview!" "$workdir/logo.png"
deadline=$(($(now) + 30))
difference=1
while :; do
    import -window "$window" "$workdir/window.png"
    convert "$workdir/window.png" -crop "$preview+$((8 * scale))+$((72 * scale))" +repage \
        "$workdir/preview.png"
    difference=$(compare -metric RMSE "$workdir/preview.png" "$workdir/logo.png" null: 2>&1 |
        sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.05) }' && break
    [ "$(now)" -lt "$deadline" ] || fail "the preview does not show the logo (difference $difference)"
    sleep 0.1
done
cp "$workdir/window.png" "$screenshot"
echo "window $size with its icon, the logo in the preview (difference $difference), screenshot in $screenshot"

close_program "$window"
[ ! -s "$workdir/output" ] || fail "the program wrote output: $(cat "$workdir/output")"
echo "closed by Alt+F4 with exit code 0"
