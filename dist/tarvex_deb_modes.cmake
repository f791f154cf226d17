# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS). cpack
# writes the modes of the .deb's own members (debian-binary, control.tar.*,
# data.tar.*) from the builder's umask; Debian's are 100644, and two builds
# under other umasks must give the same bytes. The ar header of each member
# is 60 bytes: name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n";
# the members follow "!<arch>\n", each padded to an even length.
foreach(deb ${CPACK_PACKAGE_FILES})
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE ${deb} total)
  set(offset 8)
  while(offset LESS total)
    math(EXPR mode_at "${offset} + 40")
    math(EXPR size_at "${offset} + 48")
    file(READ ${deb} size_text OFFSET ${size_at} LIMIT 10)
    string(STRIP "${size_text}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    execute_process(
        COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=\"$2\" conv=notrunc status=none" sh ${deb} ${mode_at}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${deb}: the mode of the member at byte ${offset} could not be set")
    endif()
    math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
