# The pictures of the map display (map, unit icons, Build Bar buttons) are rendered by the build
# from their sources and embedded in the window layer as resources under ":/envoy/".
file(GLOB ENVOY_ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/map_qt/art/*.cpp)
add_library(envoy_map_art STATIC ${ENVOY_ART_SOURCES})
target_include_directories(envoy_map_art PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(envoy_map_art PUBLIC envoy_model Qt6::Gui)
envoy_set_warnings(envoy_map_art)

add_executable(make_map_pictures ${CMAKE_SOURCE_DIR}/tools/make_map_pictures.cpp)
target_link_libraries(make_map_pictures PRIVATE envoy_map_art)
envoy_set_warnings(make_map_pictures)

set(ENVOY_PICTURES_DIR ${CMAKE_BINARY_DIR}/pictures)
set(ENVOY_PICTURE_FILES ${ENVOY_PICTURES_DIR}/map.pixels ${ENVOY_PICTURES_DIR}/provinces.runs)
foreach(power RANGE 1 7)
  list(APPEND ENVOY_PICTURE_FILES ${ENVOY_PICTURES_DIR}/army${power}.png
                                  ${ENVOY_PICTURES_DIR}/fleet${power}.png)
endforeach()
foreach(index RANGE 0 20)
  list(APPEND ENVOY_PICTURE_FILES ${ENVOY_PICTURES_DIR}/button${index}.png)
endforeach()
list(APPEND ENVOY_PICTURE_FILES ${ENVOY_PICTURES_DIR}/europe.txt
                                ${ENVOY_PICTURES_DIR}/start_position.txt)
set(ENVOY_PICTURES_QRC ${ENVOY_PICTURES_DIR}/envoy_pictures.qrc)
set(ENVOY_PICTURES_RCC ${ENVOY_PICTURES_DIR}/qrc_envoy_pictures.cpp)

# Leak checking is off for the tool: the font system keeps caches until exit.
add_custom_command(
  OUTPUT ${ENVOY_PICTURES_QRC} ${ENVOY_PICTURE_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ENVOY_PICTURES_DIR}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:make_map_pictures>
          ${CMAKE_SOURCE_DIR}/data/map/europe.txt ${CMAKE_SOURCE_DIR}/data/start_position.txt
          ${ENVOY_PICTURES_DIR}
  DEPENDS make_map_pictures ${CMAKE_SOURCE_DIR}/data/map/europe.txt
          ${CMAKE_SOURCE_DIR}/data/start_position.txt
  COMMENT "Rendering the map picture, unit icons and Build Bar buttons")
add_custom_command(
  OUTPUT ${ENVOY_PICTURES_RCC}
  COMMAND Qt6::rcc --name envoy_pictures --output ${ENVOY_PICTURES_RCC} ${ENVOY_PICTURES_QRC}
  DEPENDS ${ENVOY_PICTURES_QRC} ${ENVOY_PICTURE_FILES})
set_source_files_properties(${ENVOY_PICTURES_RCC} PROPERTIES GENERATED ON SKIP_AUTOGEN ON
                                                             COMPILE_OPTIONS -w)
target_sources(envoy_qt PRIVATE ${ENVOY_PICTURES_RCC})
target_link_libraries(envoy_qt PUBLIC envoy_map_art)

# Chooses the unit points and marker squares; run by hand, its output is checked in.
add_executable(place_map_markers ${CMAKE_SOURCE_DIR}/tools/place_map_markers.cpp)
target_link_libraries(place_map_markers PRIVATE envoy_map_art)
envoy_set_warnings(place_map_markers)
