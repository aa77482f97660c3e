// Every registry test gets a store file of its own in a fresh folder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Points GDISUITE_REGISTRY at a store file in a fresh temporary folder, and removes the folder
// after the test. The file does not exist until something writes it, and forked children inherit
// the variable and so share the store.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gdisuite-registry-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/registry.reg";
        setenv("GDISUITE_REGISTRY", path_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("GDISUITE_REGISTRY");
        std::filesystem::remove_all(folder_);
    }

    std::string file_text() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    HKEY create(const char* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }

    std::string folder_;
    std::string path_;
};
