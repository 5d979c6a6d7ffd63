#!/bin/sh
# SPDX-License-Identifier: MIT
# End-to-end edit round trip of the Windows program: quellory.exe under Wine in a real X
# server (Xvfb), driven by the keyboard alone through the system's own file dialogs, Wine's
# here. A missing profile typed into the open dialog gets the program's error box. It opens a
# profile (Ctrl+O, the Windows path typed, Enter), steps the driver style, types a new plate,
# saves with Ctrl+S and Enter, and checks that the file changed in byte 12 and bytes 308 to 315
# only, to the values chosen. Then it saves under a bare name with a dot and no extension, which
# lands beside the profile with ".ply" added, and opens the first profile again by its bare
# name, since the open dialog starts where the last profile was.
# Usage: round_trip.sh <wine-run> <quellory.exe>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/../e2e/x11-session.sh"

[ $# -ge 2 ] || fail "usage: round_trip.sh <wine-run> <quellory.exe>"
wine_run=$1
program=$2
require_tools Xvfb xdotool cmp od

make_workdir wine-round-trip
# A Wine session begun without an X display (a console program, a silent installer) keeps
# its desktop there, and windows of later programs would not reach this X server: end it,
# and begin the session here - before any deadline runs, since a new prefix takes a while.
"$wine_run" --shutdown
start_xvfb 1280x1024x24
"$wine_run" cmd /c exit

# The fixture: a profile of 700 bytes of noise, with style 5 and the plate "OLD 1", in a
# folder whose name has a space, as Windows paths often do.
mkdir "$workdir/My Profiles"
profile="$workdir/My Profiles/Racer One.ply"
head -c 700 /dev/urandom >"$profile"
printf '\005' | dd of="$profile" bs=1 seek=12 conv=notrunc 2>/dev/null
printf 'OLD 1\000\000\000' | dd of="$profile" bs=1 seek=308 conv=notrunc 2>/dev/null
cp "$profile" "$workdir/before.ply"
# The same file as the Windows program sees it, through Wine's drive Z:.
windows_path="Z:$(printf '%s' "$profile" | tr / '\\')"

# The program writes a save once its dialog has gone: waits up to 30 seconds for bytes 308 to
# 315 of the profile to be the plate given (printf's notation), else fails with the message.
wait_for_plate() {
    printf "$1" >"$workdir/plate"
    deadline=$(($(now) + 30))
    while :; do
        dd if="$profile" of="$workdir/saved-plate" bs=1 skip=308 count=8 2>/dev/null
        cmp -s "$workdir/plate" "$workdir/saved-plate" && return
        [ "$(now)" -lt "$deadline" ] ||
            fail "$2: the plate bytes are $(od -An -c "$workdir/saved-plate")"
        sleep 0.1
    done
}

# The X11 platform that start_program asks for does not exist on Windows.
start_program . env -u QT_QPA_PLATFORM "$wine_run" "$program"
window=$(wait_for_window Quellory)

# The system's dialogs carry the titles the program gives them; Qt's own would add " - Quellory"
# on Windows, and the dialog helpers wait for the exact title. The open dialog takes a name that
# does not exist, which the program's error box then refuses.
open_profile "$window" "${windows_path%\\*}\\Missing"
error_box=$(wait_for_window "Error - Quellory")
xdotool windowfocus --sync "$error_box"
xdotool key --clearmodifiers Return
wait_until_gone "Error - Quellory"
echo "a missing profile typed into the open dialog gets the error box"
open_profile "$window" "$windows_path"
echo "opened $windows_path"

# After the dialog the focus is back on the player name; Tab goes on to the style editor and
# then to the plate field. Style 5, three steps up, a page up: 18.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Tab Up Up Up Prior Tab ctrl+a
xdotool type --clearmodifiers --delay 10 "E2E 42"

save_profile
wait_for_plate 'E2E 42\000\000' "bytes 308 to 315 are not E2E 42 and two zeros"
echo "saved"

# Byte 12 holds 18.
[ "$(od -An -tu1 -j 12 -N1 "$profile" | tr -d ' ')" = 18 ] ||
    fail "byte 12 is $(od -An -tu1 -j 12 -N1 "$profile"), not 18"
# Everything else is as it was.
for range in "0 12" "13 295" "316 384"; do
    set -- $range
    dd if="$profile" bs=1 skip="$1" count="$2" 2>/dev/null >"$workdir/now"
    dd if="$workdir/before.ply" bs=1 skip="$1" count="$2" 2>/dev/null >"$workdir/then"
    cmp -s "$workdir/now" "$workdir/then" || fail "bytes from $1 on changed"
done
[ "$(wc -c <"$profile")" -eq 700 ] || fail "the saved profile changed its length"
echo "only byte 12 and bytes 308 to 315 changed, to style 18 and plate E2E 42"

# Save as "J.Smith", typed over the name the dialog proposes: a name with a dot of its own and
# without the extension.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+s
dialog=$(wait_for_window "Save Player Profile")
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers End shift+Home
xdotool type --clearmodifiers --delay 10 "J.Smith"
xdotool key --clearmodifiers Return
wait_until_gone "Save Player Profile"
copy="$workdir/My Profiles/J.Smith.ply"
# The program writes the copy once the dialog has gone: wait for it, with a deadline.
deadline=$(($(now) + 30))
until [ -f "$copy" ] && cmp -s "$copy" "$profile"; do
    [ "$(now)" -lt "$deadline" ] ||
        fail "J.Smith was not saved as a copy J.Smith.ply beside the profile: $(ls "$workdir/My Profiles")"
    sleep 0.1
done
echo "saved as J.Smith.ply beside it"

# "Racer One" alone opens the profile beside J.Smith.ply; a new plate saved then reaches that
# file and leaves J.Smith.ply as it was. The focus comes back to the plate field, where it was
# before the dialogs.
cp "$copy" "$workdir/copy-before.ply"
open_profile "$window" "Racer One"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+a
xdotool type --clearmodifiers --delay 10 "WINE 7"
save_profile
wait_for_plate 'WINE 7\000\000' "Racer One was not opened by its bare name"
cmp -s "$copy" "$workdir/copy-before.ply" || fail "the save went to J.Smith.ply"
echo "opened Racer One by its bare name in the folder of the last profile, and saved it"

close_program "$window"
echo "closed by Alt+F4 with exit code 0"
