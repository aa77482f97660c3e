// The store shared between processes: concurrent writers and damaged files.
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include "registry/regedit4_format.h"
#include "registry/write_as_one.h"
#include "registry_fixture.h"

namespace {

// Several processes work on one store file, and the tests check both what the registry calls
// return and what the file holds. Forked children report through their exit code and leave with
// _exit, so they do not run on into the parent's test code and TearDown, which would delete the
// shared folder. Where it matters whether the file was replaced, its inode number is compared.
constexpr int kProcesses = 16;
constexpr int kValuesEach = 5;

// One writer: its own key and values, started when the parent releases all at once.
[[noreturn]] void writer(int index, int start_pipe) {
    char go;
    // Nothing is ever written to the pipe. The read blocks until the last write end is closed and
    // then returns 0 for end of file, so only a negative result is an error.
    if (read(start_pipe, &go, 1) < 0) _exit(3);
    std::string path = "Software\\Concurrent\\Process" + std::to_string(index);
    HKEY key = nullptr;
    if (RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &key) != ERROR_SUCCESS) _exit(1);
    for (int v = 0; v < kValuesEach; ++v) {
        // Values differ between writers: number 3 writes 300 to 304, so a value that ended up
        // under another key would show.
        DWORD value = static_cast<DWORD>(index * 100 + v);
        std::string name = "Value" + std::to_string(v);
        if (RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4) != ERROR_SUCCESS) {
            _exit(2);
        }
    }
    RegCloseKey(key);
    _exit(0);
}

TEST_F(RegistryTest, SixteenProcessesWritingAtOnceLoseNothing) {
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child has to close its own copy of the write end. While any copy is open, the
            // reads see no end of file and the writers would wait forever.
            close(start[1]);
            writer(i, start[0]);
        }
        children.push_back(pid);
    }
    close(start[0]);
    close(start[1]);  // every writer's read returns now
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A writer ended by a signal has no exit code, so WIFEXITED is asked first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // The file is parsed directly and then read through the API as well; all 16 keys with 5 values
    // each, 80 in total, must be there.
    auto parsed = gdisuite::registry::ParseRegedit4(file_text());
    ASSERT_TRUE(parsed.has_value());
    for (int i = 0; i < kProcesses; ++i) {
        std::string path = "Software\\Concurrent\\Process" + std::to_string(i);
        const auto* key = parsed->find("HKEY_CURRENT_USER\\" + path);
        ASSERT_NE(key, nullptr) << path;
        ASSERT_EQ(key->values.size(), static_cast<std::size_t>(kValuesEach)) << path;
        HKEY handle = nullptr;
        ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, path.c_str(), &handle), ERROR_SUCCESS);
        for (int v = 0; v < kValuesEach; ++v) {
            // The size is set again for each call, because the query writes the length it found
            // into it.
            DWORD value = 0, size = 4;
            std::string name = "Value" + std::to_string(v);
            ASSERT_EQ(RegQueryValueExA(handle, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
                      ERROR_SUCCESS);
            EXPECT_EQ(value, static_cast<DWORD>(i * 100 + v));
        }
        RegCloseKey(handle);
    }
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(RegistryTest, ADamagedFileIsKeptAsideAndAFreshOneWorks) {
    // There is no REGEDIT4 header, so the parser refuses this text.
    const std::string garbage = "this is not\na registry file\n[unterminated\n";
    {
        std::ofstream out(path_, std::ios::binary);
        out << garbage;
    }
    HKEY key = nullptr;
    // Reading a damaged file finds nothing but fails nothing.
    EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software", &key), ERROR_FILE_NOT_FOUND);

    // The capture starts after the open above, so the message that names the kept file has to come
    // from the creating call.
    testing::internal::CaptureStderr();
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Fresh", &key), ERROR_SUCCESS);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("registry.reg.bad-"), std::string::npos) << told;
    DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(key, "One", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4), ERROR_SUCCESS);
    RegCloseKey(key);

    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix only.
        if (name.rfind("registry.reg.bad-", 0) != 0) continue;
        ++kept;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), garbage);
    }
    EXPECT_EQ(kept, 1);
    auto parsed = gdisuite::registry::ParseRegedit4(file_text());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_NE(parsed->find("HKEY_CURRENT_USER\\Software\\Fresh"), nullptr);
}

TEST_F(RegistryTest, ChangesByAnotherProcessAreSeen) {
    HKEY key = create("Software\\Shared");
    // The parent's handle is opened before the fork and used again after the child has written, so
    // it must not answer from an older state of the store.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        DWORD seven = 7;
        HKEY child = nullptr;
        if (RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Shared", &child) != ERROR_SUCCESS) _exit(1);
        // Exit code 0 means written, 1 that the key did not open and 2 that the value was not set.
        _exit(RegSetValueExA(child, "Seven", 0, REG_DWORD, reinterpret_cast<BYTE*>(&seven), 4) == ERROR_SUCCESS ? 0
                                                                                                                : 2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    DWORD value = 0, size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "Seven", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(value, 7u);
    RegCloseKey(key);
}

// A new file renamed over the old one brings another inode number, while writing in place keeps
// it. 0 means that the file could not be examined.
ino_t Inode(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(RegistryTest, CallsWrittenAsOneReplaceTheFileOnceAndOnlyWhenSomethingChanged) {
    RegCloseKey(create("Software\\Batch\\Recent"));
    const ino_t first = Inode(path_);
    ASSERT_NE(first, 0u);
    // Only reads and a key that exists already: the file stays as it is.
    EXPECT_TRUE(gdisuite::registry::WriteAsOne([&] { RegCloseKey(create("Software\\Batch\\Recent")); }));
    EXPECT_EQ(Inode(path_), first);

    // Stays false if the ASSERT inside the lambda fails, since that leaves only the lambda.
    bool sawOwnChanges = false;
    EXPECT_TRUE(gdisuite::registry::WriteAsOne([&] {
        HKEY batch = nullptr;
        ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Batch", &batch), ERROR_SUCCESS);
        EXPECT_EQ(RegDeleteKeyA(batch, "Recent"), ERROR_SUCCESS);
        HKEY recent = create("Software\\Batch\\Recent");
        for (const char* name : {"File1", "File2"}) {
            // The size of 2 counts the terminating zero of "x".
            EXPECT_EQ(RegSetValueExA(recent, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_SUCCESS);
        }
        // With no type, data or size asked for, the query only tells whether the value exists; it
        // must see File2 before the file is written.
        sawOwnChanges = RegQueryValueExA(recent, "File2", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        EXPECT_EQ(Inode(path_), first) << "nothing is written before the end";
        RegCloseKey(recent);
        RegCloseKey(batch);
    }));
    EXPECT_TRUE(sawOwnChanges);
    EXPECT_NE(Inode(path_), first) << "written once at the end";
    EXPECT_NE(file_text().find("\"File2\"=\"x\""), std::string::npos);
}

}  // namespace
