// Dialog templates read from bytes laid out by hand the way resource compilers write them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "user/dialog/dialog_template.h"

namespace gdisuite::user {
namespace {

// Little-endian template bytes with the 16-bit strings and the DWORD alignment of items.
class Bytes {
public:
    // Stores the low byte first and drops anything above 16 bits, so 0x1234 becomes 34 12.
    // Returning the object lets calls chain in field order.
    Bytes& word(unsigned value) {
        m_data.push_back(static_cast<std::byte>(value & 0xFF));
        m_data.push_back(static_cast<std::byte>((value >> 8) & 0xFF));
        return *this;
    }
    // The low word goes first: 0x80C800C0 is stored as C0 00 C8 80.
    Bytes& dword(unsigned value) { return word(value & 0xFFFF).word(value >> 16); }
    Bytes& byte(unsigned value) {
        m_data.push_back(static_cast<std::byte>(value));
        return *this;
    }
    // Writes the UTF-16 units and a terminating zero word. An empty string is thus a single zero
    // word, the same bytes as an absent menu, class or title.
    Bytes& text(const std::u16string& value) {
        for (char16_t unit : value) {
            word(unit);
        }
        return word(0);
    }
    // A leading 0xFFFF tells the reader that a number follows in place of a string.
    Bytes& ordinal(unsigned value) { return word(0xFFFF).word(value); }
    // Pads with zeros to a multiple of four, counted from the start of the data, so 70 bytes grow
    // to 72. The template must therefore begin at offset 0 of the buffer.
    Bytes& align() {
        while (m_data.size() % 4 != 0) {
            m_data.push_back(std::byte{0});
        }
        return *this;
    }
    // The view points into m_data, so it holds only while this object lives and nothing more is
    // appended.
    std::span<const std::byte> span() const { return m_data; }
    std::size_t size() const { return m_data.size(); }

private:
    std::vector<std::byte> m_data;
};

// The 0x40 bit is DS_SETFONT, which announces a point size and face name after the title.
constexpr unsigned kAboutStyle = 0x80C800C0;  // popup, caption, system menu, modal frame, set font

// The About box as a classic DIALOG: icon, version text, legal line, OK, author line.
Bytes AboutBox() {
    Bytes b;
    // Classic header order: style, extended style, item count, x, y, width, height. The count of 5
    // must match the items appended below.
    b.dword(kAboutStyle).dword(0).word(5).word(0).word(0).word(217).word(55);
    // The two zero words mean no menu and the default dialog class.
    b.word(0).word(0).text(u"About Pellorin").word(8).text(u"MS Sans Serif");
    // Each item starts on a DWORD boundary, so the padding comes before the fields and not after
    // the previous item. The classic id is 16 bits wide, which is why -1 is masked to 0xFFFF.
    auto item = [&b](unsigned style, int x, int y, int cx, int cy, int id) {
        b.align().dword(style).dword(0).word(x).word(y).word(cx).word(cy).word(static_cast<unsigned>(id) & 0xFFFF);
    };
    item(0x50000003, 11, 17, 20, 20, -1);
    // After the fixed fields come class, title and the size of the creation data, zero here. The
    // icon's title is an ordinal, resource 128, where the other items have text.
    b.ordinal(0x82).ordinal(128).word(0);
    item(0x50020080, 40, 10, 119, 8, -1);
    b.ordinal(0x82).text(u"Pellorin Version 1.0").word(0);
    item(0x50020000, 40, 34, 145, 8, -1);
    b.ordinal(0x82).text(u"Copyright \u00A9 2026").word(0);
    item(0x50030001, 178, 7, 32, 14, IDOK);
    b.ordinal(0x80).text(u"OK").word(0);
    item(0x50020000, 40, 19, 62, 8, -1);
    b.ordinal(0x82).text(u"By the team").word(0);
    return b;
}

TEST(DialogTemplateTest, ReadsTheClassicAboutBox) {
    Bytes bytes = AboutBox();
    auto dialog = ParseDialogTemplate(bytes.span());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->extended);
    EXPECT_EQ(dialog->style, kAboutStyle);
    EXPECT_EQ(dialog->cx, 217);
    EXPECT_EQ(dialog->cy, 55);
    EXPECT_EQ(dialog->title, "About Pellorin");
    ASSERT_TRUE(dialog->font);
    EXPECT_EQ(dialog->font->pointSize, 8);
    EXPECT_EQ(dialog->font->face, "MS Sans Serif");
    ASSERT_EQ(dialog->items.size(), 5u);

    const auto& icon = dialog->items[0];
    EXPECT_EQ(std::get<WORD>(icon.windowClass), 0x82);
    EXPECT_EQ(std::get<WORD>(icon.title), 128);
    // The stored 0xFFFF has to be read back with its sign, as -1 and not 65535.
    EXPECT_EQ(icon.id, -1);
    EXPECT_EQ(icon.style & SS_TYPEMASK, static_cast<DWORD>(SS_ICON));

    EXPECT_EQ(std::get<std::string>(dialog->items[1].title), "Pellorin Version 1.0");
    // The 0x80 in 0x50020080 is SS_NOPREFIX for a static control.
    EXPECT_TRUE(dialog->items[1].style & SS_NOPREFIX);
    // The single UTF-16 unit 00A9 becomes the two UTF-8 bytes C2 A9.
    EXPECT_EQ(std::get<std::string>(dialog->items[2].title), "Copyright \xC2\xA9 2026");
    const auto& ok = dialog->items[3];
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(ok.x, 178);
    EXPECT_EQ(ok.cx, 32);
    EXPECT_EQ(ok.style & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(std::get<WORD>(ok.windowClass), 0x80);
    EXPECT_EQ(std::get<std::string>(dialog->items[4].title), "By the team");
}

TEST(DialogTemplateTest, ReadsTheExtendedForm) {
    Bytes b;
    // Version 1 followed by 0xFFFF marks the extended form. Next come the help id and the extended
    // style ahead of the style, the reverse of the classic order, and then the item count.
    b.word(1).word(0xFFFF).dword(77).dword(WS_EX_CONTROLPARENT).dword(kAboutStyle).word(2);
    b.word(0).word(0).word(186).word(54);
    b.ordinal(128).text(u"MyClass").text(u"Set Viewport Origin");
    // The extended font entry puts weight, an italic byte and a character set byte between the
    // point size and the face.
    b.word(9).word(FW_BOLD).byte(1).byte(ANSI_CHARSET).text(u"MS Sans Serif");
    // Extended items start with a help id and end their fixed part with a 32-bit id. The second
    // item uses 70000, above 65535, so a reader that kept only 16 bits would fail.
    b.align().dword(5).dword(WS_EX_CLIENTEDGE).dword(0x50810080).word(10).word(22).word(40).word(14).dword(1002);
    b.ordinal(0x81).text(u"").word(0);
    b.align().dword(0).dword(0).dword(0x50010000).word(129).word(7).word(50).word(14).dword(70000);
    // The creation data size, 3, counts just the bytes that follow it.
    b.text(u"Button").text(u"O&K").word(3).byte(0xA).byte(0xB).byte(0xC);

    auto dialog = ParseDialogTemplate(b.span());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ(dialog->helpId, 77u);
    EXPECT_EQ(dialog->exStyle, static_cast<DWORD>(WS_EX_CONTROLPARENT));
    EXPECT_EQ(std::get<WORD>(dialog->menu), 128);
    EXPECT_EQ(std::get<std::string>(dialog->windowClass), "MyClass");
    EXPECT_EQ(dialog->title, "Set Viewport Origin");
    ASSERT_TRUE(dialog->font);
    EXPECT_EQ(dialog->font->pointSize, 9);
    EXPECT_EQ(dialog->font->weight, FW_BOLD);
    EXPECT_TRUE(dialog->font->italic);
    ASSERT_EQ(dialog->items.size(), 2u);
    EXPECT_EQ(dialog->items[0].helpId, 5u);
    EXPECT_EQ(dialog->items[0].exStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(dialog->items[0].id, 1002);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(dialog->items[0].title));  // an empty title
    EXPECT_EQ(dialog->items[1].id, 70000);
    EXPECT_EQ(std::get<std::string>(dialog->items[1].windowClass), "Button");
    EXPECT_EQ(std::get<std::string>(dialog->items[1].title), "O&K");
    ASSERT_EQ(dialog->items[1].creationData.size(), 3u);
    EXPECT_EQ(dialog->items[1].creationData[2], std::byte{0xC});
}

TEST(DialogTemplateTest, WithoutSetFontThereIsNoFontField) {
    Bytes b;
    // DS_SETFONT is absent, so the data ends right after the title; a reader that expected a font
    // anyway would run out of bytes.
    b.dword(WS_POPUP | WS_CAPTION).dword(0).word(0).word(1).word(2).word(30).word(40);
    b.word(0).word(0).text(u"Plain");
    auto dialog = ParseDialogTemplate(b.span());
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->font);
    EXPECT_EQ(dialog->x, 1);
    EXPECT_EQ(dialog->y, 2);
    EXPECT_TRUE(dialog->items.empty());
}

TEST(DialogTemplateTest, TruncatedBytesAreRefused) {
    Bytes bytes = AboutBox();
    // The cuts leave nothing at all, stop inside the style, stop between the menu and class
    // fields, halve the data, and drop the last byte of the final creation data size.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{20}, bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_FALSE(ParseDialogTemplate(bytes.span().first(cut))) << "cut at " << cut;
    }
}

TEST(DialogTemplateTest, TitlesBecomeUtf8) {
    Bytes b;
    b.dword(WS_POPUP).dword(0).word(0).word(0).word(0).word(10).word(10);
    // The title mixes characters that need one, two and three UTF-8 bytes: the space, U+00E9, and
    // then U+20AC and U+4E2D.
    b.word(0).word(0).text(u"\u00E9t\u00E9 \u20AC \u4E2D");
    auto dialog = ParseDialogTemplate(b.span());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD");
}

TEST(DialogTemplateTest, PredefinedClassAtoms) {
    struct Case {
        WORD atom;
        const char* name;
    };
    for (Case c : {Case{0x80, "Button"}, Case{0x81, "Edit"}, Case{0x82, "Static"}, Case{0x83, "ListBox"},
                   Case{0x84, "ScrollBar"}, Case{0x85, "ComboBox"}}) {
        ASSERT_NE(PredefinedClassName(c.atom), nullptr);
        EXPECT_STREQ(PredefinedClassName(c.atom), c.name);
    }
    // 0x86 is the first value past the predefined range and must give null, not a neighbouring
    // name.
    EXPECT_EQ(PredefinedClassName(0x86), nullptr);
}

}  // namespace
}  // namespace gdisuite::user
