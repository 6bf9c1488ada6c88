#!/usr/bin/env bash
# Plays the README's two career reports (a week of six 8-minute sessions a day, seeds 1-3, no
# advertisement watched and every one offered) and copies their overview plots and tables into
# docs/career/. About ten minutes on a quiet machine with six cores free.
#   bash scripts/career_docs.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
cmake --build "$build" --target career_sim content
mkdir -p docs/career
for share in 0 100; do
  out="$build/career-reports/week-$share"
  /usr/bin/python3 scripts/career_report.py --build "$build" --seeds 1-3 --pattern 7d:6x8m --ad-share "$share" \
    --jobs 3 --out "$out" >/dev/null
  cp "$out/overview.png" "docs/career/week-$share-ads.png"
  cp "$out/table.txt" "docs/career/week-$share-ads.txt"
done
cat docs/career/week-0-ads.txt docs/career/week-100-ads.txt
