#pragma once
// What the main window remembers between runs: its size and place, where its bars and docks
// are, the zoom and whether the map fits the window, whether the orders are drawn and whether
// the land is shaded in its owners' colours. A toggle
// is written after a quiet second, everything else when the window closes: a click never
// waits for the settings file to reach the disk.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <optional>

class QMainWindow;

namespace envoy::qt {

class CMapView;

// The inside of a window at the top-left of the available area: the wanted size, or as much of
// it as fits there with the frame around it.
QRect DefaultWindowRect(const QRect& available, QSize wanted, QMargins frame);

class WindowLayout {
public:
    WindowLayout(QMainWindow& window, CMapView& map);
    // Writes a toggle still waiting for its quiet second.
    ~WindowLayout();
    WindowLayout(const WindowLayout&) = delete;
    WindowLayout& operator=(const WindowLayout&) = delete;

    // Puts the window where it was last closed when that still fits on today's screens, and
    // at the top-left of the available screen otherwise, at `defaultSize` or as much of it as
    // fits. Restores the bars' and docks' places, the zoom and the fitting too.
    void Restore(QSize defaultSize);
    // Keeps the whole window frame inside the available screen once the frame is known.
    void KeepOnScreen();

    bool OrdersShown() const { return m_ordersShown; }
    void SetOrdersShown(bool shown);
    // Whether the Powers panel is to be shown: as it was last, or where the available screen
    // has room for the panel of this width beside the map.
    bool PowersPanelShown(int panelWidth) const;
    void SetPowersPanelShown(bool shown);
    bool OwnerColours() const { return m_ownerColours; }
    void SetOwnerColours(bool shown);

    // Writes the window's layout and any waiting toggle now.
    void Save();

private:
    void WriteToggles();

    QMainWindow& m_window;
    CMapView& m_map;
    QTimer m_quiet;
    bool m_ordersShown = true;
    bool m_ownerColours = true;
    std::optional<bool> m_powersPanel;
    bool m_togglesPending = false;
};

}  // namespace envoy::qt
