#!/usr/bin/env bash
# Installs a build under /usr into a temporary DESTDIR and checks that exactly
# the expected files arrive, that the icons have their sizes and that the
# compressed files unpack.
#   check_install.sh <build folder> <expected file list>
set -euo pipefail
build=$1
expected=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -u <(LC_ALL=C sort "$expected") <(echo "$actual"); then
  echo "the installed files differ from $expected" >&2
  exit 1
fi

status=0
[[ -x $root/usr/bin/orvella ]] || { echo "usr/bin/orvella is not executable" >&2; status=1; }
for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/orvella.png
  got=$(identify -format '%wx%h' "$icon")
  [[ $got == "${size}x${size}" ]] || { echo "$icon is $got, not ${size}x${size}" >&2; status=1; }
done
for compressed in usr/share/man/man6/orvella.6.gz usr/share/doc/orvella/changelog.gz; do
  gzip -t "$root/$compressed" || { echo "$compressed does not unpack" >&2; status=1; }
done
grep -qx 'Exec=orvella /c' "$root/usr/share/applications/orvella.desktop" ||
  { echo "the desktop entry does not open the settings dialog" >&2; status=1; }
exit $status
