# SPDX-License-Identifier: GPL-3.0-or-later
# tarvex_add_tests(PREFIX LIBRARIES lib... [SOURCES file...] [DEFINITIONS def...]
#                  [DEPENDS target...] [OFFSCREEN] [OWN_SETTINGS])
#
# One test executable and one ctest case, both named PREFIX_tst_NAME, for every
# tst_NAME.cpp in the calling folder. Each links Qt Test and LIBRARIES, sees the
# folder's own headers, and compiles SOURCES (shared fixture headers) beside
# its own file. DEFINITIONS are compile definitions, DEPENDS the programs a test
# starts as processes (built before it), OFFSCREEN runs the case on Qt's
# headless platform, and OWN_SETTINGS gives each case an empty settings folder
# of its own (XDG_CONFIG_HOME), so that what the window remembers (QSettings)
# comes neither from the developer's own settings nor from another case. Every
# case has a data folder of its own (XDG_DATA_HOME): the backups that each
# write makes of a radio go there, not among the developer's own.
function(tarvex_add_tests prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN;OWN_SETTINGS" "" "LIBRARIES;SOURCES;DEFINITIONS;DEPENDS")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(test_source ${tests})
    get_filename_component(name ${test_source} NAME_WE)
    set(target ${prefix}_${name})
    add_executable(${target} ${test_source} ${arg_SOURCES})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
    if(arg_DEFINITIONS)
      target_compile_definitions(${target} PRIVATE ${arg_DEFINITIONS})
    endif()
    if(arg_DEPENDS)
      add_dependencies(${target} ${arg_DEPENDS})
    endif()
    add_test(NAME ${target} COMMAND ${target})
    set(environment XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/data-${name})
    if(arg_OFFSCREEN)
      list(APPEND environment QT_QPA_PLATFORM=offscreen)
    endif()
    if(arg_OWN_SETTINGS)
      list(APPEND environment XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/settings-${name})
    endif()
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
endfunction()
