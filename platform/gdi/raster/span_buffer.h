// Spans gathered for one drawing call: the first few live inside the buffer
// itself, so that a short stroke costs no allocation.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "gdi/region.h"

namespace gdisuite::gdi {

class SpanBuffer {
public:
    void push_back(const Span& span) {
        if (m_count < m_inline.size()) {
            m_inline[m_count++] = span;
            return;
        }
        spill(span);
    }
    std::span<const Span> spans() const {
        if (!m_heap.empty()) return m_heap;
        return {m_inline.data(), m_count};
    }

private:
    // Past the inline spans every span goes to the heap, the inline ones first.
    void spill(const Span& span) {
        if (m_heap.empty()) m_heap.assign(m_inline.begin(), m_inline.end());
        m_heap.push_back(span);
    }

    std::array<Span, 24> m_inline;  // the rows of a level line of a pen up to about 20 pixels
    std::size_t m_count = 0;
    std::vector<Span> m_heap;
};

}  // namespace gdisuite::gdi
