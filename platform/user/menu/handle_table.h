// A table of USER objects (menus, accelerator tables, icons) reached through
// opaque handles: slot index, generation and a kind tag, so a stale handle or
// a handle of another kind never reaches a live object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace gdisuite::user {

template <typename Object, typename Handle, std::uint8_t Tag>
class HandleTable {
public:
    Object* Find(Handle handle) {
        Slot* slot = SlotOf(handle);
        return slot ? slot->object.get() : nullptr;
    }

    Handle Add(std::unique_ptr<Object> object) {
        std::size_t index = 0;
        while (index < m_slots.size() && m_slots[index].object) {
            ++index;
        }
        if (index == m_slots.size()) {
            m_slots.emplace_back();
        }
        m_slots[index].object = std::move(object);
        return MakeHandle(index, m_slots[index].generation);
    }

    // Gives the object back to the caller so it can be torn down after the
    // handle is already dead (a menu destroys its popups that way).
    std::unique_ptr<Object> Remove(Handle handle) {
        Slot* slot = SlotOf(handle);
        if (!slot) {
            return nullptr;
        }
        auto object = std::move(slot->object);
        slot->generation = static_cast<std::uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
        return object;
    }

    std::size_t LiveCount() const {
        std::size_t count = 0;
        for (const Slot& slot : m_slots) {
            count += slot.object ? 1 : 0;
        }
        return count;
    }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint16_t generation = 1;
    };

    // Layout: index + 1 in bits 0-11, the generation above it, the tag on top;
    // with 32-bit pointers (the browser build) the generation keeps 12 bits.
    static constexpr bool kWide = sizeof(std::uintptr_t) >= 8;
    static constexpr unsigned kTagShift = kWide ? 28 : 24;
    static constexpr std::uintptr_t kGenerationMask = kWide ? 0xFFFF : 0xFFF;

    static Handle MakeHandle(std::size_t index, std::uint16_t generation) {
        auto value = (static_cast<std::uintptr_t>(Tag) << kTagShift) |
                     ((static_cast<std::uintptr_t>(generation) & kGenerationMask) << 12) | (index + 1);
        return reinterpret_cast<Handle>(value);
    }

    Slot* SlotOf(Handle handle) {
        auto value = reinterpret_cast<std::uintptr_t>(handle);
        if ((value >> kTagShift) != Tag) {
            return nullptr;
        }
        std::size_t index = value & 0xFFF;
        auto generation = static_cast<std::uint16_t>((value >> 12) & kGenerationMask);
        if (index == 0 || index > m_slots.size()) {
            return nullptr;
        }
        Slot& slot = m_slots[index - 1];
        if (!slot.object || (slot.generation & kGenerationMask) != generation) {
            return nullptr;
        }
        return &slot;
    }

    std::vector<Slot> m_slots;
};

}  // namespace gdisuite::user
