#!/usr/bin/env bash
# Fails while a text of the sources has no finished translation: lupdate runs over the sources
# into a copy of each translation file (the file itself is left alone), and any entry it leaves
# unfinished, new or old, is listed.
# Usage: check_complete.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -recursive "$sources" -extensions cpp,h -source-language ja \
        -target-language en -locations none -no-obsolete -ts "$copy"
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$(basename "$ts"): texts without a finished translation" \
             "(run the update_translations target and translate them):"
        grep -B4 'type="unfinished"' "$copy" | grep '<source>' || true
        status=1
    fi
done
exit $status
