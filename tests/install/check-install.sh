#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs a build into a scratch prefix with `cmake --install` and checks what lands there:
# the program in its own folder with data/custom_suits/ beside it, the relative link in bin/,
# the icons at their sizes, the desktop entry and AppStream metainfo, both validated, and the
# copyright file, changelog and manual page. The prefix has a space in its name, which the
# desktop entry has to quote.
# Usage: check-install.sh <build folder>
set -eu
# shellcheck source=tests/e2e/x11-session.sh
. "$(dirname "$0")/../e2e/x11-session.sh"

[ $# -eq 1 ] || fail "usage: check-install.sh <build folder>"
build=$1
require_tools desktop-file-validate appstreamcli file

make_workdir install
prefix="$workdir/scratch prefix"
cmake --install "$build" --prefix "$prefix" >"$workdir/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$workdir/install.log")"

# The link in bin/ is relative, so it holds wherever the tree is unpacked, and leads to the
# program in its own folder.
link=$prefix/bin/quellory
[ -L "$link" ] || fail "bin/quellory is not a symbolic link"
case $(readlink "$link") in
/*) fail "bin/quellory links to the absolute path $(readlink "$link")" ;;
esac
program=$(readlink -f "$link")
[ -f "$program" ] && [ -x "$program" ] || fail "bin/quellory leads to no program"
case $program in
"$prefix"/*/quellory/quellory) ;;
*) fail "the program is at $program, not in a quellory folder under the prefix" ;;
esac
file -b "$program" | grep -q '^ELF' || fail "$program is not an executable: $(file -b "$program")"
pkgdir=$(dirname "$program")
[ "$(ls "$pkgdir")" = "$(printf 'data\nquellory')" ] ||
    fail "the program's folder holds more than the program and data/: $(ls "$pkgdir")"
[ "$(ls "$pkgdir/data/custom_suits")" = "README.txt" ] ||
    fail "data/custom_suits/ should hold just README.txt: $(ls "$pkgdir/data/custom_suits")"
grep -q '25\.jpg' "$pkgdir/data/custom_suits/README.txt" ||
    fail "the custom suit README names no file"

icons=$prefix/share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    icon=$icons/${size}x${size}/apps/quellory.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is $(file -b "$icon")"
done
grep -q '<svg' "$icons/scalable/apps/quellory.svg" || fail "no scalable icon"

set -- "$prefix"/share/applications/*.desktop
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one desktop entry, found: $*"
desktop=$1
app_id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
# Outside /usr and /usr/local the entry names the link in bin/ by its full path, quoted.
grep -qxF "Exec=\"$link\"" "$desktop" || fail "the desktop entry does not start $link: $(grep '^Exec=' "$desktop")"
grep -qxF "TryExec=$link" "$desktop" || fail "the desktop entry does not try $link"
grep -qx 'Icon=quellory' "$desktop" || fail "the desktop entry shows another icon"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo for $app_id"
appstreamcli validate --no-net "$metainfo" >"$workdir/validate.log" 2>&1 ||
    fail "appstreamcli rejects the metainfo: $(cat "$workdir/validate.log")"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo launches no $app_id.desktop"

doc=$prefix/share/doc/quellory
grep -qx 'License: Expat' "$doc/copyright" || fail "no machine-readable copyright in $doc"
grep -q '^ Permission is hereby granted' "$doc/copyright" || fail "the copyright file has no licence text"
gzip -t "$doc/changelog.gz" || fail "$doc/changelog.gz is no gzip file"
# The manual page is filled in while installing, so it names this prefix's folders.
manual=$prefix/share/man/man1/quellory.1.gz
gzip -t "$manual" || fail "no gzipped manual page"
gzip -dc "$manual" | grep -qx "\.I $pkgdir/data/custom_suits/" ||
    fail "the manual page does not name $pkgdir/data/custom_suits/"
echo "installed and checked: $program, $desktop, $metainfo"
