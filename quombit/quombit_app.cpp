// Quombit: exclusive-or rectangles over a picture.
#include <shell/shell_program.h>

#include "quombit_view.h"

SHELL_PROGRAM(CQuombitApp, CQuombitDoc, CQuombitView, shell::FrameLayout::Fixed(510, 348));
