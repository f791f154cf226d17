# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix
# threading flavour, which std::thread and Qt need). Used for Qt itself and
# for Tarvex; for Tarvex the Qt install is passed in TARVEX_WINDOWS_QT.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
if(DEFINED ENV{TARVEX_WINDOWS_QT})
  set(TARVEX_WINDOWS_QT "$ENV{TARVEX_WINDOWS_QT}")
endif()
if(TARVEX_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TARVEX_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${TARVEX_WINDOWS_QT})
endif()
# Programs (moc, rcc, ...) come from the build machine, libraries and headers
# only from the Windows side.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
