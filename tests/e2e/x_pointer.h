// The pointer shown on an X server, read back through XFixes.
#pragma once

#include <string>

namespace e2e {

// The X name of the pointer shown now (the cursor font's names: "xterm" is the
// I-beam, "left_ptr" the arrow), or empty when there is none or no server.
std::string PointerName(const std::string& display);

}  // namespace e2e
