// The main window on the screen it is given: it starts inside the available screen at any
// scale factor, keeps the Game Record, the Build Bar and Building Game clear of the map and of
// each other, and remembers its size, place, zoom, fitting and docks between runs.
//
// The test runs on the offscreen platform's own screen and, from the build, on a 1366 x 768
// screen at scale 1 and a 1600 x 1000 screen at scale 2 (ENVOY_EXPECTED_SCREEN names the
// available area that run must see, so a screen setting that did not take is noticed).
#include <QDockWidget>
#include <QScrollBar>
#include <QToolButton>

#include "app/build_bar.h"
#include "app/build_game_dialog.h"
#include "app/game_record_dialog.h"
#include "app/powers_panel.h"
#include "app/window_layout.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

namespace {

// The part of the map the user sees, in screen coordinates.
QRect VisibleMap(qt::CMainFrame& frame) {
    const QWidget* viewport = frame.MapView()->viewport();
    return QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
}

QRect ScreenRect(const QWidget& widget) {
    return widget.isWindow() ? widget.frameGeometry()
                             : QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;

    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase() {
        UseTemporarySettings(m_folder);
        const QByteArray expected = qgetenv("ENVOY_EXPECTED_SCREEN");
        if (!expected.isEmpty()) {
            const QRect area = Available();
            QCOMPARE(QByteArray::number(area.width()) + "x" + QByteArray::number(area.height()),
                     expected);
        }
    }
    void init() { QSettings().clear(); }

    void defaultPlaceIsInsideTheAvailableArea() {
        const struct {
            QRect available;
            QRect inside;
        } cases[] = {
            {{0, 0, 1366, 768}, {4, 30, 680, 725}},  // room for the whole window
            {{0, 0, 800, 500}, {4, 30, 680, 466}},   // 1600 x 1000 at scale 2: shorter
            {{0, 24, 640, 480}, {4, 54, 632, 446}},  // below a panel, narrower too
        };
        for (const auto& c : cases) {
            QCOMPARE(qt::DefaultWindowRect(c.available, QSize(680, 725), QMargins(4, 30, 4, 4)),
                     c.inside);
        }
    }

    void mainWindowStartsInsideTheScreen() {
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Idle();
        QVERIFY2(Available().contains(frame->frameGeometry()), "the whole frame");
        if (Available().height() >= 725 + 40) {
            // Widened by the Powers panel where the screen has room for it beside the map.
            const int panel =
                frame->PowersPanel()->isVisible() ? frame->PowersPanel()->sizeHint().width() : 0;
            QCOMPARE(frame->size(), QSize(qt::kMainWindowWidth + panel, qt::kMainWindowHeight));
        }
    }

    // Each of the editor's and the record's windows takes its room beside the map, never over
    // it, and none covers another: each shows beside the others or as a tab of their group.
    void docksStayClearOfTheMapAndOfEachOther() {
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        if (!frame->PowersPanel()->isVisible()) {
            frame->OnCommand(qt::kViewPowers);
        }
        frame->OnCommand(C::kGameRecord);
        const auto* record = frame->RecordDialog();
        frame->OnCommand(C::kBuild);
        Idle();
        const auto* bar = frame->BuildBar();
        const auto* building = frame->findChild<qt::CBuildGameDlg*>();
        QVERIFY(record && building);
        const std::vector<std::pair<const char*, const QDockWidget*>> docks = {
            {"Game Record", record},
            {"Build Bar", bar},
            {"Building Game", building},
            {"Powers", frame->PowersPanel()}};
        const QRect map = VisibleMap(*frame);
        QVERIFY(map.width() > 100 && map.height() > 100);
        // A dock behind another's tab is open but out of sight.
        const auto inSight = [](const QDockWidget* dock) {
            return dock->isVisible() && !dock->visibleRegion().isEmpty();
        };
        for (std::size_t i = 0; i < docks.size(); ++i) {
            const auto& [name, dock] = docks[i];
            const auto tabs = frame->tabifiedDockWidgets(const_cast<QDockWidget*>(dock));
            QVERIFY2(inSight(dock) || !tabs.isEmpty(), name);
            if (!inSight(dock)) {
                continue;
            }
            const QRect place = ScreenRect(*dock);
            QVERIFY2(!place.intersects(map), name);
            QVERIFY2(Available().contains(place), name);
            for (std::size_t j = i + 1; j < docks.size(); ++j) {
                if (inSight(docks[j].second)) {
                    QVERIFY2(!place.intersects(ScreenRect(*docks[j].second)), name);
                }
            }
        }
        QVERIFY2(inSight(bar), "the bar of the editor, in front of its tab group");
        QVERIFY2(Available().contains(frame->frameGeometry()), "the main window");
        frame->View().CancelBuilding();
    }

    // A dock widens the window where the screen has room, so that the map keeps its view.
    void buildBarTakesItsRoomFromTheScreen() {
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Idle();
        const int width = frame->width();
        const QSize map = frame->MapView()->viewport()->size();
        frame->OnCommand(C::kBuildBar);
        Idle();
        if (frame->frameGeometry().right() < Available().right()) {
            QCOMPARE(frame->MapView()->viewport()->width(), map.width());
        }
        frame->OnCommand(C::kBuildBar);
        Idle();
        QCOMPARE(frame->width(), width);
    }

    void sizePlaceZoomFitAndDocksAreRemembered() {
        QRect place;
        {
            const auto frame = qt::StartEnvoy({}, BuildDataFiles());
            QVERIFY(frame);
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            frame->resize(frame->width() - 40, frame->height() - 30);
            frame->MapView()->Zoom(2.0);
            frame->addDockWidget(Qt::BottomDockWidgetArea, frame->BuildBar());
            Idle();
            place = frame->geometry();
            QVERIFY(frame->close());
        }
        {
            const auto frame = qt::StartEnvoy({}, BuildDataFiles());
            QVERIFY(frame);
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            // Where it was; a window system may move a window down so that its title shows.
            QCOMPARE(frame->size(), place.size());
            QVERIFY((frame->pos() - place.topLeft()).manhattanLength() <= 30);
            QCOMPARE(frame->MapView()->Canvas()->Scale(), 2.0);
            QVERIFY(!frame->BuildBar()->isVisible());  // the game decides when it shows
            frame->OnCommand(C::kBuildBar);
            Idle();
            QCOMPARE(frame->dockWidgetArea(frame->BuildBar()), Qt::BottomDockWidgetArea);
            // Three rows of seven across the window's foot.
            QCOMPARE(frame->BuildBar()->Button(6)->y(), frame->BuildBar()->Button(0)->y());
            frame->MapView()->FitToWindow();
            QVERIFY(frame->close());
        }
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(frame->MapView()->Fitted());
    }

    // A place remembered on a screen that is gone is not used.
    void aRememberedPlaceOffTheScreensIsNotUsed() {
        {
            const auto frame = qt::StartEnvoy({}, BuildDataFiles());
            QVERIFY(frame);
            QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
            QVERIFY(frame->close());
        }
        QSettings settings;
        QByteArray geometry = settings.value(QStringLiteral("MainWindow/Geometry")).toByteArray();
        QVERIFY(!geometry.isEmpty());
        {
            // The same window, 5000 pixels further right and down.
            QWidget probe;
            QVERIFY(probe.restoreGeometry(geometry));
            probe.move(probe.pos() + QPoint(5000, 5000));
            settings.setValue(QStringLiteral("MainWindow/Geometry"), probe.saveGeometry());
        }
        settings.sync();
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Idle();
        QVERIFY(Available().contains(frame->frameGeometry()));
    }

    // Show Orders answers at once; its setting reaches the file after a quiet second.
    void showOrdersIsWrittenAfterAQuietSecond() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        const QString key = QStringLiteral("View/ShowOrders");
        frame->OnCommand(qt::kViewShowOrders);
        QVERIFY(!frame->MapView()->Canvas()->OrdersShown());
        QCOMPARE(QSettings().value(key, true).toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(QSettings().value(key, true).toBool(), false, 3000);
        frame->OnCommand(qt::kViewShowOrders);
        QCOMPARE(QSettings().value(key, true).toBool(), false);
        frame.reset();  // the program ends within the second
        QCOMPARE(QSettings().value(key, false).toBool(), true);
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::WindowLayoutTest)
#include "window_layout_test.moc"
