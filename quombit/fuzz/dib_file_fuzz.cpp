// libFuzzer target: any bytes as "backgrnd.bmp", loaded and, when accepted,
// drawn as the view draws it. Message boxes the loader shows are answered at once.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dib_file.h"
#include "fuzz/headless_display.h"
#include "user/platform_hooks.h"

namespace {

BOOL CALLBACK CloseModal(HWND hwnd, LPARAM) {
    if (IsWindowVisible(hwnd) && (GetWindowLongA(hwnd, GWL_STYLE) & WS_POPUP)) {
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
    }
    return TRUE;
}

bool Setup() {
    gdisuite::fuzzing::StartHeadlessDisplay();
    gdisuite::user::SetIdleHandler([] { EnumWindows(CloseModal, 0); });
    return true;
}

// A folder of the process's own below the temporary folder, holding the one
// input file, removed when the process ends.
class InputFolder {
public:
    InputFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quombit-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("quombit-fuzz: cannot make a temporary folder");
            std::abort();
        }
        m_folder = pattern;
        m_input = (m_folder / "backgrnd.bmp").string();
    }
    ~InputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    InputFolder(const InputFolder&) = delete;
    InputFolder& operator=(const InputFolder&) = delete;
    const std::string& input() const { return m_input; }

private:
    std::filesystem::path m_folder;
    std::string m_input;
};

const std::string& InputPath() {
    static const InputFolder folder;
    return folder.input();
}

// The picture as the view draws it, into one surface of the view's picture
// size made once: filling a fresh bitmap for every input would cost more than
// the drawing itself.
void Draw(const CDibFile& picture) {
    static const HDC dc = [] {
        HDC memory = CreateCompatibleDC(nullptr);
        SelectObject(memory, CreateBitmap(500, 300, 1, 32, nullptr));
        return memory;
    }();
    StretchDIBits(dc, 0, 0, 500, 300, 0, 0, 500, 300, picture.GetBits(), picture.GetInfo(), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Setup();
    (void)ready;
    std::FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CDibFile picture(InputPath().c_str());
    std::remove(InputPath().c_str());  // read whole in the constructor: nothing stays behind between inputs
    if (picture.IsValid()) {
        Draw(picture);
    }
    return 0;
}
