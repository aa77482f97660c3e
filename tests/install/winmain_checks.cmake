# Checks of a program that defines WinMain or wWinMain (GdiSuite::winmain), as
# a user runs it: the platform's options, the command line and show command
# that reach its entry (its caption shows "[lpCmdLine] nCmdShow"), and its
# headless screenshot. Used by the in-tree test and by the install test.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/bmp_pixel.cmake)

# Runs BINARY with ARGN in WORK (the registry and settings stay there); sets
# <prefix>_STATUS, <prefix>_OUTPUT and <prefix>_ERRORS.
function(winmain_run prefix work binary)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY HOME=${work}
                          XDG_CONFIG_HOME=${work}/.config GDISUITE_REGISTRY=${work}/registry.reg ${binary} ${ARGN}
                  WORKING_DIRECTORY ${work} TIMEOUT 60
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(${prefix}_STATUS "${status}" PARENT_SCOPE)
  set(${prefix}_OUTPUT "${output}" PARENT_SCOPE)
  set(${prefix}_ERRORS "${errors}" PARENT_SCOPE)
endfunction()

# check_winmain_program(BINARY WORK CAPTION VERSION SIZE PROBE...): CAPTION is
# the caption's text before " [", VERSION what --version prints, SIZE the
# view's "WxH", each PROBE "X,Y=RRGGBB".
function(check_winmain_program binary work caption version size)
  get_filename_component(name ${binary} NAME)
  set(work ${work}/${name})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})

  winmain_run(run ${work} ${binary} --version)
  if(NOT run_STATUS EQUAL 0 OR NOT run_OUTPUT STREQUAL "${version}\n")
    message(FATAL_ERROR "${name} --version: status ${run_STATUS}, printed '${run_OUTPUT}' '${run_ERRORS}', not '${version}'")
  endif()
  winmain_run(run ${work} ${binary} --help)
  if(NOT run_STATUS EQUAL 0 OR NOT run_OUTPUT MATCHES "--headless" OR NOT run_OUTPUT MATCHES "--screenshot FILE")
    message(FATAL_ERROR "${name} --help: status ${run_STATUS}, printed '${run_OUTPUT}'")
  endif()
  winmain_run(run ${work} ${binary} --no-such-option)
  if(NOT run_STATUS EQUAL 2 OR NOT run_ERRORS MATCHES "no-such-option")
    message(FATAL_ERROR "${name} --no-such-option: status ${run_STATUS}, said '${run_ERRORS}'")
  endif()

  # The rest of the command line, program name excluded, joined with blanks and
  # quoted where an argument holds one; the show command is SW_SHOWDEFAULT (10).
  file(WRITE ${work}/dump.txt "dump ${work}/state.txt\n")
  winmain_run(run ${work} ${binary} --headless --script ${work}/dump.txt first "two words" "café")
  if(NOT run_STATUS EQUAL 0)
    message(FATAL_ERROR "${name} with a script: status ${run_STATUS}: ${run_ERRORS}")
  endif()
  file(READ ${work}/state.txt state)
  string(FIND "${state}" "window \"${caption} [first \\\"two words\\\" café] 10\"" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: the dump does not show the command line in the caption:\n${state}")
  endif()

  set(shot ${work}/shot.bmp)
  winmain_run(run ${work} ${binary} --headless --screenshot ${shot})
  if(NOT run_STATUS EQUAL 0)
    message(FATAL_ERROR "${name} --headless --screenshot: status ${run_STATUS}: ${run_ERRORS}")
  endif()
  bmp_expect_pixels(${shot} "${name}'s view" ${size} ${ARGN})
  message(STATUS "${name}: options, command line, show command and pixels as expected")
endfunction()
