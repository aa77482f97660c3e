// Text of dialog templates: UTF-16 in the resource, Windows-1252 in the A API.
#pragma once

#include <span>
#include <string>

namespace gdisuite::user {

// One UTF-16 code unit as a Windows-1252 byte; '?' when the code page has no such character.
char AnsiFromUtf16(char16_t unit);

std::string AnsiFromUtf16(std::span<const char16_t> text);

}  // namespace gdisuite::user
