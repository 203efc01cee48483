# `cpack` in the build folder makes the Debian packages, one a packaged component
# (cmake/EnvoyInstall.cmake): envoy_VERSION_ARCH.deb and envoy-adjudicate_VERSION_ARCH.deb. Their
# dependencies on libraries are read from the shared libraries the programs link
# (dpkg-shlibdeps), so they follow the machine they are built on, and envoy-adjudicate, linking
# no window system, depends on none. The desktop, icon and file-type caches are refreshed by the
# triggers of the packages that own them.
set(CPACK_PACKAGE_NAME envoy)
set(CPACK_PACKAGE_VENDOR "Envoy developers")
set(CPACK_PACKAGE_CONTACT "${ENVOY_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${ENVOY_PACKAGED_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# The first line of a description is the package's synopsis; Debian wants the lines within 80
# columns, and the package manager shows them as they are.
set(CPACK_DEBIAN_ENVOY_PACKAGE_NAME envoy)
set(CPACK_COMPONENT_ENVOY_DEPENDS adjudicate)
set(CPACK_DEBIAN_ENVOY_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
set(CPACK_COMPONENT_ENVOY_DESCRIPTION "keep, play and adjudicate a game of Statecraft
Envoy keeps, plays and adjudicates one game of Statecraft, the seven-power
board game, on its 75-province map of Europe. One person enters the orders
of all seven powers on the map; Envoy resolves each season, reports the
results, asks for retreats, builds and disbands, and moves the game on.
.
This package holds the program, envoy-render, which draws a game to a
picture, and the thumbnails of saved games for file managers.")

set(CPACK_DEBIAN_ADJUDICATE_PACKAGE_NAME envoy-adjudicate)
set(CPACK_COMPONENT_ADJUDICATE_DESCRIPTION "adjudicate seasons of Statecraft games by mail
envoy-adjudicate resolves the movement season of a stored game of Statecraft
from order lines, answers its retreats, builds and disbands, and writes the
results report and the next game file, as Envoy itself would. It needs no
window system, so that a server can adjudicate games played by mail.")
include(CPack)
