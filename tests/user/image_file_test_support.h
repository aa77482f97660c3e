// What the image file tests share: a temporary folder of the test's own,
// files written into it, and little-endian byte builders.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// One LoadImageA call that must fail, and the last error it must leave.
struct FailingLoad {
    const char* what;
    std::string path;  // empty: a null name
    UINT type;
    int cx, cy;
    UINT flags;
    DWORD error;  // 0: any error
};

inline void ExpectEachFails(std::span<const FailingLoad> loads) {
    for (const FailingLoad& load : loads) {
        SCOPED_TRACE(load.what);
        SetLastError(0);
        EXPECT_EQ(LoadImageA(nullptr, load.path.empty() ? nullptr : load.path.c_str(), load.type, load.cx, load.cy,
                             load.flags),
                  nullptr);
        if (load.error) {
            EXPECT_EQ(GetLastError(), load.error);
        } else {
            EXPECT_NE(GetLastError(), 0u);
        }
    }
}

class ImageFileTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        folder = (std::filesystem::temp_directory_path() / "gdisuite-imagefile-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        WindowTest::TearDown();
    }
    // The file `name` in the folder, holding `bytes`; its path.
    std::string Write(const char* name, const Bytes& bytes) {
        std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string folder;
};

}  // namespace gdisuite::user::testing
