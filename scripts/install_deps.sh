#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and be tested; with --report also
# what the career report (scripts/career_report.py) draws its plots with.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri
  libfreetype-dev fonts-dejavu-core fonts-wqy-microhei libpng-dev
  libbullet-dev nlohmann-json3-dev libgmp-dev libglm-dev libfmt-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream
)
if [ "${1:-}" = "--report" ]; then PACKAGES+=(python3-matplotlib); fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
