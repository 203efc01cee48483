#pragma once
// Where the land takes each province's shade at actual size: stretches of rows, rendered by the
// build from the map's shapes and read by the window at start.

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

namespace envoy::art {

struct ProvinceRun {
    std::uint16_t province = 0;  // 1..75
    std::uint16_t y = 0;
    std::uint16_t x = 0;
    std::uint16_t length = 0;
    bool operator==(const ProvinceRun&) const = default;
};

// The stretches of a picture whose grey level names a province (0 for none), row by row.
std::vector<ProvinceRun> RunsOf(const QImage& provinces);

QByteArray WriteProvinceRuns(const std::vector<ProvinceRun>& runs);
// Nothing when the bytes are not runs inside the map picture.
std::optional<std::vector<ProvinceRun>> ReadProvinceRuns(const QByteArray& bytes);

}  // namespace envoy::art
