// Skelmir: a coordinate graph with its y axis pointing up.
#include <shell/shell_program.h>

#include "skelmir_view.h"

SHELL_PROGRAM(CSkelmirApp, CSkelmirDoc, CSkelmirView, shell::FrameLayout::Sizeable(530, 450));
