#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run;
# with --fuzz also clang and libFuzzer for the fuzz targets.
# Quick when everything is present: apt-get runs only for missing packages.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  googletest libgtest-dev libgmock-dev
  qt6-base-dev libgl-dev
  mdbtools mdbtools-dev libmdb3 libglib2.0-dev
  locales
  libx11-dev xvfb xauth
)
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
