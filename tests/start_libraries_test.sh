#!/usr/bin/env bash
# usage: tests/start_libraries_test.sh GAME EMPTY FIRST_FRAME
# The game's first frame loads no shared library that the empty program of the start bench does not: every one more
# slows the graphics driver's own loading (docs/speed.md).
set -euo pipefail
game=$1 empty=$2 first_frame=$3

device=$(mktemp -d)
trap 'rm -rf "$device"' EXIT

# Writes the libraries that a program has loaded when its first frame is up, and fails if it shows none.
libraries() {
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LD_DEBUG=files LD_DEBUG_OUTPUT=$device/loads LD_PRELOAD=$first_frame \
        "$@" 2>/dev/null | grep -q "first frame" || { echo "$1 showed no frame" >&2; return 1; }
    cat "$device"/loads.* | sed -n 's/.*calling init: //p' | grep -v "$first_frame" | sort -u
    rm "$device"/loads.*
}

libraries "$empty" >"$device/empty"
libraries "$game" --size 540x960 --device-folder "$device" --sandbox http://127.0.0.1:9 >"$device/game"
extra=$(comm -23 "$device/game" "$device/empty")
if [ -n "$extra" ]; then
    echo "The first frame loads libraries that the empty program does not:" >&2
    echo "$extra" >&2
    exit 1
fi
