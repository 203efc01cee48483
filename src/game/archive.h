#pragma once
// The byte encoding of game files: little-endian int32 and length-prefixed 8-bit strings.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/types.h"

namespace envoy {

// A value in the byte order of files, little-endian, from the machine's and back.
constexpr std::uint32_t LittleEndian(std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) {
        return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
    }
    return v;
}

// The FNV-1a hash of the bytes: the checksum of a file's extension block and its sections. With
// `hash`, the hash of earlier bytes, that of those bytes followed by these.
inline constexpr std::uint32_t kFnv1aStart = 2166136261u;
std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint32_t hash = kFnv1aStart);

class ArchiveWriter {
public:
    static constexpr bool kIsLoading = false;
    ArchiveWriter() = default;
    // Room for `expected` bytes taken at once, for a writer whose output size is known about.
    explicit ArchiveWriter(std::size_t expected) : m_buffer(expected) {}
    void Int(int32 value) { U32(static_cast<std::uint32_t>(value)); }
    // Values written back to back with one check for room: a record of a game's many.
    void Ints(std::span<const int32> values) {
        std::uint8_t* at = Room(4 * values.size());
        for (const int32 value : values) {
            std::memcpy(at, &value, 4);
            if constexpr (std::endian::native == std::endian::big) {
                std::reverse(at, at + 4);
            }
            at += 4;
        }
    }
    void String(std::string_view text) {
        if (text.size() < 0xFF) {
            // Names and order lines: the length byte and the text in one piece of room.
            std::uint8_t* at = Room(1 + text.size());
            *at = static_cast<std::uint8_t>(text.size());
            std::memcpy(at + 1, text.data(), text.size());
        } else {
            LongString(text);
        }
    }
    // Bytes as they are, for data that carry their own length.
    void Raw(std::span<const std::uint8_t> bytes);
    // The bytes written so far, valid until the next write.
    std::span<const std::uint8_t> View() const { return {m_buffer.data(), m_size}; }
    std::vector<std::uint8_t> Bytes() const& {
        return {m_buffer.begin(), m_buffer.begin() + Size()};
    }
    std::vector<std::uint8_t> Bytes() && {
        m_buffer.resize(m_size);
        return std::move(m_buffer);
    }

private:
    // A game is written value by value, about a thousand of them, each into room that is
    // usually there already: no per-byte bookkeeping of a growing vector.
    std::uint8_t* Room(std::size_t count) {
        if (m_buffer.size() - m_size < count) {
            Grow(count);
        }
        std::uint8_t* at = m_buffer.data() + m_size;
        m_size += count;
        return at;
    }
    void Grow(std::size_t count);
    void LongString(std::string_view text);
    std::ptrdiff_t Size() const { return static_cast<std::ptrdiff_t>(m_size); }
    void Byte(std::uint8_t b) { *Room(1) = b; }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v) {
        v = LittleEndian(v);
        // One store of the whole value: byte by byte, each store could alias the writer's
        // own members and would make them be read again.
        std::memcpy(Room(4), &v, 4);
    }
    std::vector<std::uint8_t> m_buffer;  // the bytes written, then unused room
    std::size_t m_size = 0;
};

// Reads from a byte buffer. The first failure (end of data) sticks: later reads yield zero and
// empty strings, so a reader can walk a whole record and test Ok() once.
class ArchiveReader {
public:
    static constexpr bool kIsLoading = true;
    explicit ArchiveReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    int32 Int();
    std::string String();
    // The next string passed over without making it: its characters as they lie when they are
    // 8-bit, and whether they lie as the writer puts them (behind the shortest length prefix), so
    // that the bytes can be written again as they are. The failure sticks as for String().
    struct PassedString {
        std::span<const std::uint8_t> text;
        bool asWritten = false;
    };
    PassedString SkipString();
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
