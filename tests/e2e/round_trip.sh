#!/bin/sh
# SPDX-License-Identifier: MIT
# End-to-end edit round trip: starts the real program in a real X server (Xvfb), opens a
# profile by the keyboard (Ctrl+O, the path typed, Enter), steps the driver style with the
# keys, types a new plate, saves with Ctrl+S and Enter, and checks that the file changed in
# byte 12 and bytes 308 to 315 only, to the values chosen. Usage: round_trip.sh <quellory>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/x11-session.sh"

[ $# -ge 1 ] || fail "usage: round_trip.sh <quellory executable>"
program=$1
require_tools Xvfb xdotool cmp od

make_workdir round-trip
start_xvfb 1280x1024x24

# The fixture: a profile of 700 bytes of noise, with style 5 and the plate "OLD 1".
profile="$workdir/Racer One.ply"
head -c 700 /dev/urandom >"$profile"
printf '\005' | dd of="$profile" bs=1 seek=12 conv=notrunc 2>/dev/null
printf 'OLD 1\000\000\000' | dd of="$profile" bs=1 seek=308 conv=notrunc 2>/dev/null
cp "$profile" "$workdir/before.ply"

start_program . "$program"
window=$(wait_for_window Quellory)
open_profile "$window" "$profile"
echo "opened $profile"

# The style editor sits at (407, 124) in the window and the plate field at (407, 164): a
# click gives each the focus, the keys do the rest. Style 5, three steps up, a page up: 18.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 420 134 click 1
xdotool key --clearmodifiers Up Up Up Prior
xdotool mousemove --window "$window" 490 174 click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --clearmodifiers --delay 10 "E2E 42"

save_profile
echo "saved"

# Byte 12 holds 18, bytes 308 to 315 "E2E 42" and two zeros; cmp counts offsets from 1 and
# prints the new byte in octal.
expected="13 22
309 105
310 62
311 105
312 40
313 64
314 62
315 0
316 0"
changed=$(cmp -l "$workdir/before.ply" "$profile" | awk '{ print $1, $3 }' || true)
wanted=$(printf '%s\n' "$expected" | while read -r offset value; do
    old=$(od -An -tu1 -j $((offset - 1)) -N1 "$workdir/before.ply" | tr -d ' ')
    # cmp lists only the bytes that differ: leave out those that had the value already.
    [ "$(printf '%o' "$old")" = "$value" ] || echo "$offset $value"
done)
[ "$changed" = "$wanted" ] || fail "the saved profile differs in other ways: expected
$wanted
got
$changed"
[ "$(wc -c <"$profile")" -eq 700 ] || fail "the saved profile changed its length"
echo "only byte 12 and bytes 308 to 315 changed, to style 18 and plate E2E 42"

close_program "$window"
[ ! -s "$workdir/output" ] || fail "the program wrote output: $(cat "$workdir/output")"
echo "closed by Alt+F4 with exit code 0"
