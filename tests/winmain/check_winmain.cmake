# Runs the two WinMain samples of this build (see CMakeLists.txt for the -D values).
include(${CMAKE_CURRENT_LIST_DIR}/../install/winmain_checks.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
# Both take the default frame, 768 x 576 on the headless screen, with a sizing
# frame (4) and a caption (19) that a window manager would draw.
math(EXPR width "768 - 2 * 4")
math(EXPR height "576 - 19 - 2 * 4")
# Navy with a gold block from (30, 10) to (70, 30), its right and bottom edges outside.
check_winmain_program(${WIDE} ${WORK_DIR} "Wide café" "WinMainSample 4.5.6.7" ${width}x${height}
  0,0=000080 30,10=FFC000 69,29=FFC000 70,10=000080 30,30=000080 29,20=000080)
# Maroon with a teal block from (5, 40) to (30, 75).
check_winmain_program(${TCHAR} ${WORK_DIR} "Tchar" "WinMainSample 4.5.6.7" ${width}x${height}
  0,0=800000 5,40=008080 29,74=008080 30,40=800000 5,75=800000 4,50=800000)
file(REMOVE_RECURSE ${WORK_DIR})
