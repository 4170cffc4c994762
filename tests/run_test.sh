#!/usr/bin/env bash
# ./run starts a sandbox that serves the game, and that ends with it; --lang chooses the game's language.
# usage: tests/run_test.sh [FLAVOUR]: plays the game of the thread sanitizer's build for tsan, else the development one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=--dev
[ "${1:-}" != tsan ] || build=--tsan

data=$(mktemp -d)
XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data DBUS_SESSION_BUS_ADDRESS=disabled: SDL_VIDEODRIVER=offscreen \
    SDL_AUDIODRIVER=dummy ./run $build --player veteran --lang ar &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

eventually() {
    for _ in $(seq 240); do
        "$@" && return
        sleep 0.5
    done
    echo "It never came to pass: $*" >&2
    return 1
}

has_started() {
    origin=$(grep -zs '^http://' "/proc/$game/cmdline" | tr -d '\0')
}

requests() {
    node -e "fetch('$origin/control/requests', {method: 'POST'}).then((answer) => answer.text()).then(console.log)" 2>/dev/null
}

has_signed_in() {
    [[ $(requests) == *'"authenticate"'* ]]
}

speaks_arabic() {
    [[ $(requests) == *'"translation_manifests/translations_ar.json"'* ]]
}

has_no_sandbox() {
    ! requests >/dev/null
}

eventually has_started
eventually has_signed_in
eventually speaks_arabic
kill $game
wait $game
eventually has_no_sandbox
