#include "map_qt/territory_colours.h"

#include <QFile>
#include <QSize>
#include <algorithm>
#include <array>
#include <vector>

#include "game/land_holders.h"
#include "map_qt/art/province_runs.h"
#include "map_qt/map_painter.h"

namespace envoy::qt {

QColor TerritoryShade(int power) {
    // Chosen by eye rather than mixed from the markers' colours: Russia's white and France's
    // cyan, mixed with white, would vanish into the land and the sea.
    static const std::array<QColor, kPowerCount + 1> kShades = {
        QColor(),               // nobody
        QColor(250, 232, 110),  // Turkey
        QColor(214, 196, 232),  // Russia
        QColor(150, 222, 130),  // Italy
        QColor(168, 168, 168),  // Germany
        QColor(120, 190, 196),  // France
        QColor(150, 164, 250),  // England
        QColor(245, 150, 140),  // Austria
    };
    return power >= 1 && power <= kPowerCount ? kShades[static_cast<std::size_t>(power)] : QColor();
}

art::ProvinceFills OwnerFills(const GameState& game) {
    art::ProvinceFills fills;
    for (int p = 1; p <= kProvinceCount; ++p) {
        fills[static_cast<std::size_t>(p)] = TerritoryShade(TerritoryOwner(game, p));
    }
    return fills;
}

namespace {

using ProvinceRuns = std::array<std::vector<art::ProvinceRun>, kProvinceCount + 1>;

// Where each province's shade goes, read once from what the build renders from the map's
// shapes.
const ProvinceRuns& RunsOfProvinces() {
    static const ProvinceRuns kRuns = [] {
        MapPictures::Get();  // registers the pictures' resources
        QFile file(QStringLiteral(":/envoy/provinces.runs"));
        ProvinceRuns runs;
        if (!file.open(QIODevice::ReadOnly)) {
            return runs;  // a broken build: the land stays plain
        }
        for (const auto& run :
             art::ReadProvinceRuns(file.readAll()).value_or(std::vector<art::ProvinceRun>{})) {
            runs[run.province].push_back(run);
        }
        return runs;
    }();
    return kRuns;
}

// A painter's multiply of two opaque channels, so that the shades are those it would paint.
int Multiply(int a, int b) {
    const int product = a * b;
    return (product + (product >> 8) + 0x80) >> 8;
}

void Shade(QImage& picture, const QImage& plain, const std::vector<art::ProvinceRun>& runs,
           QRgb shade) {
    const auto shaded = [shade](QRgb c) {
        return qRgb(Multiply(qRed(c), qRed(shade)), Multiply(qGreen(c), qGreen(shade)),
                    Multiply(qBlue(c), qBlue(shade)));
    };
    // The land is mostly stretches of one colour: each colour is shaded once per stretch.
    QRgb last = 0;
    QRgb lastShaded = shaded(last);
    for (const art::ProvinceRun& run : runs) {
        const auto* from = reinterpret_cast<const QRgb*>(plain.constScanLine(run.y)) + run.x;
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(run.y)) + run.x;
        std::transform(from, from + run.length, to, [&](QRgb c) {
            if (c != last) {
                last = c;
                lastShaded = shaded(c);
            }
            return lastShaded;
        });
    }
}

void Unshade(QImage& picture, const QImage& plain, const std::vector<art::ProvinceRun>& runs) {
    for (const art::ProvinceRun& run : runs) {
        const auto* from = reinterpret_cast<const QRgb*>(plain.constScanLine(run.y)) + run.x;
        std::copy_n(from, run.length, reinterpret_cast<QRgb*>(picture.scanLine(run.y)) + run.x);
    }
}

}  // namespace

// The shades are laid on run by run from the plain picture, and after a change of owners only on
// the provinces that changed: no shape of the map is drawn.
const QImage& OwnerColouredMap::Picture(const GameState& game) {
    auto fills = OwnerFills(game);
    const bool fresh = m_picture.isNull();
    if (!fresh && fills == m_fills) {
        return m_picture;
    }
    const QImage& plain = MapPictures::Get().images[0];
    if (fresh) {
        m_picture = plain.copy();
    }
    if (plain.size() == QSize(kMapWidth, kMapHeight) && plain.format() == QImage::Format_RGB32) {
        const auto& runs = RunsOfProvinces();
        for (std::size_t p = 1; p <= kProvinceCount; ++p) {
            if (fills[p].isValid() && (fresh || fills[p] != m_fills[p])) {
                Shade(m_picture, plain, runs[p], fills[p].rgb());
            } else if (!fills[p].isValid() && !fresh && m_fills[p].isValid()) {
                Unshade(m_picture, plain, runs[p]);
            }
        }
    }
    m_fills = std::move(fills);
    return m_picture;
}

}  // namespace envoy::qt
