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
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window.move(topLeft);
        return;
    }
    const QMargins frame = FrameMargins(window);
    const QSize size = window.size().expandedTo(window.minimumSizeHint());
    topLeft = PlaceInside(screen->availableGeometry(),
                          size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()),
                          topLeft);
    if (window.isVisible() || frame.isNull()) {
        window.move(topLeft);  // the frame is known: the window system places it at topLeft
        return;
    }
    // A window not shown yet has no frame: a window manager would put its inside at topLeft
    // and its title bar above, off the screen. Place the inside below the frame to come.
    window.setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), size));
}

}  // namespace envoy::qt
