// The framework: everything a program of the suite includes.
#pragma once

#include <windows.h>

#include "afx.h"
#include "afxres.h"
#include "afx_msgmap.h"
#include "afx_cmdtarget.h"
#include "afx_gdiobject.h"
#include "afx_dc.h"
#include "afx_menu.h"
#include "afx_wnd.h"
#include "afx_dialog.h"
#include "afx_document.h"
#include "afx_view.h"
#include "afx_frame.h"
#include "afx_doctemplate.h"
#include "afx_app.h"
#include "afx_msgthunks.h"
