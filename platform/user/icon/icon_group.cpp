/*
 * Turns the bytes of an icon directory into a list of entries and picks the entry nearest to a
 * wanted size. Parsing is all or nothing: a wrong type or a directory cut short gives no list,
 * while a count of zero gives an empty one, for which the choice is -1.
 */
#include "user/icon/icon_group.h"

#include <cstdlib>

#include "kernel/resources/byte_reader.h"

namespace gdisuite::user {

std::optional<std::vector<GroupIconEntry>> ParseGroupIcon(std::span<const std::uint8_t> bytes) {
    kernel::ByteReader in(bytes);
    in.u16();  // reserved
    WORD type = in.u16();
    WORD count = in.u16();
    if (!in.ok() || type != 1) {
        return std::nullopt;
    }
    std::vector<GroupIconEntry> entries;
    for (WORD i = 0; i < count; ++i) {
        auto side = [](std::uint8_t v) { return v == 0 ? 256 : int{v}; };
        std::span<const std::uint8_t> head = in.bytes(4);  // width, height, colours, reserved
        in.u16();                                          // planes
        WORD bits = in.u16();
        in.u32();  // bytes in the image
        WORD id = in.u16();
        if (!in.ok()) {
            return std::nullopt;
        }
        entries.push_back({side(head[0]), side(head[1]), bits, id});
    }
    return entries;
}

int BestIconEntry(std::span<const GroupIconEntry> entries, int width, int height) {
    int best = -1;
    long bestScore = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GroupIconEntry& e = entries[i];
        // The lowest score wins. For 32 x 32 wanted, an entry of that size scores -8 at 8 bits and
        // -32 at 32 bits, while 48 x 48 at 32 bits scores 31968.
        long distance = std::labs(long{e.width} - width) + std::labs(long{e.height} - height);
        // Size first, then more colours.
        long score = distance * 1000 - e.bitCount;
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

}  // namespace gdisuite::user
