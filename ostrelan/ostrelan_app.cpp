// Ostrelan: path rendering, in a frame of the system's default size.
#include <shell/shell_program.h>

#include "ostrelan_view.h"

SHELL_PROGRAM(COstrelanApp, COstrelanDoc, COstrelanView, shell::FrameLayout::SystemDefault());
