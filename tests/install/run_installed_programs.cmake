# Starts the installed envoy-render and envoy-adjudicate through PATH, in a folder outside the
# build, and checks they find their data: the start position to draw, and a game to adjudicate.
# A start position planted in that folder is not theirs; ENVOY_DATA_DIR names another folder.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
string(RANDOM LENGTH 8 suffix)
set(work /tmp/envoy-installed-${suffix})
file(MAKE_DIRECTORY ${work}/empty)
file(WRITE ${work}/envoy._ps "planted")
set(ENV{PATH} "${PREFIX}/bin:$ENV{PATH}")
unset(ENV{ENVOY_DATA_DIR})

execute_process(COMMAND envoy-render start.png WORKING_DIRECTORY ${work}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${work}/start.png)
  message(SEND_ERROR "envoy-render did not draw the start position (${code}): ${err}")
endif()

file(COPY_FILE ${PREFIX}/share/envoy/envoy._ps ${work}/game.stc)
file(WRITE ${work}/orders.txt "Vie - Gal\nBud - Ser\n")
execute_process(COMMAND envoy-adjudicate --out next.stc game.stc orders.txt
                WORKING_DIRECTORY ${work} RESULT_VARIABLE code OUTPUT_VARIABLE report
                ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT err MATCHES "Next: ENENVOY Fall 1901" OR NOT report MATCHES "Gal")
  message(SEND_ERROR "envoy-adjudicate did not adjudicate (${code}): ${report}${err}")
endif()

execute_process(COMMAND envoy-render fall.png next.stc WORKING_DIRECTORY ${work}
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT EXISTS ${work}/fall.png)
  message(SEND_ERROR "envoy-render did not draw the adjudicated game (${code}): ${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ENVOY_DATA_DIR=${work}/empty envoy-render none.png
                WORKING_DIRECTORY ${work} RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "The file 'envoy._ps' wasn't found" OR
   EXISTS ${work}/none.png)
  message(SEND_ERROR "envoy-render found a start position outside ENVOY_DATA_DIR (${code}): ${err}")
endif()
file(REMOVE_RECURSE ${work})
