// The dialogs of the window layer: the text window, the coast question, the Building Game and
// Moves dialogs.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

#include "app/build_game_dialog.h"
#include "app/coast_dialog.h"
#include "app/main_frame.h"
#include "app/moves_dialog.h"
#include "qt_support.h"

namespace envoy::testing {

// Each private slot runs as one test under QTEST_MAIN. m_folder is a member, so the folder it
// names lasts for the whole run, and initTestCase hands it to UseTemporarySettings before the
// first test.
class DialogsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;

private slots:
    // QtTest calls initTestCase once, before any other slot.
    void initTestCase() { UseTemporarySettings(m_folder); }

    void selectAllAndCopyPutTheTextOnTheClipboard() {
        // The text keeps its trailing spaces and newlines, so the clipboard comparison below
        // checks that the copy keeps every character.
        const QString text = QStringLiteral("Turkey: \n3 SC:  Smy Ank Con \n");
        qt::CSituationDlg dialog(QStringLiteral("Current Situation"), text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Current Situation"));
        QVERIFY(dialog.TextControl()->isReadOnly());
        QCOMPARE(dialog.SelectAllAction()->text(), QStringLiteral("Select &All"));
        QCOMPARE(dialog.CopyAction()->text(), QStringLiteral("&Copy"));

        // A known text goes on the clipboard first, so that a copy which changes nothing can be
        // told apart from one that copies an empty selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        dialog.CopyAction()->trigger();  // nothing selected: nothing copied
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        dialog.SelectAllAction()->trigger();
        dialog.CopyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // The text control keeps the Enter key: reading the results, Enter must not close them.
    void enterInTheTextWindowKeepsItOpen() {
        // The text ends in a carriage return and line feed.
        qt::CSituationDlg dialog(QStringLiteral("Results"), QStringLiteral("Spring 1901\r\n"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The text control must hold the focus once the dialog is shown, so that the key clicks
        // below reach it as a user's typing would.
        QCOMPARE(QApplication::focusWidget(), dialog.TextControl());
        // Both keys are tried: the main Return key, and the keypad Enter, which arrives with
        // KeypadModifier.
        QTest::keyClick(dialog.TextControl(), Qt::Key_Return);
        QTest::keyClick(dialog.TextControl(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(dialog.isVisible());
        // result() is still 0 (QDialog::Rejected), because neither accept nor reject ran.
        QCOMPARE(dialog.result(), 0);
    }

    void coastQuestionNamesTheProvinceAndItsCoasts() {
        // kind selects the province: 0 is Bulgaria, with East as the first coast, 1 is Saint
        // Petersburg and 2 is Spain, both with North. Every kind has South as the second button.
        const struct {
            int kind;
            const char* text;
            const char* firstCoast;
        } cases[] = {
            {0, "On which coast of Bulgaria is the fleet on ?", "East"},
            {1, "On which coast of Saint Petersburg is the fleet on ?", "North"},
            {2, "On which coast of Spain is the fleet on ?", "North"},
        };
        // Each kind gets a fresh dialog. The first QLabel found must carry the question, and
        // neither coast button may be the dialog's default button.
        for (const auto& c : cases) {
            qt::CCoastDlg dialog(c.kind);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Which Coast ?"));
            QVERIFY(!dialog.findChildren<QLabel*>().isEmpty());
            QCOMPARE(dialog.findChildren<QLabel*>().front()->text(), QString::fromLatin1(c.text));
            QCOMPARE(dialog.FirstCoastButton()->text(), QString::fromLatin1(c.firstCoast));
            QCOMPARE(dialog.SecondCoastButton()->text(), QStringLiteral("&South"));
            QVERIFY(!dialog.FirstCoastButton()->isDefault());
            QVERIFY(!dialog.SecondCoastButton()->isDefault());
        }
        // answer builds a kind 1 dialog and queues the press on a zero-delay timer, so the press
        // runs inside the event loop that Ask starts. It returns what Ask returns.
        const auto answer = [](auto press) {
            qt::CCoastDlg dialog(1);
            QTimer::singleShot(0, &dialog, [&dialog, press] { press(dialog); });
            return dialog.Ask();
        };
        // Traced for kind 1: South gives 0, North gives 1, and a rejected dialog also gives 1.
        QCOMPARE(answer([](qt::CCoastDlg& d) { d.SecondCoastButton()->click(); }), 0);
        QCOMPARE(answer([](qt::CCoastDlg& d) { d.FirstCoastButton()->click(); }), 1);
        QCOMPARE(answer([](qt::CCoastDlg& d) { d.reject(); }), 1);  // closed: the first coast
    }

    void buildingGameKeepsAYearBeyondTheList() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        // year is an offset from 1901: 0 shows "1901" and 25 shows "1926", in a list of 26
        // entries. A year outside that range, such as 30 ("1931") or -1 ("1900"), adds one entry,
        // which makes 27.
        const struct {
            int season;
            int year;
            int entries;
            const char* shown;
        } cases[] = {{1, 0, 26, "1901"},
                     {0, 4, 26, "1905"},
                     {0, 25, 26, "1926"},
                     {1, 30, 27, "1931"},
                     // The years a game file can hold reach both ways beyond the list.
                     {1, -1, 27, "1900"},
                     {0, kEarliestYear - kFirstYear, 27, "1"},
                     {0, kLatestYear - kFirstYear, 27, "9999"}};
        // YearIndex must give back the same offset that was passed in, also when that year needed
        // the extra entry, and SeasonIndex must give back the season unchanged.
        for (const auto& c : cases) {
            qt::CBuildGameDlg dialog(frame->View(), c.season, c.year, frame.get());
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Building Game"));
            QCOMPARE(dialog.YearList()->count(), c.entries);
            QCOMPARE(dialog.YearList()->currentText(), QString::fromLatin1(c.shown));
            QCOMPARE(dialog.YearIndex(), c.year);
            QCOMPARE(dialog.SeasonIndex(), c.season);
            QCOMPARE(dialog.FallButton()->text(), QStringLiteral("&Fall"));
            QCOMPARE(dialog.SpringButton()->text(), QStringLiteral("&Spring"));
        }
        // With Fall checked, the dialog reads back season 0. Choosing "1910" reads back 9, that is
        // 1910 - 1901.
        qt::CBuildGameDlg dialog(frame->View(), 1, 0, frame.get());
        dialog.FallButton()->setChecked(true);
        dialog.YearList()->setCurrentIndex(dialog.YearList()->findText(QStringLiteral("1910")));
        QCOMPARE(dialog.SeasonIndex(), 0);
        QCOMPARE(dialog.YearIndex(), 9);
    }

    // BuildGame keeps the dialog in m_pBuildGameDlg. Escape must leave it open with 0 units. Only
    // Cancel brings back the 22 units, returns the view to kGetMove and clears the pointer.
    void buildingGameCancelReturnsToTheGame() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        CEnvoyView& view = frame->View();
        view.BuildGame();
        // The QPointer turns null once the dialog object is deleted. After Cancel that happens
        // later, and QTRY_VERIFY waits for it.
        QPointer<qt::CBuildGameDlg> dialog = dynamic_cast<qt::CBuildGameDlg*>(view.m_pBuildGameDlg);
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QCOMPARE(view.m_unitTotal, 0);
        dialog->CancelButton()->click();
        QCOMPARE(view.m_unitTotal, 22);
        QCOMPARE(view.m_mode, std::string(EntryMode::kGetMove));
        QVERIFY(view.m_pBuildGameDlg == nullptr);
        QTRY_VERIFY(dialog.isNull());
    }

    void movesDialogClosesSafelyFromItsOwnButton() {
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        CEnvoyView& view = frame->View();
        // Each line goes through the view's text entry, one order at a time. The first order opens
        // the Moves dialog, which the view keeps in m_pMovesDlg.
        for (const char* line : {"Vie H", "Bud - Ser"}) {
            view.m_entryText = line;
            view.AddMoveOrder();
        }
        QPointer<qt::CMovesDlg> dialog = dynamic_cast<qt::CMovesDlg*>(view.m_pMovesDlg);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Moves"));
        // There is no close button in the title bar, and Escape is checked to do nothing, so only
        // the dialog's own buttons can end it.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dialog->List()->count(), 2);
        QCOMPARE(dialog->List()->item(1)->text(), QStringLiteral("2. Bud - Ser"));
        QCOMPARE(dialog->Selection(), 1);
        // Selection() reports row 1 at once. The list's own current row may reach 1 only after
        // queued events run, hence QTRY_COMPARE.
        QTRY_COMPARE(dialog->List()->currentRow(), 1);  // the list's own, once the orders are in
        QVERIFY(dialog->AdjudicateButton()->isDefault());

        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());

        // Right after its own click, the dialog is hidden and the view has let go of it, but the
        // object still exists. It is deleted only when the event loop runs again.
        dialog->StartAgainButton()->click();
        QVERIFY(view.m_pMovesDlg == nullptr);
        QCOMPARE(view.m_orderCount, 0);
        QVERIFY(!dialog.isNull() && !dialog->isVisible());  // deleted only back in the loop
        QTRY_VERIFY(dialog.isNull());
    }
};

}  // namespace envoy::testing

// QTEST_MAIN creates the application and runs the slots in order. The .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(envoy::testing::DialogsTest)
#include "dialogs_test.moc"
