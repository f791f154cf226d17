# SPDX-License-Identifier: GPL-3.0-or-later
# Flags every build of the programs takes, beside the warnings.
#
# Reproducible: what the compiler writes down of a path (debug information,
# __FILE__ in Qt's messages, and through them the build ids) is relative to
# the source and build folders, so that builds in folders of other names give
# the same bytes. GCC looks at the last map first: the build folder, often
# inside the source folder, comes second.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=./build)
endif()
# moc's includes of the headers it reads are written from the include
# folders ("ui/main_window.h"), not as a climb from the build folder.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# Hardened: on Debian, the compile and link flags of Debian's own packages
# (stack protector, _FORTIFY_SOURCE, format checks, relro and BIND_NOW), as
# dpkg-buildflags gives them with every hardening feature on. Not for a
# build without optimisation (_FORTIFY_SOURCE needs it) or the fuzz tree.
find_program(TARVEX_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
set(dpkg_flags_default OFF)
if(TARVEX_DPKG_BUILDFLAGS_PROGRAM AND NOT WIN32 AND NOT TARVEX_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(dpkg_flags_default ON)
endif()
option(TARVEX_DPKG_BUILDFLAGS "Compile and link with Debian's hardening flags from dpkg-buildflags"
       ${dpkg_flags_default})
if(TARVEX_DPKG_BUILDFLAGS)
  if(NOT TARVEX_DPKG_BUILDFLAGS_PROGRAM)
    message(FATAL_ERROR "TARVEX_DPKG_BUILDFLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
  endif()
  set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(maint_options STREQUAL "")
    set(maint_options "hardening=+all")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options}
                ${TARVEX_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    # dpkg-buildflags maps the folder it runs in; the maps above are the ones
    # that fit this tree.
    string(REGEX REPLACE "-f(file|debug)-prefix-map=[^ ]*" "" flags "${flags}")
    string(REGEX REPLACE "  +" " " flags "${flags}")
    set(tarvex_dpkg_${kind} "${flags}")
  endforeach()
  # GCC 12 also checks the calls whose buffer sizes are known only at run
  # time (level 3, as Debian's later releases set it); at level 2 a program
  # whose copies all have run-time sizes gets no checked call at all.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    string(REPLACE "-D_FORTIFY_SOURCE=2" "-D_FORTIFY_SOURCE=3" tarvex_dpkg_CPPFLAGS "${tarvex_dpkg_CPPFLAGS}")
  endif()
  string(APPEND CMAKE_CXX_FLAGS " ${tarvex_dpkg_CPPFLAGS} ${tarvex_dpkg_CXXFLAGS}")
  foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${tarvex_dpkg_LDFLAGS}")
  endforeach()
endif()
