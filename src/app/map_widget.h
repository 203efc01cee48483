#pragma once
// The scrolling map view: paints the game and routes the pointer, clicks and keys to the view.

#include <QAction>
#include <QColor>
#include <QCursor>
#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <utility>
#include <vector>

#include "map/zoom_steps.h"
#include "map_qt/scaled_pictures.h"
#include "map_qt/territory_colours.h"
#include "map_qt/visible_map.h"

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

// The map itself, 667 by 613 map pixels at its scale. Window and map coordinates meet here
// only: the pointer is converted to map coordinates as it comes in, painting runs in map
// coordinates under one scale, and repaint requests in map coordinates are scaled out.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(CEnvoyView& view, QWidget* parent = nullptr);
    // Whether the orders, outcome and prompt are drawn over the position.
    void SetOrdersShown(bool shown);
    bool OrdersShown() const { return m_ordersShown; }
    // Whether the land is shaded in its owners' colours.
    void SetOwnerColours(bool shown);
    bool OwnerColours() const { return m_ownerColours; }
    // Repaints the map when a province changed owner since it was last painted.
    void RefreshOwnerColours();
    // Makes a frame blink a few times around each of the rectangles (map coordinates): the
    // units a power still has to order.
    void PointOut(std::vector<QRect> mapRects);
    bool PointsOut() const { return m_blinksLeft > 0; }

    // A supply-centre marker painted at once in a colour of its own (a centre cleared in the
    // editor is light grey, not the map's grey); it stays until the next full repaint.
    void PaintCentreMarker(const QRect& rect, const QColor& colour);
    // A full repaint draws every marker from the game again.
    void RepaintAll();

    double Scale() const { return m_scale; }
    void SetScale(double scale);
    // The map point under a point of the canvas, and the canvas rectangle over map rectangle.
    QPoint ToMap(QPointF canvasPoint) const;
    QRect ToCanvas(const QRect& mapRect) const;
    // Repaints a rectangle given in map coordinates.
    void UpdateMapRect(const QRect& mapRect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TrackPointer(QPoint mapPoint);
    // Repaints the frames around the units pointed out.
    void UpdatePointedOut();

    CEnvoyView& m_view;
    std::vector<std::pair<QRect, QColor>> m_paintedMarkers;
    QCursor m_provinceCursor;
    bool m_showsProvinceCursor = false;
    double m_scale = kActualSize;
    ScaledMapPictures m_pictures;
    VisibleMapPicture m_zoomedMap;
    OwnerColouredMap m_colouredMap;
    art::ProvinceFills m_shownFills;
    bool m_ordersShown = true;
    bool m_ownerColours = true;
    std::vector<QRect> m_pointedOut;
    int m_blinksLeft = 0;
    QTimer m_blink;
};

// The scrolling view of the map, with the zoom commands of the View menu.
class CMapView : public QScrollArea {
    Q_OBJECT
public:
    explicit CMapView(CEnvoyView& view, QWidget* parent = nullptr);
    MapCanvas* Canvas() const { return m_canvas; }
    // Zoom In, Zoom Out, Actual Size and Fit to Window, for the View menu.
    QList<QAction*> ZoomActions() const { return m_zoomActions; }
    // Shows the map at the scale, keeping the map point at the centre of the view in place.
    void Zoom(double scale);
    // Shows the map at the scale, keeping the map point under `anchor` (a point of the view)
    // where it is: the pointer's point for the wheel.
    void ZoomAbout(double scale, QPointF anchor);
    // Fits the whole map into the view, and keeps it fitted as the window changes size until
    // another zoom command.
    void FitToWindow();
    bool Fitted() const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateZoomActions();
    void ApplyScale(double scale, QPointF anchor);
    QPointF ViewCentre() const;

    MapCanvas* m_canvas;
    QList<QAction*> m_zoomActions;
    QAction* m_fitAction = nullptr;
};

// The character that a key press stands for in the view's keyboard entry, or 0 for none.
char KeyForView(int key, const QString& text);

}  // namespace envoy::qt
