// Where the settings store meets the file system, through a real program: a
// registry path that is a link, a folder, a FIFO, a file without write or read
// permission; and many instances ending together.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"

namespace {

using namespace programs_test;
namespace fs = std::filesystem;

const std::string kPellorinKey = "[HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications\\Pellorin]";
const std::string kOtherKey = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Kept\"=\"yes\"\n";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A started program: its standard input is a pipe, its standard error a file.
struct Child {
    pid_t pid = -1;
    int input = -1;
};

Child Start(const fs::path& folder, const fs::path& registry, const fs::path& errors,
            const std::vector<std::string>& arguments) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_ends[0], 0);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        const int error = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (error < 0 || dup2(error, 2) < 0 || chdir(folder.c_str()) != 0) _exit(127);
        setenv("GDISUITE_REGISTRY", registry.c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::vector<char*> argv{const_cast<char*>(PELLORIN_EXECUTABLE), const_cast<char*>("--headless")};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(PELLORIN_EXECUTABLE, argv.data());
        _exit(127);
    }
    close(pipe_ends[0]);
    return {pid, pipe_ends[1]};
}

// The exit status, or -1 when the program had to be killed after 60 s.
int Wait(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Everything below a folder: each entry's kind and contents or link target.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        struct stat info {};
        lstat(entry.path().c_str(), &info);
        std::string mode = std::to_string(info.st_mode);
        if (entry.is_symlink()) {
            entries[name] = "link " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file() && info.st_size > 65536) {
            entries[name] = "file " + mode + " of " + std::to_string(info.st_size) + " bytes, changed " +
                            std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
        } else if (entry.is_regular_file()) {
            entries[name] = "file " + mode + " " + ((info.st_mode & S_IRUSR) ? ReadText(entry.path()) : "");
        } else {
            entries[name] = "other " + mode;
        }
    }
    return entries;
}

int CountLines(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

struct PathCase {
    const char* name;
    void (*prepare)(const fs::path& store);  // makes store/registry.reg (and what it points to)
    const char* message;                     // on standard error once; empty: nothing is said
    const char* target;                      // the file that receives the settings; empty: nothing changes
};

void WriteFile(const fs::path& path, mode_t mode) {
    std::ofstream(path) << kOtherKey;
    chmod(path.c_str(), mode);
}

const PathCase kPathCases[] = {
    {"Symlink",
     [](const fs::path& store) {
         fs::create_directory(store / "dotfiles");
         WriteFile(store / "dotfiles/registry.reg", 0644);
         fs::create_symlink("dotfiles/registry.reg", store / "registry.reg");
     },
     "", "dotfiles/registry.reg"},
    {"DanglingSymlink",
     [](const fs::path& store) {
         fs::create_directory(store / "dotfiles");
         fs::create_symlink("dotfiles/registry.reg", store / "registry.reg");
     },
     "", "dotfiles/registry.reg"},
    {"Folder", [](const fs::path& store) { fs::create_directory(store / "registry.reg"); }, "is not a regular file",
     ""},
    {"Fifo", [](const fs::path& store) { mkfifo((store / "registry.reg").c_str(), 0600); }, "is not a regular file",
     ""},
    {"WithoutWritePermission", [](const fs::path& store) { WriteFile(store / "registry.reg", 0444); },
     "is read-only; settings are not saved", ""},
    {"Unreadable", [](const fs::path& store) { WriteFile(store / "registry.reg", 0200); },
     ": Permission denied; running without saved settings", ""},
    // A sparse file: no disk is used, and none of it may be read.
    {"LargerThan64MB",
     [](const fs::path& store) {
         WriteFile(store / "registry.reg", 0644);
         fs::resize_file(store / "registry.reg", 65 * 1024 * 1024);
     },
     "is larger than 64 MB; running without saved settings", ""},
};

class RegistryPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RegistryPath, TheProgramRunsSaysWhatItDidAndTouchesNothingElse) {
    const PathCase& path = GetParam();
    const fs::path folder = ScratchFolder("gdisuite-registry-path");
    const ScratchFolderOwner owner(folder);
    const fs::path store = folder / "store", work = folder / "work";
    fs::create_directory(store);
    fs::create_directory(work);
    path.prepare(store);
    const auto before = Snapshot(store);

    Child child = Start(work, store / "registry.reg", folder / "stderr.txt", {});
    close(child.input);
    ASSERT_EQ(Wait(child.pid), 0) << ReadText(folder / "stderr.txt");

    const std::string errors = ReadText(folder / "stderr.txt");
    if (*path.message) {
        EXPECT_EQ(CountLines(errors, "\n"), 1) << errors;
        EXPECT_NE(errors.find((store / "registry.reg").string()), std::string::npos) << errors;
        EXPECT_NE(errors.find(path.message), std::string::npos) << errors;
    } else {
        EXPECT_EQ(errors, "");
    }
    auto after = Snapshot(store);
    if (*path.target) {
        const std::string text = ReadText(store / path.target);
        EXPECT_NE(text.find(kPellorinKey), std::string::npos) << "the link's target is updated";
        if (before.contains(path.target)) {
            EXPECT_NE(text.find("\"Kept\"=\"yes\""), std::string::npos) << "and keeps what it held";
        }
        EXPECT_EQ(after.at("registry.reg"), before.at("registry.reg")) << "the link stays";
        // Besides the target, only its lock file may be new; nothing lands beside the link.
        after.erase(path.target);
        after.erase(std::string(path.target) + ".lock");
        auto expected = before;
        expected.erase(path.target);
        EXPECT_EQ(after, expected);
    } else {
        EXPECT_EQ(after, before) << "nothing is read-modified, replaced or created";
    }
    EXPECT_TRUE(fs::is_empty(work)) << "nothing lands in the current folder";
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, RegistryPath, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The "Recent File List" values of Pellorin, File1 first.
std::vector<std::string> RecentFiles(const std::string& registry) {
    const std::string section = kPellorinKey.substr(0, kPellorinKey.size() - 1) + "\\Recent File List]\n";
    std::vector<std::string> files;
    std::size_t at = registry.find(section);
    if (at == std::string::npos) return files;
    at += section.size();
    while (at < registry.size() && registry[at] == '"') {
        const std::size_t end = registry.find('\n', at);
        const std::string line = registry.substr(at, end - at);
        const std::size_t value = line.find("=\"");
        files.push_back(line.substr(value + 2, line.size() - value - 3));
        at = end + 1;
    }
    return files;
}

TEST(SettingsStore, SixteenInstancesEndingTogetherLeaveOneInstancesRecentFileList) {
    const fs::path folder = ScratchFolder("gdisuite-ending-together");
    const ScratchFolderOwner owner(folder);
    const fs::path registry = folder / "registry.reg";
    std::vector<std::string> previous;
    for (int round = 0; round < 5; ++round) {
        std::vector<Child> children;
        std::vector<std::string> files;
        for (int i = 0; i < 16; ++i) {
            const std::string name = "round" + std::to_string(round) + "-" + std::to_string(i);
            files.push_back((folder / (name + ".txt")).string());
            std::ofstream(files.back()) << name << "\n";
            children.push_back(Start(folder, registry, folder / (name + ".err"), {"--script", "-", files.back()}));
            // Started: the list is read. The script's next line is awaited from the pipe.
            const std::string ready = "dump " + name + ".ready\n";
            ASSERT_EQ(write(children.back().input, ready.data(), ready.size()), static_cast<ssize_t>(ready.size()));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < 16; ++i) {
            const fs::path ready = folder / ("round" + std::to_string(round) + "-" + std::to_string(i) + ".ready");
            while (!fs::exists(ready) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (Child& child : children) close(child.input);  // all end at this moment
        for (Child& child : children) EXPECT_EQ(Wait(child.pid), 0);

        const std::vector<std::string> list = RecentFiles(ReadText(registry));
        const std::set<std::string> distinct(list.begin(), list.end());
        EXPECT_EQ(distinct.size(), list.size()) << "round " << round << ": no path twice";
        ASSERT_FALSE(list.empty());
        EXPECT_NE(std::find(files.begin(), files.end(), list[0]), files.end()) << "one of this round's instances";
        // That instance's list: its own file before what it read at start.
        std::vector<std::string> expected{list[0]};
        for (std::size_t i = 0; i < previous.size() && expected.size() < 4; ++i) expected.push_back(previous[i]);
        EXPECT_EQ(list, expected) << "round " << round;
        previous = list;
    }
}

}  // namespace
