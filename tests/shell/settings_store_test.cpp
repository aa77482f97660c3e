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
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "support/window_dump.h"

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

Child Start(const char* executable, const fs::path& folder, const fs::path& registry, const fs::path& errors,
            const std::vector<std::string>& arguments) {
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};  // no other child may hold this one open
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
        std::vector<char*> argv{const_cast<char*>(executable), const_cast<char*>("--headless")};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(executable, argv.data());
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
         fs::resize_file(store / "registry.reg", std::uintmax_t{65} * 1024 * 1024);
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

    Child child = Start(PELLORIN_EXECUTABLE, work, store / "registry.reg", folder / "stderr.txt", {});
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

// The "Recent File List" values of a program, File1 first, as file names.
std::vector<std::string> RecentFiles(const std::string& registry, const std::string& program) {
    const std::string section =
        "[HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications\\" + program + "\\Recent File List]\n";
    std::vector<std::string> files;
    std::size_t at = registry.find(section);
    if (at == std::string::npos) return files;
    at += section.size();
    while (at < registry.size() && registry[at] == '"') {
        const std::size_t end = registry.find('\n', at);
        const std::string line = registry.substr(at, end - at);
        const std::size_t value = line.find("=\"");
        files.push_back(fs::path(line.substr(value + 2, line.size() - value - 3)).filename().string());
        at = end + 1;
    }
    return files;
}

// The list an instance shows in its File menu (and writes at exit): "&1 name" items
// 57616 on; the files lie in the current folder, so each shows its name alone.
std::vector<std::string> ShownRecentFiles(const fs::path& dump) {
    const WindowDump state = WindowDump::Load(dump);
    std::vector<std::string> files;
    for (int id = 57616; id < 57620; ++id) {
        const DumpItem* item = state.item(id);
        if (item == nullptr || item->has("grayed")) break;
        files.push_back(item->text.substr(3));
    }
    return files;
}

// An instance of Ostrelan (whose menu shows the list) opening its own file; it
// waits with its next script line until the pipe closes.
struct Instance {
    std::string name;
    Child child;
};

Instance StartInstance(const fs::path& folder, const fs::path& registry, const std::string& name) {
    std::ofstream(folder / (name + ".txt")) << name << "\n";
    Instance instance{name, Start(OSTRELAN_EXECUTABLE, folder, registry, folder / (name + ".err"),
                                  {"--script", "-", (folder / (name + ".txt")).string()})};
    // The second dump begins only once the first is written whole.
    const std::string ready = "dump " + name + ".ready\ndump " + name + ".written\n";
    if (write(instance.child.input, ready.data(), ready.size()) != static_cast<ssize_t>(ready.size())) {
        ADD_FAILURE() << "cannot drive " << name;
    }
    return instance;
}

void AwaitReady(const fs::path& folder, const std::vector<Instance>& instances) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (const Instance& instance : instances) {
        while (!fs::exists(folder / (instance.name + ".written")) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Each round: eight instances start; four of them end; eight more start and
// read what those four wrote. Then the twelve still running, whose lists are
// shifted against each other, end at the same moment. Afterwards the list is
// exactly the one an instance of those twelve showed, with no path twice.
TEST(SettingsStore, SixteenInstancesEndingTogetherLeaveOneInstancesRecentFileList) {
    const fs::path folder = ScratchFolder("gdisuite-ending-together");
    const ScratchFolderOwner owner(folder);
    const fs::path registry = folder / "registry.reg";
    for (int round = 0; round < 5; ++round) {
        auto name = [&](int i) { return "r" + std::to_string(round) + "-" + std::to_string(i); };
        std::vector<Instance> first, last;
        for (int i = 0; i < 8; ++i) (i < 4 ? first : last).push_back(StartInstance(folder, registry, name(i)));
        AwaitReady(folder, first);
        AwaitReady(folder, last);
        for (Instance& instance : first) close(instance.child.input);
        for (Instance& instance : first) EXPECT_EQ(Wait(instance.child.pid), 0) << instance.name;
        for (int i = 8; i < 16; ++i) last.push_back(StartInstance(folder, registry, name(i)));
        AwaitReady(folder, last);
        std::map<std::string, std::vector<std::string>> shown;
        for (const Instance& instance : last)
            shown[instance.name + ".txt"] = ShownRecentFiles(folder / (instance.name + ".ready"));
        for (Instance& instance : last) close(instance.child.input);  // all end at this moment
        for (Instance& instance : last) EXPECT_EQ(Wait(instance.child.pid), 0) << instance.name;

        const std::vector<std::string> list = RecentFiles(ReadText(registry), "Ostrelan");
        const std::set<std::string> distinct(list.begin(), list.end());
        EXPECT_EQ(distinct.size(), list.size()) << "round " << round << ": no path twice";
        ASSERT_FALSE(list.empty()) << "round " << round;
        ASSERT_TRUE(shown.contains(list[0])) << "round " << round << ": " << list[0] << " ended last";
        EXPECT_EQ(list, shown[list[0]]) << "round " << round << ": the list " << list[0] << "'s instance showed";
    }
}

}  // namespace
