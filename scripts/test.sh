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
# Every target optimised (other warnings show there), installed, and run with its tree moved.
scripts/install-test.sh
(cd "$build" && ctest --output-on-failure -j"$(nproc)")
# The README's run command, twice on a home of its own: the demo passes each time and leaves
# no save behind.
home=$(mktemp -d)
for _ in 1 2; do
  env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" DRESSUP_HEADLESS=1 scripts/run.sh >/dev/null
done
[ -z "$(ls -A "$home")" ] || { echo "test: the demo left $(ls -A "$home") in its home" >&2; exit 1; }
rm -rf "$home"
# And with the other compiler.
scripts/clang-build.sh
