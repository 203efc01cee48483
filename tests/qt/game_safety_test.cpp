// What the window does so that a game is neither lost nor played twice: a built position has no
// file, Cancel in the editor gives the game back, the Moves dialog waits while a position is
// edited, a focused button takes Return, and entered orders are asked about before they go.
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>

#include "app/build_bar.h"
#include "app/build_game_dialog.h"
#include "app/moves_dialog.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

namespace {

// Indexes passed to the build bar's Button(). The test at the end checks that index 0 shows the
// prompt "Turkish Army".
constexpr int kAustrianArmyButton = 6;
constexpr int kAustrianCentreButton = 20;
constexpr int kTurkishArmyButton = 0;

// This question is asked before New, Build and closing while the unsaved game has no file.
const QString kSaveQuestion = QStringLiteral("Save changes to Untitled?");

// Returns the file's whole contents, or an empty array when the file cannot be opened, so two
// reads can show whether a save changed the file.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// init gives each test a fresh window without drawn orders, and cleanup drops it. Moves and
// Building look the open dialogs up through the view's pointers and give null when none is open.
class GameSafetyTest : public QObject, MainWindowFixture {
    Q_OBJECT

    qt::CMovesDlg* Moves() { return dynamic_cast<qt::CMovesDlg*>(View().m_pMovesDlg); }
    qt::CBuildGameDlg* Building() {
        return dynamic_cast<qt::CBuildGameDlg*>(View().m_pBuildGameDlg);
    }
    // Shortcuts reach only the active window, so the frame is activated and waited for before the
    // key. The default modifier makes Key_B mean Ctrl+B. Idle lets the command's work finish.
    void PressKeys(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
        QTest::keyClick(&Frame(), static_cast<Qt::Key>(key), modifiers);
        Idle();
    }
    void PressBuildBarButton(int index) {
        QTest::mouseClick(Frame().BuildBar()->Button(index), Qt::LeftButton);
        Idle();
    }
    // Provinces are clicked in turn, and two clicks make one order: Vie then Gal gives an order
    // count of 1. QVERIFY2 names the province whose click failed.
    void EnterOrders(std::initializer_list<const char*> clicks) {
        for (const char* province : clicks) {
            QVERIFY2(ClickProvince(Frame(), province), province);
        }
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindowWithoutDrawnOrders()); }
    void cleanup() { m_frame.reset(); }

    // first.stc is saved, then Ctrl+B builds a new position, which shows as Untitled. Ctrl+S must
    // then ask for a name exactly once, and must not write over first.stc.
    void builtGameAsksForANameWhenSaved() {
        const QString first = m_folder.filePath(QStringLiteral("first.stc"));
        View().StoreToDocument();
        QVERIFY(Frame().SaveGame(first));
        const QByteArray saved = FileBytes(first);

        ModalWatcher watcher;
        PressKeys(Qt::Key_B);
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled - Envoy"));
        // A Turkish army is placed on Ank and confirmed with OK, so the built position differs
        // from the saved game.
        PressBuildBarButton(kTurkishArmyButton);
        QVERIFY(ClickProvince(Frame(), "Ank"));
        QTest::mouseClick(Building()->OkButton(), Qt::LeftButton);
        Idle();

        int asked = 0;
        const QString second = m_folder.filePath(QStringLiteral("second.stc"));
        // The chooser counts its calls and answers only a save dialog, with second.stc.
        Frame().SetFileChooser([&](bool save, const QString&) {
            ++asked;
            return save ? second : QString();
        });
        PressKeys(Qt::Key_S);
        QCOMPARE(asked, 1);
        QCOMPARE(FileBytes(first), saved);  // the game that was open is untouched
        QVERIFY(QFile::exists(second));
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("second.stc - Envoy"));
        QVERIFY(watcher.seen.empty());
    }

    // The order Tri - Ven is entered, then Ctrl+M switches to kBuildGame. The unit on Tri is
    // removed by a right click (unitOwner 0) and an army is placed on Tyr. Cancel must undo all of
    // this.
    void modifyThenCancelShowsTheGameAsItWas() {
        ModalWatcher watcher;
        EnterOrders({"Tri", "Ven"});
        PressKeys(Qt::Key_M);
        QCOMPARE(View().m_mode, std::string(EntryMode::kBuildGame));
        PressBuildBarButton(kAustrianArmyButton);
        QVERIFY(ClickProvince(Frame(), "Tri", Qt::RightButton));
        QVERIFY(ClickProvince(Frame(), "Tyr"));
        QCOMPARE(View().m_provinces[View().FindProvince("Tri")].unitOwner, 0);

        QPointer<qt::CBuildGameDlg> dialog = Building();
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        Idle();
        QTRY_VERIFY(dialog.isNull());

        // These checks read the drawn map, not the model: Tri shows a unit with order number 1
        // again, and Tyr shows no unit.
        const QImage map = ShownMap(Frame());
        QVERIFY(!ShowsNoUnitIcon(map, View(), "Tri"));  // the fleet, numbered again
        QVERIFY(ShowsOrderNumber(map, View(), "Tri", 1));
        QVERIFY(ShowsNoUnitIcon(map, View(), "Tyr"));
        QVERIFY(Moves());
        QCOMPARE(Moves()->List()->count(), 1);
        QCOMPARE(Moves()->List()->item(0)->text(), QStringLiteral("1. Tri - Ven"));
        QVERIFY(!Frame().BuildBar()->isVisible());
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));
        QCOMPARE(View().m_mode, std::string(EntryMode::kGetMove));
        QVERIFY(watcher.seen.empty());  // nothing was lost, so nothing is asked
    }

    // While Ctrl+M edits a position, Delete, Start Again and Adjudicate are disabled, and Return
    // in the list does nothing.
    void movesDialogWaitsWhileAPositionIsModified() {
        EnterOrders({"Vie", "Gal"});
        QPointer<qt::CMovesDlg> moves = Moves();
        QVERIFY(moves);
        QVERIFY(moves->AdjudicateButton()->isEnabled());
        PressKeys(Qt::Key_M);
        for (QPushButton* button :
             {moves->DeleteButton(), moves->StartAgainButton(), moves->AdjudicateButton()}) {
            QVERIFY(!button->isEnabled());
        }
        ModalWatcher watcher;
        moves->List()->setFocus();
        QTest::keyClick(moves->List(), Qt::Key_Return);
        Idle();
        QVERIFY(watcher.seen.empty());  // no results: nothing was adjudicated
        // The game is still in Spring with its one order, so nothing was adjudicated.
        QCOMPARE(View().m_season, int32{kSpring});
        QCOMPARE(View().m_orderCount, 1);

        // After OK, the same dialog object is still alive, Adjudicate is enabled again and the
        // order is kept.
        QTest::mouseClick(Building()->OkButton(), Qt::LeftButton);
        Idle();
        QVERIFY(moves);
        QVERIFY(moves->AdjudicateButton()->isEnabled());
        QCOMPARE(View().m_orderCount, 1);
    }

    void focusedButtonTakesReturnAndGivesTheKeysBackToTheMap() {
        ModalWatcher watcher;
        EnterOrders({"Vie", "Gal", "Bud", "Ser"});
        QPointer<qt::CMovesDlg> moves = Moves();
        QVERIFY(moves);
        moves->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(moves));

        // Row 1 is the second of the two orders. Return on the focused Delete button removes it,
        // which leaves one order, and the focus then goes back to the map canvas.
        moves->List()->setCurrentRow(1);
        moves->DeleteButton()->setFocus();
        QTest::keyClick(moves->DeleteButton(), Qt::Key_Return);
        Idle();
        QCOMPARE(View().m_orderCount, 1);
        QTRY_COMPARE(QApplication::focusWidget(), Frame().MapView()->Canvas());

        moves->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(moves));
        // Return on Start Again clears every order without adjudicating. With no order left, the
        // Moves dialog is deleted.
        moves->StartAgainButton()->setFocus();
        QTest::keyClick(moves->StartAgainButton(), Qt::Key_Return);
        Idle();
        QVERIFY(watcher.seen.empty());  // cleared, not adjudicated
        QCOMPARE(View().m_orderCount, 0);
        QCOMPARE(View().m_season, int32{kSpring});
        QTRY_VERIFY(moves.isNull());
        QTRY_COMPARE(QApplication::focusWidget(), Frame().MapView()->Canvas());

        // Letters typed next enter orders.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("viegal"));
        // The typed letters "viegal" go to the canvas and make one order.
        Idle();
        QCOMPARE(View().m_orderCount, 1);

        // With no other button focused, Return adjudicates.
        moves = Moves();
        QVERIFY(moves);
        moves->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(moves));
        moves->List()->setFocus();
        QTest::keyClick(moves->List(), Qt::Key_Return);
        QTRY_COMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Results"));
    }

    void enteredOrdersAreAskedAboutBeforeTheyGo() {
        // Entered orders are the game's to save: the save question answers for them.
        EnterOrders({"Vie", "Gal"});
        // Cancel on the question must keep the orders and stay in kGetMove, for both New and
        // Build.
        for (int command : {C::kNew, C::kBuild}) {
            ModalWatcher keep(QMessageBox::Cancel);
            Frame().OnCommand(command);
            QCOMPARE(keep.seen.size(), 1u);
            QCOMPARE(keep.seen[0].title, QStringLiteral("Envoy"));
            QCOMPARE(keep.seen[0].text, kSaveQuestion);
            QCOMPARE(View().m_orderCount, 1);
            QCOMPARE(View().m_mode, std::string(EntryMode::kGetMove));
        }
        {
            ModalWatcher keep(QMessageBox::Cancel);
            // With Cancel, close() returns false and the window stays visible.
            QVERIFY(!Frame().close());
            QCOMPARE(keep.seen.size(), 1u);
            QVERIFY(Frame().isVisible());
        }
        {
            ModalWatcher discard(QMessageBox::No);
            Frame().OnCommand(C::kNew);
            QCOMPARE(discard.seen.size(), 1u);
            QCOMPARE(View().m_orderCount, 0);
        }
        // Orders entered and then taken back again are still a change to ask about.
        EnterOrders({"Vie", "Gal"});
        // After ClearMoves the order count is 0, yet New must still ask the save question.
        View().ClearMoves();
        ModalWatcher asked(QMessageBox::No);
        Frame().OnCommand(C::kNew);
        QCOMPARE(asked.seen.size(), 1u);
        QCOMPARE(asked.seen[0].text, kSaveQuestion);
    }

    // A right click with the Austrian centre button on Vie sets scOwner to 0. The drawn centre
    // must then be light grey.
    void removedCentreIsPaintedLightGrey() {
        PressKeys(Qt::Key_M);
        PressBuildBarButton(kAustrianCentreButton);
        QVERIFY(ClickProvince(Frame(), "Vie", Qt::RightButton));
        const auto& vienna = View().m_provinces[View().FindProvince("Vie")];
        QCOMPARE(vienna.scOwner, 0);
        const QImage map = ShownMap(Frame());
        // The far corner is taken one pixel in, at right - 1 and bottom - 1.
        for (const QPoint corner : {QPoint(vienna.scRect.left, vienna.scRect.top),
                                    QPoint(vienna.scRect.right - 1, vienna.scRect.bottom - 1)}) {
            QCOMPARE(map.pixel(corner), qRgb(192, 192, 192));
        }
    }

    // kBuildBar shows the bar. A synthetic enter event at (4, 4) inside the button, mapped to the
    // bar and to the screen, stands in for the mouse, and the button's prompt must appear in the
    // status bar.
    void buildBarButtonShowsItsPromptInTheStatusBar() {
        Frame().OnCommand(C::kBuildBar);
        QToolButton* button = Frame().BuildBar()->Button(kTurkishArmyButton);
        QVERIFY(QTest::qWaitForWindowExposed(Frame().BuildBar()));
        const QPointF inside(4, 4);
        QEnterEvent enter(inside, button->mapTo(Frame().BuildBar(), inside),
                          button->mapToGlobal(inside));
        QApplication::sendEvent(button, &enter);
        QCOMPARE(Frame().statusBar()->currentMessage(), QStringLiteral("Turkish Army"));
    }
};

}  // namespace envoy::testing

// QTEST_MAIN runs every private slot of GameSafetyTest in order, with init and cleanup around each
// one.
QTEST_MAIN(envoy::testing::GameSafetyTest)
#include "game_safety_test.moc"
