# The window layer: every Qt source of the project, in one library so that the program and the
# window tests build the same main window.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Test)

file(GLOB ENVOY_QT_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.h
     ${CMAKE_SOURCE_DIR}/src/map_qt/*.cpp ${CMAKE_SOURCE_DIR}/src/map_qt/*.h)
add_library(envoy_qt STATIC ${ENVOY_QT_SOURCES})
set_target_properties(envoy_qt PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(envoy_qt PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(envoy_qt PUBLIC envoy_core Qt6::Widgets Qt6::PrintSupport)
envoy_set_warnings(envoy_qt)

# Pictures produced by the build (map, icons, bar images) are added by this file when present.
include(${CMAKE_SOURCE_DIR}/cmake/EnvoyPictures.cmake OPTIONAL)
include(${CMAKE_SOURCE_DIR}/cmake/EnvoyIcon.cmake)
