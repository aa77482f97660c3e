/*
 * Windows live in a map by id, while a separate list keeps their stacking order, bottom first;
 * both must hold the same ids. Hiding, moving or destroying a visible window works out which areas
 * beneath it came into view and queues Exposed events for them, in the same queue that injected
 * input uses and wait_event drains. Presented pixels are copied into each window's own buffer, and
 * compose_screen later layers those buffers into one picture.
 */
#include "display/headless/headless_driver.h"

#include <algorithm>
#include <cstring>

namespace gdisuite::display {
namespace {

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap. Every
// empty result is all zeros, which lets callers test the width alone.
Rect Intersect(Rect a, Rect b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

// The part of `rect` inside a width x height surface.
Rect clip(Rect rect, int width, int height) {
    return Intersect(rect, {0, 0, width, height});
}

// The area must already lie inside both images, since nothing is checked here. Source rows are a
// stride apart, target rows to_width apart, so the copy goes row by row.
void copy_rows(const PixelView& from, Rect area, std::vector<std::uint32_t>& to, int to_width) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint32_t* source = from.pixels + static_cast<std::ptrdiff_t>(y) * from.stride + area.x;
        std::memcpy(&to[static_cast<std::size_t>(y) * to_width + area.x], source, sizeof(std::uint32_t) * area.width);
    }
}

// The parts of `from` outside `cut`.
std::vector<Rect> Subtract(const std::vector<Rect>& from, Rect cut) {
    std::vector<Rect> out;
    for (const Rect& r : from) {
        const Rect overlap = Intersect(r, cut);
        if (overlap.width == 0) {
            out.push_back(r);
            continue;
        }
        const int left = overlap.x, right = overlap.x + overlap.width;
        const int top = overlap.y, bottom = overlap.y + overlap.height;
        // Up to four strips remain, full width above and below, the rest beside the cut, so none
        // overlap. Cutting {20, 30, 40, 50} out of {0, 0, 100, 100} leaves {0, 0, 100, 30}, {0,
        // 80, 100, 20}, {0, 30, 20, 50} and {60, 30, 40, 50}.
        if (r.y < top) out.push_back({r.x, r.y, r.width, top - r.y});
        if (bottom < r.y + r.height) out.push_back({r.x, bottom, r.width, r.y + r.height - bottom});
        if (r.x < left) out.push_back({r.x, top, left - r.x, bottom - top});
        if (right < r.x + r.width) out.push_back({right, top, r.x + r.width - right, bottom - top});
    }
    return out;
}

}  // namespace

// The id must still be in z_order_: without it the loop would run to the end and treat every
// window as lying below.
void HeadlessDriver::expose_uncovered(NativeWindowId id, Rect before, std::optional<Rect> after) {
    const auto self = std::find(z_order_.begin(), z_order_.end(), id);
    for (auto below = z_order_.begin(); below != self; ++below) {
        const HeadlessWindow& w = windows_.at(*below);
        const Rect bounds = w.desc.bounds;
        const Rect was = Intersect(before, bounds);
        if (!w.visible || was.width == 0) continue;
        std::vector<Rect> parts{was};
        if (after) parts = Subtract(parts, *after);
        // What other windows above it still cover stays covered.
        for (auto above = below + 1; above != z_order_.end(); ++above) {
            const HeadlessWindow& a = windows_.at(*above);
            if (*above != id && a.visible) parts = Subtract(parts, a.desc.bounds);
        }
        for (const Rect& part : parts) {
            Event event;
            event.kind = Event::Kind::Exposed;
            event.window = *below;
            // Parts are in screen pixels, events in surface pixels. If a window moves from {150,
            // 150, 50, 50} to {170, 150, 50, 50} above one at {100, 100, 200, 200}, the part {150,
            // 150, 20, 50} is reported as x = 50, y = 50.
            event.x = part.x - bounds.x;
            event.y = part.y - bounds.y;
            event.width = part.width;
            event.height = part.height;
            inject(event);
        }
    }
}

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
    // Indexing creates the record. The window starts on top of the stack but hidden, so it covers
    // nothing until set_visible.
    windows_[id].desc = desc;
    z_order_.push_back(id);
    return id;
}

void HeadlessDriver::destroy_window(NativeWindowId id) {
    // This must precede both erasures, because the search needs the window's place in the stack
    // and its bounds.
    if (const HeadlessWindow* w = find(id); w && w->visible) expose_uncovered(id, w->desc.bounds, std::nullopt);
    windows_.erase(id);
    std::erase(z_order_, id);
    // Events for a window that is gone would reach nobody.
    std::erase_if(queue_, [id](const Event& event) { return event.window == id; });
}

void HeadlessDriver::set_title(NativeWindowId id, const std::string& title) {
    if (HeadlessWindow* w = find(id)) w->desc.title = title;
}

void HeadlessDriver::set_bounds(NativeWindowId id, Rect bounds) {
    HeadlessWindow* w = find(id);
    if (!w) return;
    const Rect before = w->desc.bounds;
    w->desc.bounds = bounds;
    if (w->visible) expose_uncovered(id, before, bounds);
}

void HeadlessDriver::set_visible(NativeWindowId id, bool visible) {
    HeadlessWindow* w = find(id);
    if (!w) return;
    // Only the change from shown to hidden exposes anything, so hiding twice queues no second set
    // of events.
    if (w->visible && !visible) {
        w->visible = false;
        expose_uncovered(id, w->desc.bounds, std::nullopt);
    }
    w->visible = visible;
}

void HeadlessDriver::set_enabled(NativeWindowId id, bool enabled) {
    if (HeadlessWindow* w = find(id)) w->enabled = enabled;
}

void HeadlessDriver::raise(NativeWindowId id) {
    if (!find(id)) return;
    // Removing the id before appending it keeps each window in the list once.
    std::erase(z_order_, id);
    z_order_.push_back(id);
}

void HeadlessDriver::set_icon(NativeWindowId id, int width, int height, std::span<const std::uint32_t> argb) {
    HeadlessWindow* w = find(id);
    // An icon with too few pixels is ignored and the earlier one stays.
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
    // Pixels outside the dirty part keep what earlier calls left. Clipping keeps an oversized
    // dirty rectangle within both buffers, and an empty one copies no rows.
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
    // A time of 0 means not stamped yet; a time given by the caller is kept.
    if (stamped.time_ms == 0) stamped.time_ms = clock_ms_;
    queue_.push_back(stamped);
}

std::vector<std::uint32_t> HeadlessDriver::compose_screen(std::uint32_t desktop) const {
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, desktop);
    for (NativeWindowId id : z_order_) {
        const HeadlessWindow& w = windows_.at(id);
        if (!w.visible || w.pixels.empty()) continue;
        // The size is that of the last presented surface, which can differ from the bounds until
        // the next present.
        Rect at{w.desc.bounds.x, w.desc.bounds.y, w.width, w.height};
        Rect shown = clip(at, kScreenWidth, kScreenHeight);
        for (int y = shown.y; y < shown.y + shown.height; ++y) {
            // The offset skips columns and rows that are off the screen: a window at x = -10 is
            // read from its column 10. If no part is on screen, the height is 0 and the loop never
            // indexes the pixels.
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
