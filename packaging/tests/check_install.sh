#!/usr/bin/env bash
# Installs a build under /usr into a temporary DESTDIR and checks that exactly
# the expected files arrive, that the icons have their sizes, that the
# compressed files unpack, that the menu entries and the hack's description
# hold, and that the package is to bring a Japanese font.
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
[[ $(readlink -f "$root/usr/libexec/xscreensaver/orvella") == "$root/usr/bin/orvella" ]] ||
  { echo "the hack's link does not lead to usr/bin/orvella" >&2; status=1; }
[[ $(readlink "$root/usr/libexec/xscreensaver/orvella") != /* ]] ||
  { echo "the hack's link is absolute" >&2; status=1; }
xmllint --noout "$root/usr/share/xscreensaver/config/orvella.xml" ||
  { echo "the hack's description is not well-formed" >&2; status=1; }
grep -q '<command arg="-root"/>' "$root/usr/share/xscreensaver/config/orvella.xml" ||
  { echo "the hack's description does not run it with -root" >&2; status=1; }
grep -qx 'Exec=/usr/libexec/xscreensaver/orvella -root' \
  "$root/usr/share/applications/screensavers/orvella.desktop" ||
  { echo "the screensaver entry does not run the hack" >&2; status=1; }
for entry in usr/share/applications/orvella.desktop \
             usr/share/applications/screensavers/orvella.desktop; do
  desktop-file-validate "$root/$entry" || { echo "$entry is not a valid entry" >&2; status=1; }
done
description=$root/usr/share/xscreensaver/config/orvella.xml
grep -q '<boolean id="showfps" _label="Show frame rate" arg-set="--fps"/>' "$description" ||
  { echo "the hack's description offers no frame rate" >&2; status=1; }
grep -q 'arg-unset="--no-facts"' "$description" ||
  { echo "the hack's description offers no switch of the planet facts" >&2; status=1; }
grep -q '"orvella /c"' "$description" ||
  { echo "the hack's description does not lead to the music's settings" >&2; status=1; }
# The credits line closes the description, as in XScreenSaver's own hacks.
grep -B1 '</_description>' "$description" | head -1 | grep -qE '^Written by .+; [0-9]{4}\.$' ||
  { echo "the hack's description ends with no credits line" >&2; status=1; }
grep -q 'set(CPACK_DEBIAN_PACKAGE_DEPENDS ".*fonts-ipafont-gothic | fonts-noto-cjk' \
  "$build/CPackConfig.cmake" ||
  { echo "the package brings no Japanese font for the captions" >&2; status=1; }
exit $status
