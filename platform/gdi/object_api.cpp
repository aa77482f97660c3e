// Selecting, querying and deleting GDI objects.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "gdi/bitmap/bitmap_info.h"
#include "gdi/dc.h"
#include "gdi/last_error.h"
#include "gdi/object_table.h"

using namespace gdisuite::gdi;

namespace {

// A null `out` asks for the size needed, and a short buffer gets the leading bytes that fit: a
// LOGPEN asked for with size 4 yields its style alone and returns 4. T must be trivially copyable
// because of the memcpy.
template <class T>
int CopyOut(const T& value, int size, LPVOID out) {
    if (!out) return static_cast<int>(sizeof(T));
    if (size <= 0) return 0;
    int n = std::min(size, static_cast<int>(sizeof(T)));
    std::memcpy(out, &value, static_cast<std::size_t>(n));
    return n;
}

}  // namespace

HGDIOBJ WINAPI GetStockObject(int index) {
    HGDIOBJ obj = ObjectTable::instance().stock(index);
    if (!obj) FailWith(ERROR_INVALID_PARAMETER);
    return obj;
}

// The object's kind, read from its handle, decides which slot of the DC changes. The previous
// handle is returned so that the caller can select it back; regions are the exception.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ obj) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return nullptr;
    std::optional<ObjectKind> kind = ObjectTable::instance().kindOf(obj);
    if (!kind) return FailWith(ERROR_INVALID_HANDLE, HGDIOBJ{});
    // The cast goes to the slot's own type, so one lambda serves the pen, brush and font slots.
    auto swap = [](auto& slot, HGDIOBJ next) -> HGDIOBJ {
        HGDIOBJ previous = slot;
        slot = static_cast<std::remove_reference_t<decltype(slot)>>(next);
        return previous;
    };
    switch (*kind) {
        case ObjectKind::Pen:
            return swap(dc->attr.pen, obj);
        case ObjectKind::Brush:
            return swap(dc->attr.brush, obj);
        case ObjectKind::Font:
            return swap(dc->attr.font, obj);
        case ObjectKind::Bitmap: {
            HBITMAP previous = SelectBitmap(*dc, static_cast<HBITMAP>(obj));
            if (!previous) FailWith(ERROR_INVALID_PARAMETER);
            return previous;
        }
        case ObjectKind::Region: {
            // Selecting a region is SelectClipRgn and reports the new clip's kind.
            int result = SelectClipRgn(hdc, static_cast<HRGN>(obj));
            // The number itself is returned in handle form: SIMPLEREGION comes back as 2, which is
            // no handle and cannot be selected again. ERROR is 0, so it is turned into HGDI_ERROR.
            return result == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(result));
        }
        // Palette and DC handles are live objects but cannot be selected here.
        default:
            return FailWith(ERROR_INVALID_PARAMETER, HGDIOBJ{});
    }
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    DcState* dc = ResolveDC(hdc);
    if (!dc) return nullptr;
    switch (type) {
        case OBJ_PEN:
            return dc->attr.pen;
        case OBJ_BRUSH:
            return dc->attr.brush;
        case OBJ_FONT:
            return dc->attr.font;
        case OBJ_BITMAP:
            return dc->attr.bitmap;
        case OBJ_PAL:
            // The answer is the stock palette whatever the DC, as SelectObject takes no palettes.
            return ObjectTable::instance().stock(DEFAULT_PALETTE);
        default:
            return FailWith(ERROR_INVALID_PARAMETER, HGDIOBJ{});
    }
}

BOOL WINAPI DeleteObject(HGDIOBJ obj) {
    ObjectTable& table = ObjectTable::instance();
    std::optional<ObjectKind> kind = table.kindOf(obj);
    if (!kind || *kind == ObjectKind::DC) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // Stock objects are never deleted; deleting one is harmless.
    if (table.isStock(obj)) return TRUE;
    // An object still selected into a DC stays alive and the call fails.
    if (IsSelectedAnywhere(obj)) return FailWith(ERROR_BUSY, FALSE);
    // Regions get here without a selection check of their own, because IsSelectedAnywhere compares
    // pens, brushes, fonts and bitmaps.
    return table.erase(obj) ? TRUE : FALSE;
}

DWORD WINAPI GetObjectType(HGDIOBJ obj) {
    std::optional<ObjectKind> kind = ObjectTable::instance().kindOf(obj);
    if (!kind) return FailWith(ERROR_INVALID_HANDLE, DWORD{0});
    switch (*kind) {
        case ObjectKind::Pen:
            return OBJ_PEN;
        case ObjectKind::Brush:
            return OBJ_BRUSH;
        case ObjectKind::Font:
            return OBJ_FONT;
        case ObjectKind::Region:
            return OBJ_REGION;
        case ObjectKind::Bitmap:
            return OBJ_BITMAP;
        case ObjectKind::Palette:
            return OBJ_PAL;
        case ObjectKind::DC:
            // Both sorts of DC share one kind, and the flag tells them apart. Lookup finds the
            // body because kindOf has just matched this handle as a DC.
            return Lookup<DcState>(obj)->memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}

// Lookup gives null for a handle of another kind, so at most one of these tests succeeds. Region
// and DC handles match none and reach the error at the end.
int WINAPI GetObjectA(HGDIOBJ obj, int size, LPVOID out) {
    if (const PenObject* pen = Lookup<PenObject>(obj))
        return CopyOut(LOGPEN{pen->style, POINT{pen->width, 0}, pen->color}, size, out);
    if (const BrushObject* brush = Lookup<BrushObject>(obj))
        return CopyOut(LOGBRUSH{brush->style, brush->color, static_cast<ULONG_PTR>(brush->hatch)}, size, out);
    if (const FontObject* font = Lookup<FontObject>(obj)) return CopyOut(font->log, size, out);
    if (BitmapObject* bitmap = Lookup<BitmapObject>(obj)) return GetBitmapObject(*bitmap, size, out);
    if (const PaletteObject* palette = Lookup<PaletteObject>(obj)) return CopyOut(palette->entries, size, out);
    return FailWith(ERROR_INVALID_HANDLE, 0);
}
