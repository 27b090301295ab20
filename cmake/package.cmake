# The Debian package of what the install rules put under /usr; made by
# scripts/package.sh (cpack -G DEB).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvella)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Orvella maintainers <maintainers@users.noreply.c-seed-c64113c0.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver touring the planets of the solar system")
set(CPACK_PACKAGE_DESCRIPTION "An endless tour of eight worlds of the solar system, Mercury to Pluto,
inside a black disc on a dark screen, with a rushing star field behind them,
Japanese captions and a ticker of planet facts. Music from an audio CD or an
MP3 or WAV file may play while it runs. It runs under X11.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvella.example.org/")
# dpkg-shlibdeps names the libraries the program links against; the music's
# are loaded by name when it first plays, so they are named here, and so is a
# Japanese font, without which the captions and the ticker are boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, libmpg123-0, libcdio-paranoia2, fonts-ipafont-gothic | fonts-noto-cjk")
# Qt's file chooser in the user's language; without them it speaks English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
# Debian's policy: folders 0755 and files 0644 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
