#!/usr/bin/env bash
# Runs the given test binary from a folder whose name is not valid UTF-8, from another working
# directory.
set -euo pipefail
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
odd="$dir/$(printf 'spiel-\xff\xfe-\x80')"
mkdir "$odd"
cp "$exe" "$odd/"
cd "$dir"
QT_QPA_PLATFORM=offscreen "$odd/$(basename "$exe")"
