// Keys and values through the Win32 calls, and what the file holds afterwards.
#include <vector>

#include "registry/regedit4_format.h"
#include "registry/registry_file.h"
#include "registry_fixture.h"

namespace {

using Bytes = std::vector<BYTE>;

// Appends the zero that a REG_SZ value counts as part of its data, so sz("") is one zero byte and
// differs from an empty Bytes.
Bytes sz(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// One value to write and read back. The data is compared byte for byte, so a case may hold data
// that does not fit its type, such as a REG_DWORD of two bytes.
struct RoundTrip {
    const char* what;
    std::string name;
    DWORD type;
    Bytes data;
};

// The cases share one key, so their names must differ by more than case, or a later value would
// replace an earlier one. Their data must also fit the 64-byte buffer of the test that reads them
// back.
std::vector<RoundTrip> round_trips() {
    return {
        {"plain string", "Text", REG_SZ, sz("hello world")},
        {"quotes and backslashes", "Quoted \"name\" \\ here", REG_SZ, sz("say \"hi\" C:\\path\\")},
        {"newline and tab", "Lines", REG_SZ, sz("one\ntwo\r\n\tthree")},
        {"non-ASCII", "Caf\xe9 %20", REG_SZ, sz("na\xefve \x80 \xff")},
        {"empty string", "Empty", REG_SZ, sz("")},
        {"string without terminator", "Bare", REG_SZ, Bytes{'a', 'b'}},
        {"default value", "", REG_SZ, sz("default")},
        {"dword", "Count", REG_DWORD, Bytes{0x0a, 0, 0, 0}},
        {"dword with top bit", "Big", REG_DWORD, Bytes{0xff, 0xff, 0xff, 0xff}},
        {"short dword", "Odd", REG_DWORD, Bytes{1, 2}},
        {"binary", "Blob", REG_BINARY, Bytes{0, 1, 0x7f, 0x80, 0xff}},
        {"empty binary", "Nothing", REG_BINARY, Bytes{}},
        {"expandable string", "Expand", REG_EXPAND_SZ, sz("%HOME%/x")},
        {"type of its own", "Custom", 0x1234, Bytes{9, 8, 7}},
    };
}

// Checks the same values by two routes: through RegQueryValueExA while the key is open, then
// through a fresh parse of the file text. A value that survives only in memory passes the first
// and fails the second.
TEST_F(RegistryTest, ValuesReadBackExactlyFromTheProcessAndFromTheFile) {
    // The second path carries quotes, brackets, a percent sign, a byte above 0x7f, a newline and a
    // tab, which a line-based file with bracketed headers has to escape in some way.
    const std::string keys[] = {"Software\\Plain", "Software\\Odd \"key\" [x] %41 \xe9\n\tname"};
    for (const std::string& path : keys) {
        HKEY key = create(path.c_str());
        for (const RoundTrip& c : round_trips()) {
            ASSERT_EQ(RegSetValueExA(key, c.name.c_str(), 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())),
                      ERROR_SUCCESS)
                << c.what;
        }
        // Reads only after the whole list is written, so a value that disturbed another one shows
        // up here.
        for (const RoundTrip& c : round_trips()) {
            DWORD type = 0;
            BYTE buffer[64];
            // The size goes in as the buffer's capacity and comes back as the data's length, so it
            // has to start afresh for each value. Left at 2 after "Bare", it would make the 8
            // bytes of the default value fail with ERROR_MORE_DATA.
            DWORD size = sizeof buffer;
            ASSERT_EQ(RegQueryValueExA(key, c.name.c_str(), nullptr, &type, buffer, &size), ERROR_SUCCESS) << c.what;
            EXPECT_EQ(type, c.type) << c.what;
            EXPECT_EQ(Bytes(buffer, buffer + size), c.data) << c.what;
        }
        RegCloseKey(key);
    }
    // The file alone, parsed afresh, gives the same keys and values.
    auto parsed = gdisuite::registry::ParseRegedit4(file_text());
    // An assertion that stops the test, because the lines below dereference the result.
    ASSERT_TRUE(parsed.has_value());
    // Compares the two results as wholes, while the loop below looks up only the names it expects.
    EXPECT_EQ(*parsed, gdisuite::registry::Store().read());
    for (const std::string& path : keys) {
        const auto* key = parsed->find("HKEY_CURRENT_USER\\" + path);
        ASSERT_NE(key, nullptr) << path;
        // Checks the path held in the entry itself, not just that the lookup found one.
        EXPECT_EQ(key->path, "HKEY_CURRENT_USER\\" + path);
        for (const RoundTrip& c : round_trips()) {
            const auto* value = gdisuite::registry::FindValue(*key, c.name);
            ASSERT_NE(value, nullptr) << c.what;
            EXPECT_EQ(value->type, c.type) << c.what;
            EXPECT_EQ(Bytes(value->data.begin(), value->data.end()), c.data) << c.what;
        }
    }
}

// Pins the exact text of the three ways a value is written here: a dword as eight hex digits, a
// quoted string with escapes, and a string as hex bytes.
TEST_F(RegistryTest, FileIsRegedit4Text) {
    HKEY key = create("Software\\Local AppWizard-Generated Applications\\Pellorin\\Settings");
    DWORD pages = 10;
    RegSetValueExA(key, "PreviewPages", 0, REG_DWORD, reinterpret_cast<BYTE*>(&pages), 4);
    Bytes text = sz("a \"b\" \\c");
    RegSetValueExA(key, "Text", 0, REG_SZ, text.data(), static_cast<DWORD>(text.size()));
    Bytes line = sz("x\ny");
    // A null name addresses the key's default value, which the file writes as @. The newline in
    // the data would break a quoted one-line string, so the expected text is hex(1), 1 being
    // REG_SZ, with the bytes 78 0a 79 and the terminator 00.
    RegSetValueExA(key, nullptr, 0, REG_SZ, line.data(), static_cast<DWORD>(line.size()));
    RegCloseKey(key);
    std::string file = file_text();
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(file.rfind("REGEDIT4\n\n", 0), 0u);
    // Beneath the C++ escaping, the string a "b" \c is expected in the file as "a \"b\" \\c". The
    // search text begins with a newline, so the header must start a line, and the values must
    // follow it directly in the order they were set.
    EXPECT_NE(file.find("\n[HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications\\Pellorin\\Settings]\n"
                        "\"PreviewPages\"=dword:0000000a\n"
                        "\"Text\"=\"a \\\"b\\\" \\\\c\"\n"
                        "@=hex(1):78,0a,79,00\n"),
              std::string::npos)
        << file;
}

TEST_F(RegistryTest, QueryReportsSizeTypeAndShortBuffers) {
    HKEY key = create("Software\\Query");
    Bytes text = sz("twelve chars");
    RegSetValueExA(key, "Name", 0, REG_SZ, text.data(), static_cast<DWORD>(text.size()));
    DWORD type = 0, size = 0;
    // The name was set as "Name" and is asked for as "name", so lookup must ignore case. Without a
    // buffer the call reports only type and size: 12 characters and the terminator make 13.
    EXPECT_EQ(RegQueryValueExA(key, "name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, 13u);
    BYTE small[4];
    // Offers 4 bytes for 13. The call must fail and still replace the 4 with the size needed, so
    // that a caller can allocate and try again.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 13u);
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // One byte more than 1 MiB, 1048577 bytes, must be refused.
    std::vector<BYTE> huge(1024 * 1024 + 1);
    EXPECT_EQ(RegSetValueExA(key, "Huge", 0, REG_BINARY, huge.data(), static_cast<DWORD>(huge.size())),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(RegistryTest, KeysAreCaseInsensitiveAndCasePreserving) {
    DWORD disposition = 0;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\MixedCase", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    RegCloseKey(key);
    // The same path in other case must open the existing key, which the disposition reveals.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\mixedcase", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    RegCloseKey(key);
    HKEY software = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ, &software), ERROR_SUCCESS);
    char name[32];
    DWORD size = sizeof name;
    // Index 0 is the right one only while MixedCase is the sole subkey of Software. The name must
    // come back as first created, not as respelled by the second call, and the size counts 9
    // characters without the terminator.
    ASSERT_EQ(RegEnumKeyExA(software, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "MixedCase");
    EXPECT_EQ(size, 9u);
    RegCloseKey(software);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Absent", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, EnumerationListsSubkeysSortedAndValuesInOrder) {
    HKEY parent = create("Software\\Enum");
    // Created out of order, so that the sorted result below cannot be mere creation order.
    for (const char* sub : {"beta", "Alpha", "gamma"}) {
        HKEY k = nullptr;
        ASSERT_EQ(RegCreateKeyA(parent, sub, &k), ERROR_SUCCESS);
        RegCloseKey(k);
    }
    // A key two levels down must not appear among the parent's own subkeys, so index 3 below is
    // already past the end.
    HKEY deeper = create("Software\\Enum\\beta\\inner");
    RegCloseKey(deeper);
    const char* expected[] = {"Alpha", "beta", "gamma"};
    char name[16];
    for (DWORD i = 0; i < 3; ++i) {
        ASSERT_EQ(RegEnumKeyA(parent, i, name, sizeof name), ERROR_SUCCESS);
        EXPECT_STREQ(name, expected[i]);
    }
    EXPECT_EQ(RegEnumKeyA(parent, 3, name, sizeof name), ERROR_NO_MORE_ITEMS);
    DWORD tiny = 5;  // "Alpha" needs 6 with its terminator
    EXPECT_EQ(RegEnumKeyExA(parent, 0, name, &tiny, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);

    for (const char* value : {"File1", "File2", "File3"}) {
        Bytes data = sz(std::string("path of ") + value);
        RegSetValueExA(parent, value, 0, REG_SZ, data.data(), static_cast<DWORD>(data.size()));
    }
    Bytes again = sz("changed");
    // Setting "file1" must replace the data of "File1" and leave its spelling and its place at
    // index 0 as they were.
    RegSetValueExA(parent, "file1", 0, REG_SZ, again.data(), static_cast<DWORD>(again.size()));
    const char* order[] = {"File1", "File2", "File3"};
    for (DWORD i = 0; i < 3; ++i) {
        // Both sizes are capacities going in and lengths coming out, so they are set again on each
        // turn.
        DWORD name_size = sizeof name, type = 0;
        BYTE data[32];
        DWORD data_size = sizeof data;
        ASSERT_EQ(RegEnumValueA(parent, i, name, &name_size, nullptr, &type, data, &data_size), ERROR_SUCCESS);
        EXPECT_STREQ(name, order[i]);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        if (i == 0) {
            // Reading the data as a C string works because sz() stored the terminator with it.
            EXPECT_STREQ(reinterpret_cast<char*>(data), "changed");
        }
    }
    DWORD name_size = sizeof name;
    EXPECT_EQ(RegEnumValueA(parent, 3, name, &name_size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(parent);
}

// The order of the steps matters: Vendor cannot be deleted while App is below it, and can be once
// App is gone. The handles stay open throughout to show what happens to them.
TEST_F(RegistryTest, DeletionFollowsThePlatformsRules) {
    HKEY app = create("Software\\Vendor\\App");
    HKEY vendor = nullptr;
    ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Vendor", &vendor), ERROR_SUCCESS);
    HKEY software = nullptr;
    ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software", &software), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(software, "Vendor"), ERROR_ACCESS_DENIED);  // it has a subkey
    EXPECT_EQ(RegDeleteKeyA(vendor, "Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(vendor, "app"), ERROR_SUCCESS);
    // A handle to a deleted key fails from then on.
    BYTE one = 1;
    // The write must not bring the deleted key back; the handle reports the deletion instead.
    EXPECT_EQ(RegSetValueExA(app, "x", 0, REG_BINARY, &one, 1), ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKeyA(software, "Vendor"), ERROR_SUCCESS);
    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Vendor", 0, KEY_READ, &gone), ERROR_FILE_NOT_FOUND);

    HKEY key = create("Software\\Values");
    RegSetValueExA(key, "v", 0, REG_BINARY, &one, 1);
    // Deletes "v" under the name "V", so the second attempt must find nothing.
    EXPECT_EQ(RegDeleteValueA(key, "V"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_FILE_NOT_FOUND);
    // Handles to the deleted keys, app and vendor, still have to be closed, and closing them
    // succeeds. Closing the last one a second time must fail.
    for (HKEY k : {app, vendor, software, key}) EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, WrongHandlesAndPathsFailCleanly) {
    // A value that none of the calls in this test handed out as a handle.
    HKEY bogus = reinterpret_cast<HKEY>(std::uintptr_t{0x5000});
    HKEY out = nullptr;
    DWORD size = 0;
    EXPECT_EQ(RegOpenKeyExA(bogus, "x", 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(bogus, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(bogus), ERROR_INVALID_HANDLE);
    // Each of these two paths has an empty component, one before the leading separator and one
    // between the doubled separators.
    EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "\\Leading", &out), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Double\\\\Separator", &out), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, OtherRootsLiveInTheSameFile) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\Machine", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, ".xyz", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    std::string file = file_text();
    EXPECT_NE(file.find("[HKEY_LOCAL_MACHINE\\Software\\Machine]"), std::string::npos);
    EXPECT_NE(file.find("[HKEY_CLASSES_ROOT\\.xyz]"), std::string::npos);
    // The path exists under HKEY_LOCAL_MACHINE only, so sharing a file must not merge the roots.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Machine", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

}  // namespace
