# Build helpers shared by every folder, so that adding a file or a folder needs no edit elsewhere.

# Our own code builds with warnings as errors.
# GCC 12 reports -Wrestrict falsely inside libstdc++'s string concatenation at -O3 (GCC bug 105329).
set(VZ_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VZ_WARNINGS -Wno-restrict)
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

# One GoogleTest executable from the calling folder's .cpp files, registered with CTest.
# OWN_DISPLAY runs each test of the suite on a virtual display of its own (scripts/own_display): suites
# that drive windows by keyboard and focus must not share one display with other suites.
function(vz_test_suite name)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "" "LIBS" ${ARGN})
  vz_folder_sources(sources)
  add_executable(test_${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/leak_suppressions.cpp)
  target_compile_options(test_${name} PRIVATE ${VZ_WARNINGS})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    VZ_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VZ_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  if(ARG_OWN_DISPLAY)
    set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/own_display")
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "VZ_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output")
endfunction()
