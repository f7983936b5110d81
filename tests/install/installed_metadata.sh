#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` put into the prefix: the program, stripped, a menu entry and AppStream
# metadata that their validators accept without a remark, the licence, the icons they name and
# the manual page.
set -euo pipefail
prefix=$1
id=$2
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$prefix/bin/ostrivan" ] || fail "no bin/ostrivan"
# Installed as the package installs it: no symbol table, no debugging information.
info=$(file -b "$prefix/bin/ostrivan")
grep -q ', stripped' <<<"$info" || fail "bin/ostrivan is not stripped: $info"

desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate remarks: $out"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "categories"
grep -qx "Icon=$id" "$desktop" || fail "the icon is not named $id"
grep -qx 'Exec=ostrivan' "$desktop" || fail "Exec"
grep -q '^Name\[ja\]=' "$desktop" && grep -q '^Comment\[ja\]=' "$desktop" || fail "no Japanese name or comment"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"

# One licence, said alike by the package's copyright and the software centre's metadata.
grep -qx 'License: GPL-3+' "$prefix/share/doc/ostrivan/copyright" || fail "copyright licence"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "project_license"

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $icon"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
file -b "$svg" | grep -q "SVG" || fail "no scalable icon $svg"

for page in "$prefix/share/man/man6/ostrivan.6.gz" "$prefix/share/man/ja/man6/ostrivan.6.gz"; do
    gzip -t "$page" || fail "$page not gzip"
    zcat "$page" | grep -q '^\.TH OSTRIVAN 6 ' || fail "$page not in section 6"
    # As man shows it: no line it cannot break or fit.
    out=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z - 2>&1 >/dev/null)
    [ -z "$out" ] || fail "$page: $out"
done
echo "installed metadata: 1 passed, 0 failed"
