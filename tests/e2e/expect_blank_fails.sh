#!/usr/bin/env bash
# Runs an end-to-end script against a game that draws nothing (LANTROVE_DRAW_NOTHING, honoured by
# headless runs only): the script must fail, and on its pixel checks, so its "ok" means that
# something was on the screen.
set -uo pipefail
script=$1
shift
out=$(LANTROVE_DRAW_NOTHING=1 bash "$script" "$@" 2>&1)
rc=$?
if [ "$rc" -eq 0 ]; then
  echo "$script passed although nothing was drawn:"
  echo "$out"
  exit 1
fi
if ! echo "$out" | grep -q "blank, every pixel is"; then
  echo "$script failed, but not on its pixel checks:"
  echo "$out"
  exit 1
fi
echo "$(basename "$script") fails when nothing is drawn, as it should"
