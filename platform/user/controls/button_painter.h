// Drawing of the "Button" class in the classic 3D look.
#pragma once

#include <windows.h>

#include <string>

namespace gdisuite::user {

struct ButtonLook {
    DWORD type = BS_PUSHBUTTON;  // style & BS_TYPEMASK
    DWORD style = 0;             // the whole style: alignment, BS_MULTILINE, BS_PUSHLIKE, BS_FLAT
    bool leftText = false;
    bool isDefault = false;
    bool pushed = false;
    bool focused = false;
    bool enabled = true;
    UINT check = BST_UNCHECKED;
    HFONT font = nullptr;
    std::string text;
    HBITMAP bitmap = nullptr;  // BM_SETIMAGE: shown alone with BS_BITMAP, else beside the text
    HICON icon = nullptr;      // likewise with BS_ICON
};

// Paints the whole button into `client` (the background brush comes from the parent).
void PaintButton(HDC hdc, RECT client, HBRUSH background, const ButtonLook& look);

// Where the caption goes inside `area`: its image and text as one block placed by
// BS_LEFT/BS_RIGHT/BS_CENTER and BS_TOP/BS_BOTTOM/BS_VCENTER, else by the
// type's own defaults; BS_MULTILINE wraps the text at the area's width.
struct CaptionLayout {
    RECT image{};  // empty without an image
    RECT text{};   // empty without text
};
CaptionLayout LayOutCaption(HDC hdc, const ButtonLook& look, RECT area);

// The size of the check box and radio button glyph, and the gap between it and the caption.
constexpr int kCheckBoxSize = 13;
constexpr int kGlyphGap = 4;
// The caption of a push button keeps this far from its outer edge (inside the default frame).
constexpr int kPushMarginX = 4;
constexpr int kPushMarginY = 2;
// A group box's caption starts this far in from its left and right edges.
constexpr int kGroupIndent = 8;

}  // namespace gdisuite::user
