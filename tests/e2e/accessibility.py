# SPDX-License-Identifier: MIT
# Reads the running program's main window through AT-SPI, the way a screen reader does: finds
# the program on the accessibility bus, checks the roles, names and contents of the three
# editors of the loaded profile, and steps the driver style with the keyboard, listening for
# the value change a screen reader announces. Run by accessibility.sh.
# Usage: accessibility.py <player name> <style> <plate>
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def find_program():
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for program in pyatspi.Registry.getDesktop(0):
            if program is not None and program.name == "quellory":
                return program
        time.sleep(0.1)
    fail("the program did not appear on the accessibility bus")


def find(program, role, name):
    for node in nodes(program):
        if node.getRoleName() == role and node.name == name:
            return node
    found = sorted({(node.getRoleName(), node.name) for node in nodes(program)})
    fail(f"no {role} named {name!r}; the tree holds {found}")


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def check(what, actual, expected):
    if actual != expected:
        fail(f"{what}: expected {expected!r}, got {actual!r}")
    print(f"{what}: {actual!r}")


# Presses a key with xdotool and waits for the style editor to announce a value change.
def step(spin, key):
    announced = []

    def on_change(event):
        if event.source == spin:
            announced.append(event.source.queryValue().currentValue)
            pyatspi.Registry.stop()

    def press():
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    events = ("object:property-change:accessible-value", "object:value-changed")
    pyatspi.Registry.registerEventListener(on_change, *events)
    GLib.idle_add(press)
    timer = GLib.timeout_add_seconds(TIMEOUT, give_up)
    pyatspi.Registry.start()
    if announced:
        GLib.source_remove(timer)
    pyatspi.Registry.deregisterEventListener(on_change, *events)
    if not announced:
        fail(f"{key} announced no change of the driver style")
    return announced[0]


def main():
    player, style, plate = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    program = find_program()

    name_field = find(program, "text", "Player Name")
    spin = find(program, "spin button", "Driver Style")
    plate_field = find(program, "text", "Number Plate")
    for editor in (name_field, spin, plate_field):
        if not editor.description:
            fail(f"the {editor.getRoleName()} {editor.name!r} has no description")
    check("Player Name reads", name_field.queryText().getText(0, -1), player)
    check("Player Name is read-only", "read only" in states(name_field), True)
    check("Number Plate reads", plate_field.queryText().getText(0, -1), plate)

    value = spin.queryValue()
    check("Driver Style value", value.currentValue, float(style))
    check("Driver Style range", (value.minimumValue, value.maximumValue), (0.0, 33.0))
    check("Driver Style is enabled", "enabled" in states(spin), True)

    # A screen reader user moves the focus to the editor and steps it with the arrow keys.
    if not spin.queryComponent().grabFocus():
        fail("the style editor did not take the focus")
    deadline = time.monotonic() + TIMEOUT
    while "focused" not in states(spin):
        if time.monotonic() > deadline:
            fail("the style editor never showed the focus")
        time.sleep(0.1)
    check("Driver Style announced after Up", step(spin, "Up"), float(style + 1))
    check("Driver Style value after Up", spin.queryValue().currentValue, float(style + 1))
    # And back, so that the program has no unsaved change to ask about when it is closed.
    check("Driver Style announced after Down", step(spin, "Down"), float(style))


if __name__ == "__main__":
    main()
