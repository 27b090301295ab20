#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for the given
# number of seconds (60 by default) on a copy of its seed corpus,
# tests/fuzz/corpus/<target>/. Fails at the first finding; libFuzzer leaves the
# input that found it in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELLA_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)"

mkdir -p build-fuzz/findings
for seeds in tests/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  corpus=build-fuzz/corpus/$target
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$seeds"* "$corpus/"
  echo "fuzzing $target for $seconds s" >&2
  "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target-" "$corpus"
done
