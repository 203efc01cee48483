/*
 * Encodes and decodes the game-file byte format. ArchiveWriter appends little-endian integers and
 * length-prefixed strings to a buffer that grows by doubling. ArchiveReader walks a span with one
 * cursor and a failure flag that stays set. Every reader method goes through Byte() or Raw(), so
 * the first overrun clears m_ok and every later read fails as well. A string's length is one byte,
 * or 0xFF followed by a 16-bit or 32-bit length; the reader also accepts a 0xFFFE marker for
 * 16-bit characters, which the writer never emits.
 */
#include "game/archive.h"

#include <algorithm>

namespace envoy {

std::uint32_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint32_t hash) {
    for (const auto b : bytes) {
        // Each byte is XORed in before the multiply by the 32-bit FNV prime, the order that makes
        // this FNV-1a.
        hash = (hash ^ b) * 16777619u;
    }
    return hash;
}

void ArchiveWriter::U16(std::uint16_t v) {
    Byte(static_cast<std::uint8_t>(v & 0xFF));
    Byte(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::Grow(std::size_t count) {
    // The second operand covers a request larger than the doubled size; with 8 bytes held, 6 used
    // and 5 asked for, the buffer grows to max(16, 11) = 16.
    m_buffer.resize(std::max(m_buffer.size() * 2, m_size + count));
}

void ArchiveWriter::LongString(std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    Byte(0xFF);
    // After the 0xFF byte, 0xFFFE and 0xFFFF are markers, so only lengths below 0xFFFE take the
    // 16-bit form; a length of 70000 is written FF FF FF and then four bytes.
    if (length < 0xFFFE) {
        U16(static_cast<std::uint16_t>(length));
    } else {
        U16(0xFFFF);
        U32(length);
    }
    std::copy(text.begin(), text.end(), Room(text.size()));
}

void ArchiveWriter::Raw(std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), Room(bytes.size()));
}

std::optional<std::span<const std::uint8_t>> ArchiveReader::Raw(std::size_t count) {
    // Subtracting instead of adding cannot overflow, because m_pos never passes the size.
    if (!m_ok || count > m_bytes.size() - m_pos) {
        m_ok = false;
        return std::nullopt;
    }
    const auto bytes = m_bytes.subspan(m_pos, count);
    m_pos += count;
    return bytes;
}

std::optional<std::uint8_t> ArchiveReader::Byte() {
    if (!m_ok || m_pos >= m_bytes.size()) {
        m_ok = false;
        return std::nullopt;
    }
    return m_bytes[m_pos++];
}

std::optional<std::uint16_t> ArchiveReader::U16() {
    const auto lo = Byte();
    const auto hi = Byte();
    if (!lo || !hi) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(*lo | (*hi << 8));
}

std::optional<std::uint32_t> ArchiveReader::U32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto b = Byte();
        if (!b) {
            return std::nullopt;
        }
        value |= static_cast<std::uint32_t>(*b) << shift;
    }
    return value;
}

int32 ArchiveReader::Int() {
    const auto v = U32();
    return v ? static_cast<int32>(*v) : 0;
}

std::optional<std::uint32_t> ArchiveReader::Length(bool& wide) {
    const auto first = Byte();
    if (!first) {
        return std::nullopt;
    }
    if (*first < 0xFF) {
        return *first;
    }
    const auto second = U16();
    if (!second) {
        return std::nullopt;
    }
    // The wide marker is followed by a complete length prefix of its own, read by recursion.
    if (*second == 0xFFFE) {
        wide = true;
        bool nested = false;
        const auto length = Length(nested);
        if (nested) {  // the marker may appear only once
            m_ok = false;
            return std::nullopt;
        }
        return length;
    }
    if (*second < 0xFFFE) {
        return *second;
    }
    return U32();
}

std::string ArchiveReader::String() {
    bool wide = false;
    const auto length = Length(wide);
    if (!length) {
        return {};
    }
    // A wide string takes two bytes per character, and the check below counts bytes in 64 bits so
    // that a 32-bit length times two cannot wrap.
    const std::uint64_t unit = wide ? 2 : 1;
    // Compare with what is left before allocating: a hostile length must not exhaust memory.
    if (static_cast<std::uint64_t>(*length) * unit > m_bytes.size() - m_pos) {
        m_ok = false;
        return {};
    }
    if (!wide) {
        // In one piece: a history's reports run to thousands of characters.
        const auto* first = m_bytes.data() + m_pos;
        m_pos += *length;
        return {first, first + *length};
    }
    std::string text;
    text.reserve(*length);
    for (std::uint32_t i = 0; i < *length; ++i) {
        const auto c = U16();
        text.push_back(static_cast<char>(*c <= 0xFF ? *c : '?'));
    }
    return text;
}

ArchiveReader::PassedString ArchiveReader::SkipString() {
    const std::size_t start = m_pos;
    bool wide = false;
    const auto length = Length(wide);
    if (!length) {
        return {};
    }
    const std::uint64_t size = std::uint64_t{*length} * (wide ? 2 : 1);
    if (size > m_bytes.size() - m_pos) {
        m_ok = false;
        return {};
    }
    const auto text = m_bytes.subspan(m_pos, static_cast<std::size_t>(size));
    m_pos += text.size();
    if (wide) {
        return {};
    }
    // This is the shortest prefix the writer would choose for the length. A length of 10 stored as
    // FF 0A 00 uses 3 bytes where 1 suffices, so asWritten is false.
    const std::size_t prefix = *length < 0xFF ? 1 : *length < 0xFFFE ? 3 : 7;
    return {text, m_pos - start == prefix + text.size()};
}

}  // namespace envoy
