/*
 * Draws a button from a ButtonLook alone, without asking the window anything. PaintButton selects
 * the font and picks a painter by type; the painter fills its background, draws its frame or glyph
 * and leaves the caption to DrawCaption, which gets its rectangles from LayOutCaption. The text is
 * measured with whatever font the device context holds, so the font must be selected before any
 * layout.
 */
#include "user/controls/button_painter.h"

#include <algorithm>

#include "user/controls/control_support.h"

namespace gdisuite::user {
namespace {

void Frame(HDC hdc, const RECT& rect, int color) {
    FrameRect(hdc, &rect, GetSysColorBrush(color));
}

// Text grayed the classic way when disabled: a highlight copy one pixel down-right
// under a shadow copy.
void DrawLabel(HDC hdc, const std::string& text, RECT rect, UINT format, bool enabled) {
    SetBkMode(hdc, TRANSPARENT);
    // Enabled text keeps the color already set in the device context, by a painter or by the
    // parent.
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

constexpr int kImageGap = 4;

bool IsPushLike(const ButtonLook& look) {
    // Push buttons are already drawn that way and a group box cannot be, so BS_PUSHLIKE has no
    // effect on either.
    bool checkOrRadio = look.type != BS_PUSHBUTTON && look.type != BS_DEFPUSHBUTTON && look.type != BS_GROUPBOX;
    return checkOrRadio && (look.style & BS_PUSHLIKE);
}

bool ImageOnly(const ButtonLook& look) {
    return (look.style & (BS_BITMAP | BS_ICON)) != 0;
}

// BS_BITMAP shows only the bitmap and BS_ICON only the icon; without either
// style an image the program set stands beside the text.
SIZE ShownImageSize(const ButtonLook& look) {
    // BS_BITMAP wins if both styles are set. DrawImage must choose in the same order, or an image
    // would be drawn into a rectangle of the other one's size.
    if (look.style & BS_BITMAP) {
        return BitmapSize(look.bitmap);
    }
    if (look.style & BS_ICON) {
        return IconSize(look.icon);
    }
    return look.bitmap ? BitmapSize(look.bitmap) : IconSize(look.icon);
}

bool ShowsText(const ButtonLook& look) {
    return !ImageOnly(look) && !look.text.empty();
}

DWORD HorizontalAlignment(const ButtonLook& look) {
    // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves as the mask for both bits: one bit
    // alone means that side, both mean centered, none means the type's default.
    DWORD align = look.style & BS_CENTER;
    if (align) {
        return align;
    }
    bool push = look.type == BS_PUSHBUTTON || look.type == BS_DEFPUSHBUTTON;
    return push || IsPushLike(look) ? BS_CENTER : BS_LEFT;
}

DWORD VerticalAlignment(const ButtonLook& look) {
    // The same scheme: BS_VCENTER is BS_TOP and BS_BOTTOM together.
    DWORD align = look.style & BS_VCENTER;
    if (align) {
        return align;
    }
    return look.type == BS_GROUPBOX ? BS_TOP : BS_VCENTER;
}

UINT TextFormat(const ButtonLook& look) {
    UINT format = (look.style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    switch (HorizontalAlignment(look)) {
        case BS_LEFT:
            return format | DT_LEFT;
        case BS_RIGHT:
            return format | DT_RIGHT;
        default:
            return format | DT_CENTER;
    }
}

SIZE TextSize(HDC hdc, const ButtonLook& look, int width) {
    RECT measure{0, 0, width, 0};
    // DT_CALCRECT only measures. Using the same format as the drawing makes wrapped lines break at
    // the same places; the height grows with each line.
    DrawTextA(hdc, look.text.c_str(), static_cast<int>(look.text.size()), &measure, TextFormat(look) | DT_CALCRECT);
    return {measure.right - measure.left, measure.bottom - measure.top};
}

// The start of a span `size` long inside [from, to) for an alignment.
int Place(int from, int to, int size, bool atStart, bool atEnd) {
    if (atStart) {
        return from;
    }
    if (atEnd) {
        return to - size;
    }
    // A 13 pixel box between 0 and 20 starts at (20 - 13) / 2 = 3. A span longer than its room
    // gets a start before `from` and sticks out on both sides.
    return from + (to - from - size) / 2;
}

// Text grayed the classic way when disabled: a highlight copy one pixel down-right
// under a shadow copy. The caption may be wider than its block: the area clips it.
void DrawCaptionText(HDC hdc, const ButtonLook& look, RECT rect, const RECT& area) {
    // Saved so that the narrower clip ends with the caption; otherwise a focus rectangle drawn
    // later would be cut by it too.
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, area.left, area.top, area.right, area.bottom);
    DrawLabel(hdc, look.text, rect, TextFormat(look) | DT_NOCLIP, look.enabled);
    RestoreDC(hdc, saved);
}

void DrawImage(HDC hdc, const ButtonLook& look, const RECT& rect) {
    bool bitmap = (look.style & BS_BITMAP) || (!(look.style & BS_ICON) && look.bitmap);
    if (!bitmap) {
        // Zero width and height without DI_DEFAULTSIZE draw the icon at its own size.
        DrawIconEx(hdc, rect.left, rect.top, look.icon, 0, 0, 0, nullptr, DI_NORMAL);
        return;
    }
    DrawBitmap(hdc, look.bitmap, rect);
}

// Lays out and draws the caption; returns where its text went.
RECT DrawCaption(HDC hdc, const ButtonLook& look, RECT area) {
    CaptionLayout layout = LayOutCaption(hdc, look, area);
    if (!IsRectEmpty(&layout.image)) {
        DrawImage(hdc, look, layout.image);
    }
    if (!IsRectEmpty(&layout.text)) {
        DrawCaptionText(hdc, look, layout.text, area);
    }
    return layout.text;
}

void PaintPushButton(HDC hdc, RECT rect, const ButtonLook& look) {
    FillRect(hdc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    // The face is what lies inside the default frame. For a default button of 75 by 23 it is 1,1
    // to 74,22, and the caption area 5,3 to 70,20, moved by one pixel both ways when pushed.
    RECT face = rect;
    if (look.isDefault) {
        Frame(hdc, face, COLOR_WINDOWFRAME);
        InflateRect(&face, -1, -1);
    }
    // A push-like check box or radio button stays down while it is checked.
    bool pushed = look.pushed || (IsPushLike(look) && look.check == BST_CHECKED);
    if (look.style & BS_FLAT) {
        Frame(hdc, face, COLOR_WINDOWFRAME);
    } else if (pushed) {
        Frame(hdc, face, COLOR_BTNSHADOW);
    } else {
        RECT edge = face;
        DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT);
    }
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    RECT content = face;
    InflateRect(&content, -kPushMarginX, -kPushMarginY);
    if (pushed) {
        OffsetRect(&content, 1, 1);
    }
    DrawCaption(hdc, look, content);
    if (look.focused) {
        // Measured from the outer edge, not from the face, so it stays in place whether the button
        // is default, pushed or neither.
        RECT focus = rect;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(hdc, &focus);
    }
}

void PaintCheckMark(HDC hdc, int left, int top, int color) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(color));
    HGDIOBJ old = SelectObject(hdc, pen);
    // Three copies of the same stroke, each one pixel lower, make the mark three pixels thick.
    // LineTo leaves out its end point, so the mark covers columns 3 to 9 and rows 3 to 9, the
    // middle of the 13 pixel box.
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
    if (look.style & BS_FLAT) {
        Frame(hdc, inner, COLOR_WINDOWFRAME);
        InflateRect(&inner, -1, -1);
    } else {
        // BF_ADJUST shrinks `inner` to the space within the edge, so the fill below does not paint
        // over it. The flat branch does the same by hand.
        DrawEdge(hdc, &inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    FillRect(hdc, &inner, GetSysColorBrush(look.pushed || !look.enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    if (look.check == BST_CHECKED) {
        // Placed from the outer box, so the mark does not move between the flat and the sunken
        // look.
        PaintCheckMark(hdc, box.left, box.top, look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    } else if (look.check == BST_INDETERMINATE) {
        // The indeterminate state is the same mark in the shadow color.
        PaintCheckMark(hdc, box.left, box.top, COLOR_BTNSHADOW);
    }
}

void PaintRadioGlyph(HDC hdc, RECT box, const ButtonLook& look) {
    HPEN outline = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(hdc, outline);
    HGDIOBJ oldBrush = SelectObject(hdc, GetSysColorBrush(look.pushed || !look.enabled ? COLOR_BTNFACE : COLOR_WINDOW));
    Ellipse(hdc, box.left, box.top, box.left + 12, box.top + 12);
    if (look.check == BST_CHECKED) {
        // The dot is filled without an outline, which would otherwise ring it in the shadow color.
        SelectObject(hdc, GetStockObject(NULL_PEN));
        SelectObject(hdc, GetSysColorBrush(look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        Ellipse(hdc, box.left + 4, box.top + 4, box.left + 9, box.top + 9);
    }
    // The old objects go back first, since a pen must not be deleted while selected. The system
    // brushes are shared and are not deleted.
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(outline);
}

void PaintCheckOrRadio(HDC hdc, RECT rect, HBRUSH background, const ButtonLook& look) {
    FillRect(hdc, &rect, background);
    DWORD vertical = VerticalAlignment(look);
    int top = Place(rect.top, rect.bottom, kCheckBoxSize, vertical == BS_TOP, vertical == BS_BOTTOM);
    // With the text on the left the box moves to the right edge: in a client area 100 wide it
    // starts at 87 and the caption ends at 83. Otherwise the caption starts at 17.
    int boxLeft = look.leftText ? rect.right - kCheckBoxSize : rect.left;
    RECT box{boxLeft, top, boxLeft + kCheckBoxSize, top + kCheckBoxSize};
    bool radio = look.type == BS_RADIOBUTTON || look.type == BS_AUTORADIOBUTTON;
    if (radio) {
        PaintRadioGlyph(hdc, box, look);
    } else {
        PaintCheckBox(hdc, box, look);
    }
    RECT area = rect;
    if (look.leftText) {
        area.right = boxLeft - kGlyphGap;
    } else {
        area.left = box.right + kGlyphGap;
    }
    RECT text = DrawCaption(hdc, look, area);
    // The focus rectangle surrounds the text, so a button without text shows none.
    if (look.focused && !IsRectEmpty(&text)) {
        RECT focus = text;
        InflateRect(&focus, 1, 1);
        // Growing by a pixel may pass the client area; this cuts it back.
        IntersectRect(&focus, &focus, &rect);
        DrawFocusRect(hdc, &focus);
    }
}

void PaintGroupBox(HDC hdc, RECT rect, HBRUSH background, const ButtonLook& look) {
    FillRect(hdc, &rect, background);
    TEXTMETRICA metrics{};
    GetTextMetricsA(hdc, &metrics);
    RECT frame = rect;
    // The top line runs through the middle of the caption's first line: with a font 16 high it
    // lies 8 pixels down.
    frame.top += metrics.tmHeight / 2;
    DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
    RECT area{rect.left + kGroupIndent, rect.top, rect.right - kGroupIndent, rect.bottom};
    // Laid out before drawing to learn how much of the line to clear. DrawCaption repeats the
    // layout with the same area, so the caption lands in the gap.
    CaptionLayout layout = LayOutCaption(hdc, look, area);
    RECT used{};
    UnionRect(&used, &layout.image, &layout.text);
    if (IsRectEmpty(&used)) {
        return;
    }
    // Clears the frame behind the caption and two pixels on either side. This must come after the
    // edge and before the caption.
    RECT gap{used.left - 2, used.top, used.right + 2, used.bottom};
    FillRect(hdc, &gap, background);
    DrawCaption(hdc, look, area);
}

}  // namespace

// Places image and text as one block, then centers each vertically within it. Centered in an area
// of 100 by 20, an image of 16 by 16 with text of 40 by 13 makes a block 60 wide and 16 high at
// 20,2: the image spans 20 to 36, the text 40 to 80, starting at row 3.
CaptionLayout LayOutCaption(HDC hdc, const ButtonLook& look, RECT area) {
    SIZE image = ShownImageSize(look);
    bool text = ShowsText(look);
    int gap = image.cx > 0 && text ? kImageGap : 0;
    // The text wraps in what the image and the gap leave of the width, not in the whole area.
    SIZE words = text ? TextSize(hdc, look, area.right - area.left - image.cx - gap) : SIZE{0, 0};
    int width = image.cx + gap + words.cx;
    int height = std::max(image.cy, words.cy);
    DWORD horizontal = HorizontalAlignment(look);
    DWORD vertical = VerticalAlignment(look);
    int x = Place(area.left, area.right, width, horizontal == BS_LEFT, horizontal == BS_RIGHT);
    int y = Place(area.top, area.bottom, height, vertical == BS_TOP, vertical == BS_BOTTOM);
    CaptionLayout layout;
    if (image.cx > 0) {
        int top = y + (height - image.cy) / 2;
        layout.image = {x, top, x + image.cx, top + image.cy};
    }
    if (text) {
        int top = y + (height - words.cy) / 2;
        int left = x + image.cx + gap;
        layout.text = {left, top, left + words.cx, top + words.cy};
    }
    return layout;
}

void PaintButton(HDC hdc, RECT client, HBRUSH background, const ButtonLook& look) {
    // Without a font from WM_SETFONT the stock system font is used; the previous one is put back
    // at the end.
    HGDIOBJ oldFont = SelectObject(hdc, look.font ? static_cast<HGDIOBJ>(look.font) : GetStockObject(SYSTEM_FONT));
    switch (look.type) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            if (IsPushLike(look)) {
                PaintPushButton(hdc, client, look);
            } else {
                PaintCheckOrRadio(hdc, client, background, look);
            }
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
