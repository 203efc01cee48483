/*
 * MapCanvas draws the map at a scale inside CMapView, a scroll area that zooms it. The canvas
 * converts between its pixels and map coordinates by dividing or multiplying by the scale. It
 * hands pointer moves, clicks and keys to CEnvoyView in map coordinates and repaints only the map
 * rectangles that change. Each paint draws, in order, the map or its pieces, the centre markers,
 * the order overlay and the blinking frames. CMapView keeps the map point under an anchor still
 * when the scale changes, and refits the map on every resize while Fit to Window is checked.
 */
#include "app/map_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "app/app_images.h"
#include "map_qt/map_painter.h"
#include "map_qt/overlay_painter.h"
#include "play/envoy_view.h"

namespace envoy::qt {
namespace {

// Three times on and off, the frame drawn while the count left is even.
constexpr int kBlinks = 6;
// Each tick lasts this long, so one on-and-off phase takes half a second.
constexpr int kBlinkMilliseconds = 250;
// The pen is 3 wide and drawn 2.5 outside the rectangle, so it reaches 2.5 + 1.5 = 4 map pixels
// out. The repaint margin must cover that, or old frames would be left on the map.
constexpr int kBlinkFrame = 4;

}  // namespace

MapCanvas::MapCanvas(CEnvoyView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_provinceCursor(ProvinceCursor()) {
    // The size at scale 1; SetScale resizes the canvas for any other zoom.
    setFixedSize(kMapWidth, kMapHeight);
    // Mouse tracking sends move events without a button held, so the province under the pointer
    // follows it.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_blink.setInterval(kBlinkMilliseconds);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        // PointOut sets the count to 6, and its frame is drawn because 6 is even. The ticks then
        // count 5 off, 4 on, 3 off, 2 on, 1 off, and at 0 the timer stops with a last repaint that
        // has no frame.
        if (--m_blinksLeft <= 0) {
            m_blink.stop();
        }
        UpdatePointedOut();
    });
}

void MapCanvas::PointOut(std::vector<QRect> mapRects) {
    // This first repaint clears the frames of the previous rectangles before they are replaced;
    // the last call draws the new ones.
    UpdatePointedOut();
    m_pointedOut = std::move(mapRects);
    m_blinksLeft = kBlinks;
    m_blink.start();
    UpdatePointedOut();
}

void MapCanvas::UpdatePointedOut() {
    for (const QRect& rect : m_pointedOut) {
        UpdateMapRect(rect.adjusted(-kBlinkFrame, -kBlinkFrame, kBlinkFrame, kBlinkFrame));
    }
}

void MapCanvas::SetScale(double scale) {
    m_scale = scale;
    // For example, a scale of 1.5 gives a canvas of round(1.5 × kMapWidth) by round(1.5 ×
    // kMapHeight).
    setFixedSize(qRound(kMapWidth * scale), qRound(kMapHeight * scale));
    update();
}

QPoint MapCanvas::ToMap(QPointF canvasPoint) const {
    // floor, not truncation, so a point just left of the map, such as -0.5, gives -1 rather than 0
    // and falls outside the map.
    return {static_cast<int>(std::floor(canvasPoint.x() / m_scale)),
            static_cast<int>(std::floor(canvasPoint.y() / m_scale))};
}

QRect MapCanvas::ToCanvas(const QRect& mapRect) const {
    return QRectF(mapRect.x() * m_scale, mapRect.y() * m_scale, mapRect.width() * m_scale,
                  mapRect.height() * m_scale)
        .toAlignedRect();
}

void MapCanvas::UpdateMapRect(const QRect& mapRect) {
    update(ToCanvas(mapRect));
}

// Everything below the scale is drawn in map coordinates; the pictures come at the density of
// the screen's pixels, so that a zoomed or high-density view stays sharp. At one device pixel
// per map pixel the map is its embedded picture; at any other density it is drawn from its
// shapes, only the part in sight.
void MapCanvas::paintEvent(QPaintEvent* event) {
    if (!m_view.m_regions.HasPixelTable()) {
        // The quick answer to which province is under the pointer is built once the map is on
        // the screen, not before its first paint; until then the outlines are searched.
        QTimer::singleShot(0, this, [this] { m_view.m_regions.FillPixelTable(); });
    }
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    const double density = m_scale * ratio;
    m_shownFills = m_ownerColours ? OwnerFills(m_view) : art::ProvinceFills{};
    // Exact equality holds at scale 1 on a screen with ratio 1, and also at scale 0.5 on a screen
    // with ratio 2.
    if (density == 1.0) {
        m_zoomedMap = VisibleMapPicture();
    } else {
        m_zoomedMap.Paint(painter, event->rect(), visibleRegion().boundingRect(), m_scale, ratio,
                          m_ownerColours ? &m_shownFills : nullptr);
    }
    // From here on the painter works in map coordinates, so the pieces, markers, overlay and
    // frames all use map rectangles.
    painter.scale(m_scale, m_scale);
    if (density == 1.0) {
        PaintMap(painter, m_view, PaintTarget::Screen,
                 m_ownerColours ? &m_colouredMap.Picture(m_view) : nullptr);
    } else {
        PaintPieces(painter, m_view, PaintTarget::Screen, m_pictures.At(density));
    }
    // The markers are painted over the map at every paint until RepaintAll clears them.
    for (const auto& [rect, colour] : m_paintedMarkers) {
        painter.fillRect(rect, colour);
    }
    if (m_ordersShown) {
        PaintOrderOverlay(painter, m_view, PaintTarget::Screen);
    }
    // The frame is drawn only on even counts, which gives the blinking.
    if (m_blinksLeft > 0 && m_blinksLeft % 2 == 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 0, 160), 3.0));
        for (const QRect& rect : m_pointedOut) {
            painter.drawRect(QRectF(rect).adjusted(-2.5, -2.5, 2.5, 2.5));
        }
    }
}

void MapCanvas::SetOrdersShown(bool shown) {
    if (shown != m_ordersShown) {
        m_ordersShown = shown;
        update();
    }
}

void MapCanvas::SetOwnerColours(bool shown) {
    if (shown != m_ownerColours) {
        m_ownerColours = shown;
        update();
    }
}

void MapCanvas::RefreshOwnerColours() {
    // Repaints only when the owners' fills differ from those last painted, so a refresh with
    // nothing changed costs no paint.
    if (m_ownerColours && OwnerFills(m_view) != m_shownFills) {
        update();
    }
}

void MapCanvas::PaintCentreMarker(const QRect& rect, const QColor& colour) {
    // One marker is kept per rectangle, so a new colour for the same rectangle replaces the old
    // one.
    std::erase_if(m_paintedMarkers, [&rect](const auto& marker) { return marker.first == rect; });
    m_paintedMarkers.emplace_back(rect, colour);
    UpdateMapRect(rect);
}

void MapCanvas::RepaintAll() {
    m_paintedMarkers.clear();
    update();
}

void MapCanvas::TrackPointer(QPoint mapPoint) {
    m_view.OnMouseMove(mapPoint.x(), mapPoint.y());
    const bool overProvince = m_view.ShowsProvinceCursor();
    // The cursor is changed only when the answer flips, not on every move.
    if (overProvince != m_showsProvinceCursor) {
        m_showsProvinceCursor = overProvince;
        setCursor(overProvince ? m_provinceCursor : QCursor(Qt::ArrowCursor));
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    TrackPointer(ToMap(event->position()));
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
    // (-1, -1) lies outside the map, so the view finds no province there.
    TrackPointer(QPoint(-1, -1));
}

void MapCanvas::keyPressEvent(QKeyEvent* event) {
    // 0 means the key is not for the view, so the base class still gets it.
    if (const char key = KeyForView(event->key(), event->text()); key != 0) {
        m_view.OnKeyTyped(key);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Return and Enter give '\r', Escape gives 27 and Backspace gives '\b'. Any other key gives its
// text only when that is a single printable ASCII character from 0x21 to 0x7E, so a space or "é"
// gives 0, while "a" gives 'a'.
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
    // Focus given to the scroll area passes to the canvas, which handles the keys.
    setFocusProxy(m_canvas);
    CreateZoomActions();
}

void CMapView::CreateZoomActions() {
    const auto add = [this](const QString& text, const QList<QKeySequence>& keys, auto run) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, run);
        // Each action is added to the scroll area, so its shortcut works through this widget, and
        // it is also kept in m_zoomActions.
        m_zoomActions.append(action);
        addAction(action);
        return action;
    };
    add(tr("Zoom &In"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { Zoom(ZoomedIn(m_canvas->Scale())); });
    add(tr("Zoom &Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { Zoom(ZoomedOut(m_canvas->Scale())); });
    add(tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { Zoom(kActualSize); });
    m_fitAction = add(tr("&Fit to Window"), {}, [this] { FitToWindow(); });
    // Only Fit to Window is checkable; ZoomAbout unchecks it for every other zoom.
    m_fitAction->setCheckable(true);
}

void CMapView::Zoom(double scale) {
    ZoomAbout(scale, ViewCentre());
}

void CMapView::ZoomAbout(double scale, QPointF anchor) {
    m_fitAction->setChecked(false);
    ApplyScale(scale, anchor);
}

void CMapView::FitToWindow() {
    m_fitAction->setChecked(true);
    // maximumViewportSize is the room the viewport would have without scroll bars.
    const QSize room = maximumViewportSize();
    ApplyScale(FitScale(room.width(), room.height()), ViewCentre());
}

bool CMapView::Fitted() const {
    return m_fitAction->isChecked();
}

QPointF CMapView::ViewCentre() const {
    return {viewport()->width() / 2.0, viewport()->height() / 2.0};
}

void CMapView::ApplyScale(double scale, QPointF anchor) {
    const double before = m_canvas->Scale();
    // At an unchanged scale the scroll bars stay where they are.
    if (scale == before) {
        return;
    }
    // For example, going from scale 1 with the scroll bar at 100 and the anchor at 200 gives map
    // point 300. At scale 2 the bar is set to 600 − 200 = 400, so map point 300 stays under the
    // anchor.
    const QPointF mapPoint((horizontalScrollBar()->value() + anchor.x()) / before,
                           (verticalScrollBar()->value() + anchor.y()) / before);
    m_canvas->SetScale(scale);
    horizontalScrollBar()->setValue(qRound(mapPoint.x() * scale - anchor.x()));
    verticalScrollBar()->setValue(qRound(mapPoint.y() * scale - anchor.y()));
}

void CMapView::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the wheel scrolls as usual.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const int turn = event->angleDelta().y();
    if (turn != 0) {
        const double scale = m_canvas->Scale();
        ZoomAbout(turn > 0 ? ZoomedIn(scale) : ZoomedOut(scale), event->position());
    }
    // The event is accepted even when the turn is 0, such as a sideways wheel, so Ctrl with the
    // wheel never scrolls.
    event->accept();
}

void CMapView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // While Fit to Window is checked the map refits to every new size; ApplyScale does nothing
    // when the fitted scale is unchanged.
    if (m_fitAction->isChecked()) {
        const QSize room = maximumViewportSize();
        ApplyScale(FitScale(room.width(), room.height()), ViewCentre());
    }
}

}  // namespace envoy::qt
