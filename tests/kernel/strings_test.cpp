// wsprintfA, the lstr family, the character calls and MulDiv.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Both texts are owned strings, because every produced text is formatted into a buffer that is
// gone once format returns.
struct FormatCase {
    std::string expected;
    std::string produced;
};

// Formats through wsprintfA and also checks that the returned length leaves out the terminator.
// The buffer exceeds the 1024 characters that the call writes at most. The pattern and arguments
// must not produce a zero character, or strlen would stop early and the length check would fail.
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    char buffer[1100];
    int length = wsprintfA(buffer, pattern, args...);
    EXPECT_EQ(length, static_cast<int>(std::strlen(buffer))) << pattern;
    return buffer;
}

TEST(Wsprintf, FormatsLikeThePlatform) {
    // Width and precision act in turn: for %5.3d, 7 first becomes 007 and is then padded to "
    // 007". Zero padding counts the sign, so %05d gives -0042. The h prefix keeps the low 16 bits,
    // which makes 0xFFFF print as -1 when signed and as 65535 when unsigned. An unknown conversion
    // such as %q is copied as it stands.
    const FormatCase cases[] = {
        {"-2147483648", format("%d", INT_MIN)},
        {"2147483647", format("%d", INT_MAX)},
        {"0", format("%i", 0)},
        {"4294967295", format("%u", UINT_MAX)},
        {"-1", format("%ld", -1L)},
        {"ff FF", format("%x %X", 255, 255)},
        {"0xff 0XFF 0", format("%#x %#X %#x", 255, 255, 0)},
        {"ffffffff", format("%x", -1)},
        {"   42|42   |00042", format("%5d|%-5d|%05d", 42, 42, 42)},
        {"-0042", format("%05d", -42)},
        {"  -42", format("%5d", -42)},
        {"-1", format("%hd", 0xFFFF)},
        {"65535", format("%hu", 0xFFFF)},
        {"A", format("%c", 'A')},
        {"  x|x  ", format("%3c|%-3c", 'x', 'x')},
        {"hello", format("%s", "hello")},
        {"hel", format("%.3s", "hello")},
        {"   hi|hi   |  hel", format("%5s|%-5s|%5.3s", "hi", "hi", "hello")},
        {"100%", format("%d%%", 100)},
        {"x=3, y=-4", format("x=%d, y=%d", 3, -4)},
        {"(%q)", format("(%q)")},
        {"0x0000001f", format("0x%08x", 31)},
        {"007|  007|-007", format("%.3d|%5.3d|%.3d", 7, 7, -7)},
        {"wide W\xc3\xa9 narrow", format("%ls %S %hs", L"wide", L"W\u00e9", "narrow")},
        {"w|v", format("%lc|%C", u'w', u'v')},
        {"00000000000000FF", format("%p", reinterpret_cast<void*>(std::uintptr_t{255}))},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(c.produced, c.expected);
}

TEST(Wsprintf, HasNoFloatingPoint) {
    // The platform's formatter knows no %f: the conversion stays as written.
    EXPECT_EQ(format("%f", 1), "%f");
}

TEST(Wsprintf, OutputStopsAt1024CharactersWithTheTerminator) {
    std::string long_text(2000, 'a');
    char buffer[1100];
    // The limit of 1024 includes the terminator, so 1023 of the 2000 characters remain, and the
    // return value counts what was written and not what was asked for.
    EXPECT_EQ(wsprintfA(buffer, "%s", long_text.c_str()), 1023);
    EXPECT_EQ(std::string(buffer), std::string(1023, 'a'));
}

TEST(Strings, LstrFamily) {
    char buffer[16];
    EXPECT_EQ(lstrlenA("four"), 4);
    EXPECT_EQ(lstrlenA(nullptr), 0);
    lstrcpyA(buffer, "abc");
    lstrcatA(buffer, "def");
    EXPECT_STREQ(buffer, "abcdef");
    // The count includes the terminator: 5 leaves four characters, and the result is still
    // terminated.
    lstrcpynA(buffer, "truncated", 5);
    EXPECT_STREQ(buffer, "trun");
    // Only the sign of a comparison is tested, as its size carries no meaning.
    EXPECT_LT(lstrcmpA("abc", "abd"), 0);
    EXPECT_GT(lstrcmpA("b", "a"), 0);
    EXPECT_EQ(lstrcmpA("same", "same"), 0);
    EXPECT_EQ(lstrcmpiA("MiXeD", "mixed"), 0);
    // Letters outside ASCII fold too: the bytes 0xC9 and 0xE9 are the two cases of one accented
    // letter.
    EXPECT_EQ(lstrcmpiA("Caf\xc9", "caf\xe9"), 0);
    // Byte order would put "Banana" first, since 'B' is 66 and 'a' is 97, so this holds only when
    // case is ignored.
    EXPECT_LT(lstrcmpiA("apple", "Banana"), 0);
}

TEST(Strings, CharUpperLowerAndNext) {
    // The conversion works in place, so the text must be a writable array and not a pointer to a
    // literal.
    char text[] = "Hello, w\xf6rld";
    CharUpperA(text);
    EXPECT_STREQ(text, "HELLO, W\xd6RLD");
    CharLowerA(text);
    EXPECT_STREQ(text, "hello, w\xf6rld");
    // A pointer argument whose high part is zero is taken as a single character, and the converted
    // character comes back in the same form instead of an address.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(std::uintptr_t{'q'}))),
              std::uintptr_t{'Q'});
    const char* text2 = "ab";
    EXPECT_EQ(CharNextA(text2), text2 + 1);
    EXPECT_EQ(CharNextA(text2 + 2), text2 + 2);  // stays on the terminator
}

TEST(MulDiv, RoundsAndRefusesZeroDivisors) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    // The quotient is rounded to the nearest integer, with halves going away from zero on both
    // sides: 30 / 4 gives 8 and -30 / 4 gives -8. Failure is reported as -1, which is also the
    // proper result of a division such as -1 * 1 / 1, so the value alone does not prove an error.
    const Case cases[] = {
        {10, 3, 4, 8},                                                // 7.5 rounds away from zero
        {-10, 3, 4, -8},     {10, 3, -4, -8},          {7, 1, 3, 2},  // 2.33
        {8, 1, 3, 3},                                                 // 2.67
        {5, 5, 0, -1},       {INT_MAX, 2, 2, INT_MAX},                // the product is held in 64 bits
        {INT_MAX, 4, 1, -1},                                          // a result beyond int fails
        {96, 8, 72, 11},                                              // points to pixels at 96 dpi: 10.67
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << "*" << c.numerator << "/" << c.denominator;
    }
}

}  // namespace
