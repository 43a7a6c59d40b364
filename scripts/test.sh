#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build-test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DDRESSUP_SANITIZE=ON -DDRESSUP_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every target must compile optimised too (other warnings show there).
cmake -S . -B build-test-release -DCMAKE_BUILD_TYPE=Release -DDRESSUP_WERROR=ON >/dev/null
cmake --build build-test-release -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
