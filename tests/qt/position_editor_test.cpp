// Building a position by hand in the real window: File Build by its key, the Build Bar, a click
// on the map and the Building Game dialog's OK.
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include "app/build_bar.h"
#include "app/build_game_dialog.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

// Each test function gets a fresh main window: init opens it on the start position and cleanup
// destroys it, so a built position never carries over into another test.
class PositionEditorTest : public QObject, MainWindowFixture {
    Q_OBJECT

private slots:
    // Settings and recovery copies go into the fixture's temporary folder before any window opens.
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { m_frame.reset(); }

    void buildOneArmyAndCommitFall1905() {
        // Any modal box or text window opened during the steps is recorded and closed, and the
        // final check on seen fails the test if one appeared.
        ModalWatcher watcher;  // nothing may ask anything on the way
        Frame().activateWindow();
        // The Ctrl+B key click only reaches an active window, so activation is awaited first.
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
        QTest::keyClick(&Frame(), Qt::Key_B, Qt::ControlModifier);
        Idle();

        QCOMPARE(View().m_mode, std::string(EntryMode::kBuildGame));
        qt::CBuildBar* bar = Frame().BuildBar();
        QVERIFY(bar->isVisible());
        // A QPointer becomes null when the dialog is deleted, which lets the end of the test wait
        // for that deletion instead of holding a dangling pointer.
        QPointer<qt::CBuildGameDlg> dialog = Frame().findChild<qt::CBuildGameDlg*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->SpringButton()->isChecked());
        QCOMPARE(dialog->YearList()->currentText(), QStringLiteral("1901"));
        QCOMPARE(Frame().CaptionPane()->text(), QString());
        QImage map = ShownMap(Frame());
        QVERIFY(ShowsNoUnitIcon(map, View(), "Ank"));  // the empty board is painted
        QVERIFY(ShowsNoUnitIcon(map, View(), "Vie"));

        // Clicks before any Build Bar button do nothing.
        QVERIFY(ClickProvince(Frame(), "Ank"));
        // Owner 0 means no unit stands in the province, as after the right click further down.
        QCOMPARE(View().m_provinces[View().FindProvince("Ank")].unitOwner, 0);

        QTest::mouseClick(bar->Button(0), Qt::LeftButton);  // Turkish Army
        Idle();
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Turkey builds one Army in: "));
        QVERIFY(bar->Button(0)->isChecked());
        QVERIFY(!bar->Button(7)->isChecked());
        QVERIFY(Frame().Action(C::kReset)->isEnabled());

        QVERIFY(ClickProvince(Frame(), "Ank"));
        const auto& ankara = View().m_provinces[View().FindProvince("Ank")];
        // The Turkish Army button gives Ankara owner 1, so power 1 is Turkey here.
        QCOMPARE(ankara.unitOwner, 1);
        QCOMPARE(ankara.unitType, int32{kArmy});
        QCOMPARE(View().m_powers[1].unitCount, 1);
        QCOMPARE(View().m_unitTotal, 1);
        // The prompt stays after a build, so later clicks keep placing the same kind of unit.
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Turkey builds one Army in: "));
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "Ank"));
        // Save stays off while building because the position reaches the document only on OK.
        QVERIFY(!Frame().Action(C::kSave)->isEnabled());

        // A right click takes a unit off the board again.
        QVERIFY(ClickProvince(Frame(), "Con"));
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "Con"));
        QVERIFY(ClickProvince(Frame(), "Con", Qt::RightButton));
        QCOMPARE(View().m_provinces[View().FindProvince("Con")].unitOwner, 0);
        // The total is back to 1, Ankara's army alone, so the right click removed the unit it had
        // just added.
        QCOMPARE(View().m_unitTotal, 1);
        QVERIFY(ShowsNoUnitIcon(ShownMap(Frame()), View(), "Con"));

        QTest::mouseClick(dialog->FallButton(), Qt::LeftButton);
        dialog->YearList()->setCurrentIndex(dialog->YearList()->findText(QStringLiteral("1905")));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        Idle();

        QCOMPARE(View().m_season, int32{kFall});
        QCOMPARE(View().m_year, 1905);
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1905"));
        QCOMPARE(View().m_mode, std::string(EntryMode::kGetMove));
        QVERIFY(Frame().Document().IsModified());
        QVERIFY(Frame().Action(C::kSave)->isEnabled());
        // The document now holds the built unit and year, which is why it is modified and Save is
        // enabled.
        QCOMPARE(Frame().Document().m_provinces[View().FindProvince("Ank")].unitOwner, 1);
        QCOMPARE(Frame().Document().m_year, 1905);
        QVERIFY(!bar->isVisible());
        QVERIFY(!Frame().Action(C::kBuildBar)->isChecked());
        QVERIFY(View().m_pBuildGameDlg == nullptr);
        // The dialog is deleted some time after it closes, so the check is retried until the
        // QPointer is null.
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(Frame().EntryPane()->text(), QString());
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "Ank"));
        QVERIFY(watcher.seen.empty());

        // The built game is played: its army takes an order.
        QVERIFY(ClickProvince(Frame(), "Ank"));
        QVERIFY(ClickProvince(Frame(), "Con"));
        QCOMPARE(View().m_orderCount, 1);
        // The first entered order sits at index 1 of m_orderLines.
        QCOMPARE(View().m_orderLines[1], std::string("Ank - Con"));
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::PositionEditorTest)
#include "position_editor_test.moc"
