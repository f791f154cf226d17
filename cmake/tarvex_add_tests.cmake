# tarvex_add_tests(PREFIX LIBRARIES lib... [SOURCES file...] [DEFINITIONS def...]
#                  [DEPENDS target...] [OFFSCREEN])
#
# One test executable and one ctest case, both named PREFIX_tst_NAME, for every
# tst_NAME.cpp in the calling folder. Each links Qt Test and LIBRARIES, sees the
# folder's own headers, and compiles SOURCES (shared fixture headers) beside
# its own file. DEFINITIONS are compile definitions, DEPENDS the programs a test
# starts as processes (built before it), and OFFSCREEN runs the case on Qt's
# headless platform.
function(tarvex_add_tests prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN" "" "LIBRARIES;SOURCES;DEFINITIONS;DEPENDS")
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
    if(arg_OFFSCREEN)
      set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endforeach()
endfunction()
