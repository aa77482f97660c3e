// The settings store with a 10 MB registry file: a program's start and exit
// as the store sees them (one read, one locked change with one rewrite), and
// the whole program started and ended, beside the physical floor of the same
// bytes (memcpy, and one write with fsync and rename).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "registry/registry_file.h"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kStoreBytes = std::size_t{10} * 1024 * 1024;

// A temporary folder with a registry of other programs' keys, about 10 MB.
class LargeStore {
public:
    LargeStore() {
        std::string pattern = (fs::temp_directory_path() / "gdisuite-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        m_folder = pattern;
        std::string text = "REGEDIT4\n";
        for (int key = 0; text.size() < kStoreBytes; ++key) {
            text += "\n[HKEY_CURRENT_USER\\Software\\Other Vendor\\Tool" + std::to_string(key / 50) + "\\Section" +
                    std::to_string(key % 50) + "]\n";
            for (int value = 0; value < 8; ++value) {
                text += "\"Value" + std::to_string(value) + "\"=\"some stored text for entry " + std::to_string(value) +
                        " of key " + std::to_string(key) + "\"\n";
            }
        }
        m_text = text;
        std::ofstream(path(), std::ios::binary) << text;
        setenv("GDISUITE_REGISTRY", path().c_str(), 1);
    }
    ~LargeStore() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    std::string path() const { return (m_folder / "registry.reg").string(); }
    const std::string& text() const { return m_text; }
    const fs::path& folder() const { return m_folder; }

private:
    fs::path m_folder;
    std::string m_text;
};

LargeStore& Store() {
    static LargeStore store;
    return store;
}

// What a program's start and exit do to the store: read it, then replace its
// recent-file list in one locked change.
void BM_StoreStartAndExit(benchmark::State& state) {
    Store();
    const std::string key =
        "HKEY_CURRENT_USER\\Software\\Local AppWizard-Generated Applications\\Pellorin\\Recent File List";
    int round = 0;
    for (auto _ : state) {
        gdisuite::registry::RegistryFile file;  // a fresh process knows nothing yet
        benchmark::DoNotOptimize(file.read().keys().size());
        file.modify_as_one([&] {
            file.modify([&](gdisuite::registry::RegistryData& data) {
                data.erase(key);
                data.create(key);
                std::string name = "/home/user/file" + std::to_string(++round) + ".txt";
                std::vector<std::uint8_t> bytes(name.begin(), name.end());
                bytes.push_back(0);
                gdisuite::registry::SetValue(*data.find(key), {"File1", 1, bytes});
                return true;
            });
        });
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Store().text().size()));
    state.SetLabel("goal: a program's start and exit under 500 ms");
}
BENCHMARK(BM_StoreStartAndExit)->Unit(benchmark::kMillisecond);

// The whole program: pellorin --headless with the 10 MB registry, started and ended.
void BM_PellorinStartAndExit(benchmark::State& state) {
    Store();
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            execl(PELLORIN_EXECUTABLE, PELLORIN_EXECUTABLE, "--headless", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("pellorin failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Store().text().size()));
    state.SetLabel("goal: under 500 ms");
}
BENCHMARK(BM_PellorinStartAndExit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of one rewrite: the same bytes written, synced and renamed into place.
void BM_WriteSyncRenameStoreBytes(benchmark::State& state) {
    const std::string& text = Store().text();
    const std::string temporary = (Store().folder() / "floor.tmp").string();
    const std::string target = (Store().folder() / "floor.reg").string();
    for (auto _ : state) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(write(fd, text.data(), text.size()));
        fsync(fd);
        close(fd);
        std::rename(temporary.c_str(), target.c_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WriteSyncRenameStoreBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyStoreBytes(benchmark::State& state) {
    const std::string& text = Store().text();
    std::vector<char> to(text.size());
    for (auto _ : state) {
        std::memcpy(to.data(), text.data(), text.size());
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_MemcpyStoreBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
