#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, if any are missing.
# Sourced or run by scripts/play.sh and scripts/test.sh; safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libspdlog-dev libsqlite3-dev libcurl4-openssl-dev
  libfontconfig-dev fonts-dejavu-core python3
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang-format sox libsox-fmt-base
  xvfb xdotool desktop-file-utils appstream
  clang-14 libclang-rt-14-dev
  imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "error: these Debian packages are missing and neither root nor sudo is available:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them with: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine has empty package lists: refresh them before the first install.
if ! "${run[@]}" apt-get update; then
  echo "error: apt-get update failed; install by hand: ${missing[*]}" >&2
  exit 1
fi
if ! "${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  echo "error: could not install: ${missing[*]}" >&2
  exit 1
fi
