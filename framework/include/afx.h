// The framework's base layer: CObject and runtime classes, CString, the
// geometry value types, exceptions, CFile and CArchive.
#pragma once

#include <windows.h>
#include <tchar.h>

#include "afx_object.h"
#include "afx_string.h"
#include "afx_geometry.h"
#include "afx_exception.h"
#include "afx_file.h"
#include "afx_archive.h"
