#!/usr/bin/env bash
# Installs the Debian packages one purpose needs, and only those missing:
#   deps.sh build | run | test | windows | package | fuzz | format | fresh | pictures
set -euo pipefail

# libxfixes-dev: the Qt backend's tests look at the cursor through XFixes.
# libcdio-dev, libcdio-paranoia-dev, libsdl2-mixer-dev: the music's CD and sound output.
# libgmock-dev: the end-to-end tests' matchers; a build with its tests needs it.
# libmpg123-dev: the MP3 decoder, told to keep its notes off standard error.
# libxi-dev: the saver's pause ends when input comes, which XInput 2 tells of.
build_packages=(cmake g++ make qt6-base-dev libx11-dev libxfixes-dev libxi-dev libgtest-dev
                libgmock-dev libbenchmark-dev fonts-ipafont-gothic pkg-config libcdio-dev
                libcdio-paranoia-dev libsdl2-mixer-dev libmpg123-dev)
# xdpyinfo (x11-utils) tells whether a display answers; Xvfb stands in when none does.
# qt6-translations-l10n: Qt's file chooser in the locale's language (Japanese
# in the Japanese dialog); its test runs under a Japanese locale.
run_packages=("${build_packages[@]}" xvfb x11-utils qt6-translations-l10n)
# sox and lame make the sound files and CD images the music's tests play, on
# Linux and under Wine. xmllint (libxml2-utils) checks the hack's description;
# xscreensaver is the host the hack is tested in. xrandr (x11-xserver-utils)
# resizes the screen under the saver and cuts a virtual screen into two
# monitors; xrdb, from the same package, gives a test's screen its Xft.dpi.
# locales: the sources from which the tests make the Japanese locales they
# need with localedef, in folders of their own. ImageMagick makes the icons
# the install rules put in place. setpriv (util-linux) runs a settings write
# as another user, for the tests of files several users reach. strace holds
# back an X server's replies, as a loaded machine does, for the test of a
# server that resets, and the opens of a CD image, as a drive spinning up
# does. fonts-noto-cjk is the package's other Japanese font, which the
# captions are shown in with only it to be had; desktop-file-validate
# (desktop-file-utils) checks the menu entries. weston and xwayland make a
# headless Wayland session with XWayland in it, and qt6-wayland is the Qt
# platform the program would choose there on its own.
test_packages=("${build_packages[@]}" xvfb xdotool imagemagick x11-utils sox lame libxml2-utils
               xscreensaver x11-xserver-utils locales util-linux strace fonts-noto-cjk
               desktop-file-utils weston xwayland qt6-wayland qt6-translations-l10n)
# The Windows build: the cross compiler, and ImageMagick to make its bitmap
# resources. Its smoke tests: Wine, a Japanese locale made with localedef
# (locales), IPAPGothic to stand in for the captions' font, and the GStreamer
# plugins through which Wine decodes an MP3. The music's tests hear what Wine
# plays: it goes through Wine's pulse driver to a PulseAudio server of the
# tests' own (pulseaudio) with a null sink, recorded by parec
# (pulseaudio-utils).
windows_packages=(cmake make g++-mingw-w64-x86-64 imagemagick wine wine64 locales
                  fonts-ipafont-gothic gstreamer1.0-plugins-base gstreamer1.0-plugins-good
                  pulseaudio pulseaudio-utils)
# The Debian package: ImageMagick makes its icons, dpkg-shlibdeps (dpkg-dev,
# through file) names its dependencies, lintian and desktop-file-validate
# (desktop-file-utils) check it.
package_packages=("${build_packages[@]}" imagemagick dpkg-dev file lintian desktop-file-utils)

# tools/make_pictures, which re-makes the pictures in assets/ by hand: Qt's
# image classes and the planetarium data (stellarium-data) it renders from.
# The tests build it too, from the build packages alone.
pictures_packages=(cmake make g++ qt6-base-dev stellarium-data)

# The format check: clang-format, and git for the list of files it checks.
format_packages=(clang-format git)

# The fresh-machine check: a minimal Debian made with debootstrap, into which
# this checkout is cloned.
fresh_packages=(debootstrap git)

# The fuzz targets: clang with its libFuzzer and sanitizer runtimes, and the
# libraries of the code they reach.
fuzz_packages=(cmake make clang libclang-rt-14-dev pkg-config libcdio-dev libcdio-paranoia-dev
               libsdl2-mixer-dev libmpg123-dev)

purpose=${1:-build}
case "$purpose" in
  build) wanted=("${build_packages[@]}") ;;
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  fuzz) wanted=("${fuzz_packages[@]}") ;;
  format) wanted=("${format_packages[@]}") ;;
  fresh) wanted=("${fresh_packages[@]}") ;;
  pictures) wanted=("${pictures_packages[@]}") ;;
  *) echo "usage: $0 build|run|test|windows|package|fuzz|format|fresh|pictures" >&2; exit 2 ;;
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
