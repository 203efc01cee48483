#include "map_qt/visible_map.h"

#include <QFile>
#include <QRegion>
#include <sstream>

#include "game/start_position_source.h"
#include "map/map_tables.h"
#include "map_qt/map_painter.h"

namespace envoy::qt {
namespace {

std::istringstream ReadResource(const char* name) {
    QFile file(QStringLiteral(":/envoy/") + QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return std::istringstream(file.readAll().toStdString());
}

// Only a broken build lacks the sources; the map then shows as bare land rather than not at all.
art::MapDrawing ReadMapDrawing() {
    MapPictures::Get();  // registers the pictures' resources
    auto mapIn = ReadResource("europe.txt");
    auto startIn = ReadResource("start_position.txt");
    const auto map = ParseMapGeometry(mapIn);
    const auto start = ParseStartPosition(startIn);
    if (map.geometry && start.state) {
        return art::MapDrawing(*map.geometry, *start.state, CentreSquares());
    }
    return art::MapDrawing(MapGeometry{}, GameState{}, {});
}

}  // namespace

const art::MapDrawing& EmbeddedMapDrawing() {
    static const art::MapDrawing kDrawing = ReadMapDrawing();
    return kDrawing;
}

void VisibleMapPicture::Paint(QPainter& painter, const QRect& exposed, const QRect& visible,
                              double scale, double pixelRatio, const art::ProvinceFills* fills) {
    // A new scale draws what is in sight only, the step being what the user waits for; the
    // margin comes with the first scroll out of it.
    const bool rescaled = scale != m_scale || pixelRatio != m_pixelRatio;
    const bool recoloured =
        (fills != nullptr) != m_fills.has_value() || (fills != nullptr && *fills != *m_fills);
    if (rescaled || (recoloured && (fills == nullptr || !m_fills))) {
        m_scale = scale;
        m_pixelRatio = pixelRatio;
        m_fills = fills != nullptr ? std::optional(*fills) : std::nullopt;
        m_held = QRect();
    } else if (recoloured) {
        // A season changes the owners of a few provinces: those are drawn again, not the view.
        Recolour(*fills);
    }
    if (!m_held.contains(exposed)) {
        const int margin = rescaled ? 0 : kMargin;
        Render(visible.united(exposed).adjusted(-margin, -margin, margin, margin));
    }
    painter.drawImage(m_held.topLeft(), m_picture);
}

// One pass over the shapes for the whole area: each shape costs the same to set up however
// little of it shows, so few large pictures draw faster than many small ones.
void VisibleMapPicture::Render(const QRect& area) {
    const QRect device = QRectF(area.x() * m_pixelRatio, area.y() * m_pixelRatio,
                                area.width() * m_pixelRatio, area.height() * m_pixelRatio)
                             .toAlignedRect();
    m_picture = QImage(device.size(), QImage::Format_RGB32);
    m_picture.fill(art::kLandColour);
    const double density = m_scale * m_pixelRatio;
    {
        QPainter painter(&m_picture);
        painter.translate(-device.x(), -device.y());
        painter.scale(density, density);
        EmbeddedMapDrawing().Draw(painter,
                                  QRectF(device.x() / density, device.y() / density,
                                         device.width() / density, device.height() / density),
                                  density, m_fills ? &*m_fills : nullptr);
    }
    m_picture.setDevicePixelRatio(m_pixelRatio);
    m_deviceOrigin = device.topLeft();
    m_held = QRectF(device.x() / m_pixelRatio, device.y() / m_pixelRatio,
                    device.width() / m_pixelRatio, device.height() / m_pixelRatio)
                 .toRect();
}

// One pass over the shapes for the provinces together, clipped to them: each shape in reach costs
// its whole outline however little of it is drawn again.
void VisibleMapPicture::Recolour(const art::ProvinceFills& fills) {
    const double density = m_scale * m_pixelRatio;
    const QRect picture(m_deviceOrigin, m_picture.size());
    QRegion changed;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (fills[i] != (*m_fills)[i]) {
            const QRectF bounds = EmbeddedMapDrawing().ProvinceBounds(p).adjusted(-2, -2, 2, 2);
            changed += QRectF(bounds.topLeft() * density, bounds.size() * density)
                           .toAlignedRect()
                           .intersected(picture);
        }
    }
    m_fills = fills;
    if (changed.isEmpty() || m_held.isEmpty()) {
        return;
    }
    // Drawn in device pixels as Render draws, so that what is drawn again meets the rest exactly.
    const QRect area = changed.boundingRect();
    m_picture.setDevicePixelRatio(1.0);
    {
        QPainter painter(&m_picture);
        painter.setClipRegion(changed.translated(-m_deviceOrigin));
        painter.translate(-m_deviceOrigin.x(), -m_deviceOrigin.y());
        painter.scale(density, density);
        EmbeddedMapDrawing().Draw(painter,
                                  QRectF(area.x() / density, area.y() / density,
                                         area.width() / density, area.height() / density),
                                  density, &fills);
    }
    m_picture.setDevicePixelRatio(m_pixelRatio);
}

}  // namespace envoy::qt
