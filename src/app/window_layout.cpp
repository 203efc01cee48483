/*
 * Saves and restores the main window's geometry, dock state, zoom and view toggles in QSettings.
 * Restore places the window from saved geometry, falling back to a default rectangle when none is
 * stored or it lies on no screen; Save writes everything at once. The toggle setters only change
 * fields and restart a one-second single-shot timer, so a burst of changes is written once by
 * WriteToggles, and the destructor flushes a write still waiting. The powers-panel toggle stays
 * unset until chosen or read from the settings, and while unset its default follows the screen
 * width.
 */
#include "app/window_layout.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/window_placement.h"
#include "map/zoom_steps.h"

namespace envoy::qt {
namespace {

const QString kGeometryKey = QStringLiteral("MainWindow/Geometry");
const QString kStateKey = QStringLiteral("MainWindow/State");
const QString kZoomKey = QStringLiteral("View/Zoom");
const QString kFitKey = QStringLiteral("View/FitToWindow");
const QString kShowOrdersKey = QStringLiteral("View/ShowOrders");
const QString kOwnerColoursKey = QStringLiteral("View/ColourByOwner");
const QString kPowersPanelKey = QStringLiteral("View/PowersPanel");

// Before a window is first shown the window system has not framed it yet: room for a title bar
// and borders is kept free all the same.
constexpr QMargins kFrameAllowance(4, 30, 4, 4);

// The wait after the last toggle change before the toggles are written.
constexpr int kQuietMilliseconds = 1000;

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // With no screen at all the area is empty, which KeepOnScreen treats as nothing to do.
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

bool InsideSomeScreen(const QRect& frame) {
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&frame](const QScreen* screen) {
        // The frame must lie wholly inside one screen's available area; a window straddling two
        // screens fails this test.
        return screen->availableGeometry().contains(frame);
    });
}

}  // namespace

QRect DefaultWindowRect(const QRect& available, QSize wanted, QMargins frame) {
    // The room is the available area less the frame, and the wanted size is cut to it, never below
    // 1 by 1. For an area of 1280 by 800 at the origin, a wanted size of 1400 by 900 and margins
    // (4, 30, 4, 4), the result is 1272 by 766 at (4, 30).
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    return {available.topLeft() + QPoint(frame.left(), frame.top()),
            wanted.boundedTo(room.expandedTo(QSize(1, 1)))};
}

WindowLayout::WindowLayout(QMainWindow& window, CMapView& map) : m_window(window), m_map(map) {
    m_ordersShown = QSettings().value(kShowOrdersKey, true).toBool();
    m_ownerColours = QSettings().value(kOwnerColoursKey, true).toBool();
    // With no stored value the optional stays empty, and PowersPanelShown decides from the screen
    // width.
    if (const QVariant panel = QSettings().value(kPowersPanelKey); panel.isValid()) {
        m_powersPanel = panel.toBool();
    }
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMilliseconds);
    QObject::connect(&m_quiet, &QTimer::timeout, [this] { WriteToggles(); });
}

WindowLayout::~WindowLayout() {
    if (m_togglesPending) {
        WriteToggles();
    }
}

void WindowLayout::Restore(QSize defaultSize) {
    QSettings settings;
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    // Saved geometry that restores but lies on no screen counts as not restored.
    const bool restored = !geometry.isEmpty() && m_window.restoreGeometry(geometry) &&
                          InsideSomeScreen(m_window.geometry());
    if (!restored) {
        const QRect inside =
            DefaultWindowRect(AvailableArea(m_window), defaultSize, kFrameAllowance);
        m_window.resize(inside.size());
        // The move places the frame, not the client area, so the allowance is taken back off. The
        // title bar then starts at the area's corner and the client area lands at `inside`.
        m_window.move(inside.topLeft() - QPoint(kFrameAllowance.left(), kFrameAllowance.top()));
    }
    m_window.restoreState(settings.value(kStateKey).toByteArray());
    // Fit to window takes precedence over the stored zoom. A zoom outside the allowed range is
    // ignored and the map keeps its current scale.
    const double zoom = settings.value(kZoomKey, kActualSize).toDouble();
    if (settings.value(kFitKey, false).toBool()) {
        m_map.FitToWindow();
    } else if (zoom >= kSmallestScale && zoom <= kLargestScale) {
        m_map.Zoom(zoom);
    }
}

void WindowLayout::KeepOnScreen() {
    const QRect available = AvailableArea(m_window);
    const QRect frame = m_window.frameGeometry();
    // A maximised window, a window already inside the area, or a missing screen is left as it is.
    if (available.isEmpty() || available.contains(frame) || m_window.isMaximized()) {
        return;
    }
    const QMargins margins = FrameMargins(m_window);
    // The window shrinks only as far as the real frame margins require, and is then moved from its
    // current corner to a position where the framed size fits.
    const QSize size = DefaultWindowRect(available, m_window.size(), margins).size();
    m_window.resize(size);
    m_window.move(PlaceInside(available, size.grownBy(margins), frame.topLeft()));
}

void WindowLayout::SetOrdersShown(bool shown) {
    m_ordersShown = shown;
    m_togglesPending = true;
    m_quiet.start();
}

bool WindowLayout::PowersPanelShown(int panelWidth) const {
    if (m_powersPanel) {
        return *m_powersPanel;
    }
    const QRect available = AvailableArea(m_window);
    // By default the panel is shown only when the screen is wide enough for the main window, the
    // panel and the frame allowance side by side.
    return available.width() >=
           kMainWindowWidth + panelWidth + kFrameAllowance.left() + kFrameAllowance.right();
}

void WindowLayout::SetPowersPanelShown(bool shown) {
    m_powersPanel = shown;
    m_togglesPending = true;
    m_quiet.start();
}

void WindowLayout::SetOwnerColours(bool shown) {
    m_ownerColours = shown;
    m_togglesPending = true;
    m_quiet.start();
}

void WindowLayout::WriteToggles() {
    // Stopping the timer keeps a write started from elsewhere from being repeated when it fires.
    m_quiet.stop();
    m_togglesPending = false;
    QSettings settings;
    settings.setValue(kShowOrdersKey, m_ordersShown);
    settings.setValue(kOwnerColoursKey, m_ownerColours);
    // An unset panel toggle is not written, so the next launch still decides it from the screen
    // width.
    if (m_powersPanel) {
        settings.setValue(kPowersPanelKey, *m_powersPanel);
    }
}

void WindowLayout::Save() {
    QSettings settings;
    settings.setValue(kGeometryKey, m_window.saveGeometry());
    settings.setValue(kStateKey, m_window.saveState());
    // The zoom is stored even while the map is fitted; Restore checks the fit flag first.
    settings.setValue(kZoomKey, m_map.Canvas()->Scale());
    settings.setValue(kFitKey, m_map.Fitted());
    settings.setValue(kShowOrdersKey, m_ordersShown);
    settings.setValue(kOwnerColoursKey, m_ownerColours);
    if (m_powersPanel) {
        settings.setValue(kPowersPanelKey, *m_powersPanel);
    }
    // Everything has just been written, so a waiting timer write is no longer needed.
    m_togglesPending = false;
    m_quiet.stop();
}

}  // namespace envoy::qt
