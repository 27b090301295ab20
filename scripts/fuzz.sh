#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for the given
# number of seconds (60 by default) on a copy of its seed corpus,
# tests/fuzz/corpus/<target>/, several targets at once where there are cores
# for them, each with its log in build-fuzz/<target>.log. Fails when any target
# finds something; libFuzzer leaves the input that found it in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELLA_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)"

# Each target on a core of its own, as many at once as there are cores: every
# target still gets its full time, and the wall time shrinks with the cores.
fuzz_one() {
  local target=$1 corpus=build-fuzz/corpus/$1
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "tests/fuzz/corpus/$target/"* "$corpus/"
  "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target-" "$corpus" >"build-fuzz/$target.log" 2>&1
}

mkdir -p build-fuzz/findings
targets=()
for seeds in tests/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
cores=$(nproc)
status=0
for ((first = 0; first < ${#targets[@]}; first += cores)); do
  batch=("${targets[@]:first:cores}")
  pids=()
  for target in "${batch[@]}"; do
    echo "fuzzing $target for $seconds s" >&2
    fuzz_one "$target" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    if ! wait "${pids[i]}"; then
      echo "==== ${batch[i]}: a finding; see build-fuzz/${batch[i]}.log" >&2
      status=1
    fi
    tail -n 12 "build-fuzz/${batch[i]}.log" >&2
  done
done
exit "$status"
