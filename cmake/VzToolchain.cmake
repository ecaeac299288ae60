# Compiler and linker settings of the whole tree: the sanitizers, the fuzzers' coverage, the linker.

if(VZ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VZ_FUZZ needs clang (libFuzzer): CC=clang CXX=clang++")
  endif()
  # The fuzzers link the same libraries as the tests, so those carry the sanitizers too.
  set(VZ_SANITIZE ON CACHE BOOL "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(VZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fastest linker there is: linking dominates a rebuild of one file.
find_program(VZ_MOLD mold)
find_program(VZ_LLD ld.lld)
if(VZ_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(VZ_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The drawing and interface libraries compile with -pthread; every target does, so that the test
# suites can share one precompiled header (its language options must match theirs).
add_compile_options(-pthread)

# A precompiled header that records no file times stays valid in a fresh clone when the compiler cache
# hands it back, so the files built on it are cache hits too.
if(VZ_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
