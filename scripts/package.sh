#!/usr/bin/env bash
# Builds the Debian package build-package/orvella_<version>_<arch>.deb from a
# release build, and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DORVELLA_TESTS=OFF
cmake --build build-package --parallel 8
(cd build-package && cpack -G DEB)
package=$(ls build-package/orvella_*.deb)
echo "$package"
lintian --info "$package"
