/*
 * Draws the zoomed map from a cache of tiles keyed by column and row in device pixels, rendering
 * each tile from the shared map drawing the first time it is exposed. Paint empties the cache
 * whenever the scale or pixel ratio changes, then draws every tile that meets the exposed area.
 * KeepOnly trims the cache to the tiles meeting a canvas rectangle. The map drawing is parsed once
 * from the embedded resources and shared by all tiles.
 */
#include "map/qt/map_tiles.h"

#include <QFile>
#include <cmath>
#include <sstream>

#include "game/start_position_source.h"
#include "map/map_tables.h"
#include "map/qt/map_painter.h"

namespace envoy::qt {
namespace {

std::istringstream ReadResource(const char* name) {
    // An unopened file reads as empty, so a missing resource reaches the parsers as empty input
    // and ReadMapDrawing takes its fallback.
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

// Uses floor rather than truncation, so negative coordinates round down: -10 / 256 gives -1, not
// 0.
int FloorDiv(double value, int step) {
    return static_cast<int>(std::floor(value / step));
}

}  // namespace

const art::MapDrawing& EmbeddedMapDrawing() {
    static const art::MapDrawing kDrawing = ReadMapDrawing();
    return kDrawing;
}

void MapTiles::Paint(QPainter& painter, const QRect& exposed, double scale, double pixelRatio) {
    // Cached tiles are only right for the density they were drawn at, so a change to either value
    // drops them all.
    if (scale != m_scale || pixelRatio != m_pixelRatio) {
        m_tiles.clear();
        m_scale = scale;
        m_pixelRatio = pixelRatio;
    }
    const QRectF device(exposed.x() * pixelRatio, exposed.y() * pixelRatio,
                        exposed.width() * pixelRatio, exposed.height() * pixelRatio);
    // Rows run from the one holding the top edge while the row still starts above the bottom edge;
    // for example, device top 300 and bottom 700 give rows 1 and 2.
    for (int row = FloorDiv(device.top(), kTileSize); row * kTileSize < device.bottom(); ++row) {
        for (int column = FloorDiv(device.left(), kTileSize); column * kTileSize < device.right();
             ++column) {
            // try_emplace inserts an empty image only for a new key; `added` says whether that
            // image still has to be rendered.
            auto [tile, added] = m_tiles.try_emplace({column, row});
            if (added) {
                tile->second = Render(column, row);
            }
            // Tile positions are divided back into canvas pixels, because each tile carries the
            // pixel ratio as its device-pixel ratio.
            painter.drawImage(QPointF(column * kTileSize / pixelRatio, row * kTileSize / pixelRatio),
                              tile->second);
        }
    }
}

QImage MapTiles::Render(int column, int row) const {
    const double density = m_scale * m_pixelRatio;
    QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
    tile.fill(art::kLandColour);
    {
        QPainter painter(&tile);
        painter.translate(-column * kTileSize, -row * kTileSize);
        painter.scale(density, density);
        // This is the tile's extent in map pixels; for example, a 256 tile at density 2 covers 128
        // map pixels. Only shapes meeting that square are drawn.
        const double side = kTileSize / density;
        EmbeddedMapDrawing().Draw(painter, QRectF(column * side, row * side, side, side), density);
    }
    tile.setDevicePixelRatio(m_pixelRatio);
    return tile;
}

QRect MapTiles::CanvasRect(int column, int row) const {
    const double side = kTileSize / m_pixelRatio;
    // toAlignedRect rounds outward, so a tile at a fractional ratio still meets `keep` while any
    // part of it is visible.
    return QRectF(column * side, row * side, side, side).toAlignedRect();
}

void MapTiles::KeepOnly(const QRect& keep) {
    std::erase_if(m_tiles, [this, &keep](const auto& tile) {
        return !CanvasRect(tile.first.first, tile.first.second).intersects(keep);
    });
}

}  // namespace envoy::qt
