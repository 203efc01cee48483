#pragma once
// Sizes and places of the program's windows, given in dialog units of the 8-point dialog font.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace envoy::qt {

// One dialog unit is a quarter of the font's average character width and an eighth of its
// height; for the 8-point dialog font that is 1.5 by 1.625 pixels.
constexpr QPoint DialogUnits(int x, int y) {
    return {x * 3 / 2, y * 13 / 8};
}
constexpr QSize DialogSize(int width, int height) {
    return {width * 3 / 2, height * 13 / 8};
}

// The frame (title bar and borders) the window system puts around a top-level window. Before a
// window is first shown it has none yet; the frame of the window it belongs to stands in for it.
QMargins FrameMargins(const QWidget& window);

// Where a whole frame of this size goes: at topLeft, moved inside the area as far as it fits.
QPoint PlaceInside(const QRect& area, const QSize& frameSize, QPoint topLeft);

// Moves a top-level window's frame to a screen point, kept whole inside the available screen
// area, title bar included, so that it can be seen and moved.
void PlaceOnScreen(QWidget& window, QPoint topLeft);

}  // namespace envoy::qt
