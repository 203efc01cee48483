/*
 * Turns a picture whose grey level names a province into horizontal runs, and stores those runs as
 * bytes: a tag, then four little-endian 16-bit values per run (province, y, x, length). RunsOf
 * scans each row for stretches of one level and keeps those with a nonzero level. ReadProvinceRuns
 * accepts only bytes that are the tag plus whole runs, where every run names a province
 * 1..kProvinceCount and lies inside the map.
 */
#include "map_qt/art/province_runs.h"

#include <QtEndian>
#include <cstring>
#include <string_view>

#include "game/types.h"

namespace envoy::art {
namespace {

constexpr std::string_view kMagic = "ENVR";
constexpr std::size_t kRunBytes = 4 * sizeof(std::uint16_t);

}  // namespace

std::vector<ProvinceRun> RunsOf(const QImage& provinces) {
    // Each row is cut into stretches of equal level. Level 0 is land of no province and is
    // skipped: a row at y = 10 with levels 0 0 5 5 5 0 gives the single run {5, 10, 2, 3}.
    const QImage grey = provinces.convertToFormat(QImage::Format_Grayscale8);
    std::vector<ProvinceRun> runs;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width();) {
            int end = x + 1;
            while (end < grey.width() && row[end] == row[x]) {
                ++end;
            }
            if (row[x] != 0) {
                runs.push_back({row[x], static_cast<std::uint16_t>(y),
                                static_cast<std::uint16_t>(x),
                                static_cast<std::uint16_t>(end - x)});
            }
            x = end;
        }
    }
    return runs;
}

QByteArray WriteProvinceRuns(const std::vector<ProvinceRun>& runs) {
    QByteArray bytes(kMagic.data(), static_cast<qsizetype>(kMagic.size()));
    for (const ProvinceRun& run : runs) {
        // The values go out in the struct's field order, which ReadProvinceRuns reads back in the
        // same order.
        for (const std::uint16_t value : {run.province, run.y, run.x, run.length}) {
            const auto little = qToLittleEndian(value);
            bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
        }
    }
    return bytes;
}

std::optional<std::vector<ProvinceRun>> ReadProvinceRuns(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    // Anything shorter than the tag, bytes that are not whole 8-byte runs after it, or a wrong tag
    // all fail before any run is read.
    if (size < kMagic.size() || (size - kMagic.size()) % kRunBytes != 0 ||
        std::string_view(bytes.constData(), kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    std::vector<ProvinceRun> runs((size - kMagic.size()) / kRunBytes);
    const char* at = bytes.constData() + kMagic.size();
    for (ProvinceRun& run : runs) {
        for (std::uint16_t* value : {&run.province, &run.y, &run.x, &run.length}) {
            *value = qFromLittleEndian<std::uint16_t>(at);
            at += sizeof(std::uint16_t);
        }
        // x + length is added as int, so a large length cannot wrap round and slip past the width
        // check.
        if (run.province < 1 || run.province > kProvinceCount || run.y >= kMapHeight ||
            run.length == 0 || run.x + run.length > kMapWidth) {
            return std::nullopt;
        }
    }
    return runs;
}

}  // namespace envoy::art
