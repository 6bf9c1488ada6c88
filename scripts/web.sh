#!/usr/bin/env bash
# Installs, builds and serves the game as a web page: the toolchain and libraries (once, see
# scripts/web_toolchain.sh), the content with the native build's tools, the page with emscripten
# into build-web/game (with a brotli and a gzip copy of each big file beside it), then a web server
# that hands a browser the compressed copies. Open the printed address in a browser.
#   bash scripts/web.sh              build and serve at http://localhost:8017/torqueyard.html
#   PORT=9000 bash scripts/web.sh    another port (a port that is taken is refused)
#   HOST=0.0.0.0 bash scripts/web.sh every address of this machine, so a phone on the same
#                                    network reaches the page (the address to open is printed)
#   bash scripts/web.sh --build-only build without serving (the browser tests use it)
set -euo pipefail
cd "$(dirname "$0")/.."
WEB_ROOT=$(pwd)
source scripts/web_toolchain.sh

NATIVE_BUILD_DIR=${NATIVE_BUILD_DIR:-build}
WEB_BUILD_DIR=${WEB_BUILD_DIR:-build-web/game}
PORT=${PORT:-8017}
HOST=${HOST:-127.0.0.1}
SERVE_PYTHON=/usr/bin/python3  # Debian's, which has brotli

if [ "${1:-}" != "--build-only" ]; then
  # A taken port is refused now rather than after the build.
  "$SERVE_PYTHON" scripts/web_serve.py check "$HOST" "$PORT" || exit 1
fi

bash scripts/install_deps.sh
web_install_packages
web_build_deps

# The content is made by build-time tools (table export, meshes, sounds) that run natively.
if [ ! -f "$NATIVE_BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$NATIVE_BUILD_DIR" -G Ninja ${NATIVE_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$NATIVE_BUILD_DIR" -j "$WEB_JOBS" --target content web_art icon_gen >/dev/null

emcmake cmake -S . -B "$WEB_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${WEB_BUILD_TYPE:-Release} \
  -DTY_WEB_DEPS="$WEB_DEPS" -DTY_WEB_CONTENT="$WEB_ROOT/$NATIVE_BUILD_DIR/content" >/dev/null
# The content goes into torqueyard.data when the page links: link again when any of it changed.
if [ -f "$WEB_BUILD_DIR/torqueyard.data" ] &&
   [ -n "$(find "$NATIVE_BUILD_DIR/content" -newer "$WEB_BUILD_DIR/torqueyard.data" -print -quit)" ]; then
  rm -f "$WEB_BUILD_DIR/torqueyard.html"
fi
cmake --build "$WEB_BUILD_DIR" -j "$WEB_JOBS" --target torqueyard
# The page's logo and app icons, drawn by the game's own art (the icons are the desktop's, full bleed).
"$NATIVE_BUILD_DIR/tools/web_art" "$WEB_BUILD_DIR"
"$NATIVE_BUILD_DIR/tools/icon_gen" --full-bleed content/Art/CarStyles.json "$WEB_BUILD_DIR/icons" 192 512
for size in 192 512; do cp "$WEB_BUILD_DIR/icons/${size}x${size}/apps/torqueyard.png" "$WEB_BUILD_DIR/icon-$size.png"; done
"$SERVE_PYTHON" scripts/web_icons.py "$WEB_BUILD_DIR"
"$SERVE_PYTHON" scripts/web_serve.py compress "$WEB_BUILD_DIR"
web_log "built $WEB_BUILD_DIR/torqueyard.html ($(du -ch "$WEB_BUILD_DIR"/torqueyard.{wasm,data,js} | tail -n 1 | cut -f1), \
$(du -ch "$WEB_BUILD_DIR"/torqueyard.{wasm,data,js,html}.br | tail -n 1 | cut -f1) compressed)"

if [ "${1:-}" = "--build-only" ]; then exit 0; fi
exec "$SERVE_PYTHON" scripts/web_serve.py serve "$WEB_BUILD_DIR" "$HOST" "$PORT"
