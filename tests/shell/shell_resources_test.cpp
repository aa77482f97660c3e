// The shell's resources as every program carries them, read from the
// program's compiled resource file: the strings (document strings, title and
// the 44 prompts), the About box, the icons, the menu, the accelerators and
// the version block.
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>

#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "res_file.h"
#include "user/dialog/dialog_units.h"

namespace {

using namespace shell_test;

// Loads one compiled .res file per program and compares its contents with values written out here.
// The fixture's SetUp builds the path from the parameter's name and fills res, or skips the case
// when that file does not exist. The tests then take strings or a resource's bytes from res,
// decode them and check single fields. What differs between the programs sits in kPrograms and
// reaches a test through GetParam(), name() and shortName(). Null and size checks that later lines
// depend on are ASSERTs, which leave the test at once, while independent values use EXPECT so one
// run reports several differences.
constexpr std::uint16_t kRtIcon = 3, kRtMenu = 4, kRtDialog = 5, kRtAccelerator = 9, kRtGroupIcon = 14, kRtVersion = 16;

// One row of expectations. Values not listed here are either the same for all programs or built
// from the name, so a new program needs a row and no new test code.
struct Program {
    const char* name;
    // Dialog units, not pixels: they are compared with the numbers stored in the template.
    int noticeY, noticeWidth;
    int authorY;  // 0: no author line
    // True expects the eight-entry File menu, an Edit menu and an accelerator table. False expects
    // a File menu with Exit alone and no accelerator table at all.
    bool fullMenus;
};

// Test names and messages show the case by its name.
void PrintTo(const Program& value, std::ostream* out) {
    *out << value.name;
}

// The name is also the source of the directory, the .res file name and the expected strings, so
// its spelling and capitals matter.
constexpr Program kPrograms[] = {
    {"Pellorin", 34, 145, 19, false}, {"Vastrel", 34, 154, 18, false}, {"Quombit", 25, 119, 0, true},
    {"Dorvane", 34, 150, 19, false},  {"Skelmir", 34, 142, 19, false}, {"Brunvik", 35, 163, 18, false},
    {"Ostrelan", 25, 119, 0, true},   {"Wendlow", 35, 157, 18, false},
};

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class ShellResources : public ::testing::TestWithParam<Program> {
protected:
    // For Pellorin the path is pellorin/pellorin_resources/pellorin.res under the binary
    // directory. GTEST_SKIP returns from SetUp and keeps the test body from running, so a program
    // that was not built counts as skipped and no test sees an empty res.
    void SetUp() override {
        const std::string lower = Lower(GetParam().name);
        const std::filesystem::path path =
            std::filesystem::path(GDISUITE_BINARY_DIR) / lower / (lower + "_resources") / (lower + ".res");
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "not built: " << path;
        res = ResFile::Load(path);
    }
    std::string name() const { return GetParam().name; }
    // The first six characters, so Pellorin gives Pellor and Vastrel gives Vastre. The document
    // strings use this form beside the full name.
    std::string shortName() const { return name().substr(0, 6); }
    ResFile res;
};

TEST_P(ShellResources, TitleAndDocumentStrings) {
    const auto strings = res.strings();
    EXPECT_EQ(strings.at(57344), name());
    // MFC splits this string at the newlines into seven fields by position, so the empty ones must
    // stay. For Pellorin they are "Pellorin", empty, "Pellor", empty, empty, "Pellorin.Document"
    // and "Pellor Document".
    EXPECT_EQ(strings.at(128),
              name() + "\n\n" + shortName() + "\n\n\n" + name() + ".Document\n" + shortName() + " Document");
}

TEST_P(ShellResources, TheFortyFourPromptStrings) {
    // Six single ids plus runs of 5, 22, 5 and 6 make 44. The size check below catches a slip in
    // these loops before the list is used.
    std::vector<unsigned> ids{57345, 57653, 57664, 57665, 57680, 57681};
    for (unsigned id = 57600; id <= 57604; ++id) ids.push_back(id);
    for (unsigned id = 57616; id <= 57637; ++id) ids.push_back(id);
    for (unsigned id = 57640; id <= 57644; ++id) ids.push_back(id);
    for (unsigned id = 59136; id <= 59141; ++id) ids.push_back(id);
    ASSERT_EQ(ids.size(), 44u);
    const auto strings = res.strings();
    int inRange = 0;
    // Counts what the file really holds between the lowest and highest prompt id. Together with
    // the contains() checks this proves an exact match: 44 present and all 44 listed ids found
    // leaves no room for an extra one. The title at 57344 lies just below the range.
    for (const auto& [id, text] : strings) inRange += id >= 57345 && id <= 59141;
    EXPECT_EQ(inRange, 44);
    for (unsigned id : ids) EXPECT_TRUE(strings.contains(id)) << id;
    EXPECT_EQ(strings.at(57345), "Ready");
    EXPECT_EQ(strings.at(57600), "Create a new document\nNew");
    for (unsigned id = 57616; id <= 57631; ++id) EXPECT_EQ(strings.at(id), "Open this document") << id;
    EXPECT_EQ(strings.at(57665), "Quit the application; prompts to save documents\nExit");
    const char* indicators[] = {"EXT", "CAP", "NUM", "SCRL", "OVR", "REC"};
    for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(strings.at(59136 + i), indicators[i]);
    for (unsigned id : ids) {
        // These 23 strings are plain text: the idle message, the 16 recent-file prompts and the
        // six indicators. The other 21 need a newline, because MFC shows the part before it in the
        // status bar and the part after it as the tooltip.
        if (id == 57345 || (id >= 57616 && id <= 57631) || id >= 59136) continue;
        EXPECT_NE(strings.at(id).find('\n'), std::string::npos) << id << ": a description and a tip";
    }
}

TEST_P(ShellResources, AboutBoxTemplate) {
    const Resource* about = res.find(kRtDialog, 100);
    ASSERT_NE(about, nullptr);
    // 1033 is 0x409, the same language the version block names in its translation.
    EXPECT_EQ(about->language, 1033);
    const Dialog d = ParseDialog(about->data);
    EXPECT_EQ(d.style, 0x80C800C0u);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.cx, 217);
    EXPECT_EQ(d.cy, 55);
    EXPECT_EQ(d.caption, "About " + name());
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.font, "MS Sans Serif");
    const Program& p = GetParam();
    // An authorY of 0 means four controls, any other value five. This has to be an ASSERT, since
    // the items are indexed from here on.
    ASSERT_EQ(d.items.size(), p.authorY ? 5u : 4u);

    constexpr unsigned kButton = 0x80, kStatic = 0x82;
    constexpr std::uint32_t kVisibleChild = 0x50000000, kGroup = 0x20000, kTabStop = 0x10000;
    const DialogItem& icon = d.items[0];
    EXPECT_EQ(icon.classAtom, kStatic);
    EXPECT_EQ(icon.textOrdinal, 128u);
    // The low five bits of a static control's style hold its type as a number, not as separate
    // flags, so they are masked out and compared whole.
    EXPECT_EQ(icon.style & 0x1F, 3u);  // SS_ICON
    // Comparing with the mask itself demands both bits; a test for nonzero would pass with only
    // one of them set.
    EXPECT_EQ(icon.style & kVisibleChild, kVisibleChild);
    EXPECT_EQ(std::make_pair(icon.x, icon.y), std::make_pair(11, 17));
    EXPECT_EQ(std::make_pair(icon.cx, icon.cy), std::make_pair(20, 20));

    const DialogItem& version = d.items[1];
    EXPECT_EQ(version.classAtom, kStatic);
    EXPECT_EQ(version.text, name() + " Version 1.0");
    EXPECT_EQ(version.style & (kGroup | 0x80), kGroup | 0x80u) << "group, SS_NOPREFIX";
    EXPECT_EQ(std::make_pair(version.x, version.y), std::make_pair(40, 10));
    EXPECT_EQ(std::make_pair(version.cx, version.cy), std::make_pair(119, 8));

    const DialogItem& notice = d.items[2];
    EXPECT_EQ(notice.classAtom, kStatic);
    EXPECT_FALSE(notice.text.empty());
    EXPECT_EQ(notice.style & kGroup, kGroup);
    EXPECT_EQ(std::make_pair(notice.x, notice.y), std::make_pair(40, p.noticeY));
    EXPECT_EQ(std::make_pair(notice.cx, notice.cy), std::make_pair(p.noticeWidth, 8));

    const DialogItem& ok = d.items[3];
    EXPECT_EQ(ok.classAtom, kButton);
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.text, "OK");
    // A button keeps its type in the low four bits, one fewer than a static.
    EXPECT_EQ(ok.style & 0xF, 1u);  // BS_DEFPUSHBUTTON
    EXPECT_EQ(ok.style & (kGroup | kTabStop), kGroup | kTabStop);
    EXPECT_EQ(std::make_pair(ok.x, ok.y), std::make_pair(178, 7));
    EXPECT_EQ(std::make_pair(ok.cx, ok.cy), std::make_pair(32, 14));

    // The static controls share the id -1, so they cannot be told apart by id. The tests find them
    // by position, which makes the order of items part of what is checked.
    for (int i : {0, 1, 2}) EXPECT_EQ(d.items[i].id, -1);
    // The author line comes after the OK button in the template although it is drawn above the
    // notice, so the indexes 0 to 3 mean the same in every program.
    if (p.authorY) {
        const DialogItem& author = d.items[4];
        EXPECT_EQ(author.id, -1);
        EXPECT_FALSE(author.text.empty());
        EXPECT_EQ(std::make_pair(author.x, author.y), std::make_pair(40, p.authorY));
        EXPECT_EQ(std::make_pair(author.cx, author.cy), std::make_pair(62, 8));
    }
}

// The legal notice is a left-aligned static of one line: its text must fit the
// line's width in the dialog font, or the words that do not fit wrap out of sight.
TEST_P(ShellResources, TheLegalNoticeFitsItsLine) {
    const Resource* about = res.find(kRtDialog, 100);
    ASSERT_NE(about, nullptr);
    const Dialog d = ParseDialog(about->data);
    ASSERT_GE(d.items.size(), 3u);
    const DialogItem& notice = d.items[2];
    // Made from the template's own point size and face, so the measurement follows the dialog if
    // its font changes.
    HFONT font = gdisuite::user::CreateDialogFont(d.pointSize, FW_NORMAL, false, DEFAULT_CHARSET, d.font.c_str());
    ASSERT_NE(font, nullptr);
    // The base units must come from the same font as the text extent, or the two sides of the
    // final comparison would use different scales.
    const gdisuite::user::DialogBaseUnits base = gdisuite::user::MeasureBaseUnits(font);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, notice.text.c_str(), static_cast<int>(notice.text.size()), &extent));
    // The old font goes back in first because GDI does not properly delete a font that is still
    // selected into a device context.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    // A horizontal dialog unit is a quarter of the base width. With a base width of 6, a notice
    // 119 units wide gets 119 * 6 / 4 = 178.5, which MulDiv rounds to 179 pixels.
    EXPECT_LE(extent.cx, MulDiv(notice.cx, base.cx, 4)) << '"' << notice.text << "\" in " << notice.cx << " units";
}

TEST_P(ShellResources, IconsEachHoldA32AndA16PixelImage) {
    for (std::uint16_t id : {128, 129}) {
        const Resource* group = res.find(kRtGroupIcon, id);
        ASSERT_NE(group, nullptr) << id;
        // A group is a 6-byte header followed by 14 bytes per image, so two images take 34 bytes.
        // With the size fixed here, the raw offsets below stay inside the data.
        ASSERT_EQ(group->data.size(), 6u + 2 * 14u);
        EXPECT_EQ(group->data[4], 2);
        for (int i = 0; i < 2; ++i) {
            // Entries start at bytes 6 and 20. The order is fixed as well: the 32-pixel image
            // comes first.
            const std::uint8_t* entry = group->data.data() + 6 + (std::ptrdiff_t{14} * i);
            EXPECT_EQ(entry[0], i == 0 ? 32 : 16);
            EXPECT_EQ(entry[2], 16) << "colours";
            EXPECT_EQ(entry[6], 4) << "bits per pixel";
            // The id is stored low byte first, so bytes 0x02 0x01 give 0x0102, or 258. The lookup
            // then proves that the group points at an image that exists in the same file.
            const std::uint16_t imageId = entry[12] | (entry[13] << 8);
            EXPECT_NE(res.find(kRtIcon, imageId), nullptr);
        }
    }
}

TEST_P(ShellResources, MenuStartsWithFileAndEndsWithHelp) {
    const Resource* menu = res.find(kRtMenu, 128);
    ASSERT_NE(menu, nullptr);
    const std::vector<MenuEntry> bar = ParseMenu(menu->data);
    // Only a lower bound, because programs without the full menus may have other menus between
    // File and Help.
    ASSERT_GE(bar.size(), 2u);
    EXPECT_EQ(bar.front().text, "&File");
    EXPECT_EQ(bar.back().text, "&Help");
    ASSERT_EQ(bar.back().items.size(), 1u);
    EXPECT_EQ(bar.back().items[0].id, 57664u);
    EXPECT_EQ(bar.back().items[0].text, "&About " + name() + "...");
    const std::vector<MenuEntry>& file = bar.front().items;
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back().id, 57665u);
    EXPECT_EQ(file.back().text, "E&xit");
    // Exit is then the only File entry, already checked through back().
    if (!GetParam().fullMenus) {
        EXPECT_EQ(file.size(), 1u);
        return;
    }
    // The full File and Edit menus: ids and texts in order, 0 a separator.
    const std::vector<std::pair<unsigned, std::string>> fullFile{{57600, "&New\tCtrl+N"},
                                                                 {57601, "&Open...\tCtrl+O"},
                                                                 {57603, "&Save\tCtrl+S"},
                                                                 {57604, "Save &As..."},
                                                                 {0, ""},
                                                                 {57616, "Recent File"},
                                                                 {0, ""},
                                                                 {57665, "E&xit"}};
    // Must hold before the loop and before file[5], which index by position.
    ASSERT_EQ(file.size(), fullFile.size());
    for (std::size_t i = 0; i < file.size(); ++i) {
        EXPECT_EQ(file[i].id, fullFile[i].first) << i;
        EXPECT_EQ(file[i].text, fullFile[i].second) << i;
    }
    // Entry 5 is the recent-file place-holder; bit 0 of a menu item's flags is MF_GRAYED.
    EXPECT_EQ(file[5].flags & 1, 1u) << "Recent File is grayed";
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[1].text, "&Edit");
    const std::vector<std::pair<unsigned, std::string>> edit{{57643, "&Undo\tCtrl+Z"},
                                                             {0, ""},
                                                             {57635, "Cu&t\tCtrl+X"},
                                                             {57634, "&Copy\tCtrl+C"},
                                                             {57637, "&Paste\tCtrl+V"}};
    ASSERT_EQ(bar[1].items.size(), edit.size());
    for (std::size_t i = 0; i < edit.size(); ++i) {
        EXPECT_EQ(bar[1].items[i].id, edit[i].first) << i;
        EXPECT_EQ(bar[1].items[i].text, edit[i].second) << i;
    }
}

TEST_P(ShellResources, AcceleratorsOnlyWithTheFullMenus) {
    const Resource* table = res.find(kRtAccelerator, 128);
    if (!GetParam().fullMenus) {
        // The table must be missing, not merely empty.
        EXPECT_EQ(table, nullptr);
        return;
    }
    ASSERT_NE(table, nullptr);
    // Flag bits of an accelerator entry. V | C is 9, and with 'N' it sends 57600, matching the
    // "Ctrl+N" in the File menu's text.
    constexpr unsigned V = 1, S = 4, C = 8, A = 0x10;
    // Order counts, since entries are compared by index. Undo, Cut, Copy and Paste each have two
    // keys that must send the same command. Flags are compared exactly, so the 0x80 mark that a
    // resource puts on its last entry must not appear in the parsed result.
    const std::vector<Accelerator> expected{
        {V | C, 'N', 57600},  {V | C, 'O', 57601}, {V | C, 'S', 57603},  {V | C, 'Z', 57643},  {V | C, 'X', 57635},
        {V | C, 'C', 57634},  {V | C, 'V', 57637}, {V | A, 0x08, 57643}, {V | S, 0x2E, 57635}, {V | C, 0x2D, 57634},
        {V | S, 0x2D, 57637}, {V, 0x75, 57680},    {V | S, 0x75, 57681}};
    const std::vector<Accelerator> actual = ParseAccelerators(table->data);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].flags, expected[i].flags) << i;
        EXPECT_EQ(actual[i].key, expected[i].key) << i;
        EXPECT_EQ(actual[i].command, expected[i].command) << i;
    }
}

TEST_P(ShellResources, VersionBlock) {
    const Resource* version = res.find(kRtVersion, 1);
    ASSERT_NE(version, nullptr);
    const VersionBlock v = ParseVersion(version->data);
    EXPECT_EQ(v.fixed[0], 0xFEEF04BDu);
    // Each version number is two words, high part first: 0x00010000 then 0x00000001 reads 1.0.0.1.
    // This must agree with the "1, 0, 0, 1" strings below.
    EXPECT_EQ(v.fixed[2], 0x00010000u);  // 1.0
    EXPECT_EQ(v.fixed[3], 0x00000001u);  // .0.1
    EXPECT_EQ(v.fixed[4], 0x00010000u);
    EXPECT_EQ(v.fixed[5], 0x00000001u);
    EXPECT_EQ(v.fixed[6], 0x3Fu);
    EXPECT_EQ(v.fixed[7], 0u);
    EXPECT_EQ(v.fixed[8], 4u);
    EXPECT_EQ(v.fixed[9], 1u);
    EXPECT_EQ(v.fixed[10], 0u);
    // The name is hexadecimal language and code page: 0409 and 04b0, which is 1200, the same pair
    // as the translation checked at the end. Lower() lets the digits be written in either case.
    EXPECT_EQ(Lower(v.stringBlockName), "040904b0");
    ASSERT_EQ(v.strings.size(), 9u);
    // The legal notice is filled in from the parsed block itself, so the loop checks only its key
    // and place. That its text is not empty is checked separately. Reading strings[4] relies on
    // the size check just above.
    const std::vector<std::pair<std::string, std::string>> expected{{"CompanyName", ""},
                                                                    {"FileDescription", name() + " MFC Application"},
                                                                    {"FileVersion", "1, 0, 0, 1"},
                                                                    {"InternalName", name()},
                                                                    {"LegalCopyright", v.strings[4].second},
                                                                    {"LegalTrademarks", ""},
                                                                    {"OriginalFilename", name() + ".EXE"},
                                                                    {"ProductName", name() + " Application"},
                                                                    {"ProductVersion", "1, 0, 0, 1"}};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(v.strings[i], expected[i]) << i;
    EXPECT_FALSE(v.strings[4].second.empty()) << "a legal notice";
    EXPECT_EQ(v.translation, (std::vector<std::uint16_t>{0x409, 1200}));
}

// Runs each test once per program and ends the test's name with the program's, as in
// VersionBlock/Pellorin. GoogleTest requires these suffixes to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Programs, ShellResources, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
