// A list of short texts kept end to end in one buffer: appending a text copies its characters and
// allocates only when the buffer or the index grows, whatever the texts' lengths. Items are read
// as string views, which stay valid until the list next changes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Characters of all items share one string, and a parallel index holds one end offset per item, so
// no item has a string of its own. Reading an item means cutting a view between two neighbouring
// offsets. Iterators carry only the list and an item number and go through the same indexed read.
class TextList {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        // operator* returns a view by value, so there is no stored string_view to point at; this
        // holder keeps the temporary alive until the end of the full expression that uses the
        // arrow.
        struct pointer {
            std::string_view v;
            const std::string_view* operator->() const { return &v; }
        };

        const_iterator() = default;
        const_iterator(const TextList* list, size_t i) : m_list(list), m_i(i) {}
        std::string_view operator*() const { return (*m_list)[m_i]; }
        pointer operator->() const { return pointer{**this}; }
        // A negative n wraps when cast, and the unsigned addition wraps back: at item 5, n = -2
        // reads item 3.
        std::string_view operator[](difference_type n) const { return (*m_list)[m_i + size_t(n)]; }
        const_iterator& operator++() { ++m_i; return *this; }
        const_iterator operator++(int) { const_iterator t = *this; ++m_i; return t; }
        const_iterator& operator--() { --m_i; return *this; }
        const_iterator operator--(int) { const_iterator t = *this; --m_i; return t; }
        // Computed in signed arithmetic so that n may be negative; -= relies on this by passing
        // -n.
        const_iterator& operator+=(difference_type n) { m_i = size_t(difference_type(m_i) + n); return *this; }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        // Both indices are converted before subtracting, so item 2 minus item 5 gives -3 and not a
        // huge unsigned number.
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return difference_type(a.m_i) - difference_type(b.m_i);
        }
        // Comparisons look at the index alone, so they mean something only for iterators of the
        // same list.
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_i == b.m_i; }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) { return a.m_i != b.m_i; }
        friend bool operator<(const const_iterator& a, const const_iterator& b) { return a.m_i < b.m_i; }
        friend bool operator>(const const_iterator& a, const const_iterator& b) { return a.m_i > b.m_i; }
        friend bool operator<=(const const_iterator& a, const const_iterator& b) { return a.m_i <= b.m_i; }
        friend bool operator>=(const const_iterator& a, const const_iterator& b) { return a.m_i >= b.m_i; }

    private:
        const TextList* m_list = nullptr;
        size_t m_i = 0;
    };
    using iterator = const_iterator;
    using reverse_iterator = std::reverse_iterator<const_iterator>;
    using const_reverse_iterator = reverse_iterator;
    using value_type = std::string_view;
    using size_type = size_t;

    size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    // Requires i < size(); nothing is checked. With "ab", "" and "cde" the ends are 2, 2, 5: item
    // 1 is empty, and item 2 starts at 2 with length 3.
    std::string_view operator[](size_t i) const {
        const size_t from = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_text.data() + from, m_ends[i] - from);
    }
    std::string_view front() const { return (*this)[0]; }
    // Needs a non-empty list: at size 0 the index wraps to the largest size_t.
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }

    void push_back(std::string_view text);
    void clear();
    // Item 0 is read from offset 0, so the remaining ends must count from the new start of the
    // text: 2, 2, 5 less one item becomes 0, 3.
    void dropFront(size_t n);   // the n oldest items (all of them when n >= size())

    friend bool operator==(const TextList& a, const std::vector<std::string>& b);
    friend bool operator==(const std::vector<std::string>& b, const TextList& a) { return a == b; }
    friend bool operator!=(const TextList& a, const std::vector<std::string>& b) { return !(a == b); }
    friend bool operator!=(const std::vector<std::string>& b, const TextList& a) { return !(a == b); }

private:
    std::string m_text;
    // Never descending; an empty item repeats the previous end.
    std::vector<size_t> m_ends;   // where each item ends in m_text
};

}  // namespace eng
