#!/usr/bin/env bash
# Regenerates the screenshots in docs/screenshots (540 x 960): the game plays
# scripts/screenshots.script headless with a fresh data folder, so the pictures come out the
# same on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target dressup
out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed "s#OUT#$PWD/$out#g" scripts/screenshots.script > "$work/screenshots.script"
"$build/dressup" --headless --scene 1 --screen 540x960 --data "$work/data" \
  --script "$work/screenshots.script" >/dev/null
ls "$out"
