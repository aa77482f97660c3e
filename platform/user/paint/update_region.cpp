// InvalidateRect, ValidateRect, RedrawWindow, GetUpdateRect, UpdateWindow.
#include "user/paint/update_region.h"

#include "user/paint/paint_scheduler.h"
#include "user/paint/region.h"
#include "user/paint/window_dc.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// The client area moved to the origin: a clientRect of {110,140,410,340} gives {0,0,300,200}.
RECT LocalClient(const Window& w) {
    return RECT{0, 0, w.clientRect.right - w.clientRect.left, w.clientRect.bottom - w.clientRect.top};
}

// Equal rects mean that the window has no frame that could need painting.
bool HasNonClientArea(const Window& w) {
    return !EqualRect(&w.windowRect, &w.clientRect);
}

// Adds area to the update region, where a null w.update stands for nothing invalid. Erasing is
// requested only together with a non-empty area, but the frame and internal paint flags are set
// even when the area is empty.
void Invalidate(Window& w, const Region& area, UINT flags) {
    if (!area.Empty()) {
        if (!w.update) {
            // release() passes ownership to the window. The handle is later deleted by Validate or
            // ClearUpdateState.
            w.update = Region::CopyOf(area.get()).release();
        } else {
            CombineRgn(w.update, w.update, area.get(), RGN_OR);
        }
        if (flags & RDW_ERASE) {
            w.erasePending = true;
        }
    }
    if ((flags & RDW_FRAME) && HasNonClientArea(w)) {
        w.frameInvalid = true;
    }
    if (flags & RDW_INTERNALPAINT) {
        w.internalPaint = true;
    }
}

// Takes area out of the update region. The RDW_NO... flags then withdraw pending requests even if
// no region exists.
void Validate(Window& w, const Region& area, UINT flags) {
    if (w.update) {
        CombineRgn(w.update, w.update, area.get(), RGN_DIFF);
        RECT box{};
        // An emptied region is deleted rather than kept, since other code here tests w.update for
        // null to see whether anything is invalid. The erase request goes with it, as there is
        // nothing left to erase.
        if (GetRgnBox(w.update, &box) == NULLREGION || IsRectEmpty(&box)) {
            DeleteObject(w.update);
            w.update = nullptr;
            w.erasePending = false;
        }
    }
    if (flags & RDW_NOERASE) {
        w.erasePending = false;
    }
    if (flags & RDW_NOFRAME) {
        w.frameInvalid = false;
    }
    if (flags & RDW_NOINTERNALPAINT) {
        w.internalPaint = false;
    }
}

// RDW_ALLCHILDREN is tested first, so it wins over both RDW_NOCHILDREN and WS_CLIPCHILDREN.
bool IncludesChildren(const Window& w, UINT flags) {
    if (flags & RDW_ALLCHILDREN) {
        return true;
    }
    return !(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN);
}

// The same change for each visible child, with the part of the area that it covers.
void ChangeChildren(Window& w, const Region& area, UINT flags) {
    for (HWND child : std::vector<HWND>(w.children)) {
        Window* c = PeekWindowObject(child);
        if (!c || !c->IsVisible()) {
            continue;
        }
        RECT covered = c->windowRect;
        // From here on the child's window rect is in the parent's client coordinates, the same as
        // area.
        OffsetRect(&covered, -w.clientRect.left, -w.clientRect.top);
        Region part(covered);
        part.Intersect(area.get());
        if (part.Empty()) {
            continue;
        }
        // Shifts from the parent's client origin to the child's. With origins (100,100) and
        // (122,150), a part starting at (20,30) now starts at (-2,-20). The negative strip is the
        // child's frame, which ChangeUpdateRegion cuts off again.
        part.Offset(w.clientRect.left - c->clientRect.left, w.clientRect.top - c->clientRect.top);
        UINT childFlags = flags;
        if (flags & RDW_INVALIDATE) {
            // The part may touch the child's frame, which its client-based update region can't
            // express, so the frame is flagged separately. This also covers a child hit on its
            // frame alone.
            childFlags |= RDW_FRAME;
        }
        ChangeUpdateRegion(*c, part.get(), childFlags);
    }
}

}  // namespace

// Clips the request to the client area, applies it to w and then passes it down, with
// ChangeChildren calling back here for each affected child. The caller's region is copied and
// stays unchanged. If several actions are set, RDW_INVALIDATE goes before RDW_VALIDATE, and that
// before RDW_INTERNALPAINT.
void ChangeUpdateRegion(Window& w, HRGN clientRegion, UINT flags) {
    Region area = clientRegion ? Region::CopyOf(clientRegion) : Region(LocalClient(w));
    Region inside = Region::CopyOf(area.get());
    inside.Intersect(LocalClient(w));
    if (flags & RDW_INVALIDATE) {
        Invalidate(w, inside, flags);
    } else if (flags & RDW_VALIDATE) {
        Validate(w, inside, flags);
    } else if (flags & RDW_INTERNALPAINT) {
        w.internalPaint = true;
    }
    // A request for internal paint alone stays with this window.
    if (IncludesChildren(w, flags) && (flags & (RDW_INVALIDATE | RDW_VALIDATE))) {
        ChangeChildren(w, inside, flags);
    }
}

void InvalidateWholeWindow(Window& w) {
    ChangeUpdateRegion(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void InvalidateUncovered(Window& parent, const RECT& before, const RECT& after) {
    // A child moved from {100,100,200,200} to {150,100,250,200} leaves {100,100,150,200}. If after
    // covers before completely, nothing is left and the parent isn't touched.
    Region area(before);
    area.Subtract(after);
    if (area.Empty()) {
        return;
    }
    area.Offset(-parent.clientRect.left, -parent.clientRect.top);
    ChangeUpdateRegion(parent, area.get(), RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // ChangeUpdateRegion drops whatever lies outside the client area, so an uncovered piece of the
    // parent's frame has to be recorded through frameInvalid.
    if (!parent.IsChild() && !IsDesktop(parent.handle)) {
        // The frame of a top-level window (menu bar, edges) lies on the surface too.
        parent.frameInvalid = parent.frameInvalid || !EqualRect(&parent.windowRect, &parent.clientRect);
    }
}

// Deletes the region the window owns and drops all pending requests, leaving the state of a window
// with nothing to paint.
void ClearUpdateState(Window& w) {
    if (w.update) {
        DeleteObject(w.update);
        w.update = nullptr;
    }
    w.erasePending = false;
    w.frameInvalid = false;
    w.internalPaint = false;
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

namespace {

void PaintNow(Window& w, UINT flags) {
    // The same test as in IncludesChildren, so that painting reaches the children whose regions
    // were changed along with the parent's.
    if ((flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN))) {
        PaintWindowTree(w.handle);
    } else {
        PaintWindowNow(w.handle);
    }
}

}  // namespace

BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
    if (!hwnd) {
        // A null window means all top-level windows, and rect and rgn are ignored. The list is
        // copied because immediate painting can run window procedures that create or destroy
        // windows.
        for (HWND top : std::vector<HWND>(Desktop().children)) {
            RedrawWindow(top, nullptr, nullptr, flags | RDW_FRAME | RDW_ALLCHILDREN);
        }
        return TRUE;
    }
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return FALSE;
    }
    // A region takes precedence over a rect; with neither, the whole client area is meant.
    if (rgn) {
        ChangeUpdateRegion(*w, rgn, flags);
    } else if (rect) {
        Region area(*rect);
        ChangeUpdateRegion(*w, area.get(), flags);
    } else {
        ChangeUpdateRegion(*w, nullptr, flags);
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        w = FindWindowObject(hwnd);
        if (w) {
            PaintNow(*w, flags);
        }
    }
    return TRUE;
}

// Passing FALSE for erase doesn't cancel an erase requested earlier, since Invalidate only ever
// sets that flag.
BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
    // RDW_NOCHILDREN keeps the validation to this window. Without it, children of a parent lacking
    // WS_CLIPCHILDREN would lose their update regions too.
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI ValidateRgn(HWND hwnd, HRGN rgn) {
    return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
    if (!FindWindowObject(hwnd)) {
        return FALSE;
    }
    PaintWindowNow(hwnd);
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
    Window* w = FindWindowObject(hwnd);
    if (!w) {
        return FALSE;
    }
    // The box is read before the background is erased, because the WM_ERASEBKGND handler may
    // change the region or destroy the window. The result describes the state before that message.
    RECT box{};
    if (w->update) {
        GetRgnBox(w->update, &box);
    }
    if (erase && w->update && w->erasePending) {
        Region screen = Region::CopyOf(w->update);
        // OpenWindowDC expects its clip region in screen coordinates, while the update region is
        // in client coordinates.
        screen.Offset(w->clientRect.left, w->clientRect.top);
        if (HDC hdc = OpenWindowDC(*w, DCX_INTERSECTRGN, screen.get())) {
            // Cleared before sending, so that a handler which calls GetUpdateRect itself doesn't
            // trigger a second erase.
            w->erasePending = false;
            SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
            CloseWindowDC(hdc);
        }
    }
    if (rect) {
        *rect = box;
    }
    return !IsRectEmpty(&box);
}

int WINAPI GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    Window* w = FindWindowObject(hwnd);
    if (!w || !rgn) {
        return ERROR;
    }
    if (!w->update) {
        SetRectRgn(rgn, 0, 0, 0, 0);
        return NULLREGION;
    }
    RECT ignored;
    // Called for its erasing; the rect isn't used.
    GetUpdateRect(hwnd, &ignored, erase);
    // The erase handler may have validated or destroyed the window, so the pointer is looked up
    // again. If nothing is left, the caller's region is emptied.
    w = FindWindowObject(hwnd);
    if (!w || !w->update) {
        SetRectRgn(rgn, 0, 0, 0, 0);
        return NULLREGION;
    }
    return CombineRgn(rgn, w->update, nullptr, RGN_COPY);
}
