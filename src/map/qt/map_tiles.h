#pragma once
// The map picture of a zoomed view: drawn from the map's outlines at the view's scale, in tiles
// of device pixels, each when it is first exposed. Only the tiles near the visible part of the
// map are kept, so that the memory follows the size of the window and not the zoom.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <map>
#include <utility>

#include "map/qt/art/map_art.h"

namespace envoy::qt {

// The shapes of the map picture, read once from the sources embedded with the pictures.
const art::MapDrawing& EmbeddedMapDrawing();

class MapTiles {
public:
    // Tiles are this many device pixels square.
    static constexpr int kTileSize = 256;

    // Draws the map picture under `exposed` (canvas pixels, the painter's own) for a canvas that
    // shows the map at `scale` on a device of `pixelRatio` device pixels per canvas pixel.
    void Paint(QPainter& painter, const QRect& exposed, double scale, double pixelRatio);
    // Drops every tile that does not meet `keep` (canvas pixels).
    void KeepOnly(const QRect& keep);
    std::size_t TileCount() const { return m_tiles.size(); }

private:
    QImage Render(int column, int row) const;
    QRect CanvasRect(int column, int row) const;

    double m_scale = 0.0;
    double m_pixelRatio = 0.0;
    std::map<std::pair<int, int>, QImage> m_tiles;
};

}  // namespace envoy::qt
