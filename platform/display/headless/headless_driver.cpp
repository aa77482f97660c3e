#include "display/headless/headless_driver.h"

#include <algorithm>
#include <cstring>

namespace gdisuite::display {
namespace {

// The part of `rect` inside a width x height surface.
Rect clip(Rect rect, int width, int height) {
    int left = std::max(rect.x, 0);
    int top = std::max(rect.y, 0);
    int right = std::min(rect.x + rect.width, width);
    int bottom = std::min(rect.y + rect.height, height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

void copy_rows(const PixelView& from, Rect area, std::vector<std::uint32_t>& to, int to_width) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint32_t* source = from.pixels + static_cast<std::ptrdiff_t>(y) * from.stride + area.x;
        std::memcpy(&to[static_cast<std::size_t>(y) * to_width + area.x], source, sizeof(std::uint32_t) * area.width);
    }
}

}  // namespace

HeadlessWindow* HeadlessDriver::find(NativeWindowId id) {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
}

const HeadlessWindow* HeadlessDriver::window(NativeWindowId id) const {
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : &found->second;
}

NativeWindowId HeadlessDriver::create_window(const WindowDesc& desc) {
    NativeWindowId id = next_id_++;
    windows_[id].desc = desc;
    z_order_.push_back(id);
    return id;
}

void HeadlessDriver::destroy_window(NativeWindowId id) {
    windows_.erase(id);
    std::erase(z_order_, id);
    // Events for a window that is gone would reach nobody.
    std::erase_if(queue_, [id](const Event& event) { return event.window == id; });
}

void HeadlessDriver::set_title(NativeWindowId id, const std::string& title) {
    if (HeadlessWindow* w = find(id)) w->desc.title = title;
}

void HeadlessDriver::set_bounds(NativeWindowId id, Rect bounds) {
    if (HeadlessWindow* w = find(id)) w->desc.bounds = bounds;
}

void HeadlessDriver::set_visible(NativeWindowId id, bool visible) {
    if (HeadlessWindow* w = find(id)) w->visible = visible;
}

void HeadlessDriver::set_enabled(NativeWindowId id, bool enabled) {
    if (HeadlessWindow* w = find(id)) w->enabled = enabled;
}

void HeadlessDriver::raise(NativeWindowId id) {
    if (!find(id)) return;
    std::erase(z_order_, id);
    z_order_.push_back(id);
}

void HeadlessDriver::flash(NativeWindowId id, bool on) {
    if (HeadlessWindow* w = find(id)) w->flashing = on;
}

void HeadlessDriver::set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) {
    HeadlessWindow* w = find(id);
    if (!w || width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * height) return;
    w->icon_width = width;
    w->icon_height = height;
    w->icon.assign(argb.begin(), argb.begin() + static_cast<std::ptrdiff_t>(width) * height);
}

void HeadlessDriver::present(NativeWindowId id, PixelView surface, Rect dirty) {
    HeadlessWindow* w = find(id);
    if (!w || !surface.pixels || surface.width <= 0 || surface.height <= 0) return;
    if (w->width != surface.width || w->height != surface.height) {
        // A new size: the whole surface is the new picture.
        w->width = surface.width;
        w->height = surface.height;
        w->pixels.assign(static_cast<std::size_t>(surface.width) * surface.height, 0);
        dirty = {0, 0, surface.width, surface.height};
    }
    copy_rows(surface, clip(dirty, surface.width, surface.height), w->pixels, w->width);
}

std::optional<Event> HeadlessDriver::wait_event(int timeout_ms) {
    if (queue_.empty()) {
        if (timeout_ms >= 0) advance_clock(static_cast<std::uint32_t>(timeout_ms));
        return std::nullopt;
    }
    Event event = queue_.front();
    queue_.pop_front();
    return event;
}

void HeadlessDriver::inject(const Event& event) {
    Event stamped = event;
    if (stamped.time_ms == 0) stamped.time_ms = clock_ms_;
    queue_.push_back(stamped);
}

std::vector<std::uint32_t> HeadlessDriver::compose_screen(std::uint32_t desktop) const {
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, desktop);
    for (NativeWindowId id : z_order_) {
        const HeadlessWindow& w = windows_.at(id);
        if (!w.visible || w.pixels.empty()) continue;
        Rect at{w.desc.bounds.x, w.desc.bounds.y, w.width, w.height};
        Rect shown = clip(at, kScreenWidth, kScreenHeight);
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            const std::uint32_t* row = &w.pixels[static_cast<std::size_t>(y - at.y) * w.width + (shown.x - at.x)];
            std::memcpy(&screen[static_cast<std::size_t>(y) * kScreenWidth + shown.x], row,
                        sizeof(std::uint32_t) * shown.width);
        }
    }
    return screen;
}

std::unique_ptr<Driver> CreateHeadlessDriver() {
    return std::make_unique<HeadlessDriver>();
}

}  // namespace gdisuite::display
