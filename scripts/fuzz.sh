#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for the given number of
# seconds (default 60) from the seeds in fuzz/corpus/. A crash stops the script with the input
# saved in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(fuzz_save_loader fuzz_table_parser fuzz_big_integer fuzz_setting_reader)
if ! command -v clang++-14 >/dev/null; then
  echo "fuzz.sh: clang++-14 is not installed; install clang-14 and libclang-rt-14-dev" >&2
  exit 1
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTY_BUILD_FUZZ=ON -DTY_BUILD_TESTS=OFF -DTY_BUILD_BENCH=OFF \
  -DTY_BUILD_SDL=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]}"
rm -rf build-fuzz/crashes
mkdir -p build-fuzz/crashes
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  corpus=build-fuzz/corpus/$name
  log=build-fuzz/$name.log
  mkdir -p "$corpus"
  echo "fuzz.sh: $target for ${seconds}s"
  # The first corpus folder collects new inputs; the committed seeds are only read.
  if ! ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix="build-fuzz/crashes/$name-" "$corpus" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz.sh: $target failed; the input is in build-fuzz/crashes/" >&2
    exit 1
  fi
  grep -E "^Done [0-9]+ runs" "$log" || tail -n 2 "$log"
done
