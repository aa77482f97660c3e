// CreateFont with the face names programs ask for: each lands on an installed
// face of its kind, negative heights are character heights and positive ones
// cell heights, and weight, italic and underline reach GetTextMetrics.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "canvas.h"

namespace gdisuite::gdi::test {
namespace {

// The outcome a row expects: it selects the family bits to compare and decides whether the pitch
// must be fixed, which holds for Mono alone.
enum class Kind { Sans, Serif, Mono };

// The FF_ values occupy the high four bits of a pitch-and-family byte, so the result compares
// directly with tmPitchAndFamily once its low bits are masked off.
BYTE FamilyBits(Kind kind) {
    return kind == Kind::Mono ? FF_MODERN : kind == Kind::Serif ? FF_ROMAN : FF_SWISS;
}

TEST(FontFaceTest, CommonFacesMatchAnInstalledFaceOfTheirKind) {
    struct Row {
        const char* face;
        // The hint passed in the request, as opposed to `kind`, the expected result. It is 0 for
        // the real face names; for the unknown or empty ones it steers the choice, and 0 there
        // must give a sans face.
        BYTE pitchAndFamily;
        Kind kind;
    };
    const Row rows[] = {
        {"Arial", 0, Kind::Sans},
        {"Times New Roman", 0, Kind::Serif},
        {"Courier New", 0, Kind::Mono},
        {"MS Sans Serif", 0, Kind::Sans},
        {"Segoe UI", 0, Kind::Sans},
        {"Verdana", 0, Kind::Sans},
        {"Georgia", 0, Kind::Serif},
        {"Consolas", 0, Kind::Mono},
        {"courier new", 0, Kind::Mono},  // names match whatever their letter case
        {"No Such Face", FF_ROMAN | VARIABLE_PITCH, Kind::Serif},
        {"No Such Face", FIXED_PITCH, Kind::Mono},
        {"No Such Face", 0, Kind::Sans},
        {"", FF_MODERN, Kind::Mono},
    };
    for (const Row& row : rows) {
        // The hint is part of the trace because "No Such Face" occurs three times and the name
        // alone would not identify the row.
        SCOPED_TRACE(std::string(row.face) + " " + std::to_string(row.pitchAndFamily));
        // Declared before the font, so the font is destroyed first, while the canvas and its DC
        // still exist.
        Canvas canvas(10, 10);
        Selected font(canvas.dc(), CreateFontA(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                                               row.pitchAndFamily, row.face));
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
        EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FamilyBits(row.kind));
        // The low bit set means a variable pitch.
        EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, row.kind == Kind::Mono ? 0 : TMPF_FIXED_PITCH);
        // Strings of equal length have equal widths in a fixed pitch face, while four i's are
        // narrower than four M's in a proportional one. This checks the real advances as well as
        // the reported flag.
        SIZE narrow{}, wide{};
        GetTextExtentPoint32A(canvas.dc(), "iiii", 4, &narrow);
        GetTextExtentPoint32A(canvas.dc(), "MMMM", 4, &wide);
        if (row.kind == Kind::Mono) {
            EXPECT_EQ(narrow.cx, wide.cx);
        } else {
            EXPECT_LT(narrow.cx, wide.cx);
        }
    }
}

TEST(FontFaceTest, HeightsWeightItalicAndUnderline) {
    struct Row {
        int height;
        int weight;
        BOOL italic, underline;
    };
    const Row rows[] = {
        {-12, FW_NORMAL, FALSE, FALSE}, {-16, FW_BOLD, FALSE, FALSE},  {-24, FW_NORMAL, TRUE, FALSE},
        {-20, FW_NORMAL, FALSE, TRUE},  {14, FW_NORMAL, FALSE, FALSE}, {20, FW_BOLD, TRUE, TRUE},
        {32, FW_NORMAL, FALSE, FALSE},
    };
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(row.height));
            Canvas canvas(10, 10);
            LOGFONTA lf{};
            lf.lfHeight = row.height;
            lf.lfWeight = row.weight;
            lf.lfItalic = static_cast<BYTE>(row.italic);
            lf.lfUnderline = static_cast<BYTE>(row.underline);
            // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so the last
            // byte stays a terminator.
            std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
            Selected font(canvas.dc(), CreateFontIndirectA(&lf));
            TEXTMETRICA tm{};
            ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
            // A height of -16 requires exactly 16 once internal leading is subtracted; a height of
            // 20 accepts a whole cell of 18 to 20.
            if (row.height < 0) {
                EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -row.height);  // the character height
            } else {
                EXPECT_LE(tm.tmHeight, row.height);  // the cell height, never taller
                EXPECT_GE(tm.tmHeight, row.height - 2);
            }
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            // Only the side of FW_BOLD is compared, so a face may report a different weight within
            // the same half.
            EXPECT_EQ(tm.tmWeight >= FW_BOLD, row.weight >= FW_BOLD);
            EXPECT_EQ(tm.tmItalic != 0, row.italic != 0);
            EXPECT_EQ(tm.tmUnderlined != 0, row.underline != 0);
            char got[LF_FACESIZE] = {};
            GetTextFaceA(canvas.dc(), LF_FACESIZE, got);
            EXPECT_STREQ(got, face);
        }
    }
}

TEST(FontFaceTest, BadArgumentsFailWithTheirError) {
    Canvas canvas(10, 10);
    // The last error persists between calls, so it is cleared before each one to keep an earlier
    // code from satisfying the check.
    SetLastError(0);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_FALSE(GetTextMetricsA(canvas.dc(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    TEXTMETRICA tm{};
    SetLastError(0);
    // The metrics pointer is valid here, leaving the made-up handle as the sole reason to fail.
    EXPECT_FALSE(GetTextMetricsA(reinterpret_cast<HDC>(0x5555), &tm));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace
}  // namespace gdisuite::gdi::test
