# What `cmake --install` puts beside the three programs: the data they look for in
# ../share/envoy, and what a Linux desktop needs to list, start and open games with Envoy (the
# desktop entry, the metainfo, the game file type, the icon rendered by the build, the manuals).
install(FILES ${ENVOY_DATA_DIR}/envoy._ps ${ENVOY_DATA_DIR}/envoyhlp.txt DESTINATION share/envoy)

set(ENVOY_SCREENSHOT_URL "https://envoygame.org/screenshots/map.png" CACHE STRING
    "Where the published copy of docs/screenshot.png is found, for the metainfo")
set(ENVOY_METAINFO ${CMAKE_BINARY_DIR}/${ENVOY_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${ENVOY_APP_ID}.metainfo.xml.in ${ENVOY_METAINFO}
               @ONLY)

if(ENVOY_WITH_QT)
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${ENVOY_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ENVOY_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${ENVOY_APP_ID}.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ENVOY_APP_ID}.xml)
  install(FILES ${CMAKE_SOURCE_DIR}/data/man/envoy.6 ${CMAKE_SOURCE_DIR}/data/man/envoy-render.6
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/data/man/envoy-adjudicate.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
