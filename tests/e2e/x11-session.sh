# SPDX-License-Identifier: MIT
# What the scripts that drive the real program share: messages and the exit codes ctest reads,
# the check for the tools a script needs, a private work folder that goes away with the script,
# a Xvfb server of its own, the program started in it, waiting on its windows with a deadline,
# and opening a profile and closing the program by the keyboard. It lives beside the
# end-to-end tests that source it; tests/install/check-install.sh and scripts/make-screenshots
# source it from here too. Sourcing defines functions and runs nothing. They keep their state
# in globals (workdir, xvfb, deadline, and scratch names such as found and status), and the
# program's files in $workdir: pid, status (its exit code, once it has ended) and output.
# shellcheck shell=sh

# ctest counts exit code 77 as skipped.
skip() {
    echo "SKIP: $*"
    exit 77
}

# Tests start the message with FAIL; a script that is no test names itself in $fail_prefix.
# printf, since the shell's echo would take the backslashes of Windows paths for escapes.
fail() {
    printf '%s: %s\n' "${fail_prefix:-FAIL}" "$*" >&2
    exit 1
}

now() { date +%s; }

# Prints the first of the tools given that is not installed, or nothing.
missing_tool() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool"
            return
        fi
    done
}

# Skips the test when one of the tools given is missing. On CI the tools are installed by
# scripts/install-deps; missing there is a fault.
require_tools() {
    tool=$(missing_tool "$@")
    [ -n "$tool" ] || return 0
    requirement_missing "$tool"
}

# The same for a requirement that is no command, such as a library, named as the user knows it.
requirement_missing() {
    [ -z "${CI:-}" ] || fail "$1 is not installed"
    skip "$1 is not installed; scripts/install-deps installs it"
}

# Makes the private folder $workdir, named after the first argument, and removes it when the
# script ends, with the program and the X server if they still run. An interrupted script
# ends through the EXIT trap too.
make_workdir() {
    workdir=$(mktemp -d "${TMPDIR:-/tmp}/quellory-$1.XXXXXX")
    chmod 700 "$workdir"
    xvfb=""
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

cleanup() {
    if [ -s "$workdir/pid" ] && [ ! -s "$workdir/status" ]; then
        kill "$(cat "$workdir/pid")" 2>/dev/null || true
    fi
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}

# Starts Xvfb with one screen of the size given as <width>x<height>x<depth> and points DISPLAY
# at it. The server picks a free display itself and reports it, so that test runs side by side
# and other X servers on the machine never race for a display number. Without -noreset the
# server resets whenever its last client leaves, and a program connecting in that moment is
# refused: xdotool's short visits before the window is up made that happen now and then.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$workdir/display" \
        2>"$workdir/xvfb.log" &
    xvfb=$!
    deadline=$(($(now) + 30))
    until [ -s "$workdir/display" ]; do
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
        [ "$(now)" -lt "$deadline" ] || fail "Xvfb reported no display within 30 seconds"
        sleep 0.1
    done
    DISPLAY=:$(cat "$workdir/display")
    export DISPLAY
}

# Starts the command given after the folder to run it from, in the background, the way a user
# starts the program: the X11 platform, and a runtime folder of its own. Its exit code lands in
# a file, since a finished child stays visible to kill -0 until it is waited for.
start_program() {
    (
        cd "$1" || exit
        shift
        XDG_RUNTIME_DIR=$workdir QT_QPA_PLATFORM=xcb "$@" >"$workdir/output" 2>&1 &
        echo $! >"$workdir/pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$workdir/status"
    ) &
}

ended() { [ -s "$workdir/status" ]; }

# The id of a visible window with exactly this title, or nothing. xdotool's search matches the
# title's regular expression against the window's name properties, which cannot match a title
# that is not ASCII, such as a translated one: those are compared as the window manager reads
# them (UTF-8).
window_titled() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$found" ]; then
        echo "$found"
        return
    fi
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return
        fi
    done
}

# Waits up to 30 seconds for a visible window with exactly this title and prints its id.
wait_for_window() {
    deadline=$(($(now) + 30))
    while :; do
        found=$(window_titled "$1")
        [ -n "$found" ] && break
        ended && fail "the program ended while waiting for \"$1\": $(cat "$workdir/output")"
        [ "$(now)" -lt "$deadline" ] || fail "no window titled \"$1\" within 30 seconds"
        sleep 0.1
    done
    echo "$found"
}

# Waits up to 30 seconds until no visible window has this title any more.
wait_until_gone() {
    deadline=$(($(now) + 30))
    while [ -n "$(window_titled "$1")" ]; do
        [ "$(now)" -lt "$deadline" ] || fail "the window \"$1\" stayed open"
        sleep 0.1
    done
}

# The Open dialog's title, in the language the program speaks.
open_dialog_title=${open_dialog_title:-Open Player Profile}

# Opens a profile by the keyboard, as a user would: Ctrl+O on the window given, the path typed
# into the dialog's name field over any name the dialog proposes, Enter.
open_profile() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers ctrl+o
    dialog=$(wait_for_window "$open_dialog_title")
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers End shift+Home
    xdotool type --clearmodifiers --delay 10 "$2"
    xdotool key --clearmodifiers Return
    wait_until_gone "$open_dialog_title"
}

# Saves over the loaded profile by the keyboard: Ctrl+S on the focused window; the dialog
# proposes the loaded profile, and Enter saves over it.
save_profile() {
    xdotool key --clearmodifiers ctrl+s
    dialog=$(wait_for_window "Save Player Profile")
    xdotool windowfocus --sync "$dialog"
    xdotool key --clearmodifiers Return
    wait_until_gone "Save Player Profile"
}

# Closes the program with Alt+F4 on the window given and expects exit code 0 within 30 seconds.
close_program() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers alt+F4
    deadline=$(($(now) + 30))
    until ended; do
        [ "$(now)" -lt "$deadline" ] || fail "Alt+F4 did not end the program"
        sleep 0.1
    done
    status=$(cat "$workdir/status")
    [ "$status" -eq 0 ] || fail "the program ended with exit code $status: $(cat "$workdir/output")"
}
