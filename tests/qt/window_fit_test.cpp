// What a user sees without scrolling: the windows are large enough for what they show.
#include <QListWidget>
#include <QScrollBar>

#include "app/build_bar.h"
#include "app/build_game_dialog.h"
#include "app/main_frame.h"
#include "app/moves_dialog.h"
#include "app/situation_dialog.h"
#include "app/window_placement.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {

class WindowFitTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }

    // A support or convoy of a move is the longest order line; it must be readable whole.
    void movesListShowsTheLongestOrderLineWhole() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        CEnvoyView& view = frame->View();
        view.m_entryText = "Mar S Par - Bur";
        view.AddMoveOrder();
        auto* dialog = dynamic_cast<qt::CMovesDlg*>(view.m_pMovesDlg);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->List()->addItem(QStringLiteral("34. MAt C NAt - Wes"));
        Idle();
        QCOMPARE(dialog->List()->horizontalScrollBar()->maximum(), 0);
        view.ClearMoves();
    }

    void placingKeepsTheWholeFrameInside() {
        const QRect area(0, 0, 1280, 1024);
        const struct {
            QPoint wanted;
            QSize frame;
            QPoint placed;
        } cases[] = {
            {{750, 0}, {130, 160}, {750, 0}},    // fits where it is asked for
            {{1170, 0}, {130, 160}, {1150, 0}},  // its right border would be off the screen
            {{0, 900}, {130, 160}, {0, 864}},    // its bottom border would be
            {{-20, -5}, {130, 160}, {0, 0}},     // its title bar would be
            {{10, 10}, {1400, 1100}, {0, 0}},    // larger than the screen: the title bar shows
        };
        for (const auto& c : cases) {
            QCOMPARE(qt::PlaceInside(area, c.frame, c.wanted), c.placed);
        }
    }

    // The editor's windows are docked inside the main window, which shows whole.
    void editorWindowsAppearWholeOnTheScreen() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        frame->OnCommand(Command::kBuild);
        auto* dialog = dynamic_cast<qt::CBuildGameDlg*>(frame->View().m_pBuildGameDlg);
        QVERIFY(dialog);
        qt::CBuildBar* bar = frame->BuildBar();
        Idle();
        QVERIFY(dialog->isVisible() && bar->isVisible());
        QVERIFY(!dialog->isFloating() && !bar->isFloating());
        const QRect area = frame->screen()->availableGeometry();
        QVERIFY2(area.contains(frame->frameGeometry()), "main window");
        frame->View().CancelBuilding();
    }

    // The Moves window opens to the right of the map, or as far right as the screen lets it.
    void movesWindowOpensBesideTheMap() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        CEnvoyView& view = frame->View();
        view.m_entryText = "Par - Bur";
        view.AddMoveOrder();
        auto* dialog = dynamic_cast<qt::CMovesDlg*>(view.m_pMovesDlg);
        QVERIFY(dialog);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect moves = dialog->frameGeometry();
        QVERIFY(screen.contains(moves.topLeft()));
        // Its whole frame stays on the screen: against the screen's edge when the map is wide.
        QVERIFY(moves.left() > frame->frameGeometry().right() || moves.right() == screen.right());
        QCOMPARE(moves.top(), frame->frameGeometry().top());
        view.ClearMoves();
    }

    // A results report of seven powers reads without scrolling where the screen is tall enough.
    void resultsWindowShowsSevenPowers() {
        QString report;
        for (const char* power :
             {"Turkey", "Russia", "Italy", "Germany", "France", "England", "Austria"}) {
            report +=
                QString::fromLatin1(power) + QStringLiteral(
                                                 ":\r\nAaa - Bbb   YES\r\nCcc S Aaa - Bbb   NO\r\n"
                                                 "Ddd H   YES\r\n\r\n");
        }
        qt::CSituationDlg dialog(QStringLiteral("Results"), report);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
        if (dialog.height() < available - 40) {
            QCOMPARE(dialog.TextControl()->verticalScrollBar()->maximum(), 0);
        }
        QVERIFY(dialog.height() <= available);
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::WindowFitTest)
#include "window_fit_test.moc"
