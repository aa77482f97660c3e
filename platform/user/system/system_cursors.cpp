/*
 * Turns a system cursor number into a shape for the display: the desktop pointer to use, the cell
 * size, the hot spot and, for two shapes, pixels of its own. One table holds these facts, and
 * SystemCursorShape searches it on each call. Shapes drawn here are kept as rows of text and
 * become ARGB pixels only when asked for; the other entries carry no pixels. The data is constant,
 * so calls need no particular order.
 */
#include "user/system/system_cursors.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace gdisuite::user {
namespace {

using display::SystemPointer;

// The metrics table in system_metrics.cpp reports the same 32 for SM_CXCURSOR and SM_CYCURSOR;
// change them together.
constexpr int kCell = 32;  // SM_CXCURSOR, SM_CYCURSOR

// Rows of a picture: 'X' black, '.' white, anything else transparent.
using Art = std::span<const std::string_view>;

// The tip is in column 16 of the first row, which is the hot spot {kCell / 2, 0} given in the
// table. Moving the picture means moving that point.
constexpr std::string_view kUpArrow[] = {
    "                X",     "               X.X",     "              X...X",     "             X.....X",
    "            X.......X", "           X.........X", "          X...........X", "          XXXXX...XXXXX",
    "              X...X",   "              X...X",    "              X...X",     "              X...X",
    "              X...X",   "              X...X",    "              X...X",     "              X...X",
    "              X...X",   "              X...X",    "              X...X",     "              X...X",
    "              XXXXX",
};

// The arrow with a question mark beside it.
constexpr std::string_view kHelp[] = {
    "X",
    "XX",
    "X.X          .....",
    "X..X        .XXXXX.",
    "X...X      .XX...XX.",
    "X....X     .XX...XX.",
    "X.....X     ....XX.",
    "X......X      .XX.",
    "X.......X     .XX.",
    "X........X    ....",
    "X.....XXXXX   .XX.",
    "X..X..X       .XX.",
    "X.X X..X      ....",
    "XX  X..X",
    "X    X..X",
    "     X..X",
    "      X..X",
    "      X..X",
    "       XX",
};

struct SystemCursor {
    WORD id;
    SystemPointer pointer;
    POINT hotSpot;  // arrows point with their tip, the others with their centre
    Art art;        // empty: every desktop has the shape
};

constexpr POINT kTip{0, 0};
constexpr POINT kCentre{kCell / 2, kCell / 2};

// The entry 32512 must stay: cursor.cpp falls back to it for numbers that are not listed here.
const std::array<SystemCursor, 14> kSystemCursors{{
    {32512, SystemPointer::Arrow, kTip, {}},
    {32513, SystemPointer::IBeam, kCentre, {}},
    {32514, SystemPointer::Wait, kCentre, {}},
    {32515, SystemPointer::Cross, kCentre, {}},
    {32516, SystemPointer::UpArrow, {kCell / 2, 0}, kUpArrow},
    {32642, SystemPointer::SizeNWSE, kCentre, {}},
    {32643, SystemPointer::SizeNESW, kCentre, {}},
    {32644, SystemPointer::SizeWE, kCentre, {}},
    {32645, SystemPointer::SizeNS, kCentre, {}},
    {32646, SystemPointer::SizeAll, kCentre, {}},
    {32648, SystemPointer::No, kCentre, {}},
    {32649, SystemPointer::Hand, {5, 0}, {}},  // the tip of the pointing finger
    {32650, SystemPointer::AppStarting, kTip, {}},
    {32651, SystemPointer::Help, kTip, kHelp},
}};

// Gives an empty vector for an empty picture, else kCell x kCell pixels row by row from the top
// left. A picture smaller than the cell leaves the rest transparent, and rows or columns past 32
// are cut off.
std::vector<std::uint32_t> Pixels(Art art) {
    std::vector<std::uint32_t> argb;
    if (art.empty()) return argb;
    argb.assign(static_cast<std::size_t>(kCell) * kCell, 0);
    for (std::size_t y = 0; y < art.size() && y < kCell; ++y) {
        for (std::size_t x = 0; x < art[y].size() && x < kCell; ++x) {
            const char c = art[y][x];
            // Alpha is in the top byte, so both colours are opaque and untouched pixels stay at 0.
            // The 'X' in row 1, column 15 of the up arrow lands at index 1 * 32 + 15 = 47.
            if (c == 'X' || c == '.') argb[y * kCell + x] = c == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    return argb;
}

}  // namespace

std::optional<display::PointerShape> SystemCursorShape(WORD id) {
    for (const SystemCursor& c : kSystemCursors) {
        if (c.id == id) return display::PointerShape{c.pointer, kCell, kCell, c.hotSpot.x, c.hotSpot.y, Pixels(c.art)};
    }
    // Callers depend on this empty answer: LoadCursorA fails on it when there is no instance, and
    // ShapeOf shows the arrow instead.
    return std::nullopt;
}

}  // namespace gdisuite::user
