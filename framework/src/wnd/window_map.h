// The framework's HWND <-> CWnd table.
#pragma once

#include <afxwin.h>

#include "state/handle_map.h"

namespace gdisuite::framework {

HandleMap<HWND, CWnd>& WindowMap();

}  // namespace gdisuite::framework
