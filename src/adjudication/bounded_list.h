#pragma once
// A list with a fixed capacity that refuses what does not fit, for the working lists of the
// adjudication (candidates of a contest, convoying fleets, the convoy search path).

#include <algorithm>
#include <array>
#include <cstddef>

namespace envoy {

template <typename T, std::size_t Capacity>
class BoundedList {
public:
    // False, and the list unchanged, when it is full.
    bool PushBack(const T& value) {
        if (m_size == Capacity) {
            return false;
        }
        m_items[m_size++] = value;
        return true;
    }
    void PopBack() {
        if (m_size > 0) {
            --m_size;
        }
    }
    void Clear() { m_size = 0; }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    std::size_t Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    bool Full() const { return m_size == Capacity; }
    static constexpr std::size_t MaxSize() { return Capacity; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_size; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size = 0;
};

}  // namespace envoy
