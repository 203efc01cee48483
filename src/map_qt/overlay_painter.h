#pragma once
// Paints the shapes of the order overlay over the map, in map coordinates, so that whatever
// transform the painter carries (scroll, zoom, device pixels) applies to them as to the map.

#include <QPainter>
#include <span>

#include "map_qt/map_painter.h"
#include "play/order_overlay.h"

namespace envoy::qt {

// Paper gets the orders and the dislodged units only: the prompt, its choices and the marks of
// units still to be ordered are there to be answered on screen.
void PaintOverlayItems(QPainter& painter, std::span<const OverlayItem> items, PaintTarget target);

// Where the prompt banner is drawn, in map coordinates: its answers stand beside it.
QRectF BannerBox(const OverlayItem& banner);

// The overlay of the view's present state.
void PaintOrderOverlay(QPainter& painter, const CEnvoyView& view, PaintTarget target);

}  // namespace envoy::qt
