#!/usr/bin/env bash
# The browser build's toolchain: Debian's emscripten with the three settings it needs on Debian 12,
# and the libraries the game links (FreeType, Bullet, GMP with its C++ layer, fmt) built once from
# Debian's own source packages into WEB_DEPS (build-web/deps by default). Sourced by scripts/web.sh
# and the browser tests; run on its own it only prepares the toolchain and the libraries.
#
# Emscripten's ports download their sources at build time, which these machines cannot do, so the
# libraries come from `apt-get source` through a private apt configuration that adds the deb-src
# lines of the machine's own release; the machine's apt sources are never changed.
set -euo pipefail

WEB_ROOT=${WEB_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
WEB_DEPS=${WEB_DEPS:-$WEB_ROOT/build-web/deps}
WEB_JOBS=${WEB_JOBS:-6}

# The machine's Node.js finds emscripten's JavaScript tools (acorn) only through Debian's folder.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten uses the frozen cache of system libraries it ships; leave EM_CACHE alone.
# Linking to .html at -O1 and above runs a minifier that crashes in this emscripten.
WEB_LINK_WORKAROUNDS="-sMINIFY_HTML=0"
export WEB_LINK_WORKAROUNDS
# Node 20 runs emscripten's .js output only without its own fetch.
web_node() { node --no-experimental-fetch "$@"; }

web_log() { echo "web: $*" >&2; }

web_install_packages() {
  local packages=(emscripten chromium autoconf automake libtool dpkg-dev python3 cmake ninja-build
                  nlohmann-json3-dev libglm-dev fonts-dejavu-core fonts-wqy-microhei python3-fonttools
                  python3-brotli)
  local missing=() p
  # The machine's Node.js carries its own npm; Debian's npm is only for Debian's nodejs.
  command -v npm >/dev/null || packages+=(npm)
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    web_log "installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

# apt with a configuration of its own: the deb-src lines of this Debian release, its own lists.
web_apt() {
  local conf=$WEB_DEPS/apt
  if [ ! -f "$conf/sources.list" ]; then
    mkdir -p "$conf/lists/partial" "$conf/cache/archives/partial"
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    cat >"$conf/sources.list" <<EOF
deb-src http://deb.debian.org/debian $codename main
deb-src http://deb.debian.org/debian $codename-updates main
deb-src http://deb.debian.org/debian-security $codename-security main
EOF
  fi
  apt-get -o Dir::Etc::SourceList="$conf/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$conf/lists" -o Dir::Cache="$conf/cache" \
    -o APT::Sandbox::User=root -o Debug::NoLocking=1 "$@"
}

# Unpacks Debian's source of $1 (with Debian's patches applied) into $WEB_DEPS/src/$1 and prints its folder.
web_source() {
  local name=$1 dir=$WEB_DEPS/src/$1
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/dl"
    if [ ! -f "$WEB_DEPS/apt/.updated" ]; then
      web_apt update -qq >&2
      touch "$WEB_DEPS/apt/.updated"
    fi
    (cd "$dir/dl" && web_apt source --download-only -qq "$name" >&2)
    local dsc
    dsc=$(ls "$dir"/dl/*.dsc | head -n 1)
    dpkg-source --no-check -x "$dsc" "$dir/tree" >&2
    touch "$dir/.unpacked"
  fi
  echo "$dir/tree"
}

web_cmake_lib() {  # name, then extra cmake arguments
  local name=$1 src
  shift
  src=$(web_source "$name")
  emcmake cmake -S "$src" -B "$WEB_DEPS/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_DEPS/prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$WEB_DEPS/build/$name" -j "$WEB_JOBS" >/dev/null
  cmake --install "$WEB_DEPS/build/$name" >/dev/null
}

web_build_gmp() {
  local src build=$WEB_DEPS/build/gmp
  src=$(web_source gmp)
  # Debian's patches change Makefile.am (no doc folder); configure follows them after autoreconf.
  if [ ! -f "$src/.autoreconf" ]; then
    (cd "$src" && autoreconf -fi >/dev/null 2>&1)
    touch "$src/.autoreconf"
  fi
  rm -rf "$build"
  mkdir -p "$build"
  # No assembly and no host CPU: the portable C code, with the C++ layer (gmpxx) the game uses.
  (cd "$build" && emconfigure "$src/configure" --host=none --disable-assembly --enable-cxx \
     --disable-shared --enable-static --prefix="$WEB_DEPS/prefix" CFLAGS="-O2" CXXFLAGS="-O2" >/dev/null &&
   emmake make -j "$WEB_JOBS" >/dev/null && emmake make install >/dev/null)
}

# The header-only libraries come from the machine's packages, each through a folder of its own so
# the system include folder never lands on the browser build's include path.
web_link_headers() {
  local inc=$WEB_DEPS/host-include
  mkdir -p "$inc"
  ln -sfn /usr/include/glm "$inc/glm"
  ln -sfn /usr/include/nlohmann "$inc/nlohmann"
}

web_build_deps() {
  mkdir -p "$WEB_DEPS"
  local stamp=$WEB_DEPS/prefix/.built-v1
  if [ -f "$stamp" ]; then return 0; fi
  web_log "building the libraries from Debian's sources into $WEB_DEPS (once)"
  web_link_headers
  web_cmake_lib fmtlib -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON
  web_cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  web_cmake_lib bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON \
    -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
  web_build_gmp
  touch "$stamp"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  web_install_packages
  web_build_deps
  web_log "toolchain ready: emcc $(emcc --version | head -n 1), libraries in $WEB_DEPS/prefix"
fi
