// Wendlow: isotropic and anisotropic scaling, in a sizeable frame of the
// system's default size.
#include <shell/shell_program.h>

#include "wendlow_view.h"

SHELL_PROGRAM(CWendlowApp, CWendlowDoc, CWendlowView, shell::FrameLayout::SystemDefault());
