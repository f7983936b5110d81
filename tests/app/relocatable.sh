#!/usr/bin/env bash
# The executable copied alone into an empty directory links none of the project's libraries,
# starts there, and creates no file at start-up.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$exe" "$dir/ostrivan"
if ldd "$dir/ostrivan" | grep -i ostrivan; then
    echo "links a project library dynamically"; exit 1
fi
set +e
QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$dir/ostrivan"
rc=$?
set -e
# 124: still running when the time ran out, as a game waiting for the player should be.
[ "$rc" -eq 124 ] || { echo "exited early with $rc"; exit 1; }
left=$(ls -A "$dir" | grep -v '^ostrivan$' || true)
[ -z "$left" ] || { echo "start-up created: $left"; exit 1; }
echo "relocatable: 1 passed, 0 failed"
