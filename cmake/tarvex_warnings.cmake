# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler warnings every target of ours builds with, kept in one place.
# Qt's headers come in as system headers, so only our own code is held to them.
add_library(tarvex_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(tarvex_warnings INTERFACE -Wall -Wextra -Wshadow)
endif()

# Gives tarvex_warnings to every library and executable defined in dir and the
# folders below it, so a new target or folder needs nothing of its own.
function(tarvex_apply_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE tarvex_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    tarvex_apply_warnings(${subdir})
  endforeach()
endfunction()
