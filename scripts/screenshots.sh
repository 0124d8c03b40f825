#!/usr/bin/env bash
# Renders every screen, dialog and house ad headless in both themes at 480x640, 540x960,
# 1080x1920, 1600x900 and 2560x1440 and makes a contact sheet of them (see docs/SCREENSHOTS.md).
#   scripts/screenshots.sh [OUT_DIR] [screenshots.py options: --sizes, --themes, --langs, --check, --bin]
# Without --bin it builds and uses the release binary of scripts/play.sh (build/release).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}
[ $# -gt 0 ] && shift
bin=""
for a in "$@"; do [ "$a" = "--bin" ] && bin=set; done
if [ -z "$bin" ]; then
  "$root/scripts/deps.sh"
  build="$root/build/release"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANTROVE_TESTS=OFF >/dev/null
  cmake --build "$build" --target lantrove
  set -- --bin "$build/game/lantrove" "$@"
fi
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LANTROVE_ASSETS=${LANTROVE_ASSETS:-$root/assets}
exec python3 "$root/scripts/screenshots.py" --out "$out" "$@"
