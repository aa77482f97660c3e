// Brunvik: region combination, in a frame of the system's default size.
#include <shell/shell_program.h>

#include "brunvik_view.h"

SHELL_PROGRAM(CBrunvikApp, CBrunvikDoc, CBrunvikView, shell::FrameLayout::SystemDefault());
