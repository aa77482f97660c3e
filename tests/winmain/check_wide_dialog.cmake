# Runs the wide dialog sample (see CMakeLists.txt for the -D values): characters
# typed into its subclassed edit arrive whole, one WM_CHAR each, and the W
# dialog's edit gives back what was typed into it.
include(${CMAKE_CURRENT_LIST_DIR}/../install/winmain_checks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/steps.txt "type é😀\nmenu File Ask…\ntype ü😀\nkey Enter\ndump ${WORK_DIR}/state.txt\n")
winmain_run(run ${WORK_DIR} ${PROGRAM} --headless --script ${WORK_DIR}/steps.txt)
if(NOT run_STATUS EQUAL 0)
  message(FATAL_ERROR "wide_dialog: status ${run_STATUS}: ${run_ERRORS}")
endif()
file(READ ${WORK_DIR}/state.txt state)
foreach(expected "window \"Grüße|2|ü😀\"" "control id=101 class=Edit text=\"é😀\"" "item id=200 text=\"&Ask…\"")
  string(FIND "${state}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "wide_dialog: the dump lacks ${expected}:\n${state}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
