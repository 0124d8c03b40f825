#!/usr/bin/env bash
# Formats the tracked C++ sources with the repository's .clang-format.
#   scripts/format.sh          rewrites the files in place
#   scripts/format.sh --check  changes nothing; exit status 1 and the offending lines when a file
#                              is not formatted (the test suite runs this)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
  echo "error: clang-format is missing; scripts/deps.sh installs it" >&2
  exit 1
fi
# The files git tracks or would (new, not ignored) that exist; outside a checkout, every source
# file of the source folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() {
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.h' |
      while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done
  }
else
  files() { find platform framework game tests bench tools \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0; }
fi
if [ "${1:-}" = "--check" ]; then
  files | xargs -0 clang-format --dry-run -Werror
else
  files | xargs -0 clang-format -i
fi
