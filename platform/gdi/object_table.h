// The table of GDI objects behind every handle.
//
// A handle value packs the slot index, the slot's generation and the object
// kind, so a stale handle (the slot was freed or reused) and a handle of the
// wrong kind are both recognised and refused. Stock objects live in the same
// table, flagged, and are never deleted.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "gdi/bitmap/bitmap_object.h"
#include "gdi/dc.h"
#include "gdi/gdi_objects.h"
#include "gdi/region.h"

namespace gdisuite::gdi {

// In the order of the body variant below.
enum class ObjectKind : std::uint8_t { Pen = 1, Brush, Font, Region, Bitmap, DC, Palette };

using ObjectBody = std::variant<PenObject, BrushObject, FontObject, Region, BitmapObject, DcState, PaletteObject>;

template <class T>
constexpr ObjectKind KindOf() {
    if constexpr (std::is_same_v<T, PenObject>)
        return ObjectKind::Pen;
    else if constexpr (std::is_same_v<T, BrushObject>)
        return ObjectKind::Brush;
    else if constexpr (std::is_same_v<T, FontObject>)
        return ObjectKind::Font;
    else if constexpr (std::is_same_v<T, Region>)
        return ObjectKind::Region;
    else if constexpr (std::is_same_v<T, BitmapObject>)
        return ObjectKind::Bitmap;
    else if constexpr (std::is_same_v<T, DcState>)
        return ObjectKind::DC;
    else
        return ObjectKind::Palette;
}

class ObjectTable {
    struct Token {
        explicit Token() = default;
    };

public:
    // The one table of the process; stock objects are made on first use.
    // Inline, with find(): every GDI call resolves its handles through them.
    static ObjectTable& instance() {
        // Never destroyed: other modules' statics may still release their DCs
        // and objects while the process exits.
        static ObjectTable* const table = make();
        return *table;
    }
    explicit ObjectTable(Token);

    HGDIOBJ insert(ObjectBody body, bool stock = false);
    // The body of a live handle of kind T, or nullptr.
    template <class T>
    T* get(HGDIOBJ handle) {
        Slot* slot = find(handle);
        return slot ? std::get_if<T>(&*slot->body) : nullptr;
    }
    std::optional<ObjectKind> kindOf(HGDIOBJ handle);
    bool isStock(HGDIOBJ handle);
    // Frees the slot; false for a stale handle or a stock object.
    bool erase(HGDIOBJ handle);
    int liveCount() const { return m_live; }

    // Calls f(handle, dc) for every live DC.
    template <class F>
    void forEachDC(F&& f) {
        for (std::size_t i = 0; i < m_slotCount; ++i) {
            Slot& slot = slotAt(i);
            if (slot.kind == static_cast<std::uint8_t>(ObjectKind::DC)) f(handleOf(i), std::get<DcState>(*slot.body));
        }
    }

    // Stock objects by GetStockObject index, and the memory DC's default bitmap.
    HGDIOBJ stock(int index) const;
    HBITMAP defaultBitmap() const { return m_defaultBitmap; }

private:
    // What a lookup checks comes first, in the line where the body starts:
    // the body's own flags lie at its far end.
    struct Slot {
        std::uint32_t generation = 1;
        std::uint8_t kind = 0;  // the body's ObjectKind; 0 while the slot is free
        bool stock = false;
        std::optional<ObjectBody> body;
    };

    // Handle layout: bits 0-15 slot index + 1, bits 16-27 generation, bits 28-30
    // kind. 65535 live objects (the platform allows 10000 a process); a freed
    // slot comes back only after 4095 reuses, and freed slots queue up first.
    static constexpr std::uint32_t kIndexBits = 16;
    static constexpr std::uint32_t kGenerationBits = 12;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kGenerationMask = (1u << kGenerationBits) - 1;
    static constexpr std::uint32_t kKindShift = kIndexBits + kGenerationBits;

    static ObjectTable* make();
    static std::uint32_t valueOf(HGDIOBJ handle) {
        const auto raw = reinterpret_cast<std::uintptr_t>(handle);
        return raw > 0xFFFFFFFFu ? 0 : static_cast<std::uint32_t>(raw);
    }
    static ObjectKind bodyKind(const ObjectBody& body) { return static_cast<ObjectKind>(body.index() + 1); }

    Slot* find(HGDIOBJ handle) {
        const std::uint32_t value = valueOf(handle);
        const std::uint32_t index = value & kIndexMask;
        if (index == 0 || index > m_slotCount) return nullptr;
        Slot& slot = slotAt(index - 1);
        if (slot.kind == 0) return nullptr;
        if (((value >> kIndexBits) & kGenerationMask) != (slot.generation & kGenerationMask)) return nullptr;
        if ((value >> kKindShift) != slot.kind) return nullptr;
        return &slot;
    }
    HGDIOBJ handleOf(std::size_t index) const;
    void makeStockObjects();

    static constexpr std::size_t kChunkSlots = 64;
    Slot& slotAt(std::size_t index) { return (*m_chunks[index / kChunkSlots])[index % kChunkSlots]; }
    const Slot& slotAt(std::size_t index) const { return (*m_chunks[index / kChunkSlots])[index % kChunkSlots]; }

    // Chunks that never move keep bodies in place as the table grows.
    std::vector<std::unique_ptr<std::array<Slot, kChunkSlots>>> m_chunks;
    std::size_t m_slotCount = 0;
    std::deque<std::size_t> m_free;  // oldest freed first, so generations turn slowly
    int m_live = 0;
    HGDIOBJ m_stock[DC_PEN + 1] = {};
    HBITMAP m_defaultBitmap = nullptr;
};

// Shorthand for ObjectTable::instance().get<T>(handle).
template <class T>
T* Lookup(HGDIOBJ handle) {
    return ObjectTable::instance().get<T>(handle);
}

// Whether any DC other than `except` (its current or a saved state) has `handle` selected.
bool IsSelectedAnywhere(HGDIOBJ handle, const DcState* except = nullptr);

}  // namespace gdisuite::gdi
