// Reading REGEDIT4 text as other writers lay it out, and refusing what is not.
#include <gtest/gtest.h>
#include <windows.h>

#include "registry/regedit4_format.h"

namespace {

using gdisuite::registry::FindValue;
using gdisuite::registry::ParseRegedit4;
using Bytes = std::vector<std::uint8_t>;

// REGEDIT4 text is parsed into keys and values, and the tests fix what is read, what is refused
// and what is written back. ParseRegedit4 gives an empty optional for refused text, and
// FormatRegedit4 turns parsed data into text again. The last test damages a text one character at
// a time and asks that whatever is still accepted survives a write and a second read.
TEST(Regedit4Format, ReadsContinuedHexLinesCrLfAndComments) {
    const std::string text =
        "REGEDIT4\r\n"
        "\r\n"
        "; a comment\r\n"
        "[HKEY_CURRENT_USER\\Software\\Demo]\r\n"
        "\"Blob\"=hex:01,02,\\\r\n"
        "  03,04\r\n"
        "\"Path\"=\"C:\\\\dir\\\\\"\r\n"
        "\"Expand\"=hex(2):25,00\r\n"
        "\"Count\"=dword:0000001f\r\n"
        "@=\"default\"\r\n";
    auto data = ParseRegedit4(text);
    ASSERT_TRUE(data.has_value());
    // The lookup ignores case, while the path keeps the case of the text.
    const auto* key = data->find("hkey_current_user\\software\\demo");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->path, "HKEY_CURRENT_USER\\Software\\Demo");
    EXPECT_NE(data->find("HKEY_CURRENT_USER\\Software"), nullptr);  // parents exist too
    EXPECT_EQ(FindValue(*key, "Blob")->data, (Bytes{1, 2, 3, 4}));
    // Strings are stored with their terminating zero: seven characters after unescaping, then the
    // 0.
    EXPECT_EQ(FindValue(*key, "Path")->data, (Bytes{'C', ':', '\\', 'd', 'i', 'r', '\\', 0}));
    EXPECT_EQ(FindValue(*key, "Expand")->type, static_cast<std::uint32_t>(REG_EXPAND_SZ));
    // The digits are written high byte first but stored low byte first, so 0000001f becomes 1f 00
    // 00 00.
    EXPECT_EQ(FindValue(*key, "Count")->data, (Bytes{0x1f, 0, 0, 0}));
    EXPECT_EQ(FindValue(*key, "")->data, (Bytes{'d', 'e', 'f', 'a', 'u', 'l', 't', 0}));
}

TEST(Regedit4Format, RefusesDamagedText) {
    // Besides wrong headers and misplaced or unclosed parts, the list has an empty path part, a
    // dword with two digits, the non-hex digit g and a % without two hex digits after it.
    const char* damaged[] = {
        "",
        "Windows Registry Editor Version 5.00\n",
        "REGEDIT4\n\n\"orphan\"=\"value before any key\"\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\\\Double]\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"unterminated=\"x\"\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"n\"=dword:12\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"n\"=hex:1g\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"n\"=text\n",
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\%zz]\n",
    };
    for (const char* text : damaged) EXPECT_FALSE(ParseRegedit4(text).has_value()) << text;
}

TEST(Regedit4Format, WritesWhatItReads) {
    const std::string text =
        "REGEDIT4\n"
        "\n"
        "[HKEY_CURRENT_USER]\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software]\n"
        "\n"
        "[HKEY_CURRENT_USER\\Software\\%25 odd%0a]\n"
        "\"a \\\"b\\\"\"=\"c\\\\d\"\n"
        "\"bin\"=hex:00,ff\n"
        "\"other\"=hex(7):61,00,00\n";
    auto data = ParseRegedit4(text);
    ASSERT_TRUE(data.has_value());
    // %25 stands for the percent sign and %0a for a line feed, which could not stand as itself
    // inside a key line.
    EXPECT_NE(data->find("HKEY_CURRENT_USER\\Software\\% odd\n"), nullptr);
    // Equality holds because the text is already in the writer's layout, with parent keys listed
    // and lines ending in a bare line feed.
    EXPECT_EQ(gdisuite::registry::FormatRegedit4(*data), text);
}

// Damaged text is refused or read; whatever is read writes out and reads back the same.
TEST(Regedit4Format, AnythingReadWritesBackTheSame) {
    const std::string text =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\A%25b]\n\"x\\\"y\"=\"q\\\\\"\n"
        "\"n\"=dword:0000000a\n\"h\"=hex(2):41,\\\n  00\n@=hex:ff\n";
    ASSERT_TRUE(ParseRegedit4(text).has_value());
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (char damage : {'\0', '"', '\\', '%', '\n', ']', 'z'}) {
            std::string copy = text;
            copy[i] = damage;
            auto data = ParseRegedit4(copy);
            // Refusal is a valid outcome for damaged text.
            if (!data) continue;
            auto again = ParseRegedit4(gdisuite::registry::FormatRegedit4(*data));
            ASSERT_TRUE(again.has_value()) << i;
            // The data is compared and not the text, since the damaged copy need not have the
            // writer's layout.
            EXPECT_EQ(*again, *data) << i << " " << int(damage);
        }
    }
}

}  // namespace
