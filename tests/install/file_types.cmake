# Asks the desktop's own file-type lookup (gio) for the type of a game and of an office template
# that share the name *.stc, with the file type installed twice: into the system's database by
# the package (its triggers merge every package's types into one database), and into a database
# of one's own searched before the system's (the per-user install). A game is a Statecraft game
# by its first bytes, under any name; the template stays a template.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
envoy_require_tool(gio gio)
envoy_require_tool(update_mime_database update-mime-database)
set(system_types /usr/share/mime/packages/freedesktop.org.xml)
if(NOT EXISTS ${system_types})
  message("skipped: the shared file types (${system_types}) are not installed")
  return()
endif()

set(work ${PREFIX}/../file-types)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/files ${work}/home ${work}/system/mime/packages
                    ${work}/own/mime/packages)
set(ours ${PREFIX}/share/mime/packages/${APP_ID}.xml)
file(COPY ${system_types} ${ours} DESTINATION ${work}/system/mime/packages)
file(COPY ${ours} DESTINATION ${work}/own/mime/packages)
envoy_run("update-mime-database" ${update_mime_database} ${work}/system/mime)
envoy_run("update-mime-database" ${update_mime_database} ${work}/own/mime)

file(COPY_FILE ${PREFIX}/share/envoy/envoy._ps ${work}/files/game.stc)
file(COPY_FILE ${PREFIX}/share/envoy/envoy._ps ${work}/files/game.game)
# The smallest office template: a zip whose first entry, stored uncompressed, is the file
# "mimetype" that holds its type.
execute_process(COMMAND printf [=[PK\003\004\012\000\000\000\000\000\000\000\000\000\323\332\345\233\045\000\000\000\045\000\000\000\010\000\000\000mimetypeapplication/vnd.sun.xml.calc.templatePK\001\002\024\000\012\000\000\000\000\000\000\000\000\000\323\332\345\233\045\000\000\000\045\000\000\000\010\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000mimetypePK\005\006\000\000\000\000\001\000\001\0006\000\000\000K\000\000\000\000\000]=]
                OUTPUT_FILE ${work}/files/budget.stc RESULT_VARIABLE code)
file(SIZE ${work}/files/budget.stc size)
if(NOT code EQUAL 0 OR NOT size EQUAL 151)
  message(FATAL_ERROR "the office template was not made (${code}, ${size} bytes)")
endif()

set(calc application/vnd.sun.xml.calc.template)
set(game application/x-statecraft-game)
foreach(layout "system;${work}/system" "own;${work}/own:/usr/share")
  list(GET layout 0 name)
  list(GET layout 1 data_dirs)
  foreach(file_and_type "game.stc;${game}" "game.game;${game}" "budget.stc;${calc}")
    list(GET file_and_type 0 file)
    list(GET file_and_type 1 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${data_dirs}
                            XDG_DATA_HOME=${work}/home ${gio} info -a standard::content-type
                            ${work}/files/${file}
                    OUTPUT_VARIABLE info ERROR_VARIABLE err RESULT_VARIABLE code)
    string(REGEX MATCH "standard::content-type: ([^\n]*)" found "${info}")
    if(NOT code EQUAL 0 OR NOT CMAKE_MATCH_1 STREQUAL expected)
      message(SEND_ERROR "${name} database: ${file} is '${CMAKE_MATCH_1}', not ${expected}\n"
                         "${info}${err}")
    endif()
  endforeach()
endforeach()

file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
if(NOT entry MATCHES "\nMimeType=application/x-statecraft-game;\n")
  message(SEND_ERROR "the desktop entry does not open Statecraft games")
endif()
file(READ ${ours} type)
if(NOT type MATCHES "<comment>Statecraft game</comment>")
  message(SEND_ERROR "the file type is not named \"Statecraft game\"")
endif()
