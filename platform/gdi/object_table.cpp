/*
 * Keeps GDI objects in reusable slots and makes the handles that name them. An insertion takes the
 * oldest freed slot, or a new one when none is free, and packs its position, generation and kind
 * into the handle. Erasing empties the slot and moves its generation on, so old handles stop
 * matching before the slot is used again. The constructor inserts the stock objects first, and the
 * flag they carry keeps them from being erased. A separate walk over the live DCs tells whether an
 * object is still selected.
 */
#include "gdi/object_table.h"

#include <cstring>
#include <memory>

namespace gdisuite::gdi {
namespace {

// A positive height is a cell height, a negative one a character height. The structure starts
// zeroed and the copy stops one byte short, so the face name stays terminated.
LOGFONTA StockLogFont(LONG height, LONG weight, BYTE pitchAndFamily, const char* face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

}  // namespace

ObjectTable* ObjectTable::make() {
    return std::make_unique<ObjectTable>(Token{}).release();
}

ObjectTable::ObjectTable(Token) {
    makeStockObjects();
}

// The first object inserted, the white brush at index 0 with generation 1 and kind 2, gets
// 0x20010001. Adding 1 to the index keeps the low 16 bits from being 0, which find refuses.
HGDIOBJ ObjectTable::handleOf(std::size_t index) const {
    const Slot& slot = slotAt(index);
    const std::uint32_t kind = slot.kind;
    std::uint32_t value = static_cast<std::uint32_t>(index + 1) | ((slot.generation & kGenerationMask) << kIndexBits) |
                          (kind << kKindShift);
    return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(value));
}

HGDIOBJ ObjectTable::insert(ObjectBody body, bool stock) {
    std::size_t index;
    if (!m_free.empty()) {
        index = m_free.front();
        m_free.pop_front();
    } else {
        // The last usable index is 65534, whose handle holds 65535, the most that 16 bits can
        // carry. A full table gives null, and no error code is set here.
        if (m_slotCount >= kIndexMask) return nullptr;
        // A chunk is added when the count reaches 0, 64, 128 and so on, before the count grows, so
        // each counted slot has its chunk.
        if (m_slotCount % kChunkSlots == 0) m_chunks.push_back(std::make_unique<std::array<Slot, kChunkSlots>>());
        index = m_slotCount++;
    }
    Slot& slot = slotAt(index);
    slot.body.emplace(std::move(body));
    // The kind is repeated beside the body so that find and forEachDC can test a slot without
    // opening the variant.
    slot.kind = static_cast<std::uint8_t>(bodyKind(*slot.body));
    slot.stock = stock;
    if (!stock) ++m_live;
    return handleOf(index);
}

std::optional<ObjectKind> ObjectTable::kindOf(HGDIOBJ handle) {
    Slot* slot = find(handle);
    if (!slot) return std::nullopt;
    return static_cast<ObjectKind>(slot->kind);
}

bool ObjectTable::isStock(HGDIOBJ handle) {
    Slot* slot = find(handle);
    return slot && slot->stock;
}

bool ObjectTable::erase(HGDIOBJ handle) {
    Slot* slot = find(handle);
    if (!slot || slot->stock) return false;
    slot->body.reset();
    slot->kind = 0;
    // Generations run from 1 to 4095 and then return to 1, skipping 0. The new value stays in the
    // slot for the next insert.
    slot->generation = (slot->generation + 1) & kGenerationMask;
    if (slot->generation == 0) slot->generation = 1;
    --m_live;
    m_free.push_back((valueOf(handle) & kIndexMask) - 1);
    return true;
}

// Index 9 lies in the range but has no stock object, so its entry stays null.
HGDIOBJ ObjectTable::stock(int index) const {
    if (index < 0 || index > DC_PEN) return nullptr;
    return m_stock[index];
}

// Runs inside the constructor, while instance() is still initialising its static, so it must call
// insert directly and never go through instance() or Lookup.
void ObjectTable::makeStockObjects() {
    auto solidBrush = [](COLORREF c) { return BrushObject{BS_SOLID, c, 0, std::nullopt, false, false}; };
    auto pen = [](UINT style, COLORREF c) { return PenObject{style, 0, c, false}; };
    auto font = [](LOGFONTA lf) { return FontObject{lf, true}; };

    m_stock[WHITE_BRUSH] = insert(solidBrush(0x00FFFFFF), true);
    m_stock[LTGRAY_BRUSH] = insert(solidBrush(0x00C0C0C0), true);
    m_stock[GRAY_BRUSH] = insert(solidBrush(0x00808080), true);
    m_stock[DKGRAY_BRUSH] = insert(solidBrush(0x00404040), true);
    m_stock[BLACK_BRUSH] = insert(solidBrush(0x00000000), true);
    m_stock[NULL_BRUSH] = insert(BrushObject{BS_NULL, 0, 0, std::nullopt, false, false}, true);
    m_stock[WHITE_PEN] = insert(pen(PS_SOLID, 0x00FFFFFF), true);
    m_stock[BLACK_PEN] = insert(pen(PS_SOLID, 0), true);
    m_stock[NULL_PEN] = insert(pen(PS_NULL, 0), true);
    m_stock[OEM_FIXED_FONT] = insert(font(StockLogFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal")), true);
    m_stock[ANSI_FIXED_FONT] = insert(font(StockLogFont(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier")), true);
    m_stock[ANSI_VAR_FONT] =
        insert(font(StockLogFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif")), true);
    m_stock[SYSTEM_FONT] = insert(font(StockLogFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System")), true);
    m_stock[DEVICE_DEFAULT_FONT] = insert(font(StockLogFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System")), true);
    m_stock[DEFAULT_PALETTE] = insert(PaletteObject{}, true);
    m_stock[SYSTEM_FIXED_FONT] = insert(font(StockLogFont(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys")), true);
    m_stock[DEFAULT_GUI_FONT] =
        insert(font(StockLogFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif")), true);
    BrushObject dcBrush = solidBrush(0x00FFFFFF);
    dcBrush.dcColour = true;
    m_stock[DC_BRUSH] = insert(std::move(dcBrush), true);
    PenObject dcPen = pen(PS_SOLID, 0);
    dcPen.dcColour = true;
    m_stock[DC_PEN] = insert(dcPen, true);

    // The default bitmap has no GetStockObject index, so its handle is kept apart from m_stock.
    BitmapObject bitmap;
    bitmap.surface = Surface(1, 1, 0);
    bitmap.bitsPixel = 1;
    m_defaultBitmap = static_cast<HBITMAP>(insert(std::move(bitmap), true));
}

// Saved states count too, because restoring one would bring the handle back into use.
bool IsSelectedAnywhere(HGDIOBJ handle, const DcState* except) {
    bool found = false;
    auto uses = [handle](const DcAttributes& a) {
        return a.pen == handle || a.brush == handle || a.font == handle || a.bitmap == handle;
    };
    ObjectTable::instance().forEachDC([&](HGDIOBJ, DcState& dc) {
        if (&dc == except) return;
        if (uses(dc.attr)) found = true;
        for (const DcAttributes& saved : dc.saved)
            if (uses(saved)) found = true;
    });
    return found;
}

}  // namespace gdisuite::gdi
