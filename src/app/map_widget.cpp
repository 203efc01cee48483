#include "app/map_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/app_images.h"
#include "game/envoy_view.h"
#include "map/qt/map_painter.h"
#include "map/qt/overlay_painter.h"

namespace envoy::qt {

MapCanvas::MapCanvas(CEnvoyView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_provinceCursor(ProvinceCursor()) {
    setFixedSize(kMapWidth, kMapHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintMap(painter, m_view, PaintTarget::Screen);
    if (m_ordersShown) {
        PaintOrderOverlay(painter, m_view, PaintTarget::Screen);
    }
}

void MapCanvas::SetOrdersShown(bool shown) {
    if (shown != m_ordersShown) {
        m_ordersShown = shown;
        update();
    }
}

void MapCanvas::TrackPointer(QPoint mapPoint) {
    m_view.OnMouseMove(mapPoint.x(), mapPoint.y());
    const bool overProvince = m_view.ShowsProvinceCursor();
    if (overProvince != m_showsProvinceCursor) {
        m_showsProvinceCursor = overProvince;
        setCursor(overProvince ? m_provinceCursor : QCursor(Qt::ArrowCursor));
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    TrackPointer(event->position().toPoint());
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_view.OnLButtonDown();
    } else if (event->button() == Qt::RightButton) {
        m_view.OnRButtonDown();
    }
}

void MapCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_view.OnLButtonDblClk();
    }
}

void MapCanvas::contextMenuEvent(QContextMenuEvent*) {
    m_view.OnContextMenu();
}

// Off the map the pointer is over no province.
void MapCanvas::leaveEvent(QEvent*) {
    TrackPointer(QPoint(-1, -1));
}

void MapCanvas::keyPressEvent(QKeyEvent* event) {
    if (const char key = KeyForView(event->key(), event->text()); key != 0) {
        m_view.OnKeyTyped(key);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

char KeyForView(int key, const QString& text) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return '\r';
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return '\b';
        default:
            break;
    }
    if (text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F) {
        return static_cast<char>(text[0].unicode());
    }
    return 0;
}

CMapView::CMapView(CEnvoyView& view, QWidget* parent)
    : QScrollArea(parent), m_canvas(new MapCanvas(view)) {
    setFrameShape(QFrame::NoFrame);
    setWidget(m_canvas);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusProxy(m_canvas);
}

}  // namespace envoy::qt
