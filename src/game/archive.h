#pragma once
// The byte encoding of game files: little-endian int32 and length-prefixed 8-bit strings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/types.h"

namespace envoy {

class ArchiveWriter {
public:
    static constexpr bool kIsLoading = false;
    ArchiveWriter() = default;
    // Room for `expected` bytes taken at once, for a writer whose output size is known about.
    explicit ArchiveWriter(std::size_t expected) { m_bytes.reserve(expected); }
    void Int(int32 value) { U32(static_cast<std::uint32_t>(value)); }
    void String(const std::string& text);
    // Bytes as they are, for data that carry their own length.
    void Raw(std::span<const std::uint8_t> bytes);
    const std::vector<std::uint8_t>& Bytes() const& { return m_bytes; }
    std::vector<std::uint8_t> Bytes() && { return std::move(m_bytes); }

private:
    void Byte(std::uint8_t b) { m_bytes.push_back(b); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v) {
        const auto at = m_bytes.size();
        m_bytes.resize(at + 4);
        for (int i = 0; i < 4; ++i, v >>= 8) {
            m_bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
        }
    }
    std::vector<std::uint8_t> m_bytes;
};

// Reads from a byte buffer. The first failure (end of data) sticks: later reads yield zero and
// empty strings, so a reader can walk a whole record and test Ok() once.
class ArchiveReader {
public:
    static constexpr bool kIsLoading = true;
    explicit ArchiveReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    int32 Int();
    std::string String();
    // The next `count` bytes as they are; nothing (and the failure sticks) when fewer are left.
    std::optional<std::span<const std::uint8_t>> Raw(std::size_t count);
    bool Ok() const { return m_ok; }
    void Fail() { m_ok = false; }
    std::size_t Position() const { return m_pos; }

private:
    std::optional<std::uint8_t> Byte();
    std::optional<std::uint16_t> U16();
    std::optional<std::uint32_t> U32();
    // Reads a length prefix; sets wide when the prefix announces 16-bit characters.
    std::optional<std::uint32_t> Length(bool& wide);
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

}  // namespace envoy
