#!/usr/bin/env bash
# End-to-end check of the real binary: flags, a headless run with a screenshot, and an
# automation session over stdin/stdout. The screenshots must show something and the log must
# hold no error.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
check() { python3 "$here/e2echeck.py" "$@"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin" --version | grep -q '^lantrove '
"$bin" --help | grep -q -- '--automation'
if "$bin" --no-such-flag 2>/dev/null; then echo "unknown flag accepted"; exit 1; fi

"$bin" --headless --frames 120 --screenshot "$work/out.png" --data-dir "$work/data" 2>"$work/log"
check screen "$work/out.png" || { echo "the headless screenshot shows nothing"; exit 1; }

answers=$(printf 'frames 2\ntree\nprefs some.key\nbogus\nscreenshot %s\nquit\n' "$work/auto.png" |
  "$bin" --headless --automation --data-dir "$work/data" 2>>"$work/log")
echo "$answers" | sed -n 1p | grep -q '"ok":true,"frame":2'
echo "$answers" | sed -n 2p | grep -q '"objects":\['
echo "$answers" | sed -n 3p | grep -q '"exists":false'
echo "$answers" | sed -n 4p | grep -q '"ok":false'
check screen "$work/auto.png" || { echo "the automation screenshot shows nothing"; exit 1; }

# The game starts: the loading scene, then the game scene, whose first session is stored.
game=$(printf 'now 639000000000000000\nframes 240\nrecord stat\nrecord nothing\nprefs stat\nquit\n' |
  "$bin" --headless --automation --data-dir "$work/game" 2>>"$work/log")
echo "$game" | sed -n 1p | grep -q '"ticks":"639000000000000000"'
echo "$game" | sed -n 3p | grep -q '"sessions":1'
echo "$game" | sed -n 4p | grep -q '"ok":false'
echo "$game" | sed -n 5p | grep -q '"exists":true'
"$bin" --headless --gallery --frames 3 --data-dir "$work/data" 2>>"$work/log"
check log "$work/log" || { echo "errors in the log"; exit 1; }
echo "cli smoke ok"
