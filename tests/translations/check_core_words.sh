#!/usr/bin/env bash
# Fails while a file of the game's core holds Japanese: the core returns results and the Qt layer
# words them, so a Japanese text in a core file is one the translation never sees. Every source
# and header under the subsystems' folders counts as core unless the Qt layer lists it.
# Usage: check_core_words.sh SOURCE_DIR QT_LAYER_LIST (one file a line)
set -euo pipefail
export LC_ALL=C.UTF-8
sources=$1
qt_layer=$(mktemp)
trap 'rm -f "$qt_layer"' EXIT
# The Qt layer's files as the build lists them: absolute, or relative to the sources' folder.
while IFS= read -r listed; do
    case $listed in
    "") ;;
    /*) echo "$listed" ;;
    *) echo "$sources/$listed" ;;
    esac
done <"$2" >"$qt_layer"
status=0
while IFS= read -r file; do
    if grep -qxF "$file" "$qt_layer"; then
        continue
    fi
    # Hiragana, katakana (full and half width), CJK ideographs, full-width forms and the
    # ideographic punctuation.
    if grep -nP '[\x{3000}-\x{30FF}\x{3400}-\x{9FFF}\x{FF00}-\x{FFEF}]' "$file"; then
        echo "$file: Japanese in a core file (word it in the Qt layer through tr())"
        status=1
    fi
done < <(find "$sources" -path "$sources/platform" -prune -o -path "$sources/tools" -prune -o \
              -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
exit $status
