/*
 * Keeps windows in a list of reusable slots and turns handles into Window objects. A handle
 * combines a slot number with the slot's generation, which changes when a window is freed, so an
 * old handle doesn't reach the slot's next user. The desktop lives in the first slot and is
 * created on first use, so it must exist before the first NewWindowObject call. The tree queries
 * follow parent handles through the same lookup, up to the desktop, whose own parent is null.
 */
#include "user/window/window_table.h"

#include <cstdint>
#include <memory>

#include "user/platform_hooks.h"

namespace gdisuite::user {
namespace {

struct Slot {
    // Held by pointer, so a Window keeps its address when the slot list grows; pointers to a Slot
    // don't have that guarantee.
    std::unique_ptr<Window> window;
    std::uint16_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

// The generation goes in the high 16 bits and index + 1 in the low ones, so no handle is null:
// index 1 with generation 3 gives 0x00030002.
HWND MakeHandle(std::size_t index, std::uint16_t generation) {
    auto value = (static_cast<std::uintptr_t>(generation) << 16) | (index + 1);
    return reinterpret_cast<HWND>(value);
}

Slot* SlotOf(HWND hwnd) {
    auto value = reinterpret_cast<std::uintptr_t>(hwnd);
    std::size_t index = (value & 0xFFFF);
    auto generation = static_cast<std::uint16_t>((value >> 16) & 0xFFFF);
    // Rejects null, and values with bits above the 32 that a handle uses.
    if (index == 0 || (static_cast<std::uint64_t>(value) >> 32) != 0) {
        return nullptr;
    }
    auto& slots = Slots();
    if (index > slots.size()) {
        return nullptr;
    }
    Slot& slot = slots[index - 1];
    if (!slot.window || slot.generation != generation) {
        return nullptr;
    }
    return &slot;
}

}  // namespace

Window* PeekWindowObject(HWND hwnd) {
    // Makes sure that the desktop holds the first slot before the lookup.
    Desktop();
    Slot* slot = SlotOf(hwnd);
    return slot ? slot->window.get() : nullptr;
}

// For API entry points that report a bad handle; PeekWindowObject leaves the last error alone.
Window* FindWindowObject(HWND hwnd) {
    Window* w = PeekWindowObject(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

Window& NewWindowObject() {
    auto& slots = Slots();
    std::size_t index = 0;
    while (index < slots.size() && slots[index].window) {
        ++index;
    }
    if (index == slots.size()) {
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.window = std::make_unique<Window>();
    slot.window->handle = MakeHandle(index, slot.generation);
    return *slot.window;
}

// Clears only the slot. The parent's children list is not touched, and an unknown handle is
// ignored.
void FreeWindowObject(HWND hwnd) {
    if (Slot* slot = SlotOf(hwnd)) {
        slot->window.reset();
        // Skips 0 on wrapping, so 0xFFFF is followed by 1.
        slot->generation = static_cast<std::uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
    }
}

Window& Desktop() {
    auto& slots = Slots();
    if (slots.empty()) {
        slots.emplace_back();
        slots[0].window = std::make_unique<Window>();
        Window& desktop = *slots[0].window;
        desktop.handle = MakeHandle(0, slots[0].generation);
        desktop.style = WS_VISIBLE | WS_CLIPCHILDREN;
        desktop.text = "";
    }
    Window& desktop = *slots[0].window;
    // Refreshed on each call, so the desktop follows the driver's screen size; 1024x768 applies
    // while there is no driver.
    int width = 1024;
    int height = 768;
    if (display::Driver* driver = CurrentDriver()) {
        width = driver->screen_width();
        height = driver->screen_height();
    }
    desktop.windowRect = RECT{0, 0, width, height};
    desktop.clientRect = desktop.windowRect;
    return desktop;
}

HWND DesktopHandle() {
    return Desktop().handle;
}

bool IsDesktop(HWND hwnd) {
    return hwnd != nullptr && hwnd == DesktopHandle();
}

bool IsTopLevel(const Window& w) {
    return w.parent != nullptr && IsDesktop(w.parent);
}

// Climbs to the ancestor directly below the desktop. Gives null for the desktop itself, for a
// window without a parent and for a broken parent chain.
Window* RootOf(Window& w) {
    Window* current = &w;
    while (current && current->parent && !IsDesktop(current->parent)) {
        current = PeekWindowObject(current->parent);
    }
    return (current && current->parent) ? current : nullptr;
}

// A window counts as its own descendant, and the desktop is an ancestor of every window whose
// parent chain reaches it.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
    for (Window* w = PeekWindowObject(hwnd); w; w = PeekWindowObject(w->parent)) {
        if (w->handle == ancestor) {
            return true;
        }
    }
    return false;
}

bool IsReallyVisible(const Window& w) {
    for (const Window* current = &w; current; current = PeekWindowObject(current->parent)) {
        if (!current->IsVisible()) {
            return false;
        }
    }
    return true;
}

// The walk stops before the desktop, so its style has no say here, whereas IsReallyVisible does
// check it.
bool IsReallyEnabled(const Window& w) {
    for (const Window* current = &w; current && !IsDesktop(current->handle);
         current = PeekWindowObject(current->parent)) {
        if (!current->IsEnabled()) {
            return false;
        }
    }
    return true;
}

POINT ParentClientOrigin(const Window& w) {
    Window* parent = PeekWindowObject(w.parent);
    return parent ? POINT{parent->clientRect.left, parent->clientRect.top} : POINT{0, 0};
}

}  // namespace gdisuite::user
