#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop gets: the game, its assets,
# the desktop entry (valid, Game category, the eight languages' names and comments), the
# AppStream metainfo (valid), the icon in the theme's sizes, and that the installed game runs
# from there with no assets path given and keeps its data in the XDG data folder.
#
#   check_install.sh BUILD-DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
id=org.lantrove.Lantrove
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
fail() {
  echo "install check: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

for f in bin/lantrove share/lantrove/Resources/Locale/en/lang share/lantrove/config/GameConfig.json \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "missing the ${size}px icon"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}px icon is $got"
done

entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "the entry is not in the Game category"
grep -qx "StartupWMClass=$id" "$entry" || fail "the entry does not name the window's class"
grep -qx "Exec=\"$prefix/bin/lantrove\"" "$entry" || fail "the entry does not start the installed game: $(grep Exec "$entry")"
for code in ru fr it es pt pl de; do
  grep -q "^Name\[$code\]=." "$entry" || fail "no name in $code"
  grep -q "^Comment\[$code\]=." "$entry" || fail "no comment in $code"
done
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli refused the metainfo"

# The installed game: assets found next to its executable, data in XDG_DATA_HOME, nothing in the
# cache until something is cached.
run="$work/run"
mkdir -p "$run/home"
(
  cd "$run"
  env -u LANTROVE_ASSETS HOME="$run/home" XDG_DATA_HOME="$run/data" XDG_CACHE_HOME="$run/cache" \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$prefix/bin/lantrove" --headless --frames 240 --screenshot "$run/shot.png" 2>"$run/game.log"
) || { cat "$run/game.log"; fail "the installed game did not run"; }
[ -e "$run/data/lantrove/prefs.db" ] || fail "the installed game keeps no data in XDG_DATA_HOME/lantrove"
if grep -qiE "missing|cannot (read|load)" "$run/game.log"; then
  cat "$run/game.log"
  fail "the installed game misses files"
fi
python3 "$here/../e2e/e2echeck.py" log "$run/game.log" || fail "errors in the installed game's log"
python3 "$here/../e2e/e2echeck.py" screen "$run/shot.png" || fail "the installed game drew nothing"
echo "install ok"
