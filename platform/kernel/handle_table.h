// A table of kernel objects addressed by opaque handle values.
//
// A handle encodes a kind tag, a slot index and the slot's generation, so a
// handle that was closed (or one of another kind) never finds an object. Tags
// sit above the user address space: a handle never equals a heap pointer. With
// 32-bit pointers (the browser build) the fields are narrower: tag 4 bits,
// generation 12, index 16.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace gdisuite::kernel {

enum class HandleKind : std::uint64_t { Memory = 1, File = 2, Find = 3, Resource = 4, Module = 5, RegistryKey = 6 };

template <typename T>
class HandleTable {
public:
    explicit HandleTable(HandleKind kind) : kind_(kind) {}

    // Nothing when the table is full.
    void* insert(T value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (slots_.size() >= kIndexMask) return nullptr;
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        slots_[index].value.emplace(std::move(value));
        return encode(index, slots_[index].generation);
    }

    T* find(const void* handle) {
        auto index = decode(handle);
        return index ? &*slots_[*index].value : nullptr;
    }

    bool erase(const void* handle) {
        auto index = decode(handle);
        if (!index) return false;
        Slot& slot = slots_[*index];
        slot.value.reset();
        slot.generation = (slot.generation + 1) & kGenerationMask;
        free_.push_back(*index);
        return true;
    }

    // Visits every live object with its handle, for reverse look-ups.
    template <typename F>
    void* find_if(F&& predicate) {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].value && predicate(*slots_[i].value)) return encode(i, slots_[i].generation);
        }
        return nullptr;
    }

    static bool has_kind(const void* handle, HandleKind kind) {
        return (reinterpret_cast<std::uintptr_t>(handle) >> kTagShift) == static_cast<std::uint64_t>(kind);
    }

private:
    static constexpr bool kWide = sizeof(std::uintptr_t) >= 8;
    static constexpr unsigned kTagShift = kWide ? 56 : 28;
    static constexpr unsigned kGenerationShift = kWide ? 32 : 16;
    static constexpr std::uint32_t kGenerationMask = kWide ? 0xFFFFFF : 0xFFF;
    static constexpr std::uint32_t kIndexMask = kWide ? 0xFFFFFFFF : 0xFFFF;

    struct Slot {
        std::optional<T> value;
        std::uint32_t generation = 1;
    };

    void* encode(std::uint32_t index, std::uint32_t generation) const {
        std::uint64_t bits = (static_cast<std::uint64_t>(kind_) << kTagShift) |
                             (static_cast<std::uint64_t>(generation) << kGenerationShift) | index;
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits));
    }

    std::optional<std::uint32_t> decode(const void* handle) const {
        if (!has_kind(handle, kind_)) return std::nullopt;
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(handle));
        auto index = static_cast<std::uint32_t>(bits & kIndexMask);
        auto generation = static_cast<std::uint32_t>((bits >> kGenerationShift) & kGenerationMask);
        if (index >= slots_.size() || !slots_[index].value || slots_[index].generation != generation) {
            return std::nullopt;
        }
        return index;
    }

    HandleKind kind_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace gdisuite::kernel
