#!/usr/bin/env bash
# Builds the game and runs it: in a window where there is a display, otherwise headless with
# the bundled script, printing the final snapshot. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DDRESSUP_TESTS=OFF -DDRESSUP_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target dressup
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${DRESSUP_HEADLESS:-0}" != 1 ]; then
  exec "$build/dressup" "$@"
else
  exec "$build/dressup" --headless --settings scripts/demo.settings.json --script scripts/demo.script "$@"
fi
