#!/bin/sh
# SPDX-License-Identifier: MIT
# End-to-end test of what a screen reader learns of the main window: starts the real program in
# a real X server (Xvfb) on a private D-Bus session, where the accessibility bus of at-spi2-core
# starts on demand, opens a profile by the keyboard, and has accessibility.py read the window
# through AT-SPI with pyatspi, as a screen reader does: the roles, names and contents of the
# three editors, and the driver style's value as it is stepped. Usage: accessibility.sh <quellory>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/x11-session.sh"

[ $# -ge 1 ] || fail "usage: accessibility.sh <quellory executable>"
program=$1
require_tools Xvfb xdotool dbus-run-session

# The session bus starts the accessibility bus from this service file when a client asks.
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || requirement_missing at-spi2-core
# A python3 first on the path, from a virtual environment for instance, may not see the
# system's packages: try the system's own as well.
python=""
for candidate in python3 /usr/bin/python3; do
    if command -v "$candidate" >/dev/null 2>&1 &&
        "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || requirement_missing python3-pyatspi

# A session bus of the test's own, which ends with it; the desktop's, if any, stays untouched.
if [ -z "${QUELLORY_PRIVATE_BUS:-}" ]; then
    QUELLORY_PRIVATE_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi

make_workdir accessibility
start_xvfb 1280x1024x24

# The fixture: a profile of 700 bytes with style 5 and the plate "AT 1".
profile="$workdir/Reader.ply"
head -c 700 /dev/zero >"$profile"
printf '\005' | dd of="$profile" bs=1 seek=12 conv=notrunc 2>/dev/null
printf 'AT 1' | dd of="$profile" bs=1 seek=308 conv=notrunc 2>/dev/null

# Qt shows its accessible tree on the bus only when a screen reader is said to run; a desktop
# says so through its settings, which this session has none of.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_program . "$program"
window=$(wait_for_window Quellory)
open_profile "$window" "$profile"
echo "opened $profile"

xdotool windowfocus --sync "$window"
"$python" "$(dirname "$0")/accessibility.py" Reader 5 "AT 1"

close_program "$window"
[ ! -s "$workdir/output" ] || fail "the program wrote output: $(cat "$workdir/output")"
echo "closed by Alt+F4 with exit code 0"
