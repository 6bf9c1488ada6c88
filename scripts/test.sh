#!/usr/bin/env bash
# Installs, builds and runs every test. BUILD_DIR and CMAKE_ARGS choose another build, TEST_TIMEOUT a
# longer limit a test (the sanitizer run of CI uses them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" --timeout "${TEST_TIMEOUT:-600}"
