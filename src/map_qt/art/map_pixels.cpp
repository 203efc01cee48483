/*
 * Turns a palette picture into bytes and back: the tag, then width, height and colour count as
 * 16-bit values, the colour table as 32-bit values, then runs of one palette index byte and a
 * 16-bit length, all little-endian. WriteMapPixels joins the rows into one stream of indices, so a
 * run can carry on past the end of a row. ReadMapPixels checks every field through Reader and lays
 * the runs straight into a 32-bit picture. Short, out-of-range or incomplete input gives nothing
 * rather than part of a picture.
 */
#include "map_qt/art/map_pixels.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace envoy::art {
namespace {

// The four bytes that open every picture; Skip compares exactly these four, with no terminator.
constexpr std::string_view kMagic = "ENVM";
// Bounds each side that ReadMapPixels accepts, so the largest picture it allocates is 4096 x 4096.
constexpr int kLargestSide = 4096;
// Each run is one palette index byte followed by a 16-bit length: 3 bytes.
constexpr std::size_t kRunBytes = 1 + sizeof(std::uint16_t);

// Writes the value's bytes in little-endian order whatever the host's order, so ReadMapPixels
// reads them back the same on any machine.
template <typename T>
void Append(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Reads forward over the bytes; every read past their end fails the whole picture.
class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : m_at(bytes.constData()), m_end(bytes.constData() + bytes.size()) {}

    template <typename T>
    bool Read(T& value) {
        // Checks the bytes left before reading, so a failed read leaves both the value and the
        // position unchanged.
        if (m_end - m_at < static_cast<std::ptrdiff_t>(sizeof(T))) {
            return false;
        }
        value = qFromLittleEndian<T>(m_at);
        m_at += sizeof(T);
        return true;
    }
    // Moves past the bytes only when all of them match; on a mismatch the position stays where it
    // was.
    bool Skip(std::string_view expected) {
        if (m_end - m_at < static_cast<std::ptrdiff_t>(expected.size()) ||
            std::string_view(m_at, expected.size()) != expected) {
            return false;
        }
        m_at += expected.size();
        return true;
    }
    std::size_t Left() const { return static_cast<std::size_t>(m_end - m_at); }

private:
    const char* m_at;
    const char* m_end;
};

}  // namespace

QByteArray WriteMapPixels(const QImage& picture) {
    const QList<QRgb> colours = picture.colorTable();
    QByteArray bytes(kMagic.data(), static_cast<qsizetype>(kMagic.size()));
    Append<std::uint16_t>(bytes, static_cast<std::uint16_t>(picture.width()));
    Append<std::uint16_t>(bytes, static_cast<std::uint16_t>(picture.height()));
    // The count goes out as 16 bits; ReadMapPixels accepts only 1..256.
    Append<std::uint16_t>(bytes, static_cast<std::uint16_t>(colours.size()));
    for (const QRgb colour : colours) {
        Append<std::uint32_t>(bytes, colour);
    }
    // Copying row by row, `width` bytes at a time, drops the padding that 8-bit rows carry,
    // leaving exactly width * height indices.
    std::vector<uchar> pixels;
    pixels.reserve(static_cast<std::size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        pixels.insert(pixels.end(), row, row + picture.width());
    }
    // A run is capped at 65535 pixels because its length has 16 bits: a stretch of 70000 pixels of
    // index 2 goes out as a run of 65535 and a run of 4465.
    for (auto run = pixels.begin(); run != pixels.end();) {
        const auto limit = run + std::min<std::ptrdiff_t>(
                                     pixels.end() - run, std::numeric_limits<std::uint16_t>::max());
        // The search starts at `run`, whose own pixel matches, so `end` lies at least one past it
        // and the loop always moves on.
        const auto end = std::find_if(run, limit, [colour = *run](uchar c) { return c != colour; });
        bytes.append(static_cast<char>(*run));
        Append<std::uint16_t>(bytes, static_cast<std::uint16_t>(end - run));
        run = end;
    }
    return bytes;
}

std::optional<QImage> ReadMapPixels(const QByteArray& bytes) {
    Reader in(bytes);
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t colourCount = 0;
    // The magic and the three header values are read in the order WriteMapPixels writes them; zero
    // or oversized sides and a colour count outside 1..256 all fail.
    if (!in.Skip(kMagic) || !in.Read(width) || !in.Read(height) || !in.Read(colourCount) ||
        width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        colourCount == 0 || colourCount > 256) {
        return std::nullopt;
    }
    std::vector<QRgb> colours(colourCount);
    for (QRgb& colour : colours) {
        std::uint32_t value = 0;
        if (!in.Read(value)) {
            return std::nullopt;
        }
        // Format_RGB32 keeps its top byte at 0xff, so alpha is forced opaque whatever the stored
        // value holds.
        colour = value | 0xff000000u;
    }
    QImage picture(width, height, QImage::Format_RGB32);
    // The bytes left must be whole runs, so the two Reads in the loop below cannot fail and their
    // results go unchecked.
    if (picture.isNull() || in.Left() % kRunBytes != 0) {
        return std::nullopt;
    }
    // 32-bit rows need no padding, so the picture's pixels are one stretch of memory.
    auto* to = reinterpret_cast<QRgb*>(picture.bits());
    const auto* const end = to + static_cast<std::size_t>(width) * height;
    while (in.Left() != 0) {
        std::uint8_t index = 0;
        std::uint16_t length = 0;
        in.Read(index);
        in.Read(length);
        // Rejects an index beyond the colour table, an empty run, and a run longer than the pixels
        // still to fill.
        if (index >= colourCount || length == 0 || end - to < length) {
            return std::nullopt;
        }
        to = std::fill_n(to, length, colours[index]);
    }
    // Too few pixels fails as well, so any picture returned has every pixel written.
    if (to != end) {
        return std::nullopt;
    }
    return picture;
}

}  // namespace envoy::art
