#!/usr/bin/env bash
# Installs the built game into a temporary prefix, checks the desktop files with the freedesktop
# validators, and runs the installed game headless for a few frames from a folder with no content
# of its own, so it must find what it installed.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

id=org.torqueyard.TorqueYard
for f in bin/torqueyard share/torqueyard/content share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$prefix/$f" ] || { echo "the install lacks $f"; exit 1; }
done
# Each icon is a PNG of the size its folder names.
for dir in "$prefix"/share/icons/hicolor/*x*; do
  size=${dir##*/}; size=${size%%x*}
  head -c 24 "$dir/apps/$id.png" | od -An -tx1 | tr -d ' \n' | grep -q "^89504e47.*$(printf '%08x%08x' "$size" "$size")$" ||
    { echo "$dir/apps/$id.png is not a ${size}x${size} PNG"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

mkdir "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
env -u TY_CONTENT_DIR "$prefix/bin/torqueyard" --headless --frames 120 --seed 1 --data-dir "$work/data" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; echo "the installed game failed"; exit 1; }
[ -f "$work/data/save.config" ] || { cat "$work/run.log"; echo "the installed game wrote no save"; exit 1; }
echo "installed and ran: $(tail -n 1 "$work/run.log")"
