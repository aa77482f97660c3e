/*
 * Walks a .res image header by header and turns each into an entry whose data is a view into the
 * image, so the image must outlive the entries. Sizes are checked before a view is taken, and one
 * malformed entry rejects the whole image.
 */
#include "kernel/resources/res_file.h"

#include "kernel/resources/byte_reader.h"

namespace gdisuite::kernel {
namespace {

// 0xFFFF announces an ordinal in the next unit. Any other non-zero unit is already the first
// character of the name, so it is put before the rest.
ResourceId read_id(ByteReader& reader) {
    ResourceId id;
    std::uint16_t first = reader.u16();
    if (first == 0xFFFF) {
        id.ordinal = reader.u16();
        return id;
    }
    if (first == 0) return id;  // an empty string: treat as ordinal 0
    id.name = char16_t(first);
    id.name += reader.utf16z();
    return id;
}

}  // namespace

std::optional<std::vector<ResourceEntry>> ParseResFile(std::span<const std::uint8_t> res) {
    std::vector<ResourceEntry> entries;
    std::size_t offset = 0;
    bool first = true;
    while (offset < res.size()) {
        ByteReader reader(res, offset);
        std::uint32_t data_size = reader.u32();
        std::uint32_t header_size = reader.u32();
        ResourceEntry entry;
        entry.type = read_id(reader);
        entry.name = read_id(reader);
        reader.align4();
        reader.u32();  // data version
        entry.memory_flags = reader.u16();
        entry.language = reader.u16();
        reader.u32();  // version
        reader.u32();  // characteristics
        // 32 bytes is the header with two ordinals: 8 for the sizes, 4 for each id and 16 for the
        // fixed fields.
        if (!reader.ok() || header_size < 32 || reader.offset() > offset + header_size) return std::nullopt;
        std::size_t data_offset = offset + header_size;
        // Subtracting from the bytes left keeps a huge data_size from wrapping the comparison.
        if (data_offset > res.size() || res.size() - data_offset < data_size) return std::nullopt;
        entry.data = res.subspan(data_offset, data_size);
        // The image starts with an empty entry that only marks the format.
        bool marker = first && data_size == 0 && entry.type.is_ordinal() && entry.type.ordinal == 0;
        if (!marker) entries.push_back(std::move(entry));
        first = false;
        // Entries start on multiples of four: data ending at 70 puts the next header at 72.
        offset = (data_offset + data_size + 3) & ~std::size_t{3};
    }
    return entries;
}

}  // namespace gdisuite::kernel
