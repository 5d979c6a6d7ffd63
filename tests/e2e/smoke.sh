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

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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
for tool in Xvfb xdotool xwininfo xprop import convert compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        # On CI the tools are installed by scripts/install-deps; missing there is a fault.
        [ -z "${CI:-}" ] || fail "$tool is not installed"
        skip "$tool is not installed; scripts/install-deps installs the end-to-end tools"
    fi
done

workdir=$(mktemp -d)
chmod 700 "$workdir"
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

now() { date +%s; }

# The server picks a free display itself and reports it, so that several test runs on one
# machine never race for the same display number.
Xvfb -displayfd 3 -screen 0 "$((1280 * scale))x$((1024 * scale))x24" -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb=$!
deadline=$(($(now) + 30))
until [ -s "$workdir/display" ]; do
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    [ "$(now)" -lt "$deadline" ] || fail "Xvfb reported no display within 30 seconds"
    sleep 0.1
done
DISPLAY=:$(cat "$workdir/display")
export DISPLAY

# The program starts the way a user starts it: no arguments, the X11 platform, whatever the
# working directory. Its exit code lands in a file, since a finished child stays visible to
# kill -0 until it is waited for.
(
    cd "$workdir"
    XDG_RUNTIME_DIR=$workdir QT_QPA_PLATFORM=xcb "$program" >"$workdir/output" 2>&1 &
    echo $! >"$workdir/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$workdir/status"
) &
ended() { [ -s "$workdir/status" ]; }

deadline=$(($(now) + 30))
window=""
while [ -z "$window" ]; do
    window=$(xdotool search --onlyvisible --name '^Quellory$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    ended && fail "the program ended before showing its window: $(cat "$workdir/output")"
    [ "$(now)" -lt "$deadline" ] || fail "no window titled Quellory within 30 seconds"
    sleep 0.1
done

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

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+F4

deadline=$(($(now) + 30))
until ended; do
    [ "$(now)" -lt "$deadline" ] || {
        kill "$(cat "$workdir/pid")"
        fail "Alt+F4 did not end the program"
    }
    sleep 0.1
done
status=$(cat "$workdir/status")
[ "$status" -eq 0 ] || fail "the program ended with exit code $status: $(cat "$workdir/output")"
[ ! -s "$workdir/output" ] || fail "the program wrote output: $(cat "$workdir/output")"
echo "closed by Alt+F4 with exit code 0"
