# Installs the build tree BUILD_DIR into WORK_DIR/prefix, checks what an outside
# program finds there, builds the programs of SAMPLE_DIR against it and reads their
# headless screenshots. Run with cmake -P (see CMakeLists.txt for the -D values).
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
include(${CMAKE_CURRENT_LIST_DIR}/bmp_pixel.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/winmain_checks.cmake)

set(prefix ${WORK_DIR}/prefix)
set(home ${WORK_DIR}/home)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR} ${home})

# Runs a command; stops the test with its output when it fails.
function(run_checked what)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY;OUTPUT" "COMMAND")
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${WORK_DIR})
  endif()
  # The programs read and write the registry and their settings only inside the work folder.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY HOME=${home}
                          XDG_CONFIG_HOME=${home}/.config GDISUITE_REGISTRY=${home}/registry.reg ${arg_COMMAND}
                  WORKING_DIRECTORY ${arg_WORKING_DIRECTORY} TIMEOUT 300
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}\n${errors}")
  endif()
  if(arg_OUTPUT)
    set(${arg_OUTPUT} "${output}" PARENT_SCOPE)
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

run_checked("cmake --install" COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# What a program outside the tree needs, and the programs themselves.
set(package ${LIBDIR}/cmake/GdiSuite)
set(headers ${INCLUDEDIR}/gdisuite)
foreach(path
    ${package}/GdiSuiteConfig.cmake ${package}/GdiSuiteConfigVersion.cmake ${package}/GdiSuiteTargets.cmake
    ${package}/GdiSuiteResources.cmake
    ${LIBDIR}/libgdisuite_kernel.a ${LIBDIR}/libgdisuite_gdi.a ${LIBDIR}/libgdisuite_user.a
    ${LIBDIR}/libgdisuite_framework_core.a
    ${headers}/windows.h ${headers}/winuser.h ${headers}/framework/afxwin.h ${headers}/framework/afxres.h
    ${headers}/kernel/resource_module.h ${headers}/user/startup.h ${headers}/display/driver.h
    ${headers}/gdi/surface_dc.h ${headers}/tchar.h
    ${LIBDIR}/pkgconfig/gdisuite-platform.pc ${LIBDIR}/pkgconfig/gdisuite-winmain.pc
    ${LIBDIR}/pkgconfig/gdisuite-framework.pc ${LIBDIR}/gdisuite/winmain_main.o ${LIBDIR}/gdisuite/framework_main.o
    ${DATADIR}/pixmaps/gdisuite.xpm ${DATADIR}/gdisuite/quombit/backgrnd.bmp)
  expect_file(${path})
endforeach()
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  expect_file(${BINDIR}/${program})
  expect_file(${DATADIR}/applications/${program}.desktop)
  expect_file(${MANDIR}/man1/${program}.1)
  foreach(size 16 32)
    expect_file(${DATADIR}/icons/hicolor/${size}x${size}/apps/${program}.png)
  endforeach()
endforeach()
expect_file(${DATADIR}/doc/gdisuite/README.md)
expect_file(${DATADIR}/doc/gdisuite/LICENSE)

# The licence: MIT, the same file at the tree's root and in the install.
file(READ ${SOURCE_DIR}/LICENSE license)
file(READ ${prefix}/${DATADIR}/doc/gdisuite/LICENSE installed_license)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) 2026 The GDI Demonstration Suite developers\n"
   OR NOT license STREQUAL installed_license)
  message(FATAL_ERROR "LICENSE is not the suite's MIT licence, or the installed copy differs")
endif()

# A desktop entry as launchers read it: one main category, a file argument, the
# window class the display driver gives the program's windows (its lowercase
# name), its own icon; desktop-file-validate finds nothing to say.
set(main_categories AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings
    System Utility)
find_program(desktop_file_validate desktop-file-validate)
if(NOT desktop_file_validate)
  message(FATAL_ERROR "desktop-file-validate is missing (scripts/setup installs desktop-file-utils)")
endif()
foreach(program IN LISTS programs)
  set(entry_file ${prefix}/${DATADIR}/applications/${program}.desktop)
  file(READ ${entry_file} entry_text)
  foreach(key Exec StartupWMClass Icon Categories)
    string(REGEX MATCH "\n${key}=([^\n]*)" found "${entry_text}")
    set(field_${key} "${CMAKE_MATCH_1}")
  endforeach()
  foreach(expected "Exec=${program} %f" "StartupWMClass=${program}" "Icon=${program}")
    string(REGEX MATCH "^[A-Za-z]+" key "${expected}")
    if(NOT "${key}=${field_${key}}" STREQUAL expected)
      message(FATAL_ERROR "${program}.desktop: '${key}=${field_${key}}', not '${expected}'")
    endif()
  endforeach()
  set(mains 0)
  foreach(category IN LISTS field_Categories)
    if(category IN_LIST main_categories)
      math(EXPR mains "${mains} + 1")
    endif()
  endforeach()
  if(NOT mains EQUAL 1)
    message(FATAL_ERROR "${program}.desktop has ${mains} main categories: ${field_Categories}")
  endif()
  run_checked("desktop-file-validate ${program}.desktop" COMMAND ${desktop_file_validate} ${entry_file}
              OUTPUT validation)
  if(NOT validation STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate on ${program}.desktop:\n${validation}")
  endif()

  # Its icons: PNG images of 16 and 32 pixels a side.
  foreach(size 16 32)
    set(icon ${prefix}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${program}.png)
    file(READ ${icon} head LIMIT 24 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" hex_size "${hex_size}")
    string(LENGTH "${hex_size}" digits)
    while(digits LESS 8)
      string(PREPEND hex_size "0")
      string(LENGTH "${hex_size}" digits)
    endwhile()
    if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${hex_size}${hex_size}")
      message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG image (${head})")
    endif()
  endforeach()

  # Its manual page: section 1, the usage line of its --help.
  file(READ ${prefix}/${MANDIR}/man1/${program}.1 page)
  string(TOUPPER ${program} title)
  if(NOT page MATCHES "^\\.TH ${title} 1 " OR NOT page MATCHES "\n\\.B ${program}\n")
    message(FATAL_ERROR "${program}.1 is not ${program}'s manual page in section 1:\n${page}")
  endif()
  if(NOT page MATCHES "lower case only")
    message(FATAL_ERROR "${program}.1 does not hold what --help prints:\n${page}")
  endif()
endforeach()

# The package stands on its own: nothing in it points back into the tree.
file(GLOB package_files ${prefix}/${package}/*.cmake)
foreach(package_file IN LISTS package_files)
  file(READ ${package_file} text)
  foreach(tree ${SOURCE_DIR} ${BUILD_DIR})
    string(FIND "${text}" "${tree}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "${package_file} names ${tree}")
    endif()
  endforeach()
endforeach()

# The package is version 1.0.0.1 and answers only requests of its major version
# up to that (1.0 is the samples' own request, below).
foreach(request 2 0.9 1.1)
  find_package(GdiSuite ${request} CONFIG QUIET NO_DEFAULT_PATH PATHS ${prefix})
  if(GdiSuite_FOUND OR NOT GdiSuite_CONSIDERED_VERSIONS STREQUAL "1.0.0.1")
    message(FATAL_ERROR "find_package(GdiSuite ${request}) considered '${GdiSuite_CONSIDERED_VERSIONS}' "
                        "and found '${GdiSuite_FOUND}': version 1.0.0.1 should be refused")
  endif()
endforeach()

# Quombit's desktop entry starts it where its picture lies, and it finds it there.
set(quombit_data ${prefix}/${DATADIR}/gdisuite/quombit)
file(READ ${prefix}/${DATADIR}/applications/quombit.desktop entry)
if(NOT entry MATCHES "\nPath=${quombit_data}\n")
  message(FATAL_ERROR "quombit.desktop does not start Quombit in ${quombit_data}:\n${entry}")
endif()
# A staged install (DESTDIR, as packagers do) names the final folder, not the stage.
set(stage ${WORK_DIR}/stage)
run_checked("cmake --install to a stage"
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /opt/gdisuite)
file(READ ${stage}/opt/gdisuite/${DATADIR}/applications/quombit.desktop staged_entry)
if(NOT staged_entry MATCHES "\nPath=/opt/gdisuite/${DATADIR}/gdisuite/quombit\n")
  message(FATAL_ERROR "the staged quombit.desktop names the wrong folder:\n${staged_entry}")
endif()
file(WRITE ${WORK_DIR}/quombit_dump.txt "dump ${WORK_DIR}/quombit_state.txt\n")
run_checked("Quombit from its desktop entry's folder"
  COMMAND ${prefix}/${BINDIR}/quombit --headless --script ${WORK_DIR}/quombit_dump.txt
  WORKING_DIRECTORY ${quombit_data})
file(READ ${WORK_DIR}/quombit_state.txt state)
if(state MATCHES "backgrnd.bmp")
  message(FATAL_ERROR "installed Quombit did not find its picture:\n${state}")
endif()

# An outside program: find_package, the framework's main, its own resources.
set(sample_build ${WORK_DIR}/sample-build)
run_checked("configuring the sample"
  COMMAND ${CMAKE_COMMAND} -S ${SAMPLE_DIR} -B ${sample_build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
          -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
          -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "-DCMAKE_CXX_FLAGS=${SAMPLE_CXX_FLAGS}"
          "-DCMAKE_C_FLAGS=${SAMPLE_CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${SAMPLE_LINK_FLAGS}")
file(STRINGS ${sample_build}/CMakeCache.txt package_dir REGEX "^GdiSuite_DIR:")
if(NOT package_dir STREQUAL "GdiSuite_DIR:PATH=${prefix}/${package}")
  message(FATAL_ERROR "the sample found another GdiSuite: ${package_dir}")
endif()
run_checked("building the sample" COMMAND ${CMAKE_COMMAND} --build ${sample_build})

# A program's --version, the size of its headless screenshot ("WxH") and its
# colours at probes "X,Y=RRGGBB" (Y from the top).
function(check_program binary version size)
  get_filename_component(program ${binary} NAME)
  run_checked("${program} --version" COMMAND ${binary} --version OUTPUT printed)
  if(NOT printed STREQUAL "${version}\n")
    message(FATAL_ERROR "${program} --version printed '${printed}', not its version block's '${version}'")
  endif()
  set(shot ${WORK_DIR}/${program}.bmp)
  run_checked("${program} --headless --screenshot" COMMAND ${binary} --headless --screenshot ${shot})
  bmp_expect_pixels(${shot} "${program}'s view" ${size} ${ARGN})
  message(STATUS "${program}: ${size}, the expected colours")
endfunction()

# Both windows take the default size, 768 x 576 on the headless screen, with a
# sizing frame (4) and a caption (19) that a window manager would draw.
math(EXPR client_width "768 - 2 * 4")
math(EXPR client_height "576 - 19 - 2 * 4")

# The framework sample: its view lies below the menu bar (19) within client
# edges (2). It is 20 60 A0 everywhere, F0 C0 10 on the 30 x 40 block at
# (10, 20), all red (FF 00 00) when its own or the framework's strings are
# missing. A fill leaves out its right and bottom edges: x 40 and y 60 are outside.
set(back 2060A0)
set(block F0C010)
math(EXPR view_width "${client_width} - 2 * 2")
math(EXPR view_height "${client_height} - 19 - 2 * 2")
check_program(${sample_build}/sample "Sample 2.3.4.5" ${view_width}x${view_height}
  0,0=${back} 5,5=${back} 10,20=${block} 39,59=${block} 40,20=${back} 10,60=${back} 9,30=${back}
  25,19=${back} 25,40=${block})

# The platform sample, no menu and no client edge: 10 50 30 everywhere, E0 F0 D0
# on the rectangle (50, 30) to (70, 45).
set(back 105030)
set(block E0F0D0)
check_program(${sample_build}/platform_sample "PlatformSample 3.1.0.7" ${client_width}x${client_height}
  0,0=${back} 50,30=${block} 69,44=${block} 70,30=${back} 50,45=${back} 49,44=${back} 60,29=${back})
# The README's recipe, exactly as written there, around the framework sample's
# program: its lines from find_package to gdisuite_add_resources.
file(READ ${README} readme)
string(REGEX MATCH "\n    find_package\\(GdiSuite[^\n]*\n(    [^\n]*\n)*    gdisuite_add_resources\\(app app.rc\\)\n" recipe "${readme}")
if(NOT recipe)
  message(FATAL_ERROR "README.md has no recipe from find_package(GdiSuite ...) to gdisuite_add_resources(app app.rc)")
endif()
string(REGEX REPLACE "\n    " "\n" recipe "${recipe}")
set(recipe_dir ${WORK_DIR}/readme-recipe)
file(MAKE_DIRECTORY ${recipe_dir})
file(WRITE ${recipe_dir}/CMakeLists.txt
  "cmake_minimum_required(VERSION 3.25)\nproject(ReadmeRecipe LANGUAGES C CXX)\n${recipe}")
file(COPY_FILE ${SAMPLE_DIR}/sample_app.cpp ${recipe_dir}/app.cpp)
file(COPY_FILE ${SAMPLE_DIR}/sample.rc ${recipe_dir}/app.rc)
file(COPY_FILE ${SAMPLE_DIR}/sample_ids.h ${recipe_dir}/sample_ids.h)
set(recipe_build ${WORK_DIR}/readme-recipe-build)
run_checked("configuring the README's recipe"
  COMMAND ${CMAKE_COMMAND} -S ${recipe_dir} -B ${recipe_build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
          -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix}
          -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "-DCMAKE_CXX_FLAGS=${SAMPLE_CXX_FLAGS}"
          "-DCMAKE_EXE_LINKER_FLAGS=${SAMPLE_LINK_FLAGS}")
run_checked("building the README's recipe" COMMAND ${CMAKE_COMMAND} --build ${recipe_build})
set(back 2060A0)
set(block F0C010)
check_program(${recipe_build}/app "Sample 2.3.4.5" ${view_width}x${view_height} 0,0=${back} 10,20=${block} 39,59=${block} 40,20=${back})

# Plain Win32 programs on GdiSuite::winmain, in C and C++: their options, the
# command line that reaches their entry, their pixels.
check_winmain_program(${sample_build}/wide_winmain ${WORK_DIR} "Wide café" "WinMainSample 4.5.6.7"
  ${client_width}x${client_height} 0,0=000080 30,10=FFC000 69,29=FFC000 70,10=000080 30,30=000080)
check_winmain_program(${sample_build}/tchar_winmain ${WORK_DIR} "Tchar" "WinMainSample 4.5.6.7"
  ${client_width}x${client_height} 0,0=800000 5,40=008080 29,74=008080 30,40=800000 5,75=800000)

# The same C program built by pkg-config alone, with no resources (so no version).
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig
                        ${PKG_CONFIG} --cflags --libs gdisuite-winmain
                OUTPUT_VARIABLE pkg_flags RESULT_VARIABLE pkg_status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT pkg_status EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know gdisuite-winmain")
endif()
separate_arguments(pkg_flags UNIX_COMMAND "${pkg_flags}")
separate_arguments(sample_flags UNIX_COMMAND "${SAMPLE_CXX_FLAGS} ${SAMPLE_LINK_FLAGS}")
set(pkg_program ${WORK_DIR}/pkg_wide_winmain)
run_checked("building by pkg-config"
  COMMAND ${C_COMPILER} -std=c11 ${sample_flags} -DUNICODE -D_UNICODE ${SAMPLE_DIR}/wide_winmain.c ${pkg_flags}
          -o ${pkg_program})
set(shot ${WORK_DIR}/pkg_wide_winmain.bmp)
run_checked("the pkg-config build --headless --screenshot" COMMAND ${pkg_program} --headless --screenshot ${shot})
bmp_expect_pixels(${shot} "the pkg-config build's view" ${client_width}x${client_height}
  0,0=000080 30,10=FFC000 69,29=FFC000 70,10=000080)
message(STATUS "installed package: ${prefix}")
# Everything passed: the work folder goes (a failure leaves it to look at).
file(REMOVE_RECURSE ${WORK_DIR})
