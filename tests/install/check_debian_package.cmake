# Makes the Debian package from the build with cpack and checks, with dpkg-deb, that it holds
# every installed file under /usr and depends on the libraries the programs link.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
envoy_require_tool(dpkg_deb dpkg-deb)
envoy_require_tool(dpkg_shlibdeps dpkg-shlibdeps)
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
file(REMOVE_RECURSE ${PACKAGE_DIR})
envoy_run("cpack"
          ${CMAKE_COMMAND} -E chdir ${BUILD_DIR} ${cmake_bin}/cpack -G DEB -B ${PACKAGE_DIR})
file(GLOB package ${PACKAGE_DIR}/envoy_*.deb)
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made no single envoy package: ${package}")
endif()

execute_process(COMMAND ${dpkg_deb} --info ${package} OUTPUT_VARIABLE info RESULT_VARIABLE code)
foreach(field "Package: envoy" "Section: games" "Depends: [^\n]*libc6"
              "Depends: [^\n]*libqt6widgets6" "Depends: [^\n]*libqt6printsupport6")
  if(NOT code EQUAL 0 OR NOT info MATCHES "\n ${field}")
    message(SEND_ERROR "the package information lacks '${field}':\n${info}")
  endif()
endforeach()

execute_process(COMMAND ${dpkg_deb} --contents ${package} OUTPUT_VARIABLE contents
                RESULT_VARIABLE code)
foreach(file ${ENVOY_INSTALLED_FILES})
  if(NOT code EQUAL 0 OR NOT contents MATCHES " \\./usr/${file}\n")
    message(SEND_ERROR "the package does not hold /usr/${file}")
  endif()
endforeach()
