# SPDX-License-Identifier: GPL-3.0-or-later
# The release the sources build, read from the top entry of NEWS ("Tarvex
# VERSION (YYYY-MM-DD)"). Its version must be project()'s, so that a release
# changes both or neither; its date is the date every program's --version
# era, the man pages, the AppStream metadata and each file of the package
# carry, so that two builds of one commit give the same bytes.
#
# Sets TARVEX_RELEASE_DATE (2026-12-16), TARVEX_RELEASE_EPOCH (seconds since
# 1970 at midnight UTC that day, the SOURCE_DATE_EPOCH of the build) and
# TARVEX_RELEASES: a list of VERSION|DATE, newest first.

# Days since 1970-01-01 of a civil date (Howard Hinnant's days_from_civil).
function(tarvex_days_from_civil year month day out)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR yoe "${year} - ${era} * 400")
  if(month GREATER 2)
    math(EXPR mp "${month} - 3")
  else()
    math(EXPR mp "${month} + 9")
  endif()
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# "Wed, 16 Dec 2026 00:00:00 +0000" for an ISO date, as Debian's changelog has it.
function(tarvex_rfc2822_date iso out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso}")
  if(NOT matched)
    message(FATAL_ERROR "NEWS: '${iso}' is not a date of the form YYYY-MM-DD")
  endif()
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  tarvex_days_from_civil(${year} ${month} ${day} days)
  math(EXPR weekday "(${days} + 4) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

set(TARVEX_NEWS ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVEX_NEWS})
file(STRINGS ${TARVEX_NEWS} release_lines REGEX "^Tarvex [^ ]+ \\([^)]*\\)$")
set(TARVEX_RELEASES)
foreach(line ${release_lines})
  string(REGEX REPLACE "^Tarvex ([^ ]+) \\(([^)]*)\\)$" "\\1|\\2" release "${line}")
  list(APPEND TARVEX_RELEASES "${release}")
endforeach()
if(NOT TARVEX_RELEASES)
  message(FATAL_ERROR "NEWS names no release (a line \"Tarvex VERSION (YYYY-MM-DD)\")")
endif()
list(GET TARVEX_RELEASES 0 newest)
string(REPLACE "|" ";" newest "${newest}")
list(GET newest 0 newest_version)
list(GET newest 1 TARVEX_RELEASE_DATE)
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS begins with release ${newest_version}, project() says ${PROJECT_VERSION}: "
                      "a release names its version in both")
endif()
tarvex_rfc2822_date(${TARVEX_RELEASE_DATE} TARVEX_RELEASE_DATE_RFC2822)
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" matched "${TARVEX_RELEASE_DATE}")
math(EXPR release_month "${CMAKE_MATCH_2}")
math(EXPR release_day "${CMAKE_MATCH_3}")
tarvex_days_from_civil(${CMAKE_MATCH_1} ${release_month} ${release_day} release_days)
math(EXPR TARVEX_RELEASE_EPOCH "${release_days} * 86400")
