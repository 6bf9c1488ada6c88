#!/usr/bin/env bash
# The browser tests: builds the page (scripts/web.sh --build-only), installs the pinned browser
# driver from tests/web/package-lock.json into build-web/node, and plays the page in headless
# Chromium with its default autoplay policy, on a desktop and on a phone (tests/web/play_test.js,
# served precompressed by tests/web/page_driver.js). Screenshots land in build-web/test-output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build-only
NODE_DIR=build-web/node
mkdir -p "$NODE_DIR"
if ! cmp -s tests/web/package-lock.json "$NODE_DIR/package-lock.json" || [ ! -d "$NODE_DIR/node_modules/puppeteer-core" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$NODE_DIR/"
  (cd "$NODE_DIR" && npm ci --no-audit --no-fund --loglevel=error)
fi
rm -rf build-web/test-output
NODE_PATH="$PWD/$NODE_DIR/node_modules" node tests/web/play_test.js "${WEB_BUILD_DIR:-build-web/game}" build-web/test-output
