#pragma once
// Sizes and places of the program's windows, given in dialog units of the 8-point dialog font.

#include <QPoint>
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

// Moves a top-level window to a screen point, kept inside the screen so that it can be seen.
void PlaceOnScreen(QWidget& window, QPoint topLeft);

}  // namespace envoy::qt
