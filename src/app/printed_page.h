#pragma once
// The map on paper and as a picture to post: drawn from the map's shapes, so that a page at
// printer resolution or a zoomed picture is as sharp as the screen.

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include "map_qt/map_painter.h"

namespace envoy {
class CEnvoyDoc;
class CEnvoyView;
}  // namespace envoy

namespace envoy::qt {

// The line over the printed map: season and year, rules and file name
// ("Spring 1901 - Classic rules - game.stc").
QString PageTitle(const CEnvoyView& view, const CEnvoyDoc& document);

// Landscape when the map is wider than it is high.
QPageLayout::Orientation MapOrientation();

// Draws the title line and, below it, the map as large as fits the page rectangle (device
// pixels of the painter), centred; the orders and their results over it when asked. Paper is
// plain unless the owners' colours are asked for.
void PaintPage(QPainter& painter, const QRectF& page, const CEnvoyView& view, const QString& title,
               bool withOrders, MapColours colours = MapColours::Plain);

// The map as the window shows it, at the scale (the embedded picture, exactly, at actual size),
// with the orders drawn over it when asked.
QImage RenderMapPicture(const CEnvoyView& view, double scale, bool withOrders,
                        MapColours colours = MapColours::Plain);

}  // namespace envoy::qt
