#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace envoy::qt {
namespace {

QMargins MarginsBetween(const QRect& frame, const QRect& inside) {
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
    const QMargins own = MarginsBetween(window.frameGeometry(), window.geometry());
    if (!own.isNull() || window.parentWidget() == nullptr) {
        return own;
    }
    const QWidget* owner = window.parentWidget()->window();
    return MarginsBetween(owner->frameGeometry(), owner->geometry());
}

QPoint PlaceInside(const QRect& area, const QSize& frameSize, QPoint topLeft) {
    topLeft.setX(std::clamp(topLeft.x(), area.left(),
                            std::max(area.left(), area.right() + 1 - frameSize.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - frameSize.height())));
    return topLeft;
}

void PlaceOnScreen(QWidget& window, QPoint topLeft) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QMargins frame = FrameMargins(window);
        const QSize size = window.size().expandedTo(window.minimumSizeHint()) +
                           QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        topLeft = PlaceInside(screen->availableGeometry(), size, topLeft);
    }
    window.move(topLeft);
}

}  // namespace envoy::qt
