#include "app/dock_room.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

namespace envoy::qt {
namespace {

// The width a dock added to the window, and the window's width just after, so that the width is
// given back only while the user has not resized the window since.
const char* const kAddedWidth = "envoyAddedWidth";
const char* const kWidthAfter = "envoyWidthAfter";

bool MayResize(const QMainWindow& window) {
    return window.isVisible() && !window.isMaximized() && !window.isFullScreen();
}

}  // namespace

bool DockBesideMap(QMainWindow& window, QDockWidget& dock) {
    if (window.restoreDockWidget(&dock)) {
        return true;
    }
    if (window.dockWidgetArea(&dock) == Qt::NoDockWidgetArea) {
        window.addDockWidget(Qt::RightDockWidgetArea, &dock);
    }
    return false;
}

void ShowDockBesideMap(QMainWindow& window, QDockWidget& dock) {
    if (dock.isVisible()) {
        return;
    }
    QWidget* map = window.centralWidget();
    const int before = map->width();
    dock.show();
    const Qt::DockWidgetArea area = window.dockWidgetArea(&dock);
    if (dock.isFloating() || (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea)) {
        return;
    }
    // The side takes the dock's own width, not one it had before its buttons were laid out.
    window.resizeDocks({&dock}, {dock.sizeHint().width()}, Qt::Horizontal);
    if (!MayResize(window)) {
        return;
    }
    window.layout()->activate();
    const QScreen* screen = window.screen();
    const int room = screen == nullptr
                         ? 0
                         : screen->availableGeometry().right() - window.frameGeometry().right();
    const int added = std::clamp(before - map->width(), 0, std::max(0, room));
    if (added > 0) {
        const int width = window.width() + added;
        window.resize(width, window.height());
        dock.setProperty(kAddedWidth, added);
        dock.setProperty(kWidthAfter, width);
    }
}

void HideDockBesideMap(QMainWindow& window, QDockWidget& dock) {
    dock.hide();
    const int added = dock.property(kAddedWidth).toInt();
    if (added > 0 && MayResize(window) && window.width() == dock.property(kWidthAfter).toInt()) {
        window.resize(window.width() - added, window.height());
    }
    dock.setProperty(kAddedWidth, 0);
}

}  // namespace envoy::qt
