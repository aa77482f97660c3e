/*
 * Runs a program through the shell in a folder that holds its script, its captured output and its
 * registry file, and turns the wait status into a single number. RunHeadless makes a temporary
 * folder, leaves the work to RunHeadlessIn and ties the folder's life to the returned run. RunOnce
 * keeps such runs in a map until the process ends, and ScratchFolder keeps its folders just as
 * long.
 */
#include "program_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace programs_test {

namespace {

// Wraps text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::filesystem::path NewFolder(const std::string& prefix) {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string;
    // afterwards it holds the folder's real name. An empty path tells the caller that no folder
    // was made.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ScratchFolderOwner::~ScratchFolderOwner() {
    // An empty path means the folder was never made, so there is nothing to remove.
    if (m_folder.empty() || std::getenv("GDISUITE_KEEP_TEST_FILES") != nullptr) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::filesystem::path ScratchFolder(const std::string& prefix) {
    // The folders made in this process, removed when it ends.
    static std::vector<std::unique_ptr<const ScratchFolderOwner>> made;
    std::filesystem::path folder = NewFolder(prefix);
    if (!folder.empty()) made.push_back(std::make_unique<const ScratchFolderOwner>(folder));
    return folder;
}

int WaitWithLimit(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kRunLimitSeconds);
    int status = 0;
    // With WNOHANG, waitpid gives 0 as long as the child still runs.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid, SIGKILL);
            // The killed child must still be waited for, or it stays behind as a zombie.
            waitpid(pid, &status, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by signal 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

ProgramRun RunHeadless(const std::string& executable, const std::string& script,
                       const std::vector<std::string>& arguments) {
    // The folder is the run's own: it goes when the last copy of the run does.
    const std::filesystem::path folder = NewFolder("gdisuite-program");
    ProgramRun run = RunHeadlessIn(folder, executable, script, arguments);
    run.owner = std::make_shared<const ScratchFolderOwner>(folder);
    return run;
}

ProgramRun RunHeadlessIn(const std::filesystem::path& folder, const std::string& executable, const std::string& script,
                         const std::vector<std::string>& arguments) {
    ProgramRun run;
    run.folder = folder;
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // shell starts the program.
    std::ofstream(run.folder / "script.txt") << script;

    std::ostringstream command;
    // A hung program fails its own test (status 124 after the limit) instead of stalling the suite.
    command << "cd " << Quoted(run.folder.string()) << " && timeout -k 5 " << kRunLimitSeconds
            << " env -u DISPLAY -u WAYLAND_DISPLAY"
            << " GDISUITE_REGISTRY=" << Quoted((run.folder / "registry.reg").string()) << ' ' << Quoted(executable)
            << " --headless --script script.txt";
    for (const std::string& argument : arguments) command << ' ' << Quoted(argument);
    command << " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.str().c_str());
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = ReadAll(run.folder / "stdout.txt");
    run.errorOutput = ReadAll(run.folder / "stderr.txt");
    return run;
}

const ProgramRun& RunOnce(const std::string& executable, const std::string& script) {
    static std::map<std::pair<std::string, std::string>, ProgramRun> runs;
    const auto key = std::make_pair(executable, script);
    auto found = runs.find(key);
    // Map entries do not move when others are added, so references handed out earlier stay valid.
    if (found == runs.end()) found = runs.emplace(key, RunHeadless(executable, script)).first;
    return found->second;
}

}  // namespace programs_test
