#pragma once
// A short text kept in place, of at most N characters: the names of a game's provinces and
// powers and the lines of its orders, so that a game state is plain bytes that copy as they lie.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace envoy {

template <std::size_t N>
class FixedText {
    static_assert(N > 0 && N < 256, "the length is kept in one byte");

public:
    static constexpr std::size_t kCapacity = N;

    constexpr FixedText() = default;
    // A text longer than N characters keeps its first N: the readers of files and entry refuse
    // such a text before it gets here.
    constexpr explicit FixedText(std::string_view text) { Assign(text); }
    constexpr FixedText(std::initializer_list<char> chars) {
        Assign(std::string_view(chars.begin(), chars.size()));
    }
    constexpr FixedText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }

    constexpr std::string_view view() const { return {m_chars.data(), m_size}; }
    constexpr operator std::string_view() const { return view(); }
    operator std::string() const { return str(); }
    std::string str() const { return std::string(view()); }
    // Ends at the first NUL, where a stored NUL would end it in a character array.
    constexpr const char* c_str() const { return m_chars.data(); }
    constexpr const char* data() const { return m_chars.data(); }
    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr char operator[](std::size_t i) const { return m_chars[i]; }
    constexpr const char* begin() const { return m_chars.data(); }
    constexpr const char* end() const { return m_chars.data() + m_size; }

    // Every character past the text is zero, so that equal texts are equal bytes.
    constexpr bool operator==(const FixedText&) const = default;
    friend constexpr bool operator==(const FixedText& a, std::string_view b) {
        return a.view() == b;
    }
    friend constexpr bool operator==(const FixedText& a, const char* b) {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const FixedText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const std::vector<FixedText>& a, const std::vector<std::string>& b) {
        return std::ranges::equal(
            a, b, [](const FixedText& x, const std::string& y) { return x.view() == y; });
    }
    friend std::string operator+(const FixedText& a, std::string_view b) {
        std::string text(a.view());
        text += b;
        return text;
    }
    friend std::string operator+(std::string_view a, const FixedText& b) {
        std::string text(a);
        text += b.view();
        return text;
    }
    friend std::string operator+(const char* a, const FixedText& b) {
        return std::string_view(a) + b;
    }
    friend std::string operator+(const std::string& a, const FixedText& b) {
        return std::string_view(a) + b;
    }
    friend std::string operator+(const FixedText& a, const char* b) {
        return a + std::string_view(b);
    }
    friend std::string operator+(const FixedText& a, const std::string& b) {
        return a + std::string_view(b);
    }
    template <class Stream>
    friend auto operator<<(Stream& out, const FixedText& text) -> decltype(out << text.view()) {
        return out << text.view();
    }

private:
    // Copies the text's own characters only: past the old text every character is zero
    // already, so only what the new one leaves of the old is cleared.
    constexpr void Assign(std::string_view text) {
        const std::size_t size = std::min(text.size(), N);
        std::copy_n(text.begin(), size, m_chars.begin());
        if (size < m_size) {
            std::fill(m_chars.begin() + size, m_chars.begin() + m_size, '\0');
        }
        m_size = static_cast<std::uint8_t>(size);
    }

    std::array<char, N + 1> m_chars{};  // the text, then zeros: one at least, for c_str()
    std::uint8_t m_size = 0;
};

}  // namespace envoy
