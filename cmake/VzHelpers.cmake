# Build helpers shared by every folder, so that adding a file or a folder needs no edit elsewhere.

# Our own code builds with warnings as errors.
# GCC 12 reports -Wrestrict falsely inside libstdc++'s string concatenation at -O3 (GCC bug 105329), and
# -Wstringop-overflow with an impossible bound inside its string copies.
set(VZ_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VZ_WARNINGS -Wno-restrict -Wno-stringop-overflow)
endif()

# Adds every child folder of FOLDER that has a CMakeLists.txt.
function(vz_add_child_folders folder)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${rel})
  endforeach()
endfunction()

# The .cpp files of the calling folder.
function(vz_folder_sources out)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Compiles a target's files VZ_UNITY_BATCH at a time as one (a unity build), which parses their shared
# headers once: names a file defines outside its functions, in its anonymous namespace too, must differ
# from every other file's of the target (name them by what they are: kLegendWidth, not kWidth).
# scripts/check_unity_names holds the core and program libraries to that for private functions, whose
# clashes would otherwise bind silently as overloads.
function(vz_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${VZ_UNITY} UNITY_BUILD_BATCH_SIZE ${VZ_UNITY_BATCH})
endfunction()

# A static library of the platform layer from the calling folder: vz_platform_library(text LIBS ...).
function(vz_platform_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  vz_folder_sources(sources)
  add_library(platform_${name} STATIC ${sources})
  target_compile_options(platform_${name} PRIVATE ${VZ_WARNINGS})
  target_link_libraries(platform_${name} PUBLIC ${ARG_LIBS})
endfunction()

# Adds the calling folder's sources to the core library chartcore.
function(vz_core_sources)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  vz_folder_sources(sources)
  target_sources(chartcore PRIVATE ${sources})
  target_link_libraries(chartcore PUBLIC ${ARG_LIBS})
endfunction()

# The suites need the sanitizers but not the fuzzers' coverage: only the libraries they test carry it, so
# that a fuzzer linking them is guided. Leaving it out of the suites' own code saves a fifth of its compile.
function(vz_without_fuzzer_coverage target)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options)
    list(REMOVE_ITEM options -fsanitize=fuzzer-no-link)
    set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
  endif()
endfunction()

# One GoogleTest executable from the calling folder's .cpp files, registered with CTest as one test, or
# as SHARDS tests that each run their share of it (GoogleTest's sharding): a process starts once per
# suite or shard, not once per test, and gtest's output still names each failing test.
# OWN_DISPLAY runs the suite (each shard) on a virtual display of its own (scripts/own_display): suites
# that drive windows by keyboard and focus must not share one display with other suites.
# The suite is a unity build (vz_unity): names a suite's file defines outside its tests must differ from
# every other file's of the suite.
# NO_UNITY compiles a suite file by file, for suites whose tests pass only in the order separate files run.
function(vz_test_suite name)
  cmake_parse_arguments(ARG "OWN_DISPLAY;NO_UNITY" "SHARDS" "LIBS" ${ARGN})
  vz_folder_sources(sources)
  add_executable(test_${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/leak_suppressions.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/address_sanitizer_options.cpp)
  vz_without_fuzzer_coverage(test_${name})
  if(NOT ARG_NO_UNITY)
    vz_unity(test_${name})
  endif()
  target_compile_options(test_${name} PRIVATE ${VZ_WARNINGS})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    VZ_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VZ_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  set(environment "VZ_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output")
  set(command $<TARGET_FILE:test_${name}>)
  if(ARG_OWN_DISPLAY)
    list(PREPEND command ${CMAKE_SOURCE_DIR}/scripts/own_display)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(ARG_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${command})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  else()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}.${shard} COMMAND ${command})
      set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
        "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endif()
endfunction()

# Precompiled headers, set on every target once all folders are added: parsing the standard library (and
# wxWidgets, cereal, GoogleTest) anew costs most of the compile of one of our files. A header compiled
# once serves many targets where their language options agree: every library reuses one of the standard
# headers, every test suite one of GoogleTest and the standard headers. A library of many files that
# links wxWidgets, cairo or cereal compiles its own with those headers too, as do a program of many
# files and a library that hides its symbols (the visibility must match too).
set(VZ_STD_HEADERS <algorithm> <array> <cmath> <cstdint> <cstdio> <cstring> <filesystem> <functional> <map>
    <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>)
set(VZ_WX_HEADERS <wx/app.h> <wx/control.h> <wx/frame.h> <wx/window.h>)
set(VZ_CAIRO_HEADERS <cairo.h> <pango/pangocairo.h>)
set(VZ_CEREAL_HEADERS <cereal/archives/binary.hpp>)

function(vz_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    vz_targets_under(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The headers a target's own precompiled header holds beyond the standard ones, from what it links.
function(vz_extra_headers target out)
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(headers)
  if("wxwidgets" IN_LIST libs)
    list(APPEND headers ${VZ_WX_HEADERS})
  endif()
  if("PkgConfig::CAIRO" IN_LIST libs)
    list(APPEND headers ${VZ_CAIRO_HEADERS})
  endif()
  if("cereal" IN_LIST libs)
    list(APPEND headers ${VZ_CEREAL_HEADERS})
  endif()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# A target that only holds a precompiled header for others to reuse: KIND STATIC or EXECUTABLE (position-
# independent code and executables' code differ, and a header serves only its own kind).
function(vz_header_holder name kind)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "int main() { return 0; }\n")
  if(kind STREQUAL "STATIC")
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
  else()
    add_executable(${name} ${CMAKE_BINARY_DIR}/${name}.cpp)
  endif()
  target_compile_options(${name} PRIVATE ${VZ_WARNINGS})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

function(vz_precompile_headers)
  if(NOT VZ_PCH)
    return()
  endif()
  vz_targets_under(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    list(LENGTH sources count)
    if(NOT type MATCHES "STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE" OR count LESS 3)
      continue()
    endif()
    vz_extra_headers(${target} extra)
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(target MATCHES "^test_")
      if(NOT TARGET vz_test_headers)
        vz_header_holder(vz_test_headers EXECUTABLE <gtest/gtest.h> ${VZ_STD_HEADERS})
        target_link_libraries(vz_test_headers PRIVATE GTest::gtest)
        vz_without_fuzzer_coverage(vz_test_headers)
      endif()
      target_precompile_headers(${target} REUSE_FROM vz_test_headers)
    elseif((extra AND count GREATER_EQUAL 8) OR type STREQUAL "EXECUTABLE" OR visibility)
      target_precompile_headers(${target} PRIVATE ${VZ_STD_HEADERS} ${extra})
    else()
      if(NOT TARGET vz_library_headers)
        vz_header_holder(vz_library_headers STATIC ${VZ_STD_HEADERS})
      endif()
      target_precompile_headers(${target} REUSE_FROM vz_library_headers)
    endif()
  endforeach()
endfunction()
