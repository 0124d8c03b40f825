#!/usr/bin/env bash
# End-to-end run of the screens through the automation driver: the select-level screen comes
# up with the language dialog, a language is chosen (the labels follow it), Play switches to the
# game screen and the back key returns. Each step's screenshot must show the palette colours
# inside the rectangles the tree reports, and the log must hold no error.
set -euo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

answers=$(printf '%s\n' 'frames 240' 'tree' "screenshot $work/dialog.png" \
  'click Canvas/Dialogs/Language/Container/de/Image' 'frames 5' \
  'click Canvas/Dialogs/Language/Container/Close/Image' 'frames 40' \
  'click Canvas/Screens/SelectLevel/Play/Image' 'frames 40' 'tree' "screenshot $work/game.png" \
  'key escape' 'frames 40' 'tree' "screenshot $work/select.png" 'prefs lang' 'quit' |
  "$bin" --headless --automation --data-dir "$work/data" 2>"$work/log")

fail() {
  echo "$1"
  cat "$work/log"
  exit 1
}

# Prints "SelectLevel Game Language Cover" activity flags of the tree answer on line $1.
state() {
  local line out="" p
  line=$(echo "$answers" | sed -n "$1p")
  for p in Canvas/Screens/SelectLevel Canvas/Screens/Game Canvas/Dialogs/Language Canvas/ChangeScreen; do
    if echo "$line" | grep -q "{\"path\":\"$p\",\"active\":true"; then out="$out 1"; else out="$out 0"; fi
  done
  echo "${out# }"
}
check() {
  local got
  got=$(state "$1")
  [ "$got" = "$2" ] || fail "line $1: screens/dialog/cover $got, expected $2"
}
# The screenshot $2 shows, in the theme of a fresh data folder, the palette colours named by the
# remaining arguments inside the rectangles of the tree answer on line $1.
colours() {
  local line=$1 shot=$2
  shift 2
  echo "$answers" | sed -n "${line}p" >"$work/tree$line.json"
  python3 "$here/e2echeck.py" screen "$work/$shot" "$work/tree$line.json" \
    "$LANTROVE_ASSETS/config/GameConfig.json" Dark "$@" || fail "$shot does not show the expected colours"
}

check 2 "1 0 1 0"   # select-level screen, language dialog asking, cover gone
colours 2 dialog.png Canvas/Dialogs/Language/Container/de=emptyLetterFieldBackground@0.4 \
  Canvas/Dialogs/Language/Container/Close=accent@0.4
check 10 "0 1 0 0"  # Play: the game screen
colours 10 game.png Canvas/Screens/Game=screenTopBackground@0.05
check 14 "1 0 0 0"  # back key: the select-level screen again; a language is chosen, so no dialog
# The gradient shows in the gap under the tab bar and beside the cards (the dark theme's inactive
# tab pill has the same colour).
colours 14 select.png Canvas/Screens/SelectLevel=screenTopBackground@0.04 Canvas/Screens/SelectLevel/Play=accent \
  Canvas/Screens/SelectLevel/Tabs/Headers/PacksTab=accent Canvas/Screens/SelectLevel/Tabs/Headers/DailyTab=bottomBackground \
  Canvas/Screens/SelectLevel/Packs/Content/Scroll/Viewport/Content/Pack0/Item=topBackground@0.3
echo "$answers" | sed -n 14p | grep -q '"path":"Canvas/Screens/SelectLevel/Play/Label","active":true,"rect":\[[^]]*\],"text":"Spielen"' ||
  fail "the Play label did not follow the language"
echo "$answers" | sed -n 16p | grep -q '"value":"de"' || fail "language not stored: $(echo "$answers" | sed -n 16p)"
python3 "$here/e2echeck.py" log "$work/log" || fail "errors in the log"
echo "screens automation ok"
