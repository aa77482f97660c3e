# What shortens the compiles without changing the code that is tested.
#
#   gdisuite_precompile_standard_headers(TARGET...)
#       the standard library parts the platform uses, parsed once per target
#       instead of once per source file (most of the compile time of a source
#       of the platform)
#   gdisuite_speed_up_test_compiles(DIRECTORY)
#       every GoogleTest executable defined in DIRECTORY or below it: one
#       precompiled header of GoogleTest and the standard library for all of
#       them, and no variable tracking in the optimized builds (-fno-var-tracking,
#       which clang and so clang-tidy over the compile commands accept; the debugger
#       then shows fewer of an optimized test's locals; the code is the same)
#
# The sources still include what they use: configure with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to check that they compile without.
#
# GCC (12) reports the optimizer's findings inside the standard headers, which
# it keeps quiet about otherwise, when those headers come precompiled: an
# optimized GCC build (the normal preset) compiles without them. Clang, and GCC
# without optimization (the sanitizer preset), use them.
include_guard(GLOBAL)

set(GDISUITE_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <memory> <optional> <span>
    <string> <string_view> <utility> <vector>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE MATCHES "^(Debug|)$")
  set(GDISUITE_PRECOMPILE_HEADERS OFF)
else()
  set(GDISUITE_PRECOMPILE_HEADERS ON)
endif()

function(gdisuite_precompile_standard_headers)
  if(NOT GDISUITE_PRECOMPILE_HEADERS)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} PRIVATE ${GDISUITE_STANDARD_HEADERS})
  endforeach()
endfunction()

# The executables in `directory` and its subdirectories that link GoogleTest.
function(gdisuite_collect_test_executables directory out)
  set(found "")
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND libraries MATCHES "GTest::")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    gdisuite_collect_test_executables(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One executable of its own, compiled as the tests are (position-independent
# executable code, GoogleTest's definitions), makes the header that the
# compiler then accepts for every test.
function(gdisuite_add_test_header_host host)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled only to make the tests' precompiled header.\n")
  add_executable(${host} EXCLUDE_FROM_ALL ${source})
  target_link_libraries(${host} PRIVATE gdisuite_warnings GTest::gtest_main)
  target_precompile_headers(${host} PRIVATE <gtest/gtest.h> ${GDISUITE_STANDARD_HEADERS})
endfunction()

function(gdisuite_speed_up_test_compiles directory)
  gdisuite_collect_test_executables(${directory} tests)
  if(GDISUITE_PRECOMPILE_HEADERS AND tests)
    set(host gdisuite_test_headers)
    gdisuite_add_test_header_host(${host})
  endif()
  foreach(test IN LISTS tests)
    target_compile_options(${test} PRIVATE
      $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-fno-var-tracking>)
    get_target_property(own ${test} PRECOMPILE_HEADERS)
    get_target_property(reused ${test} PRECOMPILE_HEADERS_REUSE_FROM)
    if(GDISUITE_PRECOMPILE_HEADERS AND NOT own AND NOT reused)
      target_precompile_headers(${test} REUSE_FROM ${host})
    endif()
  endforeach()
endfunction()
