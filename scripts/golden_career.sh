#!/usr/bin/env bash
# The golden run: one seeded 10-minute career of the scripted player (seed 1, one session, the
# bot's own advertisement habit), with a checkpoint each game minute (player level, car level,
# coins, race level, guide step) and its summary, kept in tests/golden/career_10m.txt.
#
#   bash scripts/golden_career.sh check [BUILD_DIR]    plays it; any change fails with a diff
#   bash scripts/golden_career.sh update [BUILD_DIR]   builds, plays and writes the record anew
#
# Update only when a change to balance or to the bot is meant, and say why in the commit. The run
# is headless with fixed steps and one seeded random source: the same build gives the same record
# on any machine, however fast or busy.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
build=${2:-${BUILD_DIR:-build}}
golden=tests/golden/career_10m.txt
if [ "$mode" = update ]; then
  [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja >/dev/null
  cmake --build "$build" --target career_sim content
fi
sim="$build/tools/career_sim"
if [ ! -x "$sim" ]; then
  echo "golden run: $sim is not built (cmake --build $build --target career_sim content)" >&2
  exit 1
fi
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$sim" --seed 1 --pattern 10m --golden --content-dir "$build/content" >"$actual"
case "$mode" in
  update)
    cp "$actual" "$golden"
    echo "golden run written to $golden:"
    tail -n 1 "$golden"
    ;;
  check)
    if ! diff -u --label "$golden (stored)" --label "this build" "$golden" "$actual"; then
      echo "the golden run changed (lines with - are the stored record, + this build's)." >&2
      echo "If the change to balance is meant: bash scripts/golden_career.sh update, and say why in the commit." >&2
      exit 1
    fi
    echo "golden run: as stored ($(grep -c '^minute' "$golden") checkpoints)"
    ;;
  *)
    echo "usage: bash scripts/golden_career.sh check|update [BUILD_DIR]" >&2
    exit 2
    ;;
esac
