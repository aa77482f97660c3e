// Vastrel: what the viewport and window origins do to a figure.
#include <shell/shell_program.h>

#include "vastrel_view.h"

SHELL_PROGRAM(CVastrelApp, CVastrelDoc, CVastrelView, shell::FrameLayout::SystemDefault());
