// The ImageList_ functions: each checks that its handle names a living list,
// and reads a program's bitmaps as 32-bit pixels for it.
#include <commctrl.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "user/controls/image_list.h"
#include "user/draw/bitmap_pixels.h"

namespace gdisuite::user {
namespace {

// The living lists (the platform's own table), by handle.
std::unordered_map<HIMAGELIST, std::unique_ptr<ImageList>>& Lists() {
    // The map owns the lists, so erasing an entry frees its list.
    static std::unordered_map<HIMAGELIST, std::unique_ptr<ImageList>> lists;
    return lists;
}

// The handle serves only as a key here and is not dereferenced, so a stale or made-up one just
// fails with ERROR_INVALID_HANDLE.
ImageList* Find(HIMAGELIST handle) {
    auto it = Lists().find(handle);
    if (it == Lists().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second.get();
}

using Strip = BitmapPixels;  // pixels hold 0x00RRGGBB here

// A program's bitmap as the lists keep pixels: no top byte.
std::optional<Strip> Read(HBITMAP bitmap) {
    auto strip = ReadBitmapPixels(bitmap);
    if (!strip) {
        return std::nullopt;
    }
    for (std::uint32_t& p : strip->pixels) {
        // Without the top byte a pixel compares equal to a PixelOf value, and a black mask pixel
        // is exactly 0.
        p &= 0x00FFFFFF;
    }
    return strip;
}

// An icon drawn at the list's size: its image over black, and where its mask
// lets the background through.
std::optional<std::pair<Strip, std::vector<bool>>> Render(const ImageList& list, HICON icon) {
    const int w = list.width();
    const int h = list.height();
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP image = CreateBitmap(w, h, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(w, h, 1, 32, nullptr);
    // If creating any object failed, the drawing is skipped and control still reaches the clean-up
    // below.
    bool drawn = dc && image && mask;
    if (drawn) {
        const RECT all{0, 0, w, h};
        HGDIOBJ old = SelectObject(dc, mask);
        // The mask starts all white, which counts as see-through, before the icon's own mask is
        // drawn over it.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        drawn = DrawIconEx(dc, 0, 0, icon, w, h, 0, nullptr, DI_MASK) != FALSE;
        SelectObject(dc, image);
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        drawn = drawn && DrawIconEx(dc, 0, 0, icon, w, h, 0, nullptr, DI_IMAGE) != FALSE;
        // Puts the first bitmap back, because GDI wants a bitmap out of the device context before
        // its bits are read or it is deleted.
        SelectObject(dc, old);
    }
    std::optional<std::pair<Strip, std::vector<bool>>> result;
    const auto pixels = drawn ? Read(image) : std::nullopt;
    const auto through = drawn ? Read(mask) : std::nullopt;
    if (pixels && through) {
        std::vector<bool> transparent(through->pixels.size());
        // Any mask pixel that isn't black counts as see-through.
        for (std::size_t i = 0; i < transparent.size(); ++i) transparent[i] = through->pixels[i] != 0;
        result.emplace(*pixels, std::move(transparent));
    }
    DeleteObject(image);
    DeleteObject(mask);
    DeleteDC(dc);
    return result;
}

// Add gives -1 when the strip is narrower than one image; that becomes ERROR_INVALID_PARAMETER for
// the program.
int AddStrip(ImageList& list, const Strip& strip, const std::vector<bool>& transparent) {
    const int first = list.Add(strip.pixels, transparent, strip.width, strip.height);
    if (first < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
    }
    return first;
}

}  // namespace

// Unlike Find, this leaves the last error alone.
ImageList* ImageList::FromHandle(HIMAGELIST handle) {
    auto it = Lists().find(handle);
    return it == Lists().end() ? nullptr : it->second.get();
}

}  // namespace gdisuite::user

using gdisuite::user::ImageList;

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) {
    // Images larger than a screen are refused rather than taking memory without bound.
    constexpr int kLargestSide = 0x1000;
    // cInitial and cGrow are only checked for sign, since the list's vector grows by itself.
    if (cx <= 0 || cy <= 0 || cx > kLargestSide || cy > kLargestSide || cInitial < 0 || cGrow < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto list = std::make_unique<ImageList>(cx, cy, (flags & ILC_MASK) != 0);
    // The handle is the list's own address, so it has to be taken before the pointer is moved into
    // the map.
    HIMAGELIST handle = list->Handle();
    gdisuite::user::Lists().emplace(handle, std::move(list));
    return handle;
}

// Once destroyed, a handle is no longer in the table, so destroying it again returns FALSE.
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) {
    if (!gdisuite::user::Find(himl)) {
        return FALSE;
    }
    gdisuite::user::Lists().erase(himl);
    return TRUE;
}

// 0 means either an empty list or a dead handle; only the latter sets the last error.
int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
    const ImageList* list = gdisuite::user::Find(himl);
    return list ? list->count() : 0;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    const ImageList* list = gdisuite::user::Find(himl);
    if (!list || !cx || !cy) {
        return FALSE;
    }
    *cx = list->width();
    *cy = list->height();
    return TRUE;
}

// The mask is a bitmap whose white pixels are see-through.
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) {
    ImageList* list = gdisuite::user::Find(himl);
    const auto image = list ? gdisuite::user::Read(hbmImage) : std::nullopt;
    if (!image) {
        return -1;
    }
    // Without a mask bitmap, or in a list without a mask, every pixel stays opaque.
    std::vector<bool> transparent(image->pixels.size(), false);
    if (list->masked() && hbmMask) {
        const auto mask = gdisuite::user::Read(hbmMask);
        if (!mask) {
            return -1;
        }
        // Only the area both bitmaps share is read, so image pixels beyond a smaller mask stay
        // opaque.
        for (int y = 0; y < std::min(image->height, mask->height); ++y) {
            for (int x = 0; x < std::min(image->width, mask->width); ++x) {
                // The two bitmaps may differ in width, so each has its own index. For x 2, y 1, a
                // mask 16 wide is read at 18 and an image 32 wide is written at 34.
                const auto at =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(mask->width) + static_cast<std::size_t>(x);
                transparent[static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) +
                            static_cast<std::size_t>(x)] = mask->pixels[at] != 0;
            }
        }
    }
    return gdisuite::user::AddStrip(*list, *image, transparent);
}

// The pixels of the mask colour become see-through, and black in the list's copy.
int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
    ImageList* list = gdisuite::user::Find(himl);
    auto image = list ? gdisuite::user::Read(hbmImage) : std::nullopt;
    if (!image) {
        return -1;
    }
    const std::uint32_t key = ImageList::PixelOf(crMask);
    std::vector<bool> transparent(image->pixels.size(), false);
    // A list without a mask ignores crMask and keeps the pixels of that colour as they are.
    if (list->masked()) {
        for (std::size_t i = 0; i < image->pixels.size(); ++i) {
            if (image->pixels[i] == key) {
                transparent[i] = true;
                // Blackened so that a draw with ILD_IMAGE, which ignores the mask, shows black
                // here and not the key colour.
                image->pixels[i] = 0;
            }
        }
    }
    return gdisuite::user::AddStrip(*list, *image, transparent);
}

// An icon in place of image `i`, or after the last for -1 (ImageList_AddIcon).
int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) {
    ImageList* list = gdisuite::user::Find(himl);
    if (!list) {
        return -1;
    }
    // Checked before the icon is rendered, so a bad index and a bad icon report different errors.
    if (i < -1 || i >= list->count()) {
        SetLastError(ERROR_INVALID_INDEX);
        return -1;
    }
    const auto rendered = hicon ? gdisuite::user::Render(*list, hicon) : std::nullopt;
    if (!rendered) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return -1;
    }
    // The rendered icon has exactly the list's size, so for -1 Replace adds exactly one image.
    return list->Replace(i, rendered->first.pixels, rendered->second);
}

// -1 empties the list and succeeds even when it was empty already.
BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i) {
    ImageList* list = gdisuite::user::Find(himl);
    if (!list) {
        return FALSE;
    }
    if (!list->Remove(i)) {
        SetLastError(ERROR_INVALID_INDEX);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
    const ImageList* list = gdisuite::user::Find(himl);
    return list && list->Draw(hdcDst, i, x, y, fStyle);
}

// The colour matters only when drawing, so a change also affects images added earlier. CLR_NONE
// comes back for a dead handle as well as for a list that had no background colour.
COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
    ImageList* list = gdisuite::user::Find(himl);
    if (!list) {
        return CLR_NONE;
    }
    const COLORREF previous = list->background;
    list->background = clrBk;
    return previous;
}

COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl) {
    const ImageList* list = gdisuite::user::Find(himl);
    return list ? list->background : CLR_NONE;
}
