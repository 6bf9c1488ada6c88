#!/usr/bin/env bash
# Installs, builds and starts the game: a window when there is a display, otherwise a headless
# run of the bot player that prints what it did.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DTY_BUILD_TESTS=OFF -DTY_BUILD_BENCH=OFF >/dev/null
cmake --build build-play --target torqueyard content icons
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build-play/torqueyard "$@"
else
  echo "No display found: running the headless bot demo (ten minutes of garage and races)."
  exec ./build-play/torqueyard --headless --bot --ads instant --seconds 600 --seed 1 --data-dir build-play/demo-data "$@"
fi
