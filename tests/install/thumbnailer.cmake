# Runs the installed thumbnailer entry as a file manager does: its Exec line split into words,
# %s the size asked for, %i the game, %o the picture to write. The picture is the board, made
# small enough to fit the size. A size that is no number of pixels is wrong usage.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
set(work ${PREFIX}/../thumbnails)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(game "${work}/Herbst 1901 – Zug.stc")
file(COPY_FILE ${PREFIX}/share/envoy/envoy._ps ${game})
set(ENV{PATH} "${PREFIX}/bin:$ENV{PATH}")

file(READ ${PREFIX}/share/thumbnailers/${APP_ID}.thumbnailer entry)
if(NOT entry MATCHES "^\\[Thumbnailer Entry\\]\n" OR
   NOT entry MATCHES "\nMimeType=application/x-statecraft-game;\n" OR
   NOT entry MATCHES "\nTryExec=envoy-render\n" OR NOT entry MATCHES "\nExec=([^\n]*)\n")
  message(FATAL_ERROR "not a thumbnailer entry for Statecraft games:\n${entry}")
endif()
separate_arguments(exec UNIX_COMMAND "${CMAKE_MATCH_1}")
foreach(size 128 256 1000)
  set(command "")
  foreach(word ${exec})
    string(REPLACE "%s" ${size} word "${word}")
    string(REPLACE "%o" "${work}/${size}.png" word "${word}")
    string(REPLACE "%i" "${game}" word "${word}")
    list(APPEND command "${word}")
  endforeach()
  envoy_run("the thumbnailer at ${size} pixels" ${command})
  envoy_png_size(${work}/${size}.png width height)
  # The map is 667 by 613 pixels and is never made larger.
  set(expected_width 667)
  set(expected_height 613)
  if(size LESS 667)
    set(expected_width ${size})
    math(EXPR expected_height "${size} * 613 / 667")
  endif()
  math(EXPR rounding "${height} - ${expected_height}")
  if(NOT width EQUAL expected_width OR rounding LESS 0 OR rounding GREATER 1)
    message(SEND_ERROR "the ${size} pixel thumbnail is ${width} by ${height}, not "
                       "${expected_width} by ${expected_height}")
  endif()
endforeach()

foreach(wrong "--size;0" "--size;4097" "--size;12px" "--size;-5" "--size")
  execute_process(COMMAND envoy-render ${wrong} ${work}/wrong.png ${game}
                  RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 2 OR EXISTS ${work}/wrong.png)
    message(SEND_ERROR "envoy-render ${wrong}: exit status ${code}, not wrong usage\n${err}")
  endif()
endforeach()
