// The REGEDIT4 text form of the registry.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Name]
//   "Text"="a \"quoted\" \\ word"
//   "Count"=dword:0000000a
//   "Bytes"=hex:01,ff
//   "Line"=hex(1):41,0a,42,00      strings that are not plain printable ASCII
//   @="the default value"
//
// Strings hold printable ASCII with \" and \\ escaped; any other string is
// written as its exact bytes with hex(1). In key and value names, bytes outside
// printable ASCII and '%' are written %XX, so every name reads back exactly.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "registry/registry_data.h"

namespace gdisuite::registry {

std::string FormatRegedit4(const RegistryData& data);

// Nothing when the text is not a REGEDIT4 file this store wrote or could have.
std::optional<RegistryData> ParseRegedit4(std::string_view text);

}  // namespace gdisuite::registry
