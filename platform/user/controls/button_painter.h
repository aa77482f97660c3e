// Drawing of the "Button" class in the classic 3D look.
#pragma once

#include <windows.h>

#include <string>

namespace gdisuite::user {

struct ButtonLook {
    DWORD type = BS_PUSHBUTTON;  // style & BS_TYPEMASK
    bool leftText = false;
    bool isDefault = false;
    bool pushed = false;
    bool focused = false;
    bool enabled = true;
    UINT check = BST_UNCHECKED;
    HFONT font = nullptr;
    std::string text;
};

// Paints the whole button into `client` (the background brush comes from the parent).
void PaintButton(HDC hdc, RECT client, HBRUSH background, const ButtonLook& look);

// The size of the check box and radio button glyph.
constexpr int kCheckBoxSize = 13;

}  // namespace gdisuite::user
