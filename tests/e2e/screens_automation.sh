#!/usr/bin/env bash
# End-to-end run of the screens through the automation driver: the select-level screen comes
# up with the language dialog, a language is chosen (the labels follow it), Play switches to the
# game screen and the back key returns.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

answers=$(printf '%s\n' 'frames 240' 'tree' \
  'click Canvas/Dialogs/Language/Container/de/Image' 'frames 5' \
  'click Canvas/Dialogs/Language/Container/Close/Image' 'frames 40' \
  'click Canvas/Screens/SelectLevel/Play/Image' 'frames 40' 'tree' \
  'key escape' 'frames 40' 'tree' 'prefs lang' 'quit' |
  "$bin" --headless --automation --data-dir "$work/data" 2>"$work/log")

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
  [ "$got" = "$2" ] || { echo "line $1: screens/dialog/cover $got, expected $2"; cat "$work/log"; exit 1; }
}
check 2 "1 0 1 0"   # select-level screen, language dialog asking, cover gone
check 9 "0 1 0 0"   # Play: the game screen
check 12 "1 0 0 0"  # back key: the select-level screen again; a language is chosen, so no dialog
echo "$answers" | sed -n 12p | grep -q '"path":"Canvas/Screens/SelectLevel/Play/Label","active":true,"rect":\[[^]]*\],"text":"Spielen"' ||
  { echo "the Play label did not follow the language"; exit 1; }
echo "$answers" | sed -n 13p | grep -q '"value":"de"' || { echo "language not stored"; echo "$answers" | sed -n 13p; exit 1; }
echo "screens automation ok"
