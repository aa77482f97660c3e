// Runs a built program headless with an automation script, in a scratch
// folder of its own, with its own registry file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace programs_test {

// How long one headless run of a program may take before it counts as hung.
constexpr int kRunLimitSeconds = 120;
// The exit status of a run that was ended at the limit (as timeout(1) gives it).
constexpr int kTimedOut = 124;

// Waits for a started child process within the limit; kills it when the
// limit passes. Its exit status, 128 + the signal, or kTimedOut.
int WaitWithLimit(pid_t pid);

// Removes a scratch folder with everything in it when the last owner goes,
// unless GDISUITE_KEEP_TEST_FILES is set (to look at a failure's pictures).
class ScratchFolderOwner {
public:
    explicit ScratchFolderOwner(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~ScratchFolderOwner();
    ScratchFolderOwner(const ScratchFolderOwner&) = delete;
    ScratchFolderOwner& operator=(const ScratchFolderOwner&) = delete;

private:
    std::filesystem::path m_folder;
};

struct ProgramRun {
    int exitStatus = -1;
    std::string output;  // standard output
    std::string errorOutput;
    std::filesystem::path folder;  // where the script's relative file names land
    std::shared_ptr<const ScratchFolderOwner> owner;

    std::filesystem::path file(const std::string& name) const { return folder / name; }
};

// `script` is the automation script's text; `arguments` go after the platform's options.
ProgramRun RunHeadless(const std::string& executable, const std::string& script,
                       const std::vector<std::string>& arguments = {});

// The same in a folder the caller prepared (with the files the program reads).
ProgramRun RunHeadlessIn(const std::filesystem::path& folder, const std::string& executable, const std::string& script,
                         const std::vector<std::string>& arguments = {});

// The same run for every test of a suite that reads one script's
// screenshots: the first call runs the program, later calls with the same
// executable and script return that run.
const ProgramRun& RunOnce(const std::string& executable, const std::string& script);

// A fresh, empty folder below the system's temporary folder; removed with
// everything in it when the process ends (each test runs in a process of its
// own), unless GDISUITE_KEEP_TEST_FILES is set.
std::filesystem::path ScratchFolder(const std::string& prefix);

}  // namespace programs_test
