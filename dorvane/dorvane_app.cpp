// Dorvane: the raster-operation chart, in a fixed 510 x 348 frame.
#include <shell/shell_program.h>

#include "dorvane_view.h"

SHELL_PROGRAM(CDorvaneApp, CDorvaneDoc, CDorvaneView, shell::FrameLayout::Fixed(510, 348));
