#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: the unit tests
# on the test backend, the Qt backend's tests, the core's header check and the
# end-to-end tests of the program on a virtual display. Where the Windows cross
# compiler is installed, also Orvella.scr and its smoke tests under Wine.
# tools/make_pictures, a project of its own, is built but not run: running it
# needs the planetarium data, a large package that nothing else needs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
# Empty when there is no Windows program: a build directory made with one
# forgets it.
windows_program=
wine_helpers=
if command -v x86_64-w64-mingw32-g++ >/dev/null; then
  bash scripts/build-windows.sh -DORVELLA_WERROR=ON
  cmake --build build-win --target orvella_wine_helpers --parallel "$(nproc)"
  windows_program=$PWD/build-win/Orvella.scr
  wine_helpers=$PWD/build-win/wine-helpers
fi
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELLA_WERROR=ON \
      "-DORVELLA_WINDOWS_PROGRAM=$windows_program" "-DORVELLA_WINE_HELPERS=$wine_helpers"
cmake --build build-test --parallel "$(nproc)"
cmake -S tools/make_pictures -B build-pictures -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-pictures --parallel "$(nproc)"
ctest --test-dir build-test --output-on-failure --timeout 300 --parallel "$(nproc)"
