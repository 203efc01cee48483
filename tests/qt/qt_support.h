#pragma once
// Shared helpers of the window tests: isolated settings, the build's data files, and a watcher
// that answers the modal windows a command opens.

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/envoy_app.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/situation_dialog.h"
#include "game/data_files.h"
#include "map_qt/map_painter.h"
#include "map_qt/territory_colours.h"

namespace envoy::testing {

inline DataFiles BuildDataFiles() {
    return DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)});
}

// Keeps the recent-file list of the tests, and what the file dialogs remember, out of the
// user's own settings.
inline void UseTemporarySettings(const QTemporaryDir& folder) {
    // The recovery copies of the games the tests change, too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    qt::ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// The title as the desktop shows it: the window's title with its mark of unsaved changes.
inline QString ShownTitle(QWidget& window) {
    return window.windowHandle() != nullptr ? window.windowHandle()->title() : QString();
}

// Lets the event loop run until it is idle, which refreshes the main window's command states.
// A test that changes the view directly gives the window no input to schedule that refresh
// by, and on a loaded machine 20 ms may pass before the posted one runs: it is done here too.
inline void Idle() {
    QTest::qWait(20);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<qt::CMainFrame*>(widget)) {
            frame->UpdateCommandStates();
        }
    }
}

// The main window on the start position, for test classes that open one per test function:
// their init() checks OpenWindow() and their cleanup() resets m_frame.
class MainWindowFixture {
protected:
    QTemporaryDir m_folder;
    std::unique_ptr<qt::CMainFrame> m_frame;

    qt::CMainFrame& Frame() { return *m_frame; }
    CEnvoyView& View() { return m_frame->View(); }
    bool OpenWindow() {
        m_frame = qt::StartEnvoy({}, BuildDataFiles());
        if (!m_frame || !QTest::qWaitForWindowExposed(m_frame.get())) {
            return false;
        }
        Idle();
        return true;
    }
    // For tests that compare order numbers and the picture pixel by pixel: the orders drawn
    // over the map have tests of their own.
    bool OpenWindowWithoutDrawnOrders() {
        if (!OpenWindow()) {
            return false;
        }
        m_frame->MapView()->Canvas()->SetOrdersShown(false);
        return true;
    }
};

// Records every modal window that opens while it lives and closes it: message boxes with the
// given answer (Ok when they have it), other dialogs through `answerDialog` when it is set and
// by rejecting them otherwise. The text windows (Results, Current Situation, Help) are not
// modal; each one shown is recorded and closed all the same.
class ModalWatcher {
public:
    struct Seen {
        QString title;
        QString text;
    };

    explicit ModalWatcher(QMessageBox::StandardButton answer = QMessageBox::No) : m_answer(answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(5);
    }

    std::vector<Seen> seen;
    std::function<void(QDialog&)> answerDialog;

private:
    void Poll() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* text = qobject_cast<qt::CSituationDlg*>(widget);
            if (text != nullptr && text->isVisible() && !text->isModal()) {
                seen.push_back({text->windowTitle(), text->TextControl()->toPlainText()});
                // Closed without a click, which would make it the active window for a moment
                // and take the keys meant for the main window.
                text->accept();
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({box->windowTitle(), box->text()});
            QAbstractButton* button = box->button(QMessageBox::Ok);
            if (button == nullptr) {
                button = box->button(m_answer);
            }
            // Answered with the mouse, as a user does: the main window catches up on input.
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (auto* text = qobject_cast<qt::CSituationDlg*>(modal)) {
            seen.push_back({text->windowTitle(), text->TextControl()->toPlainText()});
            QTest::mouseClick(text->findChild<QPushButton*>(), Qt::LeftButton);  // its OK
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            seen.push_back({dialog->windowTitle(), QString()});
            if (answerDialog) {
                answerDialog(*dialog);
            } else {
                dialog->reject();
            }
        }
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
};

// The centre of the icon of a province's unit, in map coordinates.
inline QPoint UnitCentre(const CEnvoyView& view, const std::string& abbrev) {
    const auto& province = view.m_provinces[view.FindProvince(abbrev)];
    return {province.unitX + kIconWidth / 2, province.unitY + kIconHeight / 2};
}

// Where a map point shows in the main window, given the map's scale and how far the map view
// is scrolled (the middle of the map pixel when zoomed); the view is scrolled to bring the
// point into sight first.
inline QPoint WindowPointOfMap(qt::CMainFrame& frame, QPoint mapPoint) {
    qt::CMapView* mapView = frame.MapView();
    const double scale = mapView->Canvas()->Scale();
    const QPoint onCanvas(static_cast<int>(std::floor((mapPoint.x() + 0.5) * scale)),
                          static_cast<int>(std::floor((mapPoint.y() + 0.5) * scale)));
    mapView->ensureVisible(onCanvas.x(), onCanvas.y(), static_cast<int>(kIconWidth * scale),
                           static_cast<int>(kIconHeight * scale));
    return mapView->Canvas()->mapTo(&frame, onCanvas);
}

// Moves the pointer over the centre of the province's unit icon and clicks there, as a user
// does: the view acts on the province under the pointer. True when the pointer was over that
// province.
inline bool ClickProvince(qt::CMainFrame& frame, const std::string& abbrev,
                          Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at = WindowPointOfMap(frame, UnitCentre(frame.View(), abbrev));
    QTest::mouseMove(frame.windowHandle(), at);
    const bool over = frame.View().m_hoverProvince == abbrev;
    QTest::mouseClick(frame.windowHandle(), button, Qt::NoModifier, at);
    Idle();
    return over;
}

// The map as the main window last painted it on its screen, in map coordinates: what the
// repaints after each change left there, not a fresh rendering.
inline QImage ShownMap(qt::CMainFrame& frame) {
    Idle();
    const QImage window = frame.screen()->grabWindow(frame.winId()).toImage();
    const QWidget* canvas = frame.MapView()->Canvas();
    return window.copy(QRect(canvas->mapTo(&frame, QPoint(0, 0)), canvas->size()))
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the map shows the icon of the province's unit at its place, pixel for pixel.
inline bool ShowsUnitIcon(const QImage& map, const CEnvoyView& view, const std::string& abbrev) {
    const auto& province = view.m_provinces[view.FindProvince(abbrev)];
    const int slot = qt::IconSlot(province);
    if (slot == 0) {
        return false;
    }
    const QImage icon =
        qt::MapPictures::Get().images[static_cast<std::size_t>(slot)].convertToFormat(
            QImage::Format_RGB32);
    return map.copy(province.unitX, province.unitY, kIconWidth, kIconHeight) == icon;
}

// Whether the map shows no icon at the place of the province's unit: the bare map picture, plain
// or in the owners' colours, apart from supply-centre markers drawn there.
inline bool ShowsNoUnitIcon(const QImage& map, const CEnvoyView& view, const std::string& abbrev) {
    const auto& province = view.m_provinces[view.FindProvince(abbrev)];
    const QImage& bare = qt::MapPictures::Get().images[0];
    // The land may be shown in its owners' colours, of the position the view holds.
    qt::OwnerColouredMap colouredMap;
    const QImage& coloured = colouredMap.Picture(view);
    const auto inMarker = [&view](int x, int y) {
        return std::any_of(view.m_provinces.begin() + 1, view.m_provinces.end(),
                           [x, y](const ProvinceRecord& r) {
                               return r.scOwner != 0 && x >= r.scRect.left && x < r.scRect.right &&
                                      y >= r.scRect.top && y < r.scRect.bottom;
                           });
    };
    for (int y = province.unitY; y < province.unitY + kIconHeight; ++y) {
        for (int x = province.unitX; x < province.unitX + kIconWidth; ++x) {
            const QRgb shown = map.pixel(x, y);
            if (!inMarker(x, y) && shown != (bare.pixel(x, y) | 0xff000000u) &&
                shown != (coloured.pixel(x, y) | 0xff000000u)) {
                return false;
            }
        }
    }
    return true;
}

// Whether the map shows the order number n on the unit's icon: its box at (unitX + 1,
// unitY + 1), six pixels wide per digit and nine high, white with black digits, exactly as
// the number is drawn.
inline bool ShowsOrderNumber(const QImage& map, const CEnvoyView& view, const std::string& abbrev,
                             int n) {
    const auto& province = view.m_provinces[view.FindProvince(abbrev)];
    const int width = 6 * static_cast<int>(QString::number(n).size());
    constexpr int kHeight = 9;
    QImage expected(width, kHeight, QImage::Format_RGB32);
    expected.fill(Qt::magenta);
    {
        QPainter painter(&expected);
        qt::PaintMoveNumber(painter, 0, 0, n);
    }
    const QImage shown = map.copy(province.unitX + 1, province.unitY + 1, width, kHeight);
    int black = 0;
    int white = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            black += pixel == qRgb(0, 0, 0) ? 1 : 0;
            white += pixel == qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    return shown == expected && black > 0 && black + white == width * kHeight;
}

}  // namespace envoy::testing
