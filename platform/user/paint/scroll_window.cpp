// ScrollWindow: moves client pixels and children, and invalidates what was uncovered.
#include <windows.h>

#include "user/paint/region.h"
#include "user/paint/update_region.h"
#include "user/paint/window_dc.h"
#include "user/window/window_table.h"

using namespace gdisuite::user;

BOOL WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return FALSE;
    }
    RECT client{0, 0, w->clientRect.right - w->clientRect.left, w->clientRect.bottom - w->clientRect.top};
    RECT area = rect ? *rect : client;
    // Both rects are cut to the client area. Without an overlap IntersectRect leaves an empty
    // rect, and nothing is moved or invalidated.
    IntersectRect(&area, &area, &client);
    RECT limit = clip ? *clip : client;
    IntersectRect(&limit, &limit, &client);

    if (HDC hdc = OpenWindowDC(*w, 0, nullptr)) {
        IntersectClipRect(hdc, limit.left, limit.top, limit.right, limit.bottom);
        BitBlt(hdc, area.left + dx, area.top + dy, area.right - area.left, area.bottom - area.top, hdc, area.left,
               area.top, SRCCOPY);
        CloseWindowDC(hdc);
    }
    // What the move uncovered, and the pending update region moves along.
    Region uncovered(area);
    RECT moved = area;
    OffsetRect(&moved, dx, dy);
    // Scrolling a 100 by 100 client with dy = -10 moves the area to rows -10 to 90, so the strip
    // from 90 to 100 remains uncovered.
    uncovered.Subtract(moved);
    uncovered.Intersect(limit);
    if (w->update) {
        // Pixels not yet painted were moved too. Their part of the update region is cut out,
        // shifted by the same distance and added back, so it still marks the stale pixels.
        Region pending = Region::CopyOf(w->update);
        pending.Intersect(area);
        CombineRgn(w->update, w->update, pending.get(), RGN_DIFF);
        pending.Offset(dx, dy);
        pending.Intersect(limit);
        CombineRgn(w->update, w->update, pending.get(), RGN_OR);
    }
    ChangeUpdateRegion(*w, uncovered.get(), RDW_INVALIDATE | RDW_ERASE);
    if (!rect) {
        // Works on a copy of the list, because SetWindowPos sends messages whose handlers may
        // change the children.
        for (HWND child : std::vector<HWND>(w->children)) {
            RECT r{};
            GetWindowRect(child, &r);
            // SetWindowPos takes a child's position in the parent's client coordinates, so both
            // corners are converted from screen coordinates.
            MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
            SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return TRUE;
}
