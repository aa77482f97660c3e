// Building a dialog window and its controls from a template.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

namespace gdisuite::user {

// Creates the dialog hidden, its controls in template order, sends WM_INITDIALOG
// and sets the first focus. Shows it when the template says WS_VISIBLE or when
// `modal` (the modal loop shows it). Returns nullptr when the template is bad or
// a control cannot be created. `wide`: made by a W call, so the dialog window
// and its procedure take the W form of messages with text.
HWND CreateDialogFromTemplate(HINSTANCE instance, std::span<const std::byte> bytes, HWND owner, DLGPROC proc,
                              LPARAM param, bool modal, bool wide);

// CreateDialogParam and DialogBoxParam of either form, the template named by a resource.
HWND CreateDialogNamed(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param, bool wide);
INT_PTR DialogBoxNamed(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param, bool wide);

// DialogBoxIndirectParam of either form.
INT_PTR DialogBoxFromTemplate(HINSTANCE instance, std::span<const std::byte> bytes, HWND owner, DLGPROC proc,
                              LPARAM param, bool wide);

// The bytes of dialog resource `name`, empty when there is none.
std::span<const std::byte> DialogResource(HINSTANCE instance, LPCSTR name);

// Template bytes given only by a pointer: the parser checks every field it
// reads, this bounds how far it may go.
std::span<const std::byte> UnsizedTemplate(const void* templ);

}  // namespace gdisuite::user
