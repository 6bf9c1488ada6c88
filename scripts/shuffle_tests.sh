#!/usr/bin/env bash
# Every test must stand alone: each test binary runs its tests in a random order three times in one
# process. GoogleTest prints the seed of each round ("Randomizing tests' orders with a seed of N"),
# so a failure replays with: <binary> --gtest_shuffle --gtest_random_seed=N. BUILD_DIR chooses the
# build, SEED the first seed (random by default), ROUNDS the number of rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
ROUNDS=${ROUNDS:-3}
status=0
for binary in "$BUILD_DIR"/tests/*_tests; do
  [ -x "$binary" ] || continue
  seed=${SEED:-$((RANDOM % 99999 + 1))}
  echo "$(basename "$binary"): $ROUNDS shuffled rounds from seed $seed"
  if ! "$binary" --gtest_shuffle --gtest_repeat="$ROUNDS" --gtest_random_seed="$seed" --gtest_brief=1; then
    echo "$(basename "$binary") failed in a shuffled order; replay with the seed of the failing round" >&2
    status=1
  fi
done
exit $status
