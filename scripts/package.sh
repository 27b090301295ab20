#!/usr/bin/env bash
# Builds the Debian package build-package/orvella_<version>_<arch>.deb from a
# release build, and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh package
# Debian's own compiler and linker flags, for the hardening lintian looks for.
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DORVELLA_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package --parallel 8
(cd build-package && cpack -G DEB)
package=$(ls build-package/orvella_*.deb)
echo "$package"
lintian --info "$package"
