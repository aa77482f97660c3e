// Quombit's bitmap file loader in-process: the layout it finds in a block, the
// header fields it completes, and damaged files that must end not valid.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dib_file.h"
#include "display/driver.h"
#include "gdi/surface_dc.h"
#include "user/platform_hooks.h"

namespace {

namespace fs = std::filesystem;

// Message boxes shown while loading: their texts, each answered at once.
std::vector<std::string>& Boxes() {
    // One list for the whole process: AnswerBox appends to it from the idle handler, the tests
    // read it, and SetUp empties it so that no text carries over.
    static std::vector<std::string> texts;
    return texts;
}

BOOL CALLBACK AnswerBox(HWND hwnd, LPARAM) {
    // Returning TRUE moves the enumeration on to the next window. Only visible popups are treated
    // as message boxes; other top-level windows must not be closed.
    if (!IsWindowVisible(hwnd) || !(GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP)) return TRUE;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[256] = {};
        GetWindowTextA(child, text, sizeof text);
        char cls[64] = {};
        GetClassNameA(child, cls, sizeof cls);
        // Skips buttons by their class and static controls without text, such as an icon.
        if (lstrcmpiA(cls, "Static") == 0 && text[0]) Boxes().push_back(text);
    }
    // Sent after the texts are collected, because closing the box destroys its children. It also
    // lets the message box call in the loader return.
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    return TRUE;
}

class DibFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        auto driver = gdisuite::display::create_driver("headless", error);
        ASSERT_TRUE(driver) << error;
        // The size has to be read before the driver is moved away below, which leaves this pointer
        // null.
        gdisuite::gdi::SetScreenSize(driver->screen_width(), driver->screen_height());
        gdisuite::user::SetDriver(std::move(driver));
        // A message box holds up the constructor under test until it is answered, so the answer
        // has to come from inside that wait. Without this handler a test that raises a box would
        // hang.
        gdisuite::user::SetIdleHandler([] { EnumWindows(AnswerBox, 0); });
    }
    void SetUp() override {
        Boxes().clear();
        // The test's name keeps the folders of different tests apart; TearDown removes the folder
        // with everything in it.
        m_folder = fs::temp_directory_path() /
                   ("dibfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Write(const std::vector<unsigned char>& bytes, const std::string& name = "picture.bmp") {
        std::string path = (m_folder / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned. Writing the same name again replaces the old content, which
        // the loops over cases rely on.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path m_folder;
};

struct Header {
    // The cases fill these fields by position, so their order matters: {10, 2, 4, 0, 0, 5} sets
    // clrUsed to 5. Fields left out keep their defaults.
    int width = 500, height = 300, bits = 8;
    unsigned compression = 0, sizeImage = 0, clrUsed = 0;
};

void Put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    // Low byte first, as the format requires. A height of -300 arrives as 0xFFFFFED4 and is
    // written as D4 FE FF FF.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A file with `tableEntries` colours, `gap` bytes before the bits and
// `bitsBytes` bytes of pixels.
std::vector<unsigned char> File(const Header& h, unsigned tableEntries, std::size_t bitsBytes, unsigned gap = 0) {
    std::vector<unsigned char> out{'B', 'M'};
    // With 256 colours and no gap this is 14 + 40 + 1024 = 1078.
    const std::uint32_t offBits = 14 + 40 + 4 * tableEntries + gap;
    Put(out, static_cast<std::uint32_t>(offBits + bitsBytes), 4);
    Put(out, 0, 4);
    Put(out, offBits, 4);
    Put(out, 40, 4);
    Put(out, static_cast<std::uint32_t>(h.width), 4);
    Put(out, static_cast<std::uint32_t>(h.height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(h.bits), 2);
    Put(out, h.compression, 4);
    Put(out, h.sizeImage, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, h.clrUsed, 4);
    Put(out, 0, 4);
    // A grey ramp: entry 2 is 0x020202, and the fourth byte of each entry stays zero.
    for (unsigned i = 0; i < tableEntries; ++i) Put(out, i * 0x010101u, 4);
    // The gap and the pixels share one filler value, since the tests check the layout and not the
    // picture.
    out.insert(out.end(), gap + bitsBytes, 0x5A);
    return out;
}

std::ptrdiff_t BitsOffset(const CDibFile& dib) {
    // Counted from the info header, so the 14-byte file header is not included: with 256 colours
    // the bits start at 40 + 1024 = 1064.
    return dib.GetBits() - reinterpret_cast<const BYTE*>(dib.GetInfo());
}

TEST_F(DibFileTest, LayoutsOfTheBlock) {
    struct Case {
        const char* what;
        Header header;
        unsigned table;
        std::size_t bits;
        unsigned gap;
        std::ptrdiff_t offset;
        DWORD clrUsed, sizeImage;
    };
    // The last three values are the expected results. The offset is 40 + 4 * table, even when the
    // file has a gap. A zero colour count becomes 2 to the power of the bit count, up to 8 bits,
    // and stays 0 at 24. A zero image size becomes the rows padded to four bytes: 9 pixels at 1
    // bit need 2 bytes, padded to 4, and three rows make 12.
    const Case cases[] = {
        {"8 bpp, no colour count or size", {500, 300, 8}, 256, 150000, 0, 1064, 256, 150000},
        {"24 bpp", {500, 300, 24}, 0, 450000, 0, 40, 0, 450000},
        {"4 bpp with five colours", {10, 2, 4, 0, 0, 5}, 5, 16, 0, 60, 5, 16},
        {"a stated image size is kept", {500, 300, 8, 0, 150004}, 256, 150004, 0, 1064, 256, 150004},
        {"a gap before bfOffBits is ignored", {4, 2, 8, 0, 0, 3}, 3, 8, 32, 52, 3, 8},
        {"top-down rows", {500, -300, 8}, 256, 150000, 0, 1064, 256, 150000},
        {"1 bpp", {9, 3, 1}, 2, 12, 0, 48, 2, 12},
    };
    for (const Case& c : cases) {
        CDibFile dib(Write(File(c.header, c.table, c.bits, c.gap)).c_str());
        ASSERT_TRUE(dib.IsValid()) << c.what;
        EXPECT_EQ(BitsOffset(dib), c.offset) << c.what;
        EXPECT_EQ(dib.GetInfo()->bmiHeader.biClrUsed, c.clrUsed) << c.what;
        EXPECT_EQ(dib.GetInfo()->bmiHeader.biSizeImage, c.sizeImage) << c.what;
        EXPECT_EQ(dib.GetWidth(), c.header.width) << c.what;
        EXPECT_EQ(dib.GetHeight(), c.header.height) << c.what;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DibFileTest, AFileThatIsNoBitmapIsReportedOnce) {
    // Covers a wrong signature, a file too short to hold one, and an empty file; all three must
    // give the same single message.
    for (const std::string text : {"plain text, not a picture", "B", ""}) {
        Boxes().clear();
        CDibFile dib(Write(std::vector<unsigned char>(text.begin(), text.end())).c_str());
        EXPECT_FALSE(dib.IsValid());
        EXPECT_EQ(dib.GetBits(), nullptr);
        EXPECT_EQ(dib.GetInfo(), nullptr);
        ASSERT_EQ(Boxes().size(), 1u) << '"' << text << '"';
        EXPECT_EQ(Boxes()[0], "This isn't a bitmap file!");
    }
}

TEST_F(DibFileTest, BitCountsWithoutATableOfTheirOwnAreNoBitmaps) {
    for (int bits : {0, 2, 3, 5, 6, 7}) {
        Boxes().clear();
        CDibFile dib(Write(File({4, 4, bits}, 0, 64)).c_str());
        EXPECT_FALSE(dib.IsValid()) << bits;
        EXPECT_EQ(Boxes().size(), 1u) << bits;
    }
}

TEST_F(DibFileTest, AMissingFileIsNotValidWithoutAMessage) {
    CDibFile dib((m_folder / "no-such.bmp").string().c_str());
    EXPECT_FALSE(dib.IsValid());
    EXPECT_EQ(dib.GetInfo(), nullptr);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DibFileTest, OnlyARegularFileOfBoundedSizeIsRead) {
    // A FIFO without a writer would block an ordinary open; a folder is no picture either.
    const fs::path fifo = m_folder / "backgrnd.bmp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const CDibFile fromFifo(fifo.c_str());
    EXPECT_FALSE(fromFifo.IsValid());
    fs::create_directory(m_folder / "folder.bmp");
    EXPECT_FALSE(CDibFile((m_folder / "folder.bmp").c_str()).IsValid());
    // A file far larger than any picture is not read into memory (a sparse file: no disk is used).
    const std::string huge = Write({'B', 'M', 0, 0, 0, 0}, "huge.bmp");
    // Extending the file keeps its BM signature, so the rejection cannot be put down to a file
    // that is no bitmap.
    std::filesystem::resize_file(huge, 257ull * 1024 * 1024);
    EXPECT_FALSE(CDibFile(huge.c_str()).IsValid());
    EXPECT_TRUE(Boxes().empty()) << "the owner says it could not find the picture";
}

TEST_F(DibFileTest, NamesUpTo255CharactersFitAndLongerOnesOpenNothing) {
    std::string relative = m_folder.string() + "/";
    while (relative.size() < 251) relative += "d";
    relative.resize(251);
    const std::string fits = relative + ".bmp";
    ASSERT_EQ(fits.size(), 255u);
    std::ofstream(fits, std::ios::binary) << "";
    // Two 24-bit pixels take 6 bytes, padded to 8, so two rows need 16.
    const std::vector<unsigned char> picture = File({2, 2, 24}, 0, 16);
    std::ofstream(fits, std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    EXPECT_TRUE(CDibFile(fits.c_str()).IsValid());
    // One more letter makes 256 characters. The file holds the same valid picture, so only the
    // length of the name can make the load fail.
    const std::string longer = relative + "d.bmp";
    std::ofstream(longer, std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    EXPECT_FALSE(CDibFile(longer.c_str()).IsValid());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(DibFileTest, DamagedFilesEndNotValidWithoutReadingOutsideTheBlock) {
    const std::vector<unsigned char> good = File({500, 300, 8}, 256, 150000);
    // Truncated at every header boundary and just before the end.
    for (std::size_t size : {std::size_t{2}, std::size_t{13}, std::size_t{14}, std::size_t{53}, std::size_t{54},
                             std::size_t{54 + 1023}, std::size_t{1078}, good.size() - 1}) {
        // The sizes stop one byte short of the file header, the info header and the colour table,
        // and exactly at the end of each. The last one lacks a single pixel byte.
        CDibFile dib(
            Write(std::vector<unsigned char>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size))).c_str());
        EXPECT_FALSE(dib.IsValid()) << "truncated to " << size;
    }
    struct Case {
        const char* what;
        Header header;
        unsigned table;
        std::size_t bits;
    };
    // Each header asks for more than its file holds, often with numbers that overflow. The colour
    // count 0x40000000 times 4 bytes is 2^32, which is 0 in 32 bits, and INT32_MIN has no positive
    // counterpart in 32 bits. The bit-field case has no pixels at all, so only the absent masks
    // can make it fail.
    const Case damaged[] = {
        {"huge width", {0x7FFFFFFF, 300, 8}, 256, 4096},
        {"huge height", {500, 0x7FFFFFFF, 8}, 256, 4096},
        {"most negative height", {500, INT32_MIN, 8}, 256, 4096},
        // The pixel array's size wraps to 0 in 64 bits: 2^33 bytes a row times 2^31 rows.
        {"most negative width and height at 32 bits", {INT32_MIN, INT32_MIN, 32}, 0, 0},
        {"most negative width and height at 48 bits", {INT32_MIN, INT32_MIN, 48}, 0, 0},
        {"largest width and height at the largest bit count", {0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF}, 0, 0},
        {"a row too long for 32 bits", {INT32_MIN, 1, 32}, 0, 0},
        {"a colour count beyond the file", {4, 4, 8, 0, 0, 0x40000000}, 16, 16},
        {"a stated image size beyond the file", {4, 4, 8, 0, 1 << 30}, 256, 16},
        {"compressed data longer than the file", {8, 8, 8, BI_RLE8, 5000}, 256, 100},
        {"compressed without a size, too short for its rows", {500, 300, 8, BI_RLE8}, 256, 100},
        {"bit fields without their masks", {0, 0, 32, BI_BITFIELDS}, 0, 0},
    };
    for (const Case& c : damaged) {
        CDibFile dib(Write(File(c.header, c.table, c.bits)).c_str());
        EXPECT_FALSE(dib.IsValid()) << c.what;
        EXPECT_EQ(dib.GetBits(), nullptr) << c.what;
    }
    // The counterpart that must load: uncompressed rows would need 16 bytes, but for compressed
    // data the stated size of 6 is what has to fit.
    const std::vector<unsigned char> rle = File({8, 2, 8, BI_RLE8, 6}, 256, 6);
    EXPECT_TRUE(CDibFile(Write(rle).c_str()).IsValid()) << "compressed data that fits";
    // Damaged bitmaps are refused silently; the message box is kept for files that are not
    // bitmaps.
    EXPECT_TRUE(Boxes().empty());
}

}  // namespace
