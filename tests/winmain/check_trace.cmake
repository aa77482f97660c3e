# The call trace, as a learner uses it on the TCHAR sample (-DPROGRAM, -DWORK_DIR):
# GDISUITE_TRACE picks the families, GDISUITE_TRACE_FILE the file, one line a
# call with its arguments and result; off, nothing is written.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# Runs the program headless with `families` (empty: unset) into `trace`; sets
# <prefix>_TEXT (the file, empty when none was written) and <prefix>_ERRORS.
function(run_traced prefix families trace)
  set(environment HOME=${WORK_DIR} GDISUITE_REGISTRY=${WORK_DIR}/registry.reg GDISUITE_TRACE_FILE=${trace})
  if(families STREQUAL "")
    list(APPEND environment --unset=GDISUITE_TRACE)
  else()
    list(APPEND environment GDISUITE_TRACE=${families})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${environment}
                          ${PROGRAM} --headless --screenshot ${WORK_DIR}/shot.bmp
                  WORKING_DIRECTORY ${WORK_DIR} TIMEOUT 60 RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "traced with '${families}': status ${status}: ${errors}")
  endif()
  set(text "")
  if(EXISTS ${trace})
    file(READ ${trace} text)
  endif()
  set(${prefix}_TEXT "${text}" PARENT_SCOPE)
  set(${prefix}_ERRORS "${errors}" PARENT_SCOPE)
endfunction()

function(expect_line text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "the trace has no line of ${what} (${pattern}):\n${text}")
  endif()
endfunction()

function(expect_no_line text pattern what)
  if(text MATCHES "${pattern}")
    message(FATAL_ERROR "the trace has a line of ${what}, which it should leave out:\n${text}")
  endif()
endfunction()

set(handle "0x[0-9a-f]+")
set(gdi_line "\n *Rectangle\\(${handle}, 5, 40, 30, 75\\) = 1\n")
set(user_line "\nCreateWindowExA\\(0, \"TcharSample\", \"Tchar \\[\\] 10\", 0xCF0000, [-0-9]+, [-0-9]+, [-0-9]+, [-0-9]+, NULL, NULL, ${handle}, NULL\\) = ${handle}\n")

run_traced(both "gdi,user" ${WORK_DIR}/both.txt)
expect_line("\n${both_TEXT}" "${gdi_line}" "the block's Rectangle")
expect_line("\n${both_TEXT}" "${user_line}" "the window's creation")
# A call made inside another stands one step further in: the paint's calls
# run inside the dispatch of WM_PAINT.
expect_line("\n${both_TEXT}" "\n  +Rectangle" "Rectangle, nested in the message's dispatch")

run_traced(gdi "gdi" ${WORK_DIR}/gdi.txt)
expect_line("\n${gdi_TEXT}" "${gdi_line}" "the block's Rectangle")
expect_no_line("\n${gdi_TEXT}" "\n *CreateWindowExA" "CreateWindowExA (user)")

run_traced(bad "nonsense,gdi" ${WORK_DIR}/bad.txt)
expect_line("${bad_ERRORS}" "GDISUITE_TRACE: no family 'nonsense'" "the unknown family's report")
expect_line("\n${bad_TEXT}" "${gdi_line}" "Rectangle, the known family still traced")

run_traced(off "" ${WORK_DIR}/off.txt)
if(EXISTS ${WORK_DIR}/off.txt OR NOT off_ERRORS STREQUAL "")
  message(FATAL_ERROR "with the trace off something was written: '${off_ERRORS}'")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the call trace writes the families asked for, and nothing when off")
