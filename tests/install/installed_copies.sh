#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program under a real X server, driven by the keyboard as a player would: from a
# prefix nobody may write, opening the history (Alt+R, R) makes its list file in the player's
# data directory, made then and not at start-up, and nothing in the prefix changes; a portable
# copy in a writable folder makes it beside itself. Root writes any read-only folder, so as root
# the program runs as the unprivileged user nobody.
set -euo pipefail
prefix=$1
work=$(mktemp -d)
xvfb=
game=
cleanup() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
chmod 755 "$work"

run_as=()
owner() { :; }
if [ "$(id -u)" -eq 0 ]; then
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    owner() { chown -R nobody: "$@"; }
fi

# A server of our own, on whatever display number is free.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(cat "$work/display")

# Starts `program` for a player whose home is `home`, opens the history and waits until the list
# file `expected` exists. `untouched` must then be as it was. With `language`, the player's
# system speaks it, and the history's window must come up with the caption `caption`.
open_history() {
    local program=$1 home=$2 expected=$3 untouched=$4 language=${5:-} caption=${6:-}
    local before after
    before=$(cd "$untouched" && find . -printf '%p %s %T@\n' | sort)
    env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=xcb ${language:+LANGUAGE="$language"} \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
        "${run_as[@]}" "$program" &
    game=$!
    local window
    window=$(timeout 30 xdotool search --sync --name '^Ostrivan Packing$' | head -n 1) ||
        fail "no window from $program"
    [ ! -e "$home/data" ] || fail "start-up made the data directory"
    xdotool windowfocus --sync "$window"
    # Alt+R opens the history menu; the popup then takes the R that chooses 参照(&R).
    xdotool key alt+r r
    for _ in $(seq 100); do [ -e "$expected" ] && break; sleep 0.1; done
    [ -f "$expected" ] || fail "no $expected"
    if [ -n "$caption" ]; then
        timeout 30 xdotool search --sync --name "^$caption\$" >/dev/null ||
            fail "no window captioned $caption from $program"
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=
    after=$(cd "$untouched" && find . -printf '%p %s %T@\n' | sort)
    [ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after"); fail "$untouched changed"; }
}

# The installed copy, read-only.
cp -a "$prefix" "$work/prefix"
mkdir "$work/home"
owner "$work/home"
chmod -R a-w "$work/prefix"
open_history "$work/prefix/bin/ostrivan" "$work/home" "$work/home/data/ostrivan/Ostrivan.lst" \
    "$work/prefix"

# The portable copy, alone in a folder of the player's.
mkdir "$work/portable" "$work/home2"
cp "$prefix/bin/ostrivan" "$work/portable/"
owner "$work/portable" "$work/home2"
open_history "$work/portable/ostrivan" "$work/home2" "$work/portable/Ostrivan.lst" "$work/home2"
[ ! -e "$work/home2/data" ] || fail "the portable copy made a data directory"

# The installed copy for a player whose system speaks English: the translation travels inside
# the program, and the history opens as "History". The access keys are the same in English.
mkdir "$work/home3"
owner "$work/home3"
open_history "$work/prefix/bin/ostrivan" "$work/home3" "$work/home3/data/ostrivan/Ostrivan.lst" \
    "$work/prefix" en History
echo "installed copies: 3 passed, 0 failed"
