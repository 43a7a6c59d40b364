#!/usr/bin/env bash
# Builds every target with clang, optimised and with warnings as errors (clang and GCC warn
# about different things), and plays the bundled demo with the clang game. Called by
# scripts/test.sh after the GCC runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-clang
cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Release -DDRESSUP_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/dressup" --headless --data "$data" --settings scripts/demo.settings.json \
  --script scripts/demo.script >/dev/null
echo "clang-build: every target builds with clang and its game plays the demo"
