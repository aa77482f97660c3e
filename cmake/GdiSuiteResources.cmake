# Resource scripts: .rc -> .res (clang preprocesses, llvm-rc compiles) -> a C++
# source that holds the genuine .res bytes and registers them with the kernel at
# static-initialisation time.
#
#   gdisuite_add_resources(TARGET RC_FILE
#                          [INCLUDE_DIRS dir...] [DEPENDS file...]
#                          [MODULE program|framework])
#
# MODULE program (default): the resources belong to GetModuleHandleA(NULL).
# MODULE framework: they form the framework's own module, searched after the
# program's. An executable or a static library compiles the generated source
# itself; a static library also tells whatever links it to keep that object
# (the linker would drop it, as nothing calls into it). An interface library
# hands the source on to whatever links it.
#
# This file doubles as the embedding script (cmake -P) run at build time.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: RES_FILE, OUT_FILE, MODULE, SYMBOL are given with -D.
  file(READ "${RES_FILE}" res_hex HEX)
  string(LENGTH "${res_hex}" hex_length)
  math(EXPR byte_count "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," res_bytes "${res_hex}")
  # Lines of 16 bytes keep the generated source readable (CMake's regular
  # expressions have no counted repetition: the pattern is spelled out).
  string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen_bytes)
  string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " res_bytes "${res_bytes}")
  if(MODULE STREQUAL "framework")
    set(module_expression "gdisuite::kernel::FrameworkResourceModule()")
  else()
    set(module_expression "GetModuleHandleA(nullptr)")
  endif()
  file(WRITE "${OUT_FILE}.tmp"
"// Generated from ${RES_FILE}; do not edit.
#include <windows.h>
#include \"kernel/resource_module.h\"

#include <cstdint>

namespace {

alignas(4) const std::uint8_t ${SYMBOL}[${byte_count}] = {
    ${res_bytes}
};

}  // namespace

// Named, so that a program linking a library of these resources can ask to keep them.
extern \"C\" const bool ${SYMBOL}_registered =
    (gdisuite::kernel::RegisterResourceModule(${module_expression}, ${SYMBOL}), true);
")
  file(COPY_FILE "${OUT_FILE}.tmp" "${OUT_FILE}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT_FILE}.tmp")
  return()
endif()

include_guard(GLOBAL)

find_program(GDISUITE_LLVM_RC NAMES llvm-rc llvm-rc-19 llvm-rc-18 llvm-rc-17 llvm-rc-16 llvm-rc-15 llvm-rc-14
             DOC "the LLVM resource compiler")
find_program(GDISUITE_RC_CLANG NAMES clang clang-19 clang-18 clang-17 clang-16 clang-15 clang-14
             DOC "the C preprocessor for resource scripts")
if(NOT GDISUITE_LLVM_RC OR NOT GDISUITE_RC_CLANG)
  message(FATAL_ERROR "Resource scripts need llvm-rc and clang (Debian: apt-get install llvm clang)")
endif()

set(GDISUITE_RESOURCES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}" CACHE INTERNAL "")

function(gdisuite_add_resources target rc_file)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MODULE" "INCLUDE_DIRS;DEPENDS")
  if(NOT arg_MODULE)
    set(arg_MODULE program)
  endif()
  if(NOT arg_MODULE MATCHES "^(program|framework)$")
    message(FATAL_ERROR "gdisuite_add_resources: MODULE must be program or framework, not ${arg_MODULE}")
  endif()

  get_filename_component(rc_path "${rc_file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(rc_dir "${rc_path}" DIRECTORY)
  get_filename_component(rc_name "${rc_path}" NAME_WE)
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  set(preprocessed "${out_dir}/${rc_name}.rc.i")
  set(depfile "${out_dir}/${rc_name}.rc.d")
  set(res_file "${out_dir}/${rc_name}.res")
  set(cpp_file "${out_dir}/${rc_name}_res.cpp")
  string(MAKE_C_IDENTIFIER "k_${target}_${rc_name}_res" symbol)

  # The script's own folder comes first, as the resource compiler does it.
  set(include_dirs "${rc_dir}" ${arg_INCLUDE_DIRS} "${PROJECT_SOURCE_DIR}/platform/include"
                   "${PROJECT_SOURCE_DIR}/framework/include")
  set(clang_includes "")
  set(rc_includes "")
  foreach(dir IN LISTS include_dirs)
    get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND clang_includes "-I${dir}")
    list(APPEND rc_includes "/I" "${dir}")
  endforeach()

  file(MAKE_DIRECTORY "${out_dir}")
  # Preprocessing ourselves makes sure every #include and #define of the script is
  # seen, whichever llvm-rc is installed, and gives Ninja the header dependencies.
  add_custom_command(OUTPUT "${preprocessed}"
    COMMAND "${GDISUITE_RC_CLANG}" -E -xc -DRC_INVOKED ${clang_includes} -MD -MF "${depfile}" -MT "${preprocessed}"
            -o "${preprocessed}" "${rc_path}"
    DEPENDS "${rc_path}" ${arg_DEPENDS}
    DEPFILE "${depfile}"
    COMMENT "Preprocessing ${rc_name}.rc"
    VERBATIM)
  add_custom_command(OUTPUT "${res_file}"
    # "--" ends the options: llvm-rc would read an absolute path such as /check/... as /C.
    COMMAND "${GDISUITE_LLVM_RC}" /no-preprocess /L 0x409 /C 1252 ${rc_includes} /FO "${res_file}" -- "${preprocessed}"
    DEPENDS "${preprocessed}" ${arg_DEPENDS}
    WORKING_DIRECTORY "${rc_dir}"
    COMMENT "Compiling resources ${rc_name}.rc"
    VERBATIM)
  add_custom_command(OUTPUT "${cpp_file}"
    COMMAND "${CMAKE_COMMAND}" -DRES_FILE=${res_file} -DOUT_FILE=${cpp_file} -DMODULE=${arg_MODULE}
            -DSYMBOL=${symbol} -P "${GDISUITE_RESOURCES_SCRIPT}"
    DEPENDS "${res_file}" "${GDISUITE_RESOURCES_SCRIPT}"
    COMMENT "Embedding ${rc_name}.res"
    VERBATIM)

  # The rule lives in this folder; a target here makes it build for consumers elsewhere.
  add_custom_target(${target}_${rc_name}_resource_source DEPENDS "${cpp_file}")
  add_dependencies(${target} ${target}_${rc_name}_resource_source)

  get_target_property(target_type ${target} TYPE)
  if(target_type STREQUAL "INTERFACE_LIBRARY")
    target_sources(${target} INTERFACE "$<BUILD_INTERFACE:${cpp_file}>")
    # Consumers compile the source: they need the kernel's headers.
    target_link_libraries(${target} INTERFACE gdisuite_kernel)
  else()
    # The kernel is added to the link properties themselves, not through
    # target_link_libraries, so that the target's own calls may use either the
    # keyword or the plain signature (CMake refuses to mix them on one target).
    target_sources(${target} PRIVATE "${cpp_file}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES gdisuite_kernel)
    if(target_type STREQUAL "STATIC_LIBRARY")
      set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_LIBRARIES gdisuite_kernel)
      target_link_options(${target} INTERFACE "LINKER:--undefined=${symbol}_registered")
      if(EMSCRIPTEN)
        # wasm-ld drops a data symbol that nothing reads even when it is named
        # undefined; exporting it keeps the object and its registration.
        target_link_options(${target} INTERFACE "LINKER:--export-if-defined=${symbol}_registered")
      endif()
    endif()
  endif()
endfunction()
