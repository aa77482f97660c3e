/*
 * Opens device contexts on the surfaces of top-level windows and keeps a record of each until it
 * is closed. OpenWindowDC works out the visible region, moves it from screen to surface
 * coordinates and creates the DC with it. Closing removes the record, marks the DC's box dirty for
 * the surface presenter and deletes the DC. GetDCEx and ReleaseDC are thin layers over this pair.
 */
#include "user/paint/window_dc.h"

#include <algorithm>
#include <vector>

#include "gdi/surface_dc.h"
#include "user/paint/surface_presenter.h"
#include "user/paint/visible_region.h"
#include "user/window/nonclient_geometry.h"
#include "user/window/window_table.h"

namespace gdisuite::user {
namespace {

// Ties an open DC to its window and to the top-level window whose surface it draws on. root is
// null for the screen DC, which has nothing to present.
struct DcRecord {
    HDC hdc = nullptr;
    HWND hwnd = nullptr;
    HWND root = nullptr;
    RECT box{};  // surface pixels the DC may touch
};

std::vector<DcRecord>& Records() {
    static std::vector<DcRecord> records;
    return records;
}

// The screen DC draws on a surface of its own that nobody shows.
gdi::Surface& ScreenSurface() {
    static gdi::Surface surface;
    RECT screen = Desktop().windowRect;
    // Recreated when the desktop's size has changed, which discards what was drawn before.
    if (surface.width() != screen.right || surface.height() != screen.bottom) {
        surface = gdi::Surface(screen.right, screen.bottom);
    }
    return surface;
}

void Finish(const DcRecord& record) {
    // The root is found by handle, not by a stored pointer, since it may have been destroyed while
    // the DC was open. The DC is deleted in either case.
    if (Window* root = PeekWindowObject(record.root)) {
        MarkSurfaceDirty(*root, record.box);
    }
    DeleteDC(record.hdc);
}

}  // namespace

HDC OpenWindowDC(Window& w, DWORD dcxFlags, HRGN clip) {
    if (IsDesktop(w.handle)) {
        HDC hdc = gdi::CreateSurfaceDC(ScreenSurface(), POINT{0, 0}, nullptr);
        if (hdc) {
            Records().push_back(DcRecord{hdc, w.handle, nullptr, RECT{}});
        }
        return hdc;
    }
    Window* root = RootOf(w);
    if (!root || !root->surface) {
        return nullptr;
    }
    Region visible = VisibleRegion(w, dcxFlags);
    // The clip is applied while visible is still in screen coordinates. DCX_INTERSECTRGN wins if
    // both flags are set, and without either flag the clip is ignored.
    if (clip && (dcxFlags & DCX_INTERSECTRGN)) {
        visible.Intersect(clip);
    } else if (clip && (dcxFlags & DCX_EXCLUDERGN)) {
        visible.Subtract(clip);
    }
    RECT surface = SurfaceRect(*root);
    visible.Offset(-surface.left, -surface.top);
    const RECT& base = (dcxFlags & DCX_WINDOW) ? w.windowRect : w.clientRect;
    // With the surface at (200,100) and the client area at (204,130), the DC's origin is (4,30).
    POINT origin{base.left - surface.left, base.top - surface.top};
    HDC hdc = gdi::CreateSurfaceDC(*root->surface, origin, visible.get());
    if (hdc) {
        // The bounding box is saved because drawing isn't tracked: on closing, all of it counts as
        // changed.
        Records().push_back(DcRecord{hdc, w.handle, root->handle, visible.Box()});
    }
    return hdc;
}

bool CloseWindowDC(HDC hdc) {
    auto& records = Records();
    auto it = std::find_if(records.begin(), records.end(), [&](const DcRecord& r) { return r.hdc == hdc; });
    if (it == records.end()) {
        return false;
    }
    // Copied first, because erase invalidates the iterator.
    DcRecord record = *it;
    records.erase(it);
    Finish(record);
    return true;
}

void CloseWindowDCsOf(HWND hwnd) {
    auto& records = Records();
    std::vector<DcRecord> closing;
    for (const DcRecord& r : records) {
        if (r.hwnd == hwnd) {
            closing.push_back(r);
        }
    }
    // The records leave the list before the DCs are finished, so no closed DC can be found in it.
    records.erase(std::remove_if(records.begin(), records.end(), [&](const DcRecord& r) { return r.hwnd == hwnd; }),
                  records.end());
    for (const DcRecord& r : closing) {
        Finish(r);
    }
}

}  // namespace gdisuite::user

using namespace gdisuite::user;

HDC WINAPI GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
    // A null window selects the desktop and so the screen's own surface.
    Window* w = hwnd ? FindWindowObject(hwnd) : &Desktop();
    return w ? OpenWindowDC(*w, flags, clip) : nullptr;
}

HDC WINAPI GetDC(HWND hwnd) {
    return GetDCEx(hwnd, nullptr, 0);
}

HDC WINAPI GetWindowDC(HWND hwnd) {
    return GetDCEx(hwnd, nullptr, DCX_WINDOW);
}

// The window argument is ignored; the DC alone identifies the record.
int WINAPI ReleaseDC(HWND, HDC hdc) {
    return CloseWindowDC(hdc) ? 1 : 0;
}

// Gives null for a DC that isn't in the records, such as a memory DC or one already released.
HWND WINAPI WindowFromDC(HDC hdc) {
    for (const auto& r : Records()) {
        if (r.hdc == hdc) {
            return r.hwnd;
        }
    }
    return nullptr;
}
