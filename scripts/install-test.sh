#!/usr/bin/env bash
# Builds every target optimised from a copy of the sources, installs the game into a prefix
# beside it, then moves the copy and its build away: the installed game must still find its
# resources and draw the same screen as the build did, and the moved build must say what it
# misses. Called by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build-test-release
src=$root/src build=$root/build prefix=$root/prefix run=$root/run

# A fresh copy that keeps the files' times, so unchanged files are not compiled again.
rm -rf "$src" "$src.moved" "$build.moved" && mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$src"
fi
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDRESSUP_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -rf "$prefix" && cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/dressup share/dressup/AppIcon.png share/applications/dressup.desktop \
  share/icons/hicolor/128x128/apps/dressup.png; do
  [ -e "$prefix/$f" ] || { echo "install-test: the install has no $f" >&2; exit 1; }
done

rm -rf "$run" && mkdir -p "$run"
play() {  # NAME BINARY [OPTIONS]: the wardrobe's first frames and a screenshot, headless
  local name=$1 binary=$2
  shift 2
  printf 'frames 5\nscreenshot %s\n' "$run/$name.png" >"$run/$name.script"
  "$binary" --headless --scene 1 --screen 540x960 --data "$run/$name-data" \
    --script "$run/$name.script" "$@" >"$run/$name.out" 2>&1
}
fail() { echo "install-test: $1 (output in $run)" >&2; exit 1; }
play built "$build/dressup" || fail "the build did not run"

mv "$src" "$src.moved"
mv "$build" "$build.moved"
trap 'mv "$src.moved" "$src"; mv "$build.moved" "$build"' EXIT
play installed "$prefix/bin/dressup" || fail "the installed game did not run"
cmp -s "$run/built.png" "$run/installed.png" || fail "the installed game draws another screen"
play pointed "$build.moved/dressup" --assets "$prefix/share/dressup" ||
  fail "the moved build did not run with --assets"
cmp -s "$run/built.png" "$run/pointed.png" || fail "--assets draws another screen"
if play lost "$build.moved/dressup"; then fail "the moved build ran without its resources"; fi
grep -q "cannot find the game's resources" "$run/lost.out" || fail "the moved build did not say why"
echo "install-test: the installed and moved game finds its resources"
