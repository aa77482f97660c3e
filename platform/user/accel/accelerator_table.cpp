/*
 * Reads accelerator resources into ACCEL entries and keeps tables behind HACCEL handles in one
 * process-wide handle table, created on first use.
 */
#include "user/accel/accelerator_table.h"

#include "kernel/resources/byte_reader.h"
#include "user/menu/handle_table.h"

namespace gdisuite::user {
namespace {

constexpr WORD kLastEntry = 0x80;

struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

using Table = HandleTable<AcceleratorTable, HACCEL, 0x41>;

Table& Tables() {
    static Table table;
    return table;
}

}  // namespace

std::optional<std::vector<ACCEL>> ParseAcceleratorResource(std::span<const std::uint8_t> bytes) {
    kernel::ByteReader in(bytes);
    std::vector<ACCEL> entries;
    for (;;) {
        WORD flags = in.u16();
        WORD key = in.u16();
        WORD cmd = in.u16();
        in.u16();  // padding
        // Data that ends before an entry with the last mark yields nothing, not a partial table.
        if (!in.ok()) {
            return std::nullopt;
        }
        // The last mark belongs to the resource format and is stripped: flags 0x89 are stored as
        // 0x09.
        entries.push_back(ACCEL{static_cast<BYTE>(flags & 0x7F), key, cmd});
        if (flags & kLastEntry) {
            return entries;
        }
    }
}

HACCEL NewAcceleratorTable(std::vector<ACCEL> entries) {
    auto table = std::make_unique<AcceleratorTable>();
    table->entries = std::move(entries);
    return Tables().Add(std::move(table));
}

const std::vector<ACCEL>* FindAcceleratorTable(HACCEL accel) {
    AcceleratorTable* table = Tables().Find(accel);
    if (!table) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
        return nullptr;
    }
    // Points into the table itself, not to a copy.
    return &table->entries;
}

bool FreeAcceleratorTable(HACCEL accel) {
    return Tables().Remove(accel) != nullptr;
}

}  // namespace gdisuite::user
