// The .res image format, built byte by byte here, and modules registered at run time.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/resource_module.h"
#include "kernel/resources/res_file.h"
#include "kernel/version_info.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void u16(Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void u32(Bytes& out, std::uint32_t v) {
    u16(out, v & 0xFFFF);
    u16(out, v >> 16);
}
void pad4(Bytes& out) {
    while (out.size() % 4) out.push_back(0);
}

// An id is an ordinal (0xFFFF, n) or a UTF-16 string with its terminator.
void id(Bytes& out, const std::string& text, unsigned ordinal) {
    if (text.empty()) {
        u16(out, 0xFFFF);
        u16(out, ordinal);
        return;
    }
    for (char c : text) u16(out, static_cast<unsigned char>(c));
    u16(out, 0);
}

// One entry: DataSize, HeaderSize, TYPE, NAME, DWORD alignment, DataVersion,
// MemoryFlags, LanguageId, Version, Characteristics, then the data padded.
void entry(Bytes& res, const std::string& type, unsigned type_ordinal, const std::string& name, unsigned name_ordinal,
           unsigned language, const std::string& data) {
    Bytes header;
    id(header, type, type_ordinal);
    id(header, name, name_ordinal);
    pad4(header);
    u32(header, 0);
    u16(header, 0x1030);
    u16(header, language);
    u32(header, 0);
    u32(header, 0);
    u32(res, static_cast<std::uint32_t>(data.size()));
    u32(res, static_cast<std::uint32_t>(header.size() + 8));
    res.insert(res.end(), header.begin(), header.end());
    res.insert(res.end(), data.begin(), data.end());
    pad4(res);
}

Bytes sample_image() {
    Bytes res;
    entry(res, "", 0, "", 0, 0, "");  // the empty leading entry
    entry(res, "CUSTOM", 0, "THING", 0, 1033, "abc");
    entry(res, "", 10, "", 7, 1031, "odd-sized");
    entry(res, "", 10, "", 7, 1033, "english");
    return res;
}

TEST(ResFile, ParsesEveryEntryAfterTheEmptyOne) {
    Bytes res = sample_image();
    auto entries = gdisuite::kernel::ParseResFile(res);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3u);
    const auto& named = (*entries)[0];
    EXPECT_EQ(named.type.name, u"CUSTOM");
    EXPECT_EQ(named.name.name, u"THING");
    EXPECT_EQ(named.language, 1033);
    EXPECT_EQ(named.memory_flags, 0x1030);
    EXPECT_EQ(std::string(named.data.begin(), named.data.end()), "abc");
    const auto& ordinal = (*entries)[1];
    EXPECT_TRUE(ordinal.type.is_ordinal());
    EXPECT_EQ(ordinal.type.ordinal, 10);
    EXPECT_EQ(ordinal.name.ordinal, 7);
    EXPECT_EQ(std::string(ordinal.data.begin(), ordinal.data.end()), "odd-sized");
    EXPECT_EQ(std::string((*entries)[2].data.begin(), (*entries)[2].data.end()), "english");
}

TEST(ResFile, RefusesTruncatedImages) {
    Bytes res = sample_image();
    for (std::size_t cut : {res.size() - 5, std::size_t{40}, std::size_t{33}}) {
        Bytes truncated(res.begin(), res.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(gdisuite::kernel::ParseResFile(truncated).has_value()) << cut;
    }
    EXPECT_TRUE(gdisuite::kernel::ParseResFile({}).has_value());  // no resources at all
}

TEST(ResFile, ModulesRegisteredLaterAreSearchedLastAndByLanguage) {
    static const Bytes image = sample_image();  // registered bytes live as long as the process
    HMODULE plugin = reinterpret_cast<HMODULE>(std::uintptr_t{0x20000000});
    gdisuite::kernel::RegisterResourceModule(plugin, image);

    HRSRC thing = FindResourceA(plugin, "Thing", "custom");
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(SizeofResource(plugin, thing), 3u);
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(plugin, thing)), "abc", 3), 0);
    EXPECT_NE(FindResourceA(nullptr, "THING", "CUSTOM"), nullptr);  // reached through the search chain

    HRSRC german = FindResourceExA(plugin, RT_RCDATA, MAKEINTRESOURCEA(7), 1031);
    HRSRC english = FindResourceExA(plugin, RT_RCDATA, MAKEINTRESOURCEA(7), 1033);
    ASSERT_NE(german, nullptr);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(SizeofResource(plugin, german), 9u);
    EXPECT_EQ(SizeofResource(plugin, english), 7u);

    // The program's own strings still come first.
    char text[64];
    EXPECT_GT(LoadStringA(nullptr, 400, text, sizeof text), 0);
    EXPECT_STREQ(text, "from the program");
}

// Every byte of a valid image and of a version block, damaged in turn: the readers
// either refuse it or return what they found, and never read outside the bytes.
TEST(ResFile, DamagedBytesNeverLeadOutsideTheImage) {
    const Bytes image = sample_image();
    for (std::size_t i = 0; i < image.size(); ++i) {
        for (std::uint8_t damage : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x7F}}) {
            Bytes copy = image;
            copy[i] = damage;
            auto entries = gdisuite::kernel::ParseResFile(copy);
            if (!entries) continue;
            for (const auto& entry : *entries) {
                ASSERT_GE(entry.data.data(), copy.data());
                ASSERT_LE(entry.data.data() + entry.data.size(), copy.data() + copy.size());
            }
        }
    }
    HRSRC version = FindResourceA(nullptr, MAKEINTRESOURCEA(1), RT_VERSION);
    ASSERT_NE(version, nullptr);
    auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, version)));
    const Bytes block(data, data + SizeofResource(nullptr, version));
    for (std::size_t i = 0; i < block.size(); ++i) {
        for (std::uint8_t damage : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            Bytes copy = block;
            copy[i] = damage;
            gdisuite::kernel::ParseVersionInfo(copy);
            copy.resize(i);
            gdisuite::kernel::ParseVersionInfo(copy);
        }
    }
}

}  // namespace
