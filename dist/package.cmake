# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build tree (scripts/package) makes
# tarvex_<version>_amd64.deb from the install rules of the programs and of dist/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvex authors")
set(CPACK_PACKAGE_CONTACT "${TARVEX_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as dh_strip does, .comment (the compiler's version) and .note
# with the debug information: tarvex_strip.cmake, run on the staged files.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/tarvex_strip.cmake)
# The .deb put together as dpkg-deb makes Debian's: control.tar.xz, the
# members' modes and dates fixed whatever the builder's umask.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/tarvex_deb_members.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming tool for a hand-held UHF two-way radio")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Tarvex edits the channel plan of a hand-held UHF two-way radio (25 channels
with receive and transmit frequency, CTCSS or DCS codes and bandwidth, plus
the radio-wide settings), writes it into the radio through a USB serial
programming cable and reads it back, and keeps plans in text files.
.
The package holds the window (tarvex), the command-line tool (tarvex-cli),
a simulated radio on a pseudo-terminal (tarvex-radio-sim), and a udev rule
that gives the user at the seat access to the common USB serial programming
cables and keeps ModemManager from probing them.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVEX_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs (file, print, the buttons of message boxes) in the
# program's languages; without them those stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The window's own texts are Chinese in part, whatever the language of the
# desktop (the exit question "确认要退出程序吗？", the service windows'
# captions, the full-width comma of "Transmission Error，Check Radio"): without
# a font that holds them they show as empty boxes, so a font is a dependency,
# not a recommendation. WenQuanYi Micro Hei first (4 MB, the one the window
# asks for first); Noto Sans CJK serves as well.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
# As Debian's own packages: xz, one thread (the output must not depend on
# the machine's processors).
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 1)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders as Debian makes them, whatever the umask of whoever builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# Every file of the package dated the release's day (cpack reads
# SOURCE_DATE_EPOCH when it writes the archives), whoever runs cpack.
set(CPACK_TARVEX_RELEASE_EPOCH ${TARVEX_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/tarvex_cpack_config.cmake)
include(CPack)
