#!/usr/bin/env bash
# Only the logging sources may include spdlog: everything else logs through
# platform/core/Log.hpp. A stray include would also compile spdlog's header-only form next to the
# linked library, giving that file a default logger of its own.
set -euo pipefail
root=${1:?usage: logging_includes.sh <source root>}
allowed='^(platform/core/Log\.cpp|tests/support/LogCapture\.cpp)$'
cd "$root"
found=$(grep -rlE --include='*.cpp' --include='*.hpp' --include='*.h' '#[[:space:]]*include[[:space:]]*[<"]spdlog/' \
          platform framework game tools tests bench 2>/dev/null | grep -vE "$allowed" || true)
if [ -n "$found" ]; then
  echo "these files include spdlog; use the LOG_* macros of platform/core/Log.hpp instead:"
  echo "$found"
  exit 1
fi
echo "spdlog is included only by the logging sources"
