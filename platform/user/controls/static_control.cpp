// The "Static" class: labels (with "&" access keys unless SS_NOPREFIX, shortened
// with an ellipsis by the SS_*ELLIPSIS styles), icons, bitmaps, filled rectangles,
// frames, and owner-drawn statics that the parent paints on WM_DRAWITEM.
#include "user/controls/control_procs.h"

#include <cstdlib>
#include <string>

#include "user/controls/control_support.h"
#include "user/controls/control_table.h"
#include "user/controls/owner_draw.h"

namespace gdisuite::user {
namespace {

// The handles the control shows. Replacing an image hands the old handle back to the sender of the
// message, and no handle is destroyed here. A null icon leaves the background alone to be painted.
struct StaticState {
    HFONT font = nullptr;
    HICON icon = nullptr;
    HBITMAP bitmap = nullptr;  // the program's: SS_BITMAP shows it and never deletes it
};

DWORD StyleOf(HWND hwnd) {
    // Read from the window each time, so a style changed after creation counts from the next
    // message on.
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}
DWORD TypeOf(HWND hwnd) {
    // The static types are numbers within the mask, not separate bits, so they must be compared
    // with == after masking. Testing a type with & would match others that share its bits.
    return StyleOf(hwnd) & SS_TYPEMASK;
}

// The control keeps its own size for an image when it centres the image, shows
// it at its real size (clipped), or stretches it to the control.
bool KeepsItsSize(HWND hwnd) {
    return (StyleOf(hwnd) & (SS_CENTERIMAGE | SS_REALSIZEIMAGE | SS_REALSIZECONTROL)) != 0;
}

// Where an image of `size` goes: the top left corner, the centre with
// SS_CENTERIMAGE, the whole client area with SS_REALSIZECONTROL.
RECT ImagePlace(HWND hwnd, SIZE size, const RECT& client) {
    DWORD style = StyleOf(hwnd);
    // Tested first, so stretching wins over centring when both styles are set.
    if (style & SS_REALSIZECONTROL) {
        return client;
    }
    if (style & SS_CENTERIMAGE) {
        // An image 32 wide in a client area of 100 starts at 34. In an area of 20 it starts at -6,
        // and both sides are cut equally.
        int x = (client.right - size.cx) / 2;
        int y = (client.bottom - size.cy) / 2;
        return {x, y, x + size.cx, y + size.cy};
    }
    return {0, 0, size.cx, size.cy};
}

// "#128" or a plain resource name.
HICON LoadNamedIcon(HINSTANCE instance, const char* name) {
    // An empty text names no icon. The null result makes WM_CREATE and WM_SETTEXT leave the icon
    // as it is.
    if (!name || !*name) {
        return nullptr;
    }
    if (name[0] == '#') {
        return LoadIconA(instance, MAKEINTRESOURCEA(std::atoi(name + 1)));
    }
    return LoadIconA(instance, name);
}

void SizeTo(HWND hwnd, SIZE size) {
    // The position arguments are ignored because of SWP_NOMOVE. The size is that of the whole
    // window, so any border comes out of the image's room.
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HICON SetIcon(HWND hwnd, StaticState& state, HICON icon) {
    HICON old = state.icon;
    state.icon = icon;
    SIZE size = IconSize(icon);
    // A size of 0 means there is nothing to fit, and the window keeps its size instead of
    // shrinking away. This test is also why a control that centres or stretches its image is not
    // resized.
    if (size.cx > 0 && !KeepsItsSize(hwnd)) {
        SizeTo(hwnd, size);
    }
    // The background is erased as well, since a smaller icon need not cover what the old one left.
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

// "#128" or a plain resource name.
HBITMAP LoadNamedBitmap(HINSTANCE instance, const char* name) {
    if (!name || !*name) {
        return nullptr;
    }
    return LoadBitmapA(instance, name[0] == '#' ? MAKEINTRESOURCEA(std::atoi(name + 1)) : name);
}

// The control takes the bitmap's size unless it centres the bitmap in its own.
HBITMAP SetBitmap(HWND hwnd, StaticState& state, HBITMAP bitmap) {
    HBITMAP old = state.bitmap;
    state.bitmap = bitmap;
    SIZE size = BitmapSize(bitmap);
    // The same rule as for icons: resize for a bitmap with a known size, unless a style fixes the
    // control's own.
    if (size.cx > 0 && !KeepsItsSize(hwnd)) {
        SizeTo(hwnd, size);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

void PaintBitmap(HWND hwnd, HDC hdc, const StaticState& state, const RECT& client) {
    // The whole client area is filled before the bitmap, which may be smaller than the control or
    // have no size at all.
    FillRect(hdc, &client, ControlBrush(hwnd, hdc, WM_CTLCOLORSTATIC));
    if (SIZE size = BitmapSize(state.bitmap); size.cx > 0) {
        DrawBitmap(hdc, state.bitmap, ImagePlace(hwnd, size, client));
    }
}

void PaintIcon(HWND hwnd, HDC hdc, const StaticState& state, const RECT& client) {
    FillRect(hdc, &client, ControlBrush(hwnd, hdc, WM_CTLCOLORSTATIC));
    if (!state.icon) {
        return;
    }
    RECT place = ImagePlace(hwnd, IconSize(state.icon), client);
    // The width and height come from the placed rectangle, so SS_REALSIZECONTROL stretches the
    // icon while the other styles draw it at its own size.
    DrawIconEx(hdc, place.left, place.top, state.icon, place.right - place.left, place.bottom - place.top, 0, nullptr,
               DI_NORMAL);
}

OwnerDrawItem DrawItemOf(HWND hwnd, const RECT& client) {
    // The id 0, the action ODA_DRAWENTIRE and the data 0 stay at their defaults. A static is
    // neither selected nor focused, so ODS_DISABLED is the one state the parent can see.
    OwnerDrawItem item;
    item.type = ODT_STATIC;
    item.state = OwnerDrawState(hwnd, false, false);
    item.rect = client;
    return item;
}

UINT TextFormat(DWORD style) {
    // Left-aligned labels take the default branch and wrap at words. SS_LEFTNOWORDWRAP adds
    // neither wrapping nor DT_SINGLELINE, so its text still breaks at line ends.
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            format |= DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
            format |= DT_SINGLELINE;
            break;
        case SS_LEFTNOWORDWRAP:
            break;
        default:
            format |= DT_WORDBREAK;
    }
    if (style & SS_NOPREFIX) {
        format |= DT_NOPREFIX;
    }
    // A shortened label stays on one line so that its ellipsis shows.
    switch (style & SS_ELLIPSISMASK) {
        case SS_ENDELLIPSIS:
            return (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_END_ELLIPSIS;
        case SS_PATHELLIPSIS:
            return (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_PATH_ELLIPSIS;
        case SS_WORDELLIPSIS:
            return (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_WORD_ELLIPSIS;
        default:
            return format;
    }
}

void PaintText(HWND hwnd, HDC hdc, const StaticState& state, RECT client) {
    HBRUSH brush = ControlBrush(hwnd, hdc, WM_CTLCOLORSTATIC);
    FillRect(hdc, &client, brush);
    std::string text = WindowTextOf(hwnd);
    HGDIOBJ oldFont = SelectObject(hdc, FontOrSystem(state.font));
    if (!IsWindowEnabled(hwnd)) {
        // Set after ControlBrush has had the DC, so that grey replaces a text colour chosen during
        // WM_CTLCOLORSTATIC.
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    }
    // The background is already filled, so the letters are drawn over it without boxes of their
    // own in the DC's background colour.
    SetBkMode(hdc, TRANSPARENT);
    DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &client,
              TextFormat(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE))));
    // The font belongs to the program and must not stay selected in the DC once painting is over.
    SelectObject(hdc, oldFont);
}

void PaintShape(HWND hwnd, HDC hdc, DWORD type, RECT client) {
    // The window frame colour stands for the black types; the grey and white ones replace it
    // below.
    int color = COLOR_WINDOWFRAME;
    if (type == SS_GRAYRECT || type == SS_GRAYFRAME) {
        color = COLOR_BTNSHADOW;
    } else if (type == SS_WHITERECT || type == SS_WHITEFRAME) {
        color = COLOR_WINDOW;
    }
    bool filled = type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT;
    // Filled rectangles use the system colour alone and return before ControlBrush is called.
    // Frames and etched lines need it for the area they leave open.
    if (filled) {
        FillRect(hdc, &client, GetSysColorBrush(color));
        return;
    }
    FillRect(hdc, &client, ControlBrush(hwnd, hdc, WM_CTLCOLORSTATIC));
    if (type == SS_ETCHEDHORZ) {
        // The etched edge is two pixels thick, so a rectangle two pixels high becomes a single
        // line along the top. SS_ETCHEDVERT does the same along the left side, and SS_ETCHEDFRAME
        // keeps the whole client area.
        client.bottom = client.top + 2;
    } else if (type == SS_ETCHEDVERT) {
        client.right = client.left + 2;
    }
    if (type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT || type == SS_ETCHEDFRAME) {
        DrawEdge(hdc, &client, EDGE_ETCHED, BF_RECT);
        return;
    }
    FrameRect(hdc, &client, GetSysColorBrush(color));
}

void Paint(HWND hwnd, StaticState& state) {
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        return;
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD type = TypeOf(hwnd);
    switch (type) {
        case SS_ICON:
            PaintIcon(hwnd, hdc, state, client);
            break;
        case SS_OWNERDRAW:
            // The parent paints everything here: no background is filled before it is asked.
            SendDrawItem(hwnd, hdc, DrawItemOf(hwnd, client));
            break;
        case SS_BITMAP:
            PaintBitmap(hwnd, hdc, state, client);
            break;
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
        case SS_ETCHEDHORZ:
        case SS_ETCHEDVERT:
        case SS_ETCHEDFRAME:
            PaintShape(hwnd, hdc, type, client);
            break;
        default:
            PaintText(hwnd, hdc, state, client);
    }
    // Each branch comes through here, because EndPaint has to match the BeginPaint above. A new
    // case must break and not return.
    EndPaint(hwnd, &ps);
}

LRESULT HandleMessage(HWND hwnd, StaticState& state, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            // For image types the window's title names a resource in the creating module. If it
            // does not load, the control is still created and shows no image until a message sets
            // one.
            if (TypeOf(hwnd) == SS_BITMAP) {
                if (HBITMAP bitmap = LoadNamedBitmap(create->hInstance, create->lpszName)) {
                    SetBitmap(hwnd, state, bitmap);
                }
            }
            if (TypeOf(hwnd) == SS_ICON) {
                if (HICON icon = LoadNamedIcon(create->hInstance, create->lpszName)) {
                    SetIcon(hwnd, state, icon);
                }
            }
            return 0;
        }
        case WM_PAINT:
            Paint(hwnd, state);
            return 0;
        case WM_SETTEXT: {
            // The default procedure stores the text first, and PaintText later reads it back from
            // the window.
            LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
            // For an icon static the new text is also a resource name. A name that does not load
            // leaves the current icon in place; a bitmap static keeps its bitmap whatever the
            // text.
            if (TypeOf(hwnd) == SS_ICON) {
                auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hwnd, GWLP_HINSTANCE));
                if (HICON icon = LoadNamedIcon(instance, reinterpret_cast<const char*>(lParam))) {
                    SetIcon(hwnd, state, icon);
                }
            }
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        case STM_SETICON:
            // STM_SETICON carries the icon in wParam. STM_SETIMAGE below has the image type there
            // and the handle in lParam, but both end in SetIcon and return the previous icon.
            return reinterpret_cast<LRESULT>(SetIcon(hwnd, state, reinterpret_cast<HICON>(wParam)));
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(state.icon);
        case STM_SETIMAGE:
            if (wParam == IMAGE_ICON) {
                return reinterpret_cast<LRESULT>(SetIcon(hwnd, state, reinterpret_cast<HICON>(lParam)));
            }
            if (wParam == IMAGE_BITMAP) {
                return reinterpret_cast<LRESULT>(SetBitmap(hwnd, state, reinterpret_cast<HBITMAP>(lParam)));
            }
            // Other image types, such as cursors, change nothing, and the sender gets null.
            return 0;
        case STM_GETIMAGE:
            if (wParam == IMAGE_BITMAP) {
                return reinterpret_cast<LRESULT>(state.bitmap);
            }
            return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(state.icon) : 0;
        case WM_SETFONT:
            // The control keeps the handle it is given, so the program must keep the font alive
            // while the control uses it. The low word of lParam asks for a redraw.
            state.font = reinterpret_cast<HFONT>(wParam);
            if (lParam) {
                InvalidateRect(hwnd, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_ENABLE:
            // The grey text and the ODS_DISABLED state are worked out while painting, so a change
            // of the enabled state needs a full repaint.
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCHITTEST:
            if (!(GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY)) {
                // Without SS_NOTIFY the mouse passes through to the window beneath, usually the
                // parent, so a label does not swallow clicks. With SS_NOTIFY the default hit test
                // keeps them here.
                return HTTRANSPARENT;
            }
            return DefWindowProcA(hwnd, msg, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return ControlWindowProc<StaticState, HandleMessage>(hwnd, msg, wParam, lParam);
}

}  // namespace gdisuite::user
