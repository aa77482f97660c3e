// Files on POSIX through the platform's calls: creation rules, sharing,
// positions, folders, searches and the error codes of each failure.
#include <gtest/gtest.h>
#include <windows.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Checks the Win32 file calls against real files in a temporary folder that is made afresh for
// each test and removed with all its contents afterwards. Tests build paths with at() and usually
// prepare files with write_file(), then compare both the result of a call and the error code it
// leaves. An error code has to be read before another platform call can replace it. Handles are
// closed within the tests, since an open one keeps its sharing rules in force for later opens and
// deletes.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and folder_
        // takes the name only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "gdisuite-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string at(const std::string& name) const { return folder_ + "/" + name; }

    // Creates or replaces a file with exactly this text. The handle is closed at the end because
    // it shares nothing and would block the test's own opens.
    void write_file(const std::string& name, const std::string& text) {
        HANDLE file =
            CreateFileA(at(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
        ASSERT_EQ(written, text.size());
        CloseHandle(file);
    }

    std::string folder_;
};

TEST_F(FilesTest, CreationDispositions) {
    std::string path = at("a.txt");
    struct Step {
        DWORD creation;
        bool opens;
        DWORD error;
    };
    // The order matters, as each step meets the file as the previous ones left it: absent for the
    // first two, created by the third, present from then on. Thus the same CREATE_NEW first
    // succeeds and then fails.
    const Step steps[] = {
        {OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND},
        {TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND},
        {CREATE_NEW, true, ERROR_SUCCESS},
        {CREATE_NEW, false, ERROR_FILE_EXISTS},
        {OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS},
        {CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS},
        {OPEN_EXISTING, true, ERROR_SUCCESS},
        {TRUNCATE_EXISTING, true, ERROR_SUCCESS},
    };
    for (const Step& step : steps) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, step.creation,
                                  0, nullptr);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, step.opens) << step.creation;
        // Success sets the code too: OPEN_ALWAYS and CREATE_ALWAYS report ERROR_ALREADY_EXISTS on
        // a valid handle when the file was there. The check stands before CloseHandle, which could
        // change the code.
        EXPECT_EQ(GetLastError(), step.error) << step.creation;
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    // A missing parent folder gives a different code from a missing file in an existing folder.
    HANDLE missing_folder =
        CreateFileA(at("no/such/file").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(missing_folder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    HANDLE folder = CreateFileA(folder_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(folder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(FilesTest, ReadWritePositionsAndSize) {
    write_file("data.bin", "0123456789");
    HANDLE file =
        CreateFileA(at("data.bin").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Starts at 1 so that the zero expected below proves the call wrote the high half.
    DWORD high = 1;
    EXPECT_EQ(GetFileSize(file, &high), 10u);
    EXPECT_EQ(high, 0u);
    char buffer[16] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file, buffer, 4, &read, nullptr));
    EXPECT_EQ(read, 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // Reading and seeking share one position: 4 bytes read plus 2 gives 6. From the end, 10 - 3
    // gives 7, which leaves "789" for the next read although 16 bytes are asked for.
    EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_CURRENT), 6u);
    EXPECT_EQ(SetFilePointer(file, -3, nullptr, FILE_END), 7u);
    ASSERT_TRUE(ReadFile(file, buffer, 16, &read, nullptr));
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    ASSERT_TRUE(ReadFile(file, buffer, 16, &read, nullptr));  // at the end: success, nothing read
    EXPECT_EQ(read, 0u);
    // A seek to before the start fails.
    EXPECT_EQ(SetFilePointer(file, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    EXPECT_EQ(SetFilePointer(file, 5, nullptr, FILE_BEGIN), 5u);
    // Cuts the file at the current position, so the seek to 5 just above decides the new size.
    ASSERT_TRUE(SetEndOfFile(file));
    EXPECT_EQ(GetFileSize(file, nullptr), 5u);
    EXPECT_TRUE(FlushFileBuffers(file));
    EXPECT_TRUE(CloseHandle(file));
    // Nothing was opened since the first close, so the old handle value is still stale here.
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReadFile(file, buffer, 1, &read, nullptr));
}

TEST_F(FilesTest, AFifoOpensWithoutWaitingAndSaysWhatItIs) {
    write_file("plain.txt", "text");
    ASSERT_EQ(mkfifo(at("pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        DWORD type;
    };
    for (const Case& c : {Case{"plain.txt", FILE_TYPE_DISK}, Case{"pipe", FILE_TYPE_PIPE}}) {
        // No writer holds the FIFO: an open that waited for one would never return.
        HANDLE file =
            CreateFileA(at(c.name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << c.name;
        EXPECT_EQ(GetFileType(file), c.type) << c.name;
        CloseHandle(file);
    }
    // Unknown is also the result for a bad handle, and the error code tells that case apart.
    EXPECT_EQ(GetFileType(INVALID_HANDLE_VALUE), static_cast<DWORD>(FILE_TYPE_UNKNOWN));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// Sharing and access are separate: the handle was opened with GENERIC_READ alone, so writing
// through it is denied.
TEST_F(FilesTest, AccessModesAreEnforced) {
    write_file("ro.txt", "x");
    HANDLE file = CreateFileA(at("ro.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(file, "y", 1, &written, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    CloseHandle(file);
}

TEST_F(FilesTest, SharingRulesBetweenOpens) {
    write_file("shared.txt", "x");
    std::string path = at("shared.txt");
    // Opened for reading without sharing, as a reader that wants the file to itself.
    HANDLE exclusive = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
    // The second open is willing to share, but the first one's share mode of 0 is enough to refuse
    // it. Deleting meets the same refusal.
    HANDLE second = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(second, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(DeleteFileA(path.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(exclusive);

    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE another = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(another, INVALID_HANDLE_VALUE);
    // The conflict lies in the access asked for: this open shares reading, which suits both
    // readers, yet it wants to write.
    HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);  // the readers do not share writing
    CloseHandle(reader);
    CloseHandle(another);
    EXPECT_TRUE(DeleteFileA(path.c_str()));
    EXPECT_FALSE(DeleteFileA(path.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

// What another process of ours gets for the file: 0 opened, 1 refused as shared, 2 other.
int open_in_child(const std::string& path, DWORD share) {
    // The child inherits the parent's open handles but makes an open of its own, so its result
    // shows whether the parent's share mode reaches another process.
    pid_t pid = fork();
    if (pid == 0) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
        // _exit ends the child at once, without running the exit handlers it copied from the test
        // program.
        _exit(file != INVALID_HANDLE_VALUE ? 0 : GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that did not exit normally gives 3, which no caller expects, so a crash cannot pass
    // for an opened file.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST_F(FilesTest, SharingHoldsAcrossProcesses) {
    write_file("picture.bmp", "BM");
    std::string path = at("picture.bmp");
    HANDLE exclusive = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(exclusive, INVALID_HANDLE_VALUE);
    EXPECT_EQ(open_in_child(path, FILE_SHARE_READ), 1);
    EXPECT_EQ(open_in_child(path, 0), 1);
    CloseHandle(exclusive);
    HANDLE shared = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(open_in_child(path, FILE_SHARE_READ), 0);
    // The parent shares reading, but the child shares nothing while the parent already reads, so
    // the check works in this direction too.
    EXPECT_EQ(open_in_child(path, 0), 1);
    CloseHandle(shared);
    EXPECT_EQ(open_in_child(path, 0), 0);
}

TEST_F(FilesTest, RefusedOpenLeavesTheFileWhole) {
    write_file("keep.txt", "contents");
    std::string path = at("keep.txt");
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // CREATE_ALWAYS would empty the file, so sharing must be checked before any truncation. The 8
    // bytes of "contents" read through the first handle show that it was.
    HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(reader, nullptr), 8u);
    CloseHandle(reader);
}

TEST_F(FilesTest, MoveAttributesAndFolders) {
    write_file("from.txt", "abc");
    EXPECT_TRUE(MoveFileA(at("from.txt").c_str(), at("to.txt").c_str()));
    EXPECT_EQ(GetFileAttributesA(at("from.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // INVALID_FILE_ATTRIBUTES has every bit set, so a missing file would fail this check as well.
    EXPECT_EQ(GetFileAttributesA(at("to.txt").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_NE(GetFileAttributesA(folder_.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    write_file("other.txt", "x");
    // A move does not replace an existing target.
    EXPECT_FALSE(MoveFileA(at("other.txt").c_str(), at("to.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(DeleteFileA(folder_.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(FilesTest, FullPathNamesAndTheCurrentFolder) {
    // The current folder belongs to the whole process, so it is saved here and put back before
    // TearDown removes the test's folder.
    char saved[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, saved), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
    char cwd[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, cwd);
    // The temporary path may run through symbolic links, and the expected text is the resolved
    // path.
    std::string canonical = std::filesystem::canonical(folder_).string();
    EXPECT_EQ(std::string(cwd), canonical);
    EXPECT_EQ(length, canonical.size());
    // On success the length leaves out the terminator; when the buffer is too small the result
    // includes it, hence the extra 1.
    EXPECT_EQ(GetCurrentDirectoryA(3, cwd), canonical.size() + 1);  // too small: the size needed

    char full[MAX_PATH];
    LPSTR file_part = nullptr;
    // No folder "sub" exists here, so the ".." is resolved on the text alone. The 13 added
    // characters are the slash and "backgrnd.bmp".
    length = GetFullPathNameA("sub/../backgrnd.bmp", MAX_PATH, full, &file_part);
    EXPECT_EQ(std::string(full), canonical + "/backgrnd.bmp");
    EXPECT_EQ(length, canonical.size() + 13);
    ASSERT_NE(file_part, nullptr);
    EXPECT_STREQ(file_part, "backgrnd.bmp");
    // The "." and the doubled slash drop out and ".." cancels "c". A null last argument is
    // accepted.
    GetFullPathNameA("/a/./b//c/../d", MAX_PATH, full, nullptr);
    EXPECT_STREQ(full, "/a/b/d");
    EXPECT_FALSE(SetCurrentDirectoryA(at("missing").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ASSERT_TRUE(SetCurrentDirectoryA(saved));

    char temp[MAX_PATH];
    length = GetTempPathA(MAX_PATH, temp);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(temp[length - 1], '/');
}

TEST_F(FilesTest, FindFilesWithWildcards) {
    for (const char* name : {"one.bmp", "two.BMP", "three.txt", "noext"}) write_file(name, "x");
    std::filesystem::create_directory(at("sub"));
    // Collects the matches of a pattern, sorted so that the folder's own order does not matter. A
    // search that finds nothing gives an empty list.
    auto find = [&](const std::string& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA data;
        HANDLE search = FindFirstFileA(pattern.c_str(), &data);
        if (search == INVALID_HANDLE_VALUE) return names;
        // FindFirstFileA has already filled in the first match, so it is stored before asking for
        // the next.
        do names.push_back(data.cFileName);
        while (FindNextFileA(search, &data));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(search));
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(find(at("*")), (Names{".", "..", "noext", "one.bmp", "sub", "three.txt", "two.BMP"}));
    // "*.*" also matches names without a dot, such as "noext".
    EXPECT_EQ(find(at("*.*")), (Names{".", "..", "noext", "one.bmp", "sub", "three.txt", "two.BMP"}));
    EXPECT_EQ(find(at("*.bmp")), (Names{"one.bmp", "two.BMP"}));
    EXPECT_EQ(find(at("t??.*")), (Names{"two.BMP"}));
    EXPECT_EQ(find(at("noext")), (Names{"noext"}));

    WIN32_FIND_DATAA data;
    EXPECT_EQ(FindFirstFileA(at("*.png").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // As with opening, a missing folder has its own code, distinct from a folder without matches.
    EXPECT_EQ(FindFirstFileA(at("missing/*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // Without a wildcard the search finds the folder itself, not its contents.
    HANDLE search = FindFirstFileA(at("sub").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(search);
    EXPECT_FALSE(FindClose(search));
    EXPECT_FALSE(CloseHandle(search));  // a search is no file
}

}  // namespace
