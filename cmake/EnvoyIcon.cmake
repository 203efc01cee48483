# The program icon: drawn as SVG, rendered by the build into the PNG sizes desktops use, and
# embedded in the window layer under ":/envoy/icon<size>.png" so that the window shows the same
# picture the desktop does.
set(ENVOY_ICON_SVG ${CMAKE_SOURCE_DIR}/data/desktop/${ENVOY_APP_ID}.svg)
set(ENVOY_ICON_SIZES 16 24 32 48 64 128 256)
set(ENVOY_ICON_DIR ${CMAKE_BINARY_DIR}/icon)
set(ENVOY_ICON_FILES "")
foreach(size ${ENVOY_ICON_SIZES})
  list(APPEND ENVOY_ICON_FILES ${ENVOY_ICON_DIR}/icon${size}.png)
endforeach()
set(ENVOY_ICON_QRC ${ENVOY_ICON_DIR}/envoy_icon.qrc)
set(ENVOY_ICON_RCC ${ENVOY_ICON_DIR}/qrc_envoy_icon.cpp)

add_executable(make_program_icon ${CMAKE_SOURCE_DIR}/tools/make_program_icon.cpp)
target_link_libraries(make_program_icon PRIVATE envoy_map_art)
envoy_set_warnings(make_program_icon)

add_custom_command(
  OUTPUT ${ENVOY_ICON_QRC} ${ENVOY_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ENVOY_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:make_program_icon>
          ${ENVOY_ICON_SVG} ${ENVOY_ICON_DIR} ${ENVOY_ICON_SIZES}
  DEPENDS make_program_icon ${ENVOY_ICON_SVG}
  COMMENT "Rendering the program icon")
add_custom_command(
  OUTPUT ${ENVOY_ICON_RCC}
  COMMAND Qt6::rcc --name envoy_icon --output ${ENVOY_ICON_RCC} ${ENVOY_ICON_QRC}
  DEPENDS ${ENVOY_ICON_QRC} ${ENVOY_ICON_FILES})
set_source_files_properties(${ENVOY_ICON_RCC} PROPERTIES GENERATED ON SKIP_AUTOGEN ON
                                                         COMPILE_OPTIONS -w)
target_sources(envoy_qt PRIVATE ${ENVOY_ICON_RCC})

install(FILES ${ENVOY_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${ENVOY_ICON_SIZES})
  install(FILES ${ENVOY_ICON_DIR}/icon${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ENVOY_APP_ID}.png)
endforeach()
# The window names its desktop entry so that the task bar shows it with the launcher's icon.
target_compile_definitions(envoy_qt PRIVATE ENVOY_APP_ID="${ENVOY_APP_ID}")
