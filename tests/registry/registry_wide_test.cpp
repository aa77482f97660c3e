// The registry's W forms: WCHAR names and string data, UTF-8 in the store.
#include <cwchar>

#include "registry_fixture.h"

namespace {

// Writes through the W calls and reads back through both forms, so that a conversion missing in
// one direction cannot be hidden by the same gap in the other.
TEST_F(RegistryTest, WideStringsAreUtf8InTheStoreAndWideAgainOut) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Caf\u00e9", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    const wchar_t text[] = L"\u00fcber \u65e5";
    // The size is in bytes and includes the terminator, since sizeof covers the whole array.
    ASSERT_EQ(RegSetValueExW(key, L"N\u00e4me", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              ERROR_SUCCESS);
    const DWORD number = 7;
    ASSERT_EQ(RegSetValueExW(key, L"Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);

    // The A form reads the same value as UTF-8, under its UTF-8 name.
    char ansi[32] = {};
    DWORD size = sizeof ansi;
    DWORD type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "N\xc3\xa4me", nullptr, &type, reinterpret_cast<BYTE*>(ansi), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The literal is split because a hex escape takes as many hex digits as follow, and would
    // swallow the b and e of "ber". The two-byte and three-byte characters with four ASCII ones
    // make 9 bytes before the terminator.
    EXPECT_STREQ(ansi,
                 "\xc3\xbc"
                 "ber \xe6\x97\xa5");

    // The W form: the size in bytes of WCHARs with the terminator, then the text.
    size = 0;
    ASSERT_EQ(RegQueryValueExW(key, L"N\u00e4me", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, sizeof text);
    wchar_t wide[32] = {};
    // Too few bytes for the 7 characters, terminator included, so the call must fail.
    size = 4;
    EXPECT_EQ(RegQueryValueExW(key, L"N\u00e4me", nullptr, nullptr, reinterpret_cast<BYTE*>(wide), &size),
              ERROR_MORE_DATA);
    size = sizeof wide;
    ASSERT_EQ(RegQueryValueExW(key, L"N\u00e4me", nullptr, nullptr, reinterpret_cast<BYTE*>(wide), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(wide, text);
    // A number is not text, so its four bytes must pass through the W form unconverted.
    DWORD read = 0;
    size = sizeof read;
    ASSERT_EQ(RegQueryValueExW(key, L"Count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(read, 7u);

    wchar_t name[16] = {};
    DWORD nameSize = 16;
    DWORD valueType = 0;
    bool sawName = false;
    for (DWORD index = 0;; ++index) {
        // The call overwrites the capacity with the name's length, so it is set again before each
        // one.
        nameSize = 16;
        if (RegEnumValueW(key, index, name, &nameSize, nullptr, &valueType, nullptr, nullptr) != ERROR_SUCCESS) break;
        if (std::wcscmp(name, L"N\u00e4me") == 0) {
            sawName = true;
            // Counts characters without the terminator; the UTF-8 form of the name would be 5
            // bytes.
            EXPECT_EQ(nameSize, 4u);
            EXPECT_EQ(valueType, static_cast<DWORD>(REG_SZ));
        }
    }
    // Without this the test would pass even if the enumeration ended at once.
    EXPECT_TRUE(sawName);
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Caf\u00e9"), ERROR_SUCCESS);
}

}  // namespace
