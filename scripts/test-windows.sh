#!/usr/bin/env bash
# Builds Orvella.scr with warnings as errors and runs only its tests under
# Wine, without the rest of the Linux suite: what CI adds to the run of
# scripts/test.sh on a fresh machine, which has no cross compiler.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
bash scripts/build-windows.sh -DORVELLA_WERROR=ON
cmake --build build-win --target orvella_wine_helpers --parallel "$(nproc)"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELLA_WERROR=ON \
      "-DORVELLA_WINDOWS_PROGRAM=$PWD/build-win/Orvella.scr" \
      "-DORVELLA_WINE_HELPERS=$PWD/build-win/wine-helpers"
cmake --build build-test --target orvella_wine_tests --parallel "$(nproc)"
ctest --test-dir build-test --output-on-failure --timeout 900 -L wine
