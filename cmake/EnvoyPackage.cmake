# `cpack -G DEB` in the build folder makes a Debian package of the installed files. Its
# dependencies are read from the shared libraries the programs link (dpkg-shlibdeps), so they
# follow the machine it is built on instead of a list kept by hand. The desktop, icon and
# file-type caches are refreshed by the triggers of the packages that own them.
set(CPACK_PACKAGE_NAME envoy)
set(CPACK_PACKAGE_VENDOR "Envoy developers")
set(CPACK_PACKAGE_CONTACT "Envoy developers <envoy@envoygame.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep, play and adjudicate a game of Statecraft")
set(CPACK_PACKAGE_DESCRIPTION
    "Envoy keeps, plays and adjudicates one game of Statecraft, the seven-power board game, on
its 75-province map of Europe. It includes envoy-adjudicate, which resolves a season from order
lines for games played by mail, and envoy-render, which draws a game to a picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
