# CHANGELOG.md is the one record of the changes. This reads it at configure time: its newest
# release must be the project's version (so a new version cannot be built without its entry),
# its date is the release date the metainfo gives, and the whole file becomes the package's
# changelog in the Debian format (ENVOY_DEBIAN_CHANGELOG), one entry a release.
set(changelog_source ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog_source})
file(READ ${changelog_source} changelog_text)
set(changelog_heading "\n## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)\n")

string(REPEAT "[^\n]" 79 long_line)
if(changelog_text MATCHES "${long_line}")
  message(FATAL_ERROR "CHANGELOG.md: a line is longer than 78 characters")
endif()

# RFC 5322 date of a release, as the Debian changelog has it: "Tue, 15 Dec 2026 00:00:00 +0000".
function(envoy_changelog_date year month day out)
  string(REGEX REPLACE "^0" "" month "${month}")
  string(REGEX REPLACE "^0" "" day "${day}")
  # Sakamoto's method for the day of the week, 0 for Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

set(debian_changelog "")
set(rest "${changelog_text}")
string(REGEX MATCH "${changelog_heading}" heading "${rest}")
if(NOT heading)
  message(FATAL_ERROR "CHANGELOG.md has no release heading such as '## 2.7 (2026-12-15)'")
endif()
set(newest_version ${CMAKE_MATCH_1})
set(ENVOY_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
if(NOT newest_version VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md: the newest release is ${newest_version}, the project is "
                      "${PROJECT_VERSION}; describe the new version there first")
endif()

while(heading)
  set(version ${CMAKE_MATCH_1})
  envoy_changelog_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} date)
  string(FIND "${rest}" "${heading}" start)
  string(LENGTH "${heading}" length)
  math(EXPR start "${start} + ${length} - 1")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n## " end)
  string(SUBSTRING "${rest}" 0 ${end} items)
  # "- item" becomes "  * item", its further lines four spaces in.
  string(REPLACE "\n  " "\n    " items "${items}")
  string(REPLACE "\n- " "\n  * " items "${items}")
  string(STRIP "${items}" items)
  string(APPEND debian_changelog "envoy (${version}) unstable; urgency=medium\n\n"
                                 "  ${items}\n\n -- ${ENVOY_MAINTAINER}  ${date}\n\n")
  string(REGEX MATCH "${changelog_heading}" heading "${rest}")
endwhile()
string(STRIP "${debian_changelog}" debian_changelog)

set(ENVOY_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog)
# Written only when it changes, so that an unchanged changelog is not compressed again.
set(written "")
if(EXISTS ${ENVOY_DEBIAN_CHANGELOG})
  file(READ ${ENVOY_DEBIAN_CHANGELOG} written)
endif()
if(NOT written STREQUAL "${debian_changelog}\n")
  file(WRITE ${ENVOY_DEBIAN_CHANGELOG} "${debian_changelog}\n")
endif()
