#!/usr/bin/env bash
# Rebuilds the placeholder art under assets/ with the program that paints it (a debug build:
# the painter needs no speed).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-art
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DDRESSUP_TESTS=OFF -DDRESSUP_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target make_placeholder_art
"$build/tools/make_placeholder_art" assets
