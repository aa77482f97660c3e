#include "user/paint/paint_scheduler.h"

#include <set>
#include <vector>

#include "user/message/message_queue.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// Depth first, parents before children, top of the z-order first.
void CollectPreorder(HWND hwnd, std::vector<HWND>& out) {
    Window* w = PeekWindowObject(hwnd);
    if (!w || !w->IsVisible()) {
        return;
    }
    out.push_back(hwnd);
    for (HWND child : w->children) {
        CollectPreorder(child, out);
    }
}

std::vector<HWND> PaintOrder(HWND root) {
    std::vector<HWND> order;
    if (root) {
        CollectPreorder(root, order);
    } else {
        for (HWND top : Desktop().children) {
            CollectPreorder(top, order);
        }
    }
    return order;
}

}  // namespace

bool NeedsPaint(const Window& w) {
    return w.update || w.internalPaint || w.frameInvalid;
}

bool TakePaintMessage(MSG& out, HWND filter, UINT first, UINT last, bool remove) {
    if (!MatchesFilter(filter, WM_PAINT, filter, first, last) || filter == reinterpret_cast<HWND>(-1)) {
        return false;
    }
    for (HWND hwnd : PaintOrder(nullptr)) {
        Window* w = PeekWindowObject(hwnd);
        if (!w || !NeedsPaint(*w) || !IsReallyVisible(*w) || !MatchesFilter(hwnd, WM_PAINT, filter, first, last)) {
            continue;
        }
        if (remove && w->frameInvalid && !w->update && !w->internalPaint) {
            // Only the frame: it is painted here, so a WM_PAINT handler that never
            // calls BeginPaint cannot keep the window in need of painting.
            w->frameInvalid = false;
            SendMessageA(hwnd, WM_NCPAINT, 1, 0);
            continue;
        }
        out = MSG{hwnd, WM_PAINT, 0, 0, CurrentTime(), CurrentCursorPos()};
        if (remove) {
            w->internalPaint = false;
        }
        return true;
    }
    return false;
}

void PaintWindowNow(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (w && NeedsPaint(*w) && IsReallyVisible(*w)) {
        w->internalPaint = false;
        SendMessageA(hwnd, WM_PAINT, 0, 0);
    }
}

void PaintWindowTree(HWND hwnd) {
    // Each window once: a paint handler that never validates cannot hold us here.
    std::set<HWND> painted;
    for (bool again = true; again;) {
        again = false;
        for (HWND h : PaintOrder(hwnd)) {
            Window* w = PeekWindowObject(h);
            if (w && NeedsPaint(*w) && painted.insert(h).second) {
                PaintWindowNow(h);
                again = true;
                break;
            }
        }
    }
}

}  // namespace gdisuite::user
