# A compiler cache, shared by every checkout of the tree: paths under the checkout are hashed relative
# to it, so a second clone reuses what the first compiled; a cold cache builds exactly as no cache does.
# It is off by default while the precompiled headers are on: ccache hashes the large precompiled header
# for every file it looks up, which made a cold build half as expensive again, and a fresh clone on a
# fresh machine (CI's) is always cold. Turn it on (-DQUOR_COMPILER_CACHE=ON) where one machine builds
# clone after clone: a second clone then compiles nothing. Depend mode reads the compiler's own list of
# headers instead of running the preprocessor over every file again on a miss.
option(QUOR_PRECOMPILED_HEADERS "Share precompiled Qt and standard headers across the tree" ON)
if(QUOR_PRECOMPILED_HEADERS)
  set(_quor_cache_default OFF)
else()
  set(_quor_cache_default ON)
endif()
option(QUOR_COMPILER_CACHE "Compile through ccache when the machine has it" ${_quor_cache_default})
find_program(QUOR_CCACHE ccache)
if(QUOR_COMPILER_CACHE AND QUOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${QUOR_CCACHE})
  # A Clang precompiled header records its headers' times, which ccache cannot vouch for: without
  # them it reuses what compiled against the header instead of compiling it again.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
