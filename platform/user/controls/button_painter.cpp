#include "user/controls/button_painter.h"

namespace gdisuite::user {
namespace {

void Frame(HDC hdc, const RECT& rect, int color) {
    FrameRect(hdc, &rect, GetSysColorBrush(color));
}

// Text grayed the classic way when disabled: a highlight copy one pixel down-right
// under a shadow copy.
void DrawLabel(HDC hdc, const std::string& text, RECT rect, UINT format, bool enabled) {
    SetBkMode(hdc, TRANSPARENT);
    if (enabled) {
        DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &rect, format);
        return;
    }
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &shifted, format);
    SetTextColor(hdc, GetSysColor(COLOR_BTNSHADOW));
    DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

void PaintPushButton(HDC hdc, RECT rect, const ButtonLook& look) {
    FillRect(hdc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    RECT face = rect;
    if (look.isDefault) {
        Frame(hdc, face, COLOR_WINDOWFRAME);
        InflateRect(&face, -1, -1);
    }
    if (look.pushed) {
        Frame(hdc, face, COLOR_BTNSHADOW);
    } else {
        RECT edge = face;
        DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT);
    }
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    RECT textRect = face;
    if (look.pushed) {
        OffsetRect(&textRect, 1, 1);
    }
    DrawLabel(hdc, look.text, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, look.enabled);
    if (look.focused) {
        RECT focus = rect;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(hdc, &focus);
    }
}

void PaintCheckMark(HDC hdc, int left, int top, int color) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(color));
    HGDIOBJ old = SelectObject(hdc, pen);
    for (int i = 0; i < 3; ++i) {
        MoveToEx(hdc, left + 3, top + 5 + i, nullptr);
        LineTo(hdc, left + 5, top + 7 + i);
        LineTo(hdc, left + 10, top + 2 + i);
    }
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void PaintCheckBox(HDC hdc, RECT box, const ButtonLook& look) {
    RECT inner = box;
    DrawEdge(hdc, &inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(hdc, &inner, GetSysColorBrush(look.pushed || !look.enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (look.check == BST_CHECKED) {
        PaintCheckMark(hdc, box.left, box.top, look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    } else if (look.check == BST_INDETERMINATE) {
        PaintCheckMark(hdc, box.left, box.top, COLOR_BTNSHADOW);
    }
}

void PaintRadioGlyph(HDC hdc, RECT box, const ButtonLook& look) {
    HPEN outline = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(hdc, outline);
    HGDIOBJ oldBrush = SelectObject(hdc, GetSysColorBrush(look.pushed || !look.enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    Ellipse(hdc, box.left, box.top, box.left + 12, box.top + 12);
    if (look.check == BST_CHECKED) {
        SelectObject(hdc, GetStockObject(NULL_PEN));
        SelectObject(hdc, GetSysColorBrush(look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        Ellipse(hdc, box.left + 4, box.top + 4, box.left + 9, box.top + 9);
    }
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(outline);
}

void PaintCheckOrRadio(HDC hdc, RECT rect, HBRUSH background, const ButtonLook& look) {
    FillRect(hdc, &rect, background);
    int top = rect.top + (rect.bottom - rect.top - kCheckBoxSize) / 2;
    int boxLeft = look.leftText ? rect.right - kCheckBoxSize : rect.left;
    RECT box{boxLeft, top, boxLeft + kCheckBoxSize, top + kCheckBoxSize};
    bool radio = look.type == BS_RADIOBUTTON || look.type == BS_AUTORADIOBUTTON;
    if (radio) {
        PaintRadioGlyph(hdc, box, look);
    } else {
        PaintCheckBox(hdc, box, look);
    }
    RECT textRect = rect;
    if (look.leftText) {
        textRect.right = boxLeft - 4;
    } else {
        textRect.left = box.right + 4;
    }
    DrawLabel(hdc, look.text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE, look.enabled);
    if (look.focused && !look.text.empty()) {
        RECT measure = textRect;
        DrawTextA(hdc, look.text.c_str(), static_cast<int>(look.text.size()), &measure,
                  DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        int height = measure.bottom - measure.top;
        RECT focus{textRect.left - 1, rect.top + (rect.bottom - rect.top - height) / 2 - 1,
                   textRect.left + (measure.right - measure.left) + 1,
                   rect.top + (rect.bottom - rect.top - height) / 2 + height + 1};
        IntersectRect(&focus, &focus, &rect);
        DrawFocusRect(hdc, &focus);
    }
}

void PaintGroupBox(HDC hdc, RECT rect, HBRUSH background, const ButtonLook& look) {
    FillRect(hdc, &rect, background);
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    RECT frame = rect;
    frame.top += metrics.tmHeight / 2;
    DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
    if (look.text.empty()) {
        return;
    }
    RECT textRect{rect.left + 8, rect.top, rect.right - 8, rect.top + metrics.tmHeight};
    RECT measure = textRect;
    DrawTextA(hdc, look.text.c_str(), static_cast<int>(look.text.size()), &measure,
              DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    RECT gap{textRect.left - 2, textRect.top, measure.right + 2, textRect.bottom};
    FillRect(hdc, &gap, background);
    DrawLabel(hdc, look.text, textRect, DT_LEFT | DT_SINGLELINE, look.enabled);
}

}  // namespace

void PaintButton(HDC hdc, RECT client, HBRUSH background, const ButtonLook& look) {
    HGDIOBJ oldFont = SelectObject(hdc, look.font ? static_cast<HGDIOBJ>(look.font) : GetStockObject(SYSTEM_FONT));
    switch (look.type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            PaintCheckOrRadio(hdc, client, background, look);
            break;
        case BS_GROUPBOX:
            PaintGroupBox(hdc, client, background, look);
            break;
        default:
            PaintPushButton(hdc, client, look);
    }
    SelectObject(hdc, oldFont);
}

}  // namespace gdisuite::user
