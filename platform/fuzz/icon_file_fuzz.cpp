// libFuzzer target: any bytes as an .ico or .cur file, read in memory as an
// icon and as a cursor at the sizes LoadImage is asked for most, and every
// icon it accepts drawn, shown as the pointer and taken apart again.
#include <windows.h>

#include <cstdint>
#include <span>

#include "fuzz/headless_display.h"
#include "user/icon/icon_file.h"

namespace {

bool Setup() {
    gdisuite::fuzzing::StartHeadlessDisplay();
    return true;
}

// One surface made once, larger than the largest default size.
HDC Canvas() {
    static const HDC dc = [] {
        HDC memory = CreateCompatibleDC(nullptr);
        SelectObject(memory, CreateBitmap(64, 64, 1, 32, nullptr));
        return memory;
    }();
    return dc;
}

void Use(HICON icon) {
    if (!icon) {
        return;
    }
    DrawIconEx(Canvas(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    DrawIconEx(Canvas(), 3, 5, icon, 48, 20, 0, nullptr, DI_MASK);
    ICONINFO info{};
    if (GetIconInfo(icon, &info)) {
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    SetCursor(icon);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    DestroyIcon(icon);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    const std::span<const std::uint8_t> bytes(data, size);
    using gdisuite::user::IconFromFileBytes;
    Use(IconFromFileBytes(bytes, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    Use(IconFromFileBytes(bytes, IMAGE_CURSOR, 0, 0, 0));
    // A size of the input's own: the stretch of the chosen entry.
    const int side = size > 0 ? 1 + data[size - 1] % 40 : 1;
    Use(IconFromFileBytes(bytes, IMAGE_ICON, side, 41 - side, 0));
    return 0;
}
