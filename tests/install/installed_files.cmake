# The files an installation holds, relative to its prefix, by the package that holds them.
# APP_ID and ICON_SIZES (separated by commas) are the build's, passed by the test. The packages
# have the programs in games/ where an install of one's own has them in bin/.
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(ENVOY_ADJUDICATE_FILES
    bin/envoy-adjudicate share/man/man6/envoy-adjudicate.6.gz
    share/doc/envoy-adjudicate/copyright share/doc/envoy-adjudicate/changelog.gz)
set(ENVOY_WINDOW_FILES
    bin/envoy bin/envoy-render
    share/envoy/envoy._ps share/envoy/envoyhlp.txt
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/mime/packages/${APP_ID}.xml
    share/thumbnailers/${APP_ID}.thumbnailer
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man6/envoy.6.gz share/man/man6/envoy-render.6.gz
    share/doc/envoy/copyright share/doc/envoy/changelog.gz)
foreach(size ${ICON_SIZES})
  list(APPEND ENVOY_WINDOW_FILES share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(ENVOY_INSTALLED_FILES ${ENVOY_WINDOW_FILES} ${ENVOY_ADJUDICATE_FILES})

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

# The width and height of a PNG file, read from its header.
function(envoy_png_size file width_variable height_variable)
  file(READ ${file} header HEX LIMIT 24)
  string(SUBSTRING "${header}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(SEND_ERROR "${file} is not a PNG")
  endif()
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${width_variable} ${width} PARENT_SCOPE)
  set(${height_variable} ${height} PARENT_SCOPE)
endfunction()

# The packages that make_packages.cmake made, in package_envoy and package_envoy-adjudicate; the
# check ends as skipped when they were not made (the tools to make them are missing).
macro(envoy_require_packages)
  file(GLOB package_envoy ${PACKAGE_DIR}/envoy_*.deb)
  file(GLOB package_envoy-adjudicate ${PACKAGE_DIR}/envoy-adjudicate_*.deb)
  if(NOT package_envoy OR NOT package_envoy-adjudicate)
    message("skipped: the packages were not made")
    return()
  endif()
endmacro()
