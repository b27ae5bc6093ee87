# A compiler cache, shared by every checkout of the tree: paths under the checkout are hashed relative
# to it, so a second clone (CI's, say) reuses what the first compiled; a cold cache builds exactly as no
# cache does. It is off while the precompiled headers are on: ccache hashes the large precompiled header
# for every file it looks up, and measured on this tree that costs more than the cache saves (a cold
# build with both took more CPU time than the old debug build without either).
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
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${QUOR_CCACHE})
endif()
