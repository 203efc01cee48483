# Reads the two packages with dpkg-deb: their names, section and dependencies (envoy on
# envoy-adjudicate and the window system's libraries, envoy-adjudicate on no Qt library at
# all), descriptions within 80 columns and no home page, and exactly the installed files,
# each in its package, with the programs in /usr/games.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
envoy_require_tool(dpkg_deb dpkg-deb)
envoy_require_packages()

set(fields_of_envoy "Package: envoy\n" "Section: games\n"
    "Depends: [^\n]*envoy-adjudicate \\(= ${VERSION}\\)" "Depends: [^\n]*libqt6widgets6"
    "Depends: [^\n]*libqt6printsupport6" "Depends: [^\n]*libc6" "Recommends: [^\n]*shared-mime-info")
set(fields_of_envoy-adjudicate "Package: envoy-adjudicate\n" "Section: games\n"
    "Depends: [^\n]*libc6" "Depends: [^\n]*libstdc\\+\\+6")
string(REPLACE "bin/" "games/" files_of_envoy "${ENVOY_WINDOW_FILES}")
string(REPLACE "bin/" "games/" files_of_envoy-adjudicate "${ENVOY_ADJUDICATE_FILES}")

foreach(package envoy envoy-adjudicate)
  execute_process(COMMAND ${dpkg_deb} --field ${package_${package}} OUTPUT_VARIABLE control
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${package_${package}}")
  endif()
  message("${package}:\n${control}")
  foreach(field ${fields_of_${package}})
    if(NOT control MATCHES "(^|\n)${field}")
      message(SEND_ERROR "the control fields of ${package} lack '${field}'")
    endif()
  endforeach()
  string(REGEX MATCH "\nDepends: [^\n]*" depends "${control}")
  string(TOLOWER "${depends}" depends)
  if(package STREQUAL "envoy-adjudicate" AND depends MATCHES "qt")
    message(SEND_ERROR "envoy-adjudicate depends on Qt: ${depends}")
  endif()
  if(control MATCHES "\nHomepage:")
    message(SEND_ERROR "${package} names a home page, which the program does not have")
  endif()
  string(REGEX MATCH "\nDescription: [^\n]*(\n [^\n]*)*" description "${control}")
  string(REPEAT "[^\n]" 81 too_long)
  if(NOT description OR description MATCHES "${too_long}[^\n]*")
    message(SEND_ERROR "${package}: no description, or over 80 columns: ${CMAKE_MATCH_0}")
  endif()

  execute_process(COMMAND ${dpkg_deb} --contents ${package_${package}} OUTPUT_VARIABLE contents)
  string(REGEX MATCHALL "\n-[^\n]* \\./usr/[^\n]*" held "\n${contents}")
  list(TRANSFORM held REPLACE "^\n[^\n]* \\./usr/" "")
  list(SORT held)
  list(SORT files_of_${package})
  if(NOT held STREQUAL files_of_${package})
    message(SEND_ERROR "${package} holds\n  ${held}\nnot\n  ${files_of_${package}}")
  endif()
endforeach()
