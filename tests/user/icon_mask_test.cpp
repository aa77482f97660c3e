// Icon images: the AND mask then the XOR image, as the resource gives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "user/icon/icon_group.h"
#include "user/icon/icon_pixels.h"

namespace {

using gdisuite::gdi::Surface;

struct Bytes {
    std::vector<std::uint8_t> data;
    void u8(unsigned v) { data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
};

// A 4 x 2 icon, 4 bits per pixel. Palette: 0 black, 1 red, 2 white.
// Top row (stored last): red, red, black, white. Bottom row: black, red, white, red.
// Mask, top row: 0 0 1 1 (the last two show the screen); bottom row: 0 0 0 0.
std::vector<std::uint8_t> SmallIcon() {
    Bytes b;
    b.u32(40);
    b.u32(4);
    b.u32(4);
    b.u16(1);
    b.u16(4);
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.u32(0);
    b.u32(3);
    b.u32(0);
    b.u32(0x00000000);
    b.u32(0x00FF0000);
    b.u32(0x00FFFFFF);  // B, G, R, 0 as little-endian 0x00RRGGBB
    // XOR rows bottom-up, each padded to 4 bytes.
    b.u8(0x01);
    b.u8(0x21);
    b.u8(0);
    b.u8(0);  // bottom: 0 1 2 1
    b.u8(0x11);
    b.u8(0x02);
    b.u8(0);
    b.u8(0);  // top:    1 1 0 2
    // AND rows bottom-up.
    b.u8(0x00);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    b.u8(0x30);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    return b.data;
}

TEST(IconMask, AndThenXorOverTheScreen) {
    auto bytes = SmallIcon();
    HICON icon = CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE, 0x30000, 0, 0, 0);
    ASSERT_NE(icon, nullptr);
    Surface surface(6, 4, 0x00336699);
    HDC dc = gdisuite::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
    ASSERT_TRUE(DrawIconEx(dc, 1, 1, icon, 0, 0, 0, nullptr, DI_NORMAL));
    DeleteDC(dc);
    const std::uint32_t screen = 0x00336699;
    const std::uint32_t red = 0x00FF0000, white = 0x00FFFFFF, black = 0;
    // Masked pixels: screen AND white, then XOR the image: black leaves the screen, white inverts it.
    const std::uint32_t expected[2][4] = {{red, red, screen ^ black, screen ^ white}, {black, red, white, red}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(surface.pixel(1 + x, 1 + y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(surface.pixel(0, 0), screen);
    EXPECT_EQ(surface.pixel(5, 3), screen);

    std::vector<std::uint32_t> argb;
    ASSERT_TRUE(gdisuite::user::IconToARGB(icon, 4, argb));
    ASSERT_EQ(argb.size(), 16u);
    // 4 x 4 from 4 x 2: each source row twice.
    EXPECT_EQ(argb[0], 0xFF000000u | red);
    EXPECT_EQ(argb[2], 0u);  // masked: transparent
    EXPECT_EQ(argb[3 * 4 + 2], 0xFF000000u | white);

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_TRUE(info.fIcon);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(gdisuite::user::IconToARGB(icon, 4, argb));
    EXPECT_FALSE(DrawIconEx(nullptr, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
}

TEST(IconMask, CutImagesAreRefused) {
    auto bytes = SmallIcon();
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), TRUE, 0x30000, 0, 0, 0),
              nullptr);
}

TEST(IconMask, StandardIconsAreOpaqueInsideAndClearAtTheCorners) {
    for (LPCSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON icon = LoadIconA(nullptr, id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(LoadIconA(nullptr, id), icon);  // shared
        std::vector<std::uint32_t> argb;
        ASSERT_TRUE(gdisuite::user::IconToARGB(icon, 32, argb));
        EXPECT_EQ(argb[0] >> 24, 0u);                // top-left corner shows the screen
        EXPECT_EQ(argb[16 * 32 + 16] >> 24, 0xFFu);  // the middle is drawn
    }
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1234)), nullptr);
}

TEST(IconGroup, BestImageIsTheExactSizeWithTheMostColours) {
    using gdisuite::user::GroupIconEntry;
    std::vector<GroupIconEntry> entries = {{16, 16, 4, 1}, {32, 32, 4, 2}, {32, 32, 8, 3}, {48, 48, 32, 4}};
    EXPECT_EQ(gdisuite::user::BestIconEntry(entries, 32, 32), 2);
    EXPECT_EQ(gdisuite::user::BestIconEntry(entries, 16, 16), 0);
    EXPECT_EQ(gdisuite::user::BestIconEntry(entries, 40, 40), 3);  // 8 from 48, 8 from 32: more colours win
    EXPECT_EQ(gdisuite::user::BestIconEntry({}, 32, 32), -1);

    Bytes b;
    b.u16(0);
    b.u16(1);
    b.u16(2);
    b.u8(32);
    b.u8(32);
    b.u8(16);
    b.u8(0);
    b.u16(1);
    b.u16(4);
    b.u32(744);
    b.u16(7);
    b.u8(16);
    b.u8(16);
    b.u8(16);
    b.u8(0);
    b.u16(1);
    b.u16(4);
    b.u32(296);
    b.u16(8);
    auto parsed = gdisuite::user::ParseGroupIcon(b.data);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].id, 7);
    EXPECT_EQ((*parsed)[1].width, 16);
    EXPECT_EQ((*parsed)[1].bitCount, 4);
}

}  // namespace
