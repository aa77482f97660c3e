// Advanced classes of the framework (CRecentFileList lives in afxwin.h).
#pragma once

#include "afxwin.h"
