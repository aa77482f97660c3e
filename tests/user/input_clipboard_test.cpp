// The clipboard: CF_TEXT in global memory blocks over the driver's text.
#include <cstring>

#include "window_test_support.h"

namespace gdisuite::user::testing {
namespace {

using InputClipboard = WindowTest;

// The size is strlen + 1 so that the terminating null travels with the text: "closed" takes 7
// bytes. The block is movable, so it has an address to write to only between GlobalLock and
// GlobalUnlock.
HGLOBAL TextBlock(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
    GlobalUnlock(block);
    return block;
}

TEST_F(InputClipboard, TextGoesToTheDriverAndComesBack) {
    EXPECT_EQ(SetClipboardData(CF_TEXT, TextBlock("closed")), nullptr);  // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // once at a time
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    HGLOBAL block = TextBlock("hello\tworld");
    // Once the call succeeds the clipboard owns the block, so the test does not free it.
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(m_driver->clipboard_text(), "hello\tworld");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    // This text bypasses SetClipboardData, so GetClipboardData below has to build its block from
    // the driver's current text and not hand back the "hello\tworld" block.
    m_driver->set_clipboard_text("from elsewhere");
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "from elsewhere");
    GlobalUnlock(data);
    EXPECT_EQ(GetClipboardData(2), nullptr);  // only text is kept
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
}

}  // namespace
}  // namespace gdisuite::user::testing
