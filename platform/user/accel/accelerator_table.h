// Accelerator tables: the entries behind an HACCEL, and the RT_ACCELERATOR
// resource format (8-byte entries, 0x80 in the flags of the last one).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gdisuite::user {

std::optional<std::vector<ACCEL>> ParseAcceleratorResource(std::span<const std::uint8_t> bytes);

HACCEL NewAcceleratorTable(std::vector<ACCEL> entries);
// The entries of a live table, or null with ERROR_INVALID_ACCEL_HANDLE.
const std::vector<ACCEL>* FindAcceleratorTable(HACCEL accel);
bool FreeAcceleratorTable(HACCEL accel);

}  // namespace gdisuite::user
