# Moc runs only for the targets that have something for it. A target with moc on gets a code
# generation step and a translation unit of its own (mocs_compilation.cpp), which loads the
# precompiled headers like any other file even when it holds nothing: on a cold build of the many
# small libraries and test programs that cost as much as a hundred files more, for no code.
include(${CMAKE_CURRENT_LIST_DIR}/TargetsUnder.cmake)

# What moc acts on: the macros it looks for (CMake's default list) and the moc files a source
# includes by name. A false match only keeps moc on.
set(_quor_moc_pattern "Q_OBJECT|Q_GADGET|Q_NAMESPACE|moc_|\\.moc")

# _quor_needs_moc(<target> <out>): whether a file moc would read for <target> names one of them:
# the target's sources and, as moc itself does, the header beside each source with its name. A
# source that cannot be read yet (made during the build) counts as needing moc.
function(_quor_needs_moc target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    if(NOT EXISTS ${path})
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    list(APPEND files ${path})
    if(path MATCHES "\\.(cpp|cc|cxx)$")
      cmake_path(REMOVE_EXTENSION path LAST_ONLY OUTPUT_VARIABLE stem)
      foreach(suffix .h .hpp .hxx _p.h)
        if(EXISTS ${stem}${suffix})
          list(APPEND files ${stem}${suffix})
        endif()
      endforeach()
    endif()
  endforeach()
  foreach(file IN LISTS files)
    file(STRINGS ${file} found REGEX "${_quor_moc_pattern}" LIMIT_COUNT 1)
    if(found)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# quor_moc_only_where_needed(): turns moc off for every library and program of the tree that has
# nothing for it.
function(quor_moc_only_where_needed)
  _quor_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR NOT automoc)
      continue()
    endif()
    _quor_needs_moc(${target} needed)
    if(NOT needed)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
