# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the packages it made (CPACK_POST_BUILD_SCRIPTS). cpack packs
# the control files with gzip whatever it is told, and writes the modes of the
# .deb's own members (debian-binary, control.tar.*, data.tar.*) from the
# builder's umask. The .deb is put together again as dpkg-deb makes Debian's:
# control.tar.xz, every member mode 100644, owner 0/0, dated the release
# (tarvex_repack_deb.sh), so that two builds under other umasks give the
# same bytes.
foreach(deb ${CPACK_PACKAGE_FILES})
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(
      COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tarvex_repack_deb.sh ${deb} ${CPACK_TARVEX_RELEASE_EPOCH}
      RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${deb}: its control files could not be packed with xz")
  endif()
endforeach()
