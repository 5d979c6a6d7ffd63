#!/bin/sh
# SPDX-License-Identifier: MIT
# End-to-end smoke test: starts the real program in a real X server (Xvfb), waits for its
# window, checks its size and that the preview shows a picture, closes it with Alt+F4 and
# expects exit code 0. Usage: smoke.sh <quellory executable> [screenshot.png]
set -eu

skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -ge 1 ] || fail "usage: smoke.sh <quellory executable> [screenshot.png]"
program=$1
screenshot=${2:-smoke.png}
for tool in Xvfb xdotool xwininfo import convert; do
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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb=$!
deadline=$(($(now) + 30))
until [ -s "$workdir/display" ]; do
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    [ "$(now)" -lt "$deadline" ] || fail "Xvfb reported no display within 30 seconds"
    sleep 0.1
done
DISPLAY=:$(cat "$workdir/display")
export DISPLAY

# The program starts the way a user starts it: no arguments, the X11 platform. Its exit code
# lands in a file, since a finished child stays visible to kill -0 until it is waited for.
(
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
[ "$size" = "664x575" ] || fail "the window is $size, expected 664x575"

# The preview sits at (8, 72) in the window, 260 x 475 pixels. The bare gradient behind it
# has a few dozen colours; a picture has thousands. Wait until it is painted.
colours=0
while :; do
    import -window "$window" "$workdir/window.png"
    colours=$(convert "$workdir/window.png" -crop 260x475+8+72 +repage -format %k info:)
    [ "$colours" -gt 1000 ] && break
    [ "$(now)" -lt "$deadline" ] || fail "the preview shows no picture ($colours colours)"
    sleep 0.1
done
cp "$workdir/window.png" "$screenshot"
echo "window $size, preview with $colours colours, screenshot in $screenshot"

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
