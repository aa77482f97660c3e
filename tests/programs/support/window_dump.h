// Reads the automation's state dump: the top-level windows with their
// controls, then the main frame's menu with each item's state.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace programs_test {

struct DumpControl {
    int id = 0;
    std::string className;
    std::string text;
    std::set<std::string> flags;  // focus, disabled, default
};

struct DumpWindow {
    std::string caption;
    std::string className;
    std::set<std::string> flags;  // active, disabled
    std::vector<DumpControl> controls;

    const DumpControl* control(const std::string& text) const;
};

struct DumpItem {
    bool separator = false;
    int id = 0;
    std::string text;
    std::set<std::string> flags;  // grayed, disabled, checked

    bool has(const std::string& flag) const { return flags.contains(flag); }
};

struct DumpMenu {
    std::string text;
    std::vector<DumpItem> items;
};

struct WindowDump {
    std::vector<DumpWindow> windows;
    std::vector<DumpMenu> menus;

    // Throws std::runtime_error when the file is missing or a line is not of the dump's format.
    static WindowDump Load(const std::filesystem::path& path);

    const DumpWindow* window(const std::string& caption) const;
    const DumpMenu* menu(const std::string& text) const;
    const DumpItem* item(int id) const;
};

}  // namespace programs_test
