#!/usr/bin/env bash
# Installs the Debian packages one purpose needs, and only those missing:
#   deps.sh build | run | test | windows | package | fuzz
set -euo pipefail

# libxfixes-dev: the Qt backend's tests look at the cursor through XFixes.
# libcdio-dev, libcdio-paranoia-dev, libsdl2-mixer-dev: the music's CD and sound output.
# libxi-dev: the saver's pause ends when input comes, which XInput 2 tells of.
build_packages=(cmake g++ make qt6-base-dev libx11-dev libxfixes-dev libxi-dev libgtest-dev
                libbenchmark-dev fonts-ipafont-gothic pkg-config libcdio-dev
                libcdio-paranoia-dev libsdl2-mixer-dev)
# xdpyinfo (x11-utils) tells whether a display answers; Xvfb stands in when none does.
run_packages=("${build_packages[@]}" xvfb x11-utils)
# sox and lame make the sound files and CD images the music's tests play, on
# Linux and under Wine. xmllint (libxml2-utils) checks the hack's description;
# xscreensaver is the host the hack is tested in. xrandr (x11-xserver-utils)
# resizes the screen under the saver and cuts a virtual screen into two
# monitors; xrdb, from the same package, gives a test's screen its Xft.dpi.
test_packages=("${build_packages[@]}" xvfb xdotool imagemagick x11-utils sox lame libxml2-utils
               xscreensaver x11-xserver-utils)
# The Windows build: the cross compiler, and ImageMagick to make its bitmap
# resources. Its smoke tests: Wine, a Japanese locale made with localedef
# (locales), IPAPGothic to stand in for the captions' font, and the GStreamer
# plugins through which Wine decodes an MP3.
windows_packages=(cmake make g++-mingw-w64-x86-64 imagemagick wine wine64 locales
                  fonts-ipafont-gothic gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
# The Debian package: ImageMagick makes its icons, dpkg-shlibdeps (dpkg-dev,
# through file) names its dependencies, lintian checks it.
package_packages=("${build_packages[@]}" imagemagick dpkg-dev file lintian)

# The fuzz targets: clang with its libFuzzer and sanitizer runtimes, and the
# libraries of the code they reach.
fuzz_packages=(cmake make clang libclang-rt-14-dev pkg-config libcdio-dev libcdio-paranoia-dev
               libsdl2-mixer-dev)

purpose=${1:-build}
case "$purpose" in
  build) wanted=("${build_packages[@]}") ;;
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  fuzz) wanted=("${fuzz_packages[@]}") ;;
  *) echo "usage: $0 build|run|test|windows|package|fuzz" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  [[ $status == ii* ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "missing packages: ${missing[*]}; run as root or install sudo" >&2
  exit 1
fi

# Through env, since sudo drops the caller's environment.
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" </dev/null; }
echo "installing: ${missing[*]}" >&2
apt_get update
apt_get install -y --no-install-recommends "${missing[@]}"
