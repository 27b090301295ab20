#!/usr/bin/env bash
# Re-makes every picture in assets/ from Debian's stellarium-data, plus assets/CREDITS.
# Run by hand; neither the build nor the tests need the package.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build="$repo/build-pictures"
data=/usr/share/stellarium

bash "$repo/scripts/deps.sh" pictures

# CREDITS quotes this version's licence files; another version may say otherwise.
version=$(dpkg-query -W -f='${Version}' stellarium-data)
[ "$version" = 0.22.2-1 ] || echo "warning: stellarium-data $version; check CREDITS against its licence files" >&2

cmake -S "$here" -B "$build"
cmake --build "$build" -j "$(nproc)"
"$build/make_pictures" "$data" "$repo/assets"
install -m 644 "$here/CREDITS" "$repo/assets/CREDITS"
