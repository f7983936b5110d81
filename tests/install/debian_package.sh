#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build packed as a Debian package: section games, dependencies found by dpkg-shlibdeps,
# no lintian error; unpacked with dpkg-deb -x, the program starts and keeps running.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && ASAN_OPTIONS=detect_leaks=0 cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/*.deb)
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -q "$lib" <<<"$depends" || fail "$lib missing from Depends: $depends"
done
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors"

dpkg-deb -x "$deb" "$work/root"
[ -x "$work/root/usr/games/ostrivan" ] || fail "no usr/games/ostrivan"
set +e
HOME="$work" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen \
    timeout -s TERM 3 "$work/root/usr/games/ostrivan"
rc=$?
set -e
[ "$rc" -eq 124 ] || fail "the unpacked program exited early with $rc"
echo "debian package: 1 passed, 0 failed"
