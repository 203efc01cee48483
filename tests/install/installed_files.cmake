# The files an installation holds, relative to its prefix. APP_ID and ICON_SIZES are the
# build's, passed by the test.
set(ENVOY_INSTALLED_FILES
    bin/envoy bin/envoy-adjudicate bin/envoy-render
    share/envoy/envoy._ps share/envoy/envoyhlp.txt
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man6/envoy.6 share/man/man6/envoy-adjudicate.6 share/man/man6/envoy-render.6)
foreach(size ${ICON_SIZES})
  list(APPEND ENVOY_INSTALLED_FILES share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

# Ends the check as skipped (the test's SKIP_REGULAR_EXPRESSION) when the tool is not installed.
# A macro, so that its return() ends the calling script.
macro(envoy_require_tool variable name)
  find_program(${variable} ${name})
  if(NOT ${variable})
    message("skipped: ${name} is not installed")
    return()
  endif()
endmacro()

# Runs a command and fails the check, with its output, unless it exits 0.
function(envoy_run description)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${description} failed (${code}):\n${out}${err}")
  endif()
endfunction()
