# Every option a program's command line takes is documented in its manual page, and the
# installed pages (compressed) format without warnings where man is installed.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
set(sources_of_envoy-adjudicate ${SOURCE_DIR}/src/apps/envoy-adjudicate/arguments.cpp)
set(sources_of_envoy-render ${SOURCE_DIR}/src/apps/envoy-render/main.cpp)
foreach(program envoy-adjudicate envoy-render)
  file(READ ${SOURCE_DIR}/data/man/${program}.6 page)
  file(STRINGS ${sources_of_${program}} compared REGEX "== \"--[a-z]+\"")
  string(REGEX MATCHALL "--[a-z]+" options "${compared}")
  if(NOT options)
    message(SEND_ERROR "no options found in the source of ${program}")
  endif()
  foreach(option ${options})
    string(REPLACE "-" "\\\\-" escaped "${option}")
    if(NOT page MATCHES "\n\\.TP\n\\.BI? ${escaped}")
      message(SEND_ERROR "${program}.6 does not describe ${option}")
    endif()
  endforeach()
endforeach()

envoy_require_tool(man man)
foreach(program envoy envoy-adjudicate envoy-render)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                          ${man} --warnings -l ${PREFIX}/share/man/man6/${program}.6.gz
                  RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(NOT code EQUAL 0 OR warnings OR NOT text MATCHES "SYNOPSIS")
    message(SEND_ERROR "${program}.6 does not format cleanly (${code}):\n${warnings}")
  endif()
endforeach()
