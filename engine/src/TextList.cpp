/*
 * Strings are packed end to end in one buffer, with the end offset of each kept beside it, so an
 * item runs from the previous end to its own.
 */
#include "eng/TextList.h"

namespace eng {

void TextList::push_back(std::string_view text) {
    m_text.append(text.data(), text.size());
    m_ends.push_back(m_text.size());
}

void TextList::clear() {
    m_text.clear();
    m_ends.clear();
}

void TextList::dropFront(size_t n) {
    if (n >= m_ends.size()) {
        clear();
        return;
    }
    if (n == 0) return;
    // Dropping two of "ab", "c", "def" (ends 2, 3, 6) cuts 3 characters and leaves one end, 6 - 3
    // = 3.
    const size_t cut = m_ends[n - 1];
    m_text.erase(0, cut);
    m_ends.erase(m_ends.begin(), m_ends.begin() + static_cast<std::ptrdiff_t>(n));
    for (size_t& e : m_ends) e -= cut;
}

bool operator==(const TextList& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace eng
