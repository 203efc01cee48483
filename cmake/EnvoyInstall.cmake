# Where `cmake --install` and the Debian packages put the files. The installed files fall into two
# components, one package each: `envoy` (the window, envoy-render, the data they look for in
# ../share/envoy, and what a Linux desktop needs to list, start and open games with Envoy and to
# show their thumbnails) and `adjudicate` (envoy-adjudicate and its manual, no window system).
# The packages put the programs in games/, as Debian does for games; an install into a prefix
# of one's own (`cmake --install build --prefix ~/.local`) puts them in bin/, on the PATH there,
# and refreshes the desktop's caches that the packages leave to their triggers.
set(ENVOY_PACKAGED_COMPONENTS adjudicate)
if(ENVOY_WITH_QT)
  list(PREPEND ENVOY_PACKAGED_COMPONENTS envoy)
endif()

function(envoy_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION games COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
endfunction()

# Manual pages and the changelog go compressed, as Debian wants them: at the highest level and
# without a name or time stamp, so that the same text always gives the same file.
find_program(ENVOY_GZIP gzip REQUIRED)
set(ENVOY_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
set(compressed "")
function(envoy_compress source)
  get_filename_component(name ${source} NAME)
  set(copy ${ENVOY_COMPRESSED_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${ENVOY_GZIP} -9nf ${copy}
                     DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${copy}.gz PARENT_SCOPE)
endfunction()
foreach(page envoy envoy-render envoy-adjudicate)
  envoy_compress(${CMAKE_SOURCE_DIR}/data/man/${page}.6)
endforeach()
envoy_compress(${ENVOY_DEBIAN_CHANGELOG})
add_custom_target(envoy_compressed_docs ALL DEPENDS ${compressed})

set(ENVOY_COPYRIGHT ${CMAKE_BINARY_DIR}/doc/copyright)
configure_file(${CMAKE_SOURCE_DIR}/data/debian/copyright.in ${ENVOY_COPYRIGHT} @ONLY)
function(envoy_install_package_docs package component)
  install(FILES ${ENVOY_COPYRIGHT} ${ENVOY_COMPRESSED_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()

envoy_install_program(envoy-adjudicate adjudicate)
install(FILES ${ENVOY_COMPRESSED_DIR}/envoy-adjudicate.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT adjudicate)
envoy_install_package_docs(envoy-adjudicate adjudicate)

# The metainfo names the screenshot by its path in the repository, under the address where
# the repository's files are published (ENVOY_REPOSITORY_URL).
set(ENVOY_SCREENSHOT_URL ${ENVOY_REPOSITORY_URL}/docs/screenshot.png)
set(ENVOY_METAINFO ${CMAKE_BINARY_DIR}/${ENVOY_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${ENVOY_APP_ID}.metainfo.xml.in ${ENVOY_METAINFO}
               @ONLY)

if(ENVOY_WITH_QT)
  envoy_install_program(envoy envoy)
  envoy_install_program(envoy-render envoy)
  set(desktop ${CMAKE_SOURCE_DIR}/data/desktop/${ENVOY_APP_ID})
  install(FILES ${ENVOY_DATA_DIR}/envoy._ps ${ENVOY_DATA_DIR}/envoyhlp.txt
          DESTINATION ${CMAKE_INSTALL_DATADIR}/envoy COMPONENT envoy)
  install(FILES ${desktop}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT envoy)
  install(FILES ${ENVOY_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT envoy)
  install(FILES ${desktop}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${ENVOY_APP_ID}.xml COMPONENT envoy)
  install(FILES ${desktop}.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers
          COMPONENT envoy)
  install(FILES ${ENVOY_COMPRESSED_DIR}/envoy.6.gz ${ENVOY_COMPRESSED_DIR}/envoy-render.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT envoy)
  envoy_install_package_docs(envoy envoy)

  # A package's triggers refresh the file types and the desktop entries' file types; an install
  # of one's own does it here, when the tools are there. Not into a staging folder (DESTDIR):
  # whatever packages that has its own way.
  install(CODE [[
    set(refreshes "")
    if("$ENV{DESTDIR}" STREQUAL "")
      set(refreshes update-mime-database:mime update-desktop-database:applications)
    endif()
    foreach(refresh IN LISTS refreshes)
      string(REPLACE ":" ";" refresh "${refresh}")
      list(GET refresh 0 tool)
      list(GET refresh 1 folder)
      unset(tool_path)
      find_program(tool_path ${tool} NO_CACHE)
      if(tool_path)
        message(STATUS "Refreshing: ${tool} ${CMAKE_INSTALL_PREFIX}/share/${folder}")
        execute_process(COMMAND ${tool_path} ${CMAKE_INSTALL_PREFIX}/share/${folder})
      else()
        message(STATUS "Not refreshed (${tool} is not installed): "
                       "${CMAKE_INSTALL_PREFIX}/share/${folder}")
      endif()
    endforeach()
  ]] COMPONENT programs)
endif()
