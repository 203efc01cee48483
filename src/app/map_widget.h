#pragma once
// The scrolling map view: paints the game and routes the pointer, clicks and keys to the view.

#include <QCursor>
#include <QScrollArea>

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

// The map itself, 667 by 613 pixels; its own coordinates are map coordinates wherever the
// scroll area has scrolled it.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(CEnvoyView& view, QWidget* parent = nullptr);
    // Whether the orders, outcome and prompt are drawn over the position.
    void SetOrdersShown(bool shown);
    bool OrdersShown() const { return m_ordersShown; }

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

    CEnvoyView& m_view;
    QCursor m_provinceCursor;
    bool m_showsProvinceCursor = false;
    bool m_ordersShown = true;
};

class CMapView : public QScrollArea {
    Q_OBJECT
public:
    explicit CMapView(CEnvoyView& view, QWidget* parent = nullptr);
    MapCanvas* Canvas() const { return m_canvas; }

private:
    MapCanvas* m_canvas;
};

// The character that a key press stands for in the view's keyboard entry, or 0 for none.
char KeyForView(int key, const QString& text);

}  // namespace envoy::qt
