# SPDX-License-Identifier: GPL-3.0-or-later
# Who answers for the package: its Maintainer field and the trailer of every
# changelog entry. There is no project address to name, so the name is the
# packager's, taken in this order:
#
#   1. TARVEX_PACKAGE_MAINTAINER ("Name <address>"), when given to cmake;
#   2. DEBFULLNAME and DEBEMAIL (or DEBEMAIL alone as "Name <address>"), as
#      Debian's own tools take the packager;
#   3. the author git records for the commit being built, which every clone
#      carries (and which two builds of one commit share);
#   4. in a tree without git, the login at the machine's mail name, as dch
#      does; scripts/package warns that no archive takes such an address.
#
# Worked out again at every configure and never cached, so that a configure
# with another DEBEMAIL, or a later commit, names whoever builds now.
# Sets TARVEX_DEB_MAINTAINER.

# Older trees cached the address they worked out under the name of the
# override; one set on the command line has no such help text and stays.
if(DEFINED CACHE{TARVEX_PACKAGE_MAINTAINER})
  get_property(maintainer_help CACHE TARVEX_PACKAGE_MAINTAINER PROPERTY HELPSTRING)
  if(maintainer_help STREQUAL "The package's maintainer: name <address>")
    unset(TARVEX_PACKAGE_MAINTAINER CACHE)
  endif()
endif()
unset(TARVEX_MAINTAINER CACHE)  # the made-up address of still older trees
set(TARVEX_PACKAGE_MAINTAINER "" CACHE STRING
    "The package's maintainer as 'Name <address>'; empty: DEBFULLNAME and DEBEMAIL, else the commit's author")

find_package(Git QUIET)
if(NOT TARVEX_PACKAGE_MAINTAINER STREQUAL "")
  set(TARVEX_DEB_MAINTAINER "${TARVEX_PACKAGE_MAINTAINER}")
elseif(NOT "$ENV{DEBEMAIL}" STREQUAL "" AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
  set(TARVEX_DEB_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
elseif("$ENV{DEBEMAIL}" MATCHES "^.+ <.+@.+>$")
  set(TARVEX_DEB_MAINTAINER "$ENV{DEBEMAIL}")
else()
  set(author "")
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 "--format=%an <%ae>"
                    OUTPUT_VARIABLE author OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT author MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
      set(author "")
    endif()
  endif()
  if(NOT author STREQUAL "")
    set(TARVEX_DEB_MAINTAINER "${author}")
  else()
    execute_process(COMMAND id -un OUTPUT_VARIABLE login OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS /etc/mailname)
      file(STRINGS /etc/mailname mail_name LIMIT_COUNT 1)
    else()
      execute_process(COMMAND hostname --fqdn OUTPUT_VARIABLE mail_name OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    set(full_name "$ENV{DEBFULLNAME}")
    if(full_name STREQUAL "")
      set(full_name "${login}")
    endif()
    set(TARVEX_DEB_MAINTAINER "${full_name} <${login}@${mail_name}>")
  endif()
endif()
message(STATUS "The package's maintainer: ${TARVEX_DEB_MAINTAINER}")
