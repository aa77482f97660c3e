// Pellorin: the line drawing mode chart, in a fixed 510 x 380 frame.
#include <shell/shell_program.h>

#include "pellorin_view.h"

SHELL_PROGRAM(CPellorinApp, CPellorinDoc, CPellorinView, shell::FrameLayout::Fixed(510, 380));
