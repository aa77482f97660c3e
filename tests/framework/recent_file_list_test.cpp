// The recent-file list: order, the names the menu shows, and the registry.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "test_app.h"

namespace {

// Reads every slot, used or not: a list of 4 with three names gives a fourth string that is empty.
std::vector<std::string> Names(CRecentFileList& list) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i) names.push_back(list[i].str());
    return names;
}

using Names4 = std::vector<std::string>;

TEST(RecentFileList, MostRecentFirstWithoutRepeats) {
    CRecentFileList list(0, "Recent File List", "File%d", 4);
    for (const char* path : {"/a/1.txt", "/a/2.txt", "/a/3.txt"}) list.Add(path);
    EXPECT_EQ(Names(list), (Names4{"/a/3.txt", "/a/2.txt", "/a/1.txt", ""}));
    list.Add("/a/1.txt");  // listed already: moves to the top
    EXPECT_EQ(Names(list), (Names4{"/a/1.txt", "/a/3.txt", "/a/2.txt", ""}));
    list.Add("/a/4.txt");
    list.Add("/a/5.txt");  // the oldest falls off
    EXPECT_EQ(Names(list), (Names4{"/a/5.txt", "/a/4.txt", "/a/1.txt", "/a/3.txt"}));
    // Index 1 is "/a/4.txt"; the names below it move up one and the last slot becomes empty.
    list.Remove(1);
    EXPECT_EQ(Names(list), (Names4{"/a/5.txt", "/a/1.txt", "/a/3.txt", ""}));
}

TEST(RecentFileList, RelativeNamesAreStoredInFull) {
    CRecentFileList list(0, "Recent File List", "File%d", 4);
    list.Add("relative.txt");
    char cwd[4096];
    ASSERT_NE(::GetCurrentDirectoryA(sizeof cwd, cwd), 0u);
    EXPECT_EQ(list[0].str(), std::string(cwd) + "/relative.txt");
}

struct AbbreviationCase {
    std::string path;
    int limit;
    std::string expected;
};

class Abbreviation : public ::testing::TestWithParam<AbbreviationCase> {};

TEST_P(Abbreviation, KeepsTheNameAndElidesFolders) {
    CString text(GetParam().path.c_str());
    AfxAbbreviateFileName(text, GetParam().limit, TRUE);
    EXPECT_EQ(text.str(), GetParam().expected);
    // The result may exceed the limit only when the bare file name does: with TRUE the name is
    // never dropped or cut.
    EXPECT_LE(text.GetLength(), std::max<int>(GetParam().limit, AfxGetFileName(GetParam().path.c_str()).GetLength()));
}

// The long path has 43 characters. Folders are kept from the right while they fit behind "/...":
// with /suite the result is 28, and /projects would make it 37, over 30. Limit 22 is met exactly
// with /data, and 17 exactly by "/.../backgrnd.bmp". At 16 only the 12-character name is left, and
// it stays even at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Abbreviation,
    ::testing::Values(AbbreviationCase{"/home/user/file.txt", 30, "/home/user/file.txt"},
                      AbbreviationCase{"/home/user/projects/suite/data/backgrnd.bmp", 30,
                                       "/.../suite/data/backgrnd.bmp"},
                      AbbreviationCase{"/home/user/projects/suite/data/backgrnd.bmp", 22, "/.../data/backgrnd.bmp"},
                      AbbreviationCase{"/home/user/projects/suite/data/backgrnd.bmp", 20, "/.../backgrnd.bmp"},
                      AbbreviationCase{"/home/user/projects/suite/data/backgrnd.bmp", 17, "/.../backgrnd.bmp"},
                      AbbreviationCase{"/home/user/projects/suite/data/backgrnd.bmp", 16, "backgrnd.bmp"},
                      AbbreviationCase{"/home/user/projects/suite/data/backgrnd.bmp", 5, "backgrnd.bmp"},
                      AbbreviationCase{"/a/" + std::string(40, 'n') + ".txt", 30, std::string(40, 'n') + ".txt"}));

TEST(RecentFileList, Utf8NamesCountCharactersNotBytes) {
    // 41 characters, 44 bytes: at 26 the folder "café ü" still fits.
    const char* path = "/home/user/projects/caf\xc3\xa9 \xc3\xbc/data/na\xc3\xafve.bmp";
    CString text(path);
    // 4 for "/...", 7 for the accented folder with its slash, 5 for "/data" and 10 for the slash
    // and name make exactly 26. One less drops the folder and leaves 19.
    AfxAbbreviateFileName(text, 26, TRUE);
    EXPECT_EQ(text.str(), "/.../caf\xc3\xa9 \xc3\xbc/data/na\xc3\xafve.bmp");
    text = path;
    AfxAbbreviateFileName(text, 25, TRUE);
    EXPECT_EQ(text.str(), "/.../data/na\xc3\xafve.bmp");
    text = path;
    // The name alone has 9 characters in 10 bytes; with "/.../" in front it would need 14.
    AfxAbbreviateFileName(text, 9, TRUE);
    EXPECT_EQ(text.str(), "na\xc3\xafve.bmp");  // the name stays whole, even when longer
}

TEST(RecentFileList, DisplayNamesFitThirtyCharacters) {
    CRecentFileList list(0, "Recent File List", "File%d", 4);
    list.Add("/home/user/projects/suite/data/backgrnd.bmp");
    list.Add("/tmp/work/short.txt");
    CString name;
    // Index 1 is the path added first, since the latest goes to the top. Its 43 characters are cut
    // to 28. The last argument is the length of the directory, closing slash included.
    ASSERT_TRUE(list.GetDisplayName(name, 1, "/nowhere/", 9));
    EXPECT_EQ(name, "/.../suite/data/backgrnd.bmp");
    ASSERT_TRUE(list.GetDisplayName(name, 0, "/tmp/work/", 10));
    EXPECT_EQ(name, "short.txt");  // in the current folder: the name alone
    // Slots 2 and 3 are empty, and an empty slot has no display name.
    EXPECT_FALSE(list.GetDisplayName(name, 2, "/", 1));
}

// Reads a value of the program's key directly, as another program would see it.
std::string RegistryString(const std::string& subKey, const std::string& value) {
    // Failures come back as marker texts, so one string comparison tells a missing key from a
    // missing value.
    HKEY key = nullptr;
    std::string path = "Software\\Local AppWizard-Generated Applications\\Testprog\\" + subKey;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
    // Zero-filled, so data shorter than the buffer ends properly even if it was stored without a
    // terminator.
    char data[512] = {};
    DWORD size = sizeof data, type = 0;
    LONG result = ::RegQueryValueExA(key, value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS && type == REG_SZ ? std::string(data) : "<no value>";
}

TEST(RecentFileList, RoundTripsThroughTheRegistry) {
    CWinApp& app = framework_test::App();
    app.SetRegistryKey("Local AppWizard-Generated Applications");
    app.LoadStdProfileSettings(4);
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    // The application and its list are shared by the tests of the process, so names that other
    // tests left, or that were loaded from the registry, are emptied first.
    for (int i = 0; i < 4; ++i) (*app.m_pRecentFileList)[i].Empty();
    app.AddToRecentFileList("/data/one.bmp");
    app.AddToRecentFileList("/data/two.bmp");
    app.SaveStdProfileSettings();
    EXPECT_EQ(RegistryString("Recent File List", "File1"), "/data/two.bmp");
    EXPECT_EQ(RegistryString("Recent File List", "File2"), "/data/one.bmp");
    // Entry numbers start at 1 while slots start at 0, so slot 2 would be File3; empty slots are
    // not written.
    EXPECT_EQ(RegistryString("Recent File List", "File3"), "<no value>");
    EXPECT_EQ(RegistryString("Settings", "PreviewPages"), "<no value>");  // 0 is not written

    CRecentFileList reread(0, "Recent File List", "File%d", 4);
    reread.ReadList();
    EXPECT_EQ(Names(reread), (Names4{"/data/two.bmp", "/data/one.bmp", "", ""}));

    // Writing again replaces the whole section.
    (*app.m_pRecentFileList)[1].Empty();
    app.SaveStdProfileSettings();
    EXPECT_EQ(RegistryString("Recent File List", "File2"), "<no value>");

    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 17), 17u);
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Count", 5));
    EXPECT_EQ(app.GetProfileInt("Settings", "Count", 0), 5u);
    EXPECT_TRUE(app.WriteProfileString("Settings", "Name", "value"));
    EXPECT_EQ(app.GetProfileString("Settings", "Name"), "value");
}

TEST(RecentFileList, UnregisterRemovesTheProgramsKey) {
    CWinApp& app = framework_test::App();
    app.SetRegistryKey("Local AppWizard-Generated Applications");
    // Makes sure there is a key to remove, whichever tests ran before.
    ASSERT_TRUE(app.WriteProfileInt("Settings", "Count", 1));
    EXPECT_TRUE(app.Unregister());
    HKEY key = nullptr;
    // Opens the parent key, so this also checks that Unregister removes the emptied level above
    // the program's own key.
    EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Local AppWizard-Generated Applications", 0, KEY_READ, &key),
              ERROR_SUCCESS);  // no other program's key was left under it
}

}  // namespace
