# In the Asan build every program of the tree (the three programs, the test programs and the programs
# tests start) carries the sanitizers' settings it needs, compiled in: the runtime reads them from the
# program itself, so they hold however the program is started (CTest, a test that starts another
# program with an environment of its own, a person at a terminal) and no run has to pass
# ASAN_OPTIONS or LSAN_OPTIONS along; what the environment says still comes on top.
include(${CMAKE_CURRENT_LIST_DIR}/TargetsUnder.cmake)

# quor_sanitizer_defaults_in_every_program(): links the settings (SanitizerDefaults.cpp.in) and the
# leak suppressions of SystemLibraryLeaks.supp into every program of the tree; in the Asan build
# only, the one whose runtime reads them.
function(quor_sanitizer_defaults_in_every_program)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Asan")
    return()
  endif()
  set(list ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SystemLibraryLeaks.supp)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(READ ${list} QUOR_LEAK_SUPPRESSIONS)
  set(source ${PROJECT_BINARY_DIR}/SanitizerDefaults.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SanitizerDefaults.cpp.in ${source} @ONLY)
  add_library(quor_sanitizer_defaults OBJECT ${source})
  set_target_properties(quor_sanitizer_defaults PROPERTIES AUTOMOC OFF DISABLE_PRECOMPILE_HEADERS ON)
  _quor_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      # An object library's object goes into the program that links it directly: the runtime
      # looks for these functions in the program and would never pull them out of a static library.
      target_link_libraries(${target} PRIVATE quor_sanitizer_defaults)
    endif()
  endforeach()
endfunction()
