// What a user sees without scrolling: the windows are large enough for what they show.
#include <QListWidget>
#include <QScrollBar>

#include "app/main_frame.h"
#include "app/moves_dialog.h"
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
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::WindowFitTest)
#include "window_fit_test.moc"
