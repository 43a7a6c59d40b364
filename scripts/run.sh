#!/usr/bin/env bash
# Builds the game and runs it: in a window where there is a display, otherwise headless with
# the bundled script, printing the final snapshot. The headless demo plays on a fresh data
# folder of its own each time, so it never touches the player's save and passes on every run.
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target dressup
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${DRESSUP_HEADLESS:-0}" != 1 ]; then
  exec "$build/dressup" "$@"
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/dressup" --headless --data "$data" --settings scripts/demo.settings.json \
  --script scripts/demo.script "$@"
