#!/usr/bin/env bash
# Builds the Debian package build-package/orvella_<version>_<arch>.deb from a
# release build, and checks it: its dependencies, its menu entries with
# desktop-file-validate, and the whole with lintian, whose warnings fail it.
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
depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
[[ $depends == *"fonts-ipafont-gothic | fonts-noto-cjk"* ]] ||
  { echo "the package does not depend on a Japanese font" >&2; exit 1; }
entries=$(mktemp -d)
trap 'rm -rf "$entries"' EXIT
dpkg-deb --extract "$package" "$entries"
find "$entries/usr/share/applications" -name '*.desktop' -exec desktop-file-validate {} +
lintian --info --fail-on warning "$package"
