#pragma once
// The map picture of a zoomed view: the part in sight, drawn from the map's outlines at the
// view's scale in one pass, and after a scroll with a margin so that the next short scroll
// needs no drawing. Memory follows the size of the window and not the zoom.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>

#include "map_qt/art/map_art.h"

namespace envoy::qt {

// The shapes of the map picture, read once from the sources embedded with the pictures.
const art::MapDrawing& EmbeddedMapDrawing();

class VisibleMapPicture {
public:
    // Canvas pixels drawn beyond the part in sight on every side.
    static constexpr int kMargin = 128;

    // Draws the map picture under `exposed` (canvas pixels, the painter's own) for a canvas that
    // shows the map at `scale` on a device of `pixelRatio` device pixels per canvas pixel, of
    // which `visible` is in sight. What lies outside the picture held is drawn anew, for the
    // part in sight and its margin.
    // The land takes the colours of `fills` when given.
    void Paint(QPainter& painter, const QRect& exposed, const QRect& visible, double scale,
               double pixelRatio, const art::ProvinceFills* fills = nullptr);
    // The canvas rectangle the picture held covers; empty before the first paint.
    QRect Held() const { return m_held; }

private:
    void Render(const QRect& area);
    // Draws again, in the picture held, the provinces whose fill differs from `fills`.
    void Recolour(const art::ProvinceFills& fills);

    double m_scale = 0.0;
    double m_pixelRatio = 0.0;
    std::optional<art::ProvinceFills> m_fills;
    QRect m_held;
    QPoint m_deviceOrigin;  // of the picture held, in device pixels
    QImage m_picture;
};

}  // namespace envoy::qt
