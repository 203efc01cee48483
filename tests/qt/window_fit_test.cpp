// What a user sees without scrolling: the windows are large enough for what they show.
#include <QListWidget>
#include <QScrollBar>

#include "app/main_frame.h"
#include "app/moves_dialog.h"
#include "app/situation_dialog.h"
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
        QVERIFY(moves.left() > frame->frameGeometry().right() ||
                moves.left() + dialog->width() - 1 == screen.right());
        QCOMPARE(moves.top(), frame->frameGeometry().top());
        view.ClearMoves();
    }

    // A results report of seven powers reads without scrolling where the screen is tall enough.
    void resultsWindowShowsSevenPowers() {
        QString report;
        for (const char* power :
             {"Turkey", "Russia", "Italy", "Germany", "France", "England", "Austria"}) {
            report += QString::fromLatin1(power) +
                      QStringLiteral(":\r\nAaa - Bbb   YES\r\nCcc S Aaa - Bbb   NO\r\n"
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
