#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs a build for one user as `make install-user` does (scripts/install-user), into the
# ~/.local of a scratch home folder, and checks what that user gets: the program's custom-suit
# folder under the prefix, owned by and writable for the user; the desktop entry and icon
# where the desktop looks for the user's own, the entry starting the program by its full
# path; and a picture the user puts into the suit folder shows in the installed program's
# preview when a profile of that style is opened, in Xvfb.
# Usage: user_install.sh <build folder>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/../e2e/x11-session.sh"

[ $# -eq 1 ] || fail "usage: user_install.sh <build folder>"
build=$(cd "$1" && pwd)
installer=$(cd "$(dirname "$0")/../../scripts" && pwd)/install-user
require_tools desktop-file-validate Xvfb xdotool import convert compare

make_workdir user-install
HOME=$workdir/home
export HOME
unset XDG_DATA_HOME
mkdir -p "$HOME"
"$installer" "$build" >"$workdir/install.log" 2>&1 ||
    fail "install-user failed: $(cat "$workdir/install.log")"

prefix=$HOME/.local
link=$prefix/bin/quellory
program=$(readlink -f "$link")
[ -x "$program" ] || fail "no program behind $link"
suits=$(dirname "$program")/data/custom_suits
case $suits in
"$prefix"/*) ;;
*) fail "the custom-suit folder $suits is not under $prefix" ;;
esac
[ -d "$suits" ] && [ -O "$suits" ] && [ -w "$suits" ] ||
    fail "the custom-suit folder $suits is not the user's own"
grep -qF "$suits/" "$workdir/install.log" || fail "install-user does not say where suits go"

# The user's own entries and icons are under $XDG_DATA_HOME, by default ~/.local/share.
set -- "$HOME"/.local/share/applications/*.desktop
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one desktop entry in ~/.local/share, found: $*"
desktop=$1
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
case $link in
*[!-A-Za-z0-9/._+,:@=]*) exec_value="\"$link\"" ;;
*) exec_value=$link ;;
esac
grep -qxF "Exec=$exec_value" "$desktop" || fail "the desktop entry does not start $link: $(grep '^Exec=' "$desktop")"
grep -qxF "TryExec=$link" "$desktop" || fail "the desktop entry does not try $link"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$HOME/.local/share/icons/hicolor/48x48/apps/$icon.png" ] ||
    fail "no icon $icon in the user's hicolor theme"
echo "installed into $prefix: the suit folder $suits is the user's, the desktop entry starts $link"

# A suit of one flat colour, nothing like a driver picture, and a profile of style 25.
convert -size 260x500 xc:'#c81ec8' "$suits/25.jpg"
profile=$workdir/Racer.ply
head -c 400 /dev/zero >"$profile"
printf '\031' | dd of="$profile" bs=1 seek=12 conv=notrunc 2>/dev/null

start_xvfb 1280x1024x24
start_program "$workdir" "$link"
window=$(wait_for_window Quellory)
open_profile "$window" "$profile"

# The preview sits at (8, 72) in the window, 260 x 475 pixels, and stretches the picture to
# that size; the root mean square difference is about 1 % when it shows the suit.
convert "$suits/25.jpg" -resize '260x475!' "$workdir/suit.png"
deadline=$(($(now) + 30))
while :; do
    import -window "$window" "$workdir/window.png"
    convert "$workdir/window.png" -crop 260x475+8+72 +repage "$workdir/preview.png"
    difference=$(compare -metric RMSE "$workdir/preview.png" "$workdir/suit.png" null: 2>&1 |
        sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.05) }' && break
    [ "$(now)" -lt "$deadline" ] || fail "the preview does not show the suit (difference $difference)"
    sleep 0.1
done
echo "the user's 25.jpg shows in the preview for style 25 (difference $difference)"

close_program "$window"
echo "closed by Alt+F4 with exit code 0"
