# Makes the Debian packages from the build with cpack, once, for the package checks that follow.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
envoy_require_tool(dpkg_deb dpkg-deb)
envoy_require_tool(dpkg_shlibdeps dpkg-shlibdeps)
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
file(REMOVE_RECURSE ${PACKAGE_DIR})
envoy_run("cpack"
          ${CMAKE_COMMAND} -E chdir ${BUILD_DIR} ${cmake_bin}/cpack -G DEB -B ${PACKAGE_DIR})
file(GLOB made RELATIVE ${PACKAGE_DIR} ${PACKAGE_DIR}/*.deb)
list(SORT made)
if(NOT made MATCHES "^envoy-adjudicate_[^;]*\\.deb;envoy_[^;]*\\.deb$")
  message(FATAL_ERROR "cpack made other packages than envoy and envoy-adjudicate: ${made}")
endif()
