// Loading, making and destroying icons.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "user/icon/icon_decode.h"
#include "user/icon/icon_file.h"
#include "user/icon/icon_group.h"
#include "user/icon/icon_object.h"
#include "user/icon/image_bitmap.h"
#include "user/icon/system_icons.h"
#include "user/menu/resource_bytes.h"

using namespace gdisuite::user;

namespace {

// The flag bits LoadImageA accepts; one bit outside this set fails the call with
// ERROR_INVALID_FLAGS before the name or type is looked at.
constexpr UINT kImageFlags = LR_MONOCHROME | LR_LOADFROMFILE | LR_LOADTRANSPARENT | LR_DEFAULTSIZE | LR_VGACOLOR |
                             LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION | LR_SHARED;

// The largest size an icon or cursor is stretched to.
constexpr int kMaxStretchedSide = 4 * kMaxIconSide;

// Zero passes because it stands for a size not given. With kMaxIconSide at 256 the limit is 1024,
// which bounds the pixel buffers a caller can ask for.
bool SizeAllowed(int cx, int cy) {
    return cx >= 0 && cy >= 0 && cx <= kMaxStretchedSide && cy <= kMaxStretchedSide;
}

// Works in two steps: the RT_GROUP_ICON resource lists the sizes on offer, and the id of the best
// entry names the RT_ICON resource that holds the image. A module's icon is therefore never looked
// up in RT_ICON by the caller's name.
HICON IconFromResource(HINSTANCE instance, LPCSTR name, int cx, int cy) {
    auto group = ResourceBytes(instance, name, RT_GROUP_ICON);
    if (group.empty()) {
        return nullptr;
    }
    auto entries = ParseGroupIcon(group);
    int best = entries ? BestIconEntry(*entries, cx, cy) : -1;
    if (best < 0) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    WORD id = (*entries)[static_cast<std::size_t>(best)].id;
    auto image = ResourceBytes(instance, MAKEINTRESOURCEA(id), RT_ICON);
    if (image.empty()) {
        return nullptr;
    }
    // The cast is needed because the API takes a BYTE*; the callee reads the data through a span
    // of const bytes.
    return CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), static_cast<DWORD>(image.size()), TRUE, 0x00030000,
                                    cx, cy, LR_DEFAULTCOLOR);
}

// Icons of a module loaded once: LoadIcon gives the same handle every time.
HICON SharedModuleIcon(HINSTANCE instance, LPCSTR name, int cx, int cy) {
    using Key = std::tuple<HINSTANCE, std::string, int, int>;
    // Size is part of the key, so one name asked for at 16x16 and at 32x32 gives two handles, each
    // returned again for its own size.
    static std::map<Key, HICON> loaded;
    // An integer id is a number stored in the pointer and must not be read as a string, so 101
    // becomes the key "#101".
    std::string key = IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name;
    Key k{instance, key, cx, cy};
    // A cached handle counts only while it still names an icon object; otherwise the icon is
    // loaded again and its entry replaced.
    if (auto it = loaded.find(k); it != loaded.end() && FindIconObject(it->second)) {
        return it->second;
    }
    HICON icon = IconFromResource(instance, name, cx, cy);
    // Failures are not cached, so a later call tries the resource again.
    if (icon) {
        loaded[k] = icon;
    }
    return icon;
}

// Sets the flag that makes DestroyIcon leave the object alone, which keeps the handles cached by
// SharedModuleIcon valid.
void MarkShared(HICON icon) {
    if (const IconImage* image = FindIconObject(icon)) {
        const_cast<IconImage*>(image)->shared = true;
    }
}

// The module is tried first, then the system icons, which have integer ids only. An integer id
// that the module lacks can thus still give a system icon, and cx and cy play no part in that
// case.
HICON LoadIconSized(HINSTANCE instance, LPCSTR name, int cx, int cy, bool shared) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (instance) {
        HICON icon = shared ? SharedModuleIcon(instance, name, cx, cy) : IconFromResource(instance, name, cx, cy);
        if (icon) {
            if (shared) {
                MarkShared(icon);
            }
            return icon;
        }
    }
    if (IS_INTRESOURCE(name)) {
        if (HICON icon = SystemIcon(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)))) {
            return icon;
        }
    }
    // Replaces whatever error the module lookup set, so callers see one code for a name that gave
    // no icon.
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

}  // namespace

HICON WINAPI CreateIconFromResourceEx(BYTE* bits, DWORD size, BOOL icon, DWORD /*version*/, int cx, int cy,
                                      UINT flags) {
    if (!bits || size == 0 || !SizeAllowed(cx, cy)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::span<const std::uint8_t> bytes(bits, size);
    if (!icon) {
        bytes = bytes.size() > 4 ? bytes.subspan(4) : std::span<const std::uint8_t>{};  // a cursor's hot spot first
    }
    auto image = DecodeIconImage(bytes);
    if (!image) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    if (cx == 0 && (flags & LR_DEFAULTSIZE)) {
        cx = GetSystemMetrics(SM_CXICON);
    }
    if (cy == 0 && (flags & LR_DEFAULTSIZE)) {
        cy = GetSystemMetrics(SM_CYICON);
    }
    // Each side is settled separately: a 48x48 image with cx = 32, cy = 0 and no LR_DEFAULTSIZE
    // comes out 32x48.
    int width = cx > 0 ? cx : image->width;
    int height = cy > 0 ? cy : image->height;
    return NewIconObject(Resized(*image, width, height));
}

HCURSOR WINAPI LoadCursorFromFileA(LPCSTR name) {
    // The zero sizes together with LR_DEFAULTSIZE make the file loader use the system's cursor
    // size.
    return static_cast<HCURSOR>(LoadImageA(nullptr, name, IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
}

HCURSOR WINAPI LoadCursorFromFileW(LPCWSTR name) {
    return static_cast<HCURSOR>(LoadImageW(nullptr, name, IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    return LoadIconSized(instance, name, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), true);
}

HANDLE WINAPI LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (flags & ~kImageFlags) {
        SetLastError(ERROR_INVALID_FLAGS);
        return nullptr;
    }
    // Icon and cursor files leave here, before the switch. A bitmap file goes on to
    // LoadImageBitmap, which gets the flags and so can see LR_LOADFROMFILE.
    if ((flags & LR_LOADFROMFILE) && (type == IMAGE_ICON || type == IMAGE_CURSOR)) {
        if (!name || !SizeAllowed(cx, cy)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        // A file is read afresh each time: LR_SHARED keeps only resources.
        return LoadIconFile(name, type, cx, cy, flags);
    }
    switch (type) {
        case IMAGE_BITMAP:
            return LoadImageBitmap(instance, name, cx, cy, flags);
        case IMAGE_CURSOR:
            return LoadCursorA(instance, name);
        case IMAGE_ICON: {
            if (cx == 0) {
                cx = GetSystemMetrics(SM_CXICON);
            }
            if (cy == 0) {
                cy = GetSystemMetrics(SM_CYICON);
            }
            return LoadIconSized(instance, name, cx, cy, (flags & LR_SHARED) != 0);
        }
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
    }
}

BOOL WINAPI DestroyIcon(HICON icon) {
    const IconImage* image = FindIconObject(icon);
    if (!image) {
        return FALSE;
    }
    // Shared icons belong to the process: destroying one leaves it usable.
    if (image->shared) {
        return TRUE;
    }
    return FreeIconObject(icon) ? TRUE : FALSE;
}

// On success the caller owns both bitmaps and must delete them; they are copies, so changing them
// does not alter the icon.
BOOL WINAPI GetIconInfo(HICON icon, PICONINFO info) {
    const IconImage* image = FindIconObject(icon);
    if (!image || !info) {
        return FALSE;
    }
    const int w = image->width;
    const int h = image->height;
    // Monochrome rows are padded to 16 bits; set bits are white (the screen shows through).
    std::size_t maskStride = ((static_cast<std::size_t>(w) + 15) / 16) * 2;
    // The stride for a width of 20 is (35 / 16) * 2 = 4 bytes. Bits start at 0, so the loop sets
    // just the masked pixels.
    std::vector<std::uint8_t> mask(maskStride * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (image->Masked(x, y)) {
                // The leftmost pixel is the highest bit: x = 10 falls in byte 1 as 0x80 >> 2, or
                // 0x20.
                mask[y * maskStride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    // An icon's hot spot is its centre.
    info->fIcon = image->cursor ? FALSE : TRUE;
    info->xHotspot = static_cast<DWORD>(image->cursor ? image->hotSpot.x : w / 2);
    info->yHotspot = static_cast<DWORD>(image->cursor ? image->hotSpot.y : h / 2);
    info->hbmMask = CreateBitmap(w, h, 1, 1, mask.data());
    // Rows of 32-bit pixels need no padding, so the colour buffer is passed as it is.
    info->hbmColor = CreateBitmap(w, h, 1, 32, image->color.data());
    return info->hbmMask && info->hbmColor;
}
