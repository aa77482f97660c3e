// The standard icons (IDI_APPLICATION, IDI_HAND, IDI_QUESTION,
// IDI_EXCLAMATION, IDI_ASTERISK): pictures of our own, 32 x 32, drawn with
// GDI the first time they are asked for.
#pragma once

#include <windows.h>

namespace gdisuite::user {

// The shared icon for a standard id (32512..32516), or null for any other id.
HICON SystemIcon(UINT id);

}  // namespace gdisuite::user
