#!/usr/bin/env bash
# Builds every target optimised from a copy of the sources and installs the game twice: into
# a home's ~/.local, as the README says, and in Debian's games layout (the program in
# /usr/games, the resources in /usr/share/games) under a DESTDIR. Checks what a package
# carries, that the player's save and the resources never share a folder, that no installed
# program holds a path of the build; then moves the copy and its build away: the installed games
# must still find their resources and draw the same screen as the build did, and the moved
# build must say what it misses. Called by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build-test-release
src=$root/src build=$root/build home=$root/home deb=$root/deb run=$root/run
prefix=$home/.local

# A fresh copy that keeps the files' times, so unchanged files are not compiled again.
rm -rf "$src" "$src.moved" "$build.moved" && mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$src"
fi
fail() { echo "install-test: $1 (output in $run)" >&2; exit 1; }
# Every file a package carries, where desktops and man look, whatever the resources' folder.
carries() {  # ROOT BINDIR DATADIR
  local f
  for f in "$2/dressup" "$3/dressup-assets/AppIcon.png" share/applications/dressup.desktop \
    share/metainfo/dressup.metainfo.xml share/icons/hicolor/128x128/apps/dressup.png \
    share/icons/hicolor/scalable/apps/dressup.svg share/man/man6/dressup.6; do
    [ -e "$1/$f" ] || fail "the install in $1 has no $f"
  done
  ! grep -qF "$root" "$1/$2/dressup" || fail "$1/$2/dressup holds a path of the build"
}
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DDRESSUP_WERROR=ON \
  -UCMAKE_INSTALL_BINDIR -UCMAKE_INSTALL_DATADIR \
  -DCMAKE_INSTALL_PREFIX=/usr/local >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -rf "$home" && cmake --install "$build" --prefix "$prefix" >/dev/null
carries "$prefix" bin share
desktop-file-validate "$prefix/share/applications/dressup.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/dressup.metainfo.xml" >/dev/null ||
  fail "the metainfo is not valid: $(appstreamcli validate --no-net --pedantic \
    "$prefix/share/metainfo/dressup.metainfo.xml")"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/dressup.svg"
[ -z "$(groff -man -ww -z "$prefix/share/man/man6/dressup.6" 2>&1)" ] || fail "the man page warns"
"$prefix/bin/dressup" --version | grep -qx "dressup [0-9][0-9.]*" || fail "no version"
# Debian's games layout: only the program built again, with its resources' new place.
cmake -S "$src" -B "$build" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=/usr/games \
  -DCMAKE_INSTALL_DATADIR=share/games >/dev/null
cmake --build "$build" -j"$(nproc)" --target dressup
rm -rf "$deb" && DESTDIR=$deb cmake --install "$build" >/dev/null
carries "$deb/usr" games share/games

rm -rf "$run" && mkdir -p "$run"
play() {  # NAME BINARY [OPTIONS]: the wardrobe's first frames and a screenshot, headless
  local name=$1 binary=$2
  shift 2
  printf 'frames 5\nscreenshot %s\n' "$run/$name.png" >"$run/$name.script"
  "$binary" --headless --scene 1 --screen 540x960 --data "$run/$name-data" \
    --script "$run/$name.script" "$@" >"$run/$name.out" 2>&1
}
play built "$build/dressup" || fail "the build did not run"

mv "$src" "$src.moved"
mv "$build" "$build.moved"
trap 'mv "$src.moved" "$src"; mv "$build.moved" "$build"' EXIT
play installed "$prefix/bin/dressup" || fail "the installed game did not run"
cmp -s "$run/built.png" "$run/installed.png" || fail "the installed game draws another screen"
play debian "$deb/usr/games/dressup" || fail "the game in Debian's layout did not run"
cmp -s "$run/built.png" "$run/debian.png" || fail "the game in Debian's layout draws another screen"
# The player's own save, in the home's XDG folder: it holds the store and nothing installed,
# and keeps what a run stored.
save=$home/.local/share/dressup
printf 'store kept string yes\n' >"$run/keep.script"
printf 'dump\n' >"$run/show.script"
player() {  # SCRIPT: the installed game as the home's player starts it, headless
  env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" "$prefix/bin/dressup" --headless \
    --scene 100 --script "$run/$1.script"
}
player keep >"$run/keep.out" 2>&1 || fail "the player's run did not run"
player show 2>"$run/show.err" | grep -q '"kept":"yes"' || fail "the player's save lost a key"
[ -z "$(ls -A "$save" | grep -vx 'prefs\.sqlite.*')" ] ||
  fail "the save's folder $save holds more than the store: $(ls -A "$save")"
play pointed "$build.moved/dressup" --assets "$prefix/share/dressup-assets" ||
  fail "the moved build did not run with --assets"
cmp -s "$run/built.png" "$run/pointed.png" || fail "--assets draws another screen"
if play lost "$build.moved/dressup"; then fail "the moved build ran without its resources"; fi
grep -q "cannot find the game's resources" "$run/lost.out" || fail "the moved build did not say why"
echo "install-test: the installed and moved game finds its resources"
