// Builds the bytes of an in-memory dialog template (DLGTEMPLATE, or
// DLGTEMPLATEEX when `extended`) from a DialogTemplate value, for dialogs that
// are made at run time rather than read from resources.
#pragma once

#include <cstddef>
#include <vector>

#include "user/dialog/dialog_template.h"

namespace gdisuite::user {

// DWORD-aligned bytes, ready for CreateDialogIndirectParamA and DialogBoxIndirectParamA.
// The storage is a vector of DWORDs so that its start is aligned.
std::vector<DWORD> WriteDialogTemplate(const DialogTemplate& dialog);

}  // namespace gdisuite::user
