// Resource modules: the genuine .res bytes that the build embeds in a program.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace gdisuite::kernel {

// Adds the resources of one .res image to `module`. The bytes must outlive the
// process (the build embeds them as a constant array). Called at static
// initialisation; a module may be given several images, searched in order.
void RegisterResourceModule(HMODULE module, std::span<const std::uint8_t> res);

// The program's own module: GetModuleHandleA(NULL).
HMODULE ProgramModule();

// The framework's own resources; FindResourceA(NULL, ...) searches them after
// the program's.
HMODULE FrameworkResourceModule();

}  // namespace gdisuite::kernel
