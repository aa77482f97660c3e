// The resource pipeline end to end: the test executable embeds two compiled
// resource scripts, read back here through the kernel's calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "kernel/resource_module.h"
#include "kernel/version_info.h"
#include "test_resources.h"

namespace {

// Loads a string and checks its termination on the way. The buffer starts out full of 0x7F, so a
// zero at the returned length must have been written by LoadStringA. A missing string gives length
// 0, so index 0 must then hold the terminator. The size counts the terminator too: 5 leaves room
// for four characters.
std::string load_string(UINT id, HINSTANCE module = nullptr, int size = 256) {
    std::string buffer(static_cast<std::size_t>(size), '\x7F');
    int length = LoadStringA(module, id, buffer.data(), size);
    EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
    return buffer.substr(0, static_cast<std::size_t>(length));
}

// Runs the usual chain of find, load, lock and size. The result is a view of the locked resource,
// not a copy, and is empty when the resource is not found, so callers check the size before they
// read by offset.
std::span<const std::uint8_t> resource_bytes(LPCSTR name, LPCSTR type, HMODULE module = nullptr) {
    HRSRC resource = FindResourceA(module, name, type);
    if (!resource) return {};
    auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
    return {data, SizeofResource(module, resource)};
}

// Resource data is little-endian: the bytes 0x34, 0x12 read as 0x1234. The offset is not checked,
// so offset + 1 has to lie inside the span.
std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The low word comes first. The high word is widened to 32 unsigned bits before the shift, because
// a word of 0x8000 or more shifted as an int would run into the sign bit.
std::uint32_t dword_at(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return word_at(bytes, offset) | (std::uint32_t{word_at(bytes, offset + 2)} << 16);
}

TEST(LoadString, ReadsEveryStringOfTheTable) {
    struct Case {
        UINT id;
        const char* text;
    };
    // String tables are stored in blocks of 16 ids, so 15 is the last id of the first block and 16
    // the first of the next. The framework-only id is loaded with a null module and so also shows
    // that the search goes on past the program.
    const Case cases[] = {
        {IDS_FIRST, "First"},
        {IDS_BLOCK_END, "End of block"},
        {IDS_NEXT_BLOCK, "Next block"},
        {IDS_QUOTED, "Say \"hi\"\tthen\nleave"},
        {IDS_ACCENTED, "Caf\xc3\xa9 \xe2\x82\xac"},  // UTF-8: e acute and the euro sign
        {IDS_LONG, "abcdefghijklmnopqrstuvwxyz"},
        {IDS_FRAMEWORK_ONLY, "Please enter an integer."},
    };
    for (const Case& c : cases) EXPECT_EQ(load_string(c.id), c.text) << c.id;
}

TEST(LoadString, TruncatesToTheBufferAndFailsForMissingIds) {
    EXPECT_EQ(load_string(IDS_LONG, nullptr, 5), "abcd");
    // Id 2 shares its block with ids 1 and 15, so the block is found but its entry is empty. Id
    // 5000 would sit in a block that is absent. Both give an empty text, and the error is read
    // right after the second.
    EXPECT_EQ(load_string(2), "");  // in a block that exists
    EXPECT_EQ(load_string(5000), "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// IDS_SHARED exists in both modules with different texts, so the text shows which module answered.
// A null module takes the program's string first, while a given module handle selects that module
// alone.
TEST(ResourceModules, ProgramComesFirstThenTheFramework) {
    EXPECT_EQ(load_string(IDS_SHARED), "from the program");
    EXPECT_EQ(load_string(IDS_SHARED, GetModuleHandleA(nullptr)), "from the program");
    EXPECT_EQ(load_string(IDS_SHARED, gdisuite::kernel::FrameworkResourceModule()), "from the framework");
    // An explicit module searches only itself.
    EXPECT_EQ(load_string(IDS_FRAMEWORK_ONLY, GetModuleHandleA(nullptr)), "");
    EXPECT_NE(GetModuleHandleA(nullptr), gdisuite::kernel::FrameworkResourceModule());
}

TEST(ResourceLookup, AcceptsOrdinalsNumberStringsAndNames) {
    EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(IDM_MAIN), RT_MENU), nullptr);
    // A name of the form "#128" stands for the ordinal 128. Types accept the same form, and "#4"
    // is RT_MENU.
    EXPECT_NE(FindResourceA(nullptr, "#128", RT_MENU), nullptr);
    EXPECT_NE(FindResourceA(nullptr, "#128", "#4"), nullptr);
    // Names match without regard to case: textdata, TextData and TEXTDATA all reach the same
    // resource.
    EXPECT_NE(FindResourceA(nullptr, "textdata", RT_RCDATA), nullptr);
    EXPECT_NE(FindResourceExA(nullptr, RT_RCDATA, "TextData", 1033), nullptr);
    // FindResourceExA takes the type before the name, the reverse of FindResourceA. The language
    // must match exactly here: the resource exists for 1033, and asking for 1031 does not fall
    // back to it.
    EXPECT_EQ(FindResourceExA(nullptr, RT_RCDATA, "TextData", 1031), nullptr);
    EXPECT_EQ(FindResourceA(nullptr, "#129", RT_MENU), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    // The error tells the two failures apart. Above, menus exist but none is numbered 129, so the
    // name is missing; here no resource of type 77 exists at all. Each error is read before
    // another call can replace it.
    EXPECT_EQ(FindResourceA(nullptr, "#1", MAKEINTRESOURCEA(77)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    auto named = resource_bytes("TEXTDATA", RT_RCDATA);
    ASSERT_EQ(named.size(), 5u);
    EXPECT_EQ(std::memcmp(named.data(), "named", 5), 0);
}

TEST(ResourceLookup, WrongHandlesFailCleanly) {
    HRSRC menu = FindResourceA(nullptr, MAKEINTRESOURCEA(IDM_MAIN), RT_MENU);
    EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(std::uintptr_t{0x1234})), nullptr);
    EXPECT_EQ(SizeofResource(nullptr, reinterpret_cast<HRSRC>(std::uintptr_t{0x1234})), 0u);
    // This handle is genuine but belongs to the program's module, so loading it through the
    // framework's module must fail just as the invented handle does.
    EXPECT_EQ(LoadResource(gdisuite::kernel::FrameworkResourceModule(), menu), nullptr);
    EXPECT_EQ(FindResourceA(reinterpret_cast<HMODULE>(std::uintptr_t{0x777000}), "#128", RT_MENU), nullptr);
}

TEST(Resources, MenuTemplateHoldsItsItems) {
    auto menu = resource_bytes(MAKEINTRESOURCEA(IDM_MAIN), RT_MENU);
    ASSERT_GT(menu.size(), 8u);
    EXPECT_EQ(word_at(menu, 0), 0);            // version
    EXPECT_EQ(word_at(menu, 2), 0);            // header size
    EXPECT_EQ(word_at(menu, 4), 0x10 | 0x80);  // MF_POPUP | MF_END: the only popup
    const char16_t file[] = u"&File";
    // A popup item has no id, so its text follows the flags directly at offset 6. Six units are
    // compared, the terminator included, which takes 12 bytes and puts the first item inside the
    // popup at offset 18.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(word_at(menu, 6 + 2 * i), file[i]);
    // First item: flags 0, id 57600, "&New\tCtrl+N".
    EXPECT_EQ(word_at(menu, 18), 0);
    EXPECT_EQ(word_at(menu, 20), ID_FILE_NEW);
}

TEST(Resources, DialogTemplateHasStyleFontAndControl) {
    auto dialog = resource_bytes(MAKEINTRESOURCEA(IDD_ABOUT), RT_DIALOG);
    // The fixed part of a dialog template takes 18 bytes: style, extended style, control count,
    // then x, y, width and height as words. The variable fields begin right behind it.
    ASSERT_GT(dialog.size(), 18u);
    DWORD style = dword_at(dialog, 0);
    EXPECT_EQ(style, static_cast<DWORD>(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT));
    EXPECT_EQ(word_at(dialog, 8), 1);  // one control
    EXPECT_EQ(word_at(dialog, 14), 217);
    EXPECT_EQ(word_at(dialog, 16), 55);
    // Menu and class are empty; the caption, then the point size and face name.
    std::size_t offset = 18;
    EXPECT_EQ(word_at(dialog, offset), 0);
    EXPECT_EQ(word_at(dialog, offset + 2), 0);
    offset += 4;
    std::u16string caption;
    // Stops on the terminator, so the offset has to move on by 2 to reach the point size. For
    // "About Test" it starts at 22, stops at 42, and the size is read at 44.
    for (; word_at(dialog, offset) != 0; offset += 2) caption += char16_t(word_at(dialog, offset));
    EXPECT_EQ(caption, u"About Test");
    offset += 2;
    EXPECT_EQ(word_at(dialog, offset), 8);
    std::u16string face;
    // The first step skips the point size, which is there with the face name because the style
    // includes DS_SETFONT.
    for (offset += 2; word_at(dialog, offset) != 0; offset += 2) face += char16_t(word_at(dialog, offset));
    EXPECT_EQ(face, u"MS Sans Serif");
}

TEST(Resources, AcceleratorIconAndBitmapArePresent) {
    auto accel = resource_bytes(MAKEINTRESOURCEA(IDR_ACCEL), RT_ACCELERATOR);
    ASSERT_EQ(accel.size(), 8u);                               // one entry
    EXPECT_EQ(word_at(accel, 0), FVIRTKEY | FCONTROL | 0x80);  // the last entry carries 0x80
    EXPECT_EQ(word_at(accel, 2), 'N');
    EXPECT_EQ(word_at(accel, 4), ID_FILE_NEW);

    auto group = resource_bytes(MAKEINTRESOURCEA(IDI_MAIN), RT_GROUP_ICON);
    // A group is a 6-byte header and 14 bytes for each image. An entry in an icon file takes 16,
    // because it ends in a 4-byte file offset where the resource has a 2-byte image id.
    ASSERT_EQ(group.size(), 6u + 14u);
    EXPECT_EQ(word_at(group, 2), 1);  // type icon
    EXPECT_EQ(word_at(group, 4), 1);  // one image
    EXPECT_EQ(group[6], 16);          // 16 x 16
    // The image is a resource of its own, and its id is taken from the group entry instead of
    // being assumed. The size at offset 14 of the group must agree with the size of that resource.
    std::uint16_t image_id = word_at(group, 18);
    auto image = resource_bytes(MAKEINTRESOURCEA(image_id), RT_ICON);
    ASSERT_EQ(image.size(), dword_at(group, 14));
    EXPECT_EQ(dword_at(image, 0), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(dword_at(image, 8), 32u);  // colour and mask rows

    auto bitmap = resource_bytes(MAKEINTRESOURCEA(IDB_TILES), RT_BITMAP);
    ASSERT_EQ(bitmap.size(), 40u + 24u);  // the file header is dropped
    EXPECT_EQ(dword_at(bitmap, 4), 4u);
    EXPECT_EQ(dword_at(bitmap, 8), 2u);
    // Rows are stored bottom-up, so the top row starts after the 40-byte header and one 12-byte
    // row. Each pixel is blue, green, red, which puts red at + 2.
    EXPECT_EQ(bitmap[40 + 12 + 2], 0xFF);  // top row's first pixel: red
}

TEST(VersionInfo, ReadsTheFixedPartStringsAndTranslation) {
    auto info = gdisuite::kernel::LoadVersionInfo(nullptr);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->file_version.to_string(), "1.0.0.1");
    EXPECT_EQ(info->product_version, (gdisuite::kernel::VersionNumber{1, 2, 3, 4}));
    EXPECT_EQ(info->file_flags_mask, 0x3Fu);
    EXPECT_EQ(info->file_flags, 0u);
    EXPECT_EQ(info->file_os, 4u);
    EXPECT_EQ(info->file_type, 1u);
    EXPECT_EQ(info->file_subtype, 0u);
    // The block name is two hexadecimal words, language 0409 and code page 04B0. The latter is
    // 1200 in decimal, so it agrees with the translation checked at the end.
    EXPECT_EQ(info->string_block, "040904B0");
    using Pair = std::pair<std::string, std::string>;
    // The comparison covers order as well as content, and a string with an empty value has to be
    // kept as an entry.
    const std::vector<Pair> expected = {{"CompanyName", ""},
                                        {"FileDescription", "Kernel Test MFC Application"},
                                        {"FileVersion", "1, 0, 0, 1"},
                                        {"InternalName", "KernelTest"}};
    EXPECT_EQ(info->strings, expected);
    ASSERT_EQ(info->translations.size(), 1u);
    EXPECT_EQ(info->translations[0], (gdisuite::kernel::VersionTranslation{0x409, 1200}));
}

TEST(VersionInfo, RefusesMalformedBytes) {
    // The first word of a version block is its length. Here it says 16 while only 8 bytes are
    // present, and the key is not the one a version block carries.
    const std::uint8_t garbage[] = {0x10, 0x00, 0x00, 0x00, 'x', 0, 0, 0};
    EXPECT_FALSE(gdisuite::kernel::ParseVersionInfo(garbage).has_value());
    EXPECT_FALSE(gdisuite::kernel::ParseVersionInfo({}).has_value());
}

}  // namespace
