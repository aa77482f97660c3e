/*
 * Copies a tab's members between TabItem and a program's ANSI or wide item structure. ReadItem and
 * WriteItem only forward to the templates Read and Write, where the type of the text pointer
 * selects the conversion. Text is kept as ANSI in both cases, so the wide forms convert on the way
 * in and out.
 */
#include "user/controls/tab_item.h"

#include <algorithm>
#include <cstring>

#include "kernel/wide/wide_args.h"

namespace gdisuite::user {
namespace {

// A null pointer becomes an empty string, since std::string cannot be built from null.
std::string TextOf(LPCSTR text) {
    return text ? text : "";
}
std::string TextOf(LPCWSTR text) {
    return text ? kernel::AnsiOf(text) : std::string();
}

void CopyText(const std::string& text, LPSTR out, int count) {
    // `count` includes the terminator and must be at least 1, which Write checks: "General" into 4
    // characters gives "Gen".
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(count - 1));
    text.copy(out, n);
    out[n] = '\0';
}
void CopyText(const std::string& text, LPWSTR out, int count) {
    kernel::CopyToWide(text, out, count);
}

// The application data starts where lParam does: TCITEMHEADER's members come first in both.
template <typename Item>
const unsigned char* DataOf(const Item& item) {
    return reinterpret_cast<const unsigned char*>(&item) + offsetof(Item, lParam);
}
template <typename Item>
unsigned char* DataOf(Item& item) {
    return reinterpret_cast<unsigned char*>(&item) + offsetof(Item, lParam);
}

template <typename Item>
void Read(const Item& in, std::size_t extra, TabItem& tab) {
    if (in.mask & TCIF_TEXT) {
        tab.text = TextOf(in.pszText);
    }
    if (in.mask & TCIF_IMAGE) {
        tab.image = in.iImage;
    }
    if (in.mask & TCIF_STATE) {
        // Bits outside the mask survive: state 5 with mask 6 and new bits 2 gives 1 | 2 = 3.
        tab.state = (tab.state & ~in.dwStateMask) | (in.dwState & in.dwStateMask);
    }
    if (in.mask & TCIF_PARAM) {
        // The caller's structure must hold `extra` bytes from lParam on, which may reach past the
        // declared type.
        tab.data.assign(DataOf(in), DataOf(in) + extra);
    }
}

template <typename Item>
void Write(const TabItem& tab, DWORD state, std::size_t extra, Item& out) {
    if ((out.mask & TCIF_TEXT) && out.pszText && out.cchTextMax > 0) {
        CopyText(tab.text, out.pszText, out.cchTextMax);
    }
    if (out.mask & TCIF_IMAGE) {
        out.iImage = tab.image;
    }
    if (out.mask & TCIF_STATE) {
        out.dwState = state & out.dwStateMask;
    }
    if (out.mask & TCIF_PARAM) {
        unsigned char* data = DataOf(out);
        // Zeroed first, so that no stale bytes remain if the stored data is shorter.
        std::fill(data, data + extra, 0);
        std::memcpy(data, tab.data.data(), std::min(extra, tab.data.size()));
    }
}

}  // namespace

void ReadItem(const TCITEMA& in, std::size_t extra, TabItem& tab) {
    Read(in, extra, tab);
}
void ReadItem(const TCITEMW& in, std::size_t extra, TabItem& tab) {
    Read(in, extra, tab);
}
void WriteItem(const TabItem& tab, DWORD state, std::size_t extra, TCITEMA& out) {
    Write(tab, state, extra, out);
}
void WriteItem(const TabItem& tab, DWORD state, std::size_t extra, TCITEMW& out) {
    Write(tab, state, extra, out);
}

}  // namespace gdisuite::user
