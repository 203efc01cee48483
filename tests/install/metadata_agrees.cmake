# What the installation says about the program agrees with the repository: the licence LICENSE
# states, as the metainfo and the packages' copyright files name it; the release the changelog
# begins with; a screenshot that is a file of the repository, under the address it is
# published at (REPOSITORY_URL).
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
file(READ ${SOURCE_DIR}/LICENSE licence LIMIT 200)
if(NOT licence MATCHES "^ *GNU GENERAL PUBLIC LICENSE\n *Version 3, 29 June 2007\n")
  message(SEND_ERROR "LICENSE is not the GNU General Public License, version 3")
endif()

file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(element "<project_license>GPL-3.0-or-later</project_license>"
                "<metadata_license>CC0-1.0</metadata_license>")
  string(FIND "${metainfo}" "${element}" at)
  if(at LESS 0)
    message(SEND_ERROR "the metainfo lacks ${element}")
  endif()
endforeach()

file(READ ${SOURCE_DIR}/CHANGELOG.md changelog)
string(REGEX MATCH "\n## ([^ ]+) \\(([^)]+)\\)\n" newest "${changelog}")
set(release "<release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\"/>")
string(FIND "${metainfo}" "${release}" at)
if(NOT newest OR at LESS 0)
  message(SEND_ERROR "the metainfo does not give the newest release of CHANGELOG.md: ${release}")
endif()

string(REGEX MATCH "<image>([^<]*)</image>" image "${metainfo}")
string(LENGTH "${REPOSITORY_URL}/" base_length)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${base_length} base)
string(SUBSTRING "${CMAKE_MATCH_1}" ${base_length} -1 path)
if(NOT base STREQUAL "${REPOSITORY_URL}/" OR NOT EXISTS ${SOURCE_DIR}/${path})
  message(SEND_ERROR "the screenshot ${CMAKE_MATCH_1} is no file of the repository")
else()
  envoy_png_size(${SOURCE_DIR}/${path} width height)
endif()

foreach(package envoy envoy-adjudicate)
  file(READ ${PREFIX}/share/doc/${package}/copyright copyright)
  foreach(line "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
               "\nFiles: \\*\nCopyright: [0-9]+ Envoy developers\nLicense: GPL-3\\+\n"
               "\nLicense: GPL-3\\+\n [^\n]*free software"
               "\n [^\n]*either version 3 of the License, or\n \\(at your option\\) any later version"
               "\n version 3 can be found in \"/usr/share/common-licenses/GPL-3\".\n$")
    if(NOT copyright MATCHES "${line}")
      message(SEND_ERROR "share/doc/${package}/copyright does not match '${line}'")
    endif()
  endforeach()
endforeach()
