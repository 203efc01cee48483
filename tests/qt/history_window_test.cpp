// Back, Forward and the Game Record in the real window: the keys and the tool-bar tips, a
// season's orders back on the map and in the Moves list, the record's list, report, move to a
// step and Save Record.
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "app/game_record_dialog.h"
#include "game/command_ids.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "game/rule_set.h"
#include "history/history_archive.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

class HistoryWindowTest : public QObject, MainWindowFixture {
    Q_OBJECT

    void Order(const char* line) {
        View().m_entryText = line;
        View().AddMoveOrder();
    }
    void AdjudicateSpring() {
        ModalWatcher watcher;  // closes the results
        Order("Vie - Gal");
        Order("Mar - Spa");
        View().Adjudicate();
        QTRY_VERIFY(!watcher.seen.empty());  // the results, beside the map, closed again
        Idle();
    }
    // A key of the main window: the Moves list may have taken the focus, as it does for a user.
    void Key(const char* sequence) {
        Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
        // A text window shown meanwhile may have had the keyboard: it must be back.
        QTRY_COMPARE(QGuiApplication::focusWindow(), Frame().windowHandle());
        QTest::keySequence(&Frame(), QKeySequence(QString::fromLatin1(sequence)));
        Idle();
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindowWithoutDrawnOrders()); }
    void cleanup() { m_frame.reset(); }

    void backAndForwardWithTheKeysAndTheirTips() {
        QVERIFY(!Frame().Action(C::kBack)->isEnabled());
        QCOMPARE(Frame().Action(C::kBack)->toolTip(), QStringLiteral("Back"));
        AdjudicateSpring();
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QVERIFY(Frame().Action(C::kBack)->isEnabled());
        QVERIFY(!Frame().Action(C::kForward)->isEnabled());
        QCOMPARE(Frame().Action(C::kBack)->toolTip(),
                 QStringLiteral("Back: undo the adjudication of Spring 1901"));

        Key("Ctrl+Z");
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));
        QCOMPARE(View().m_orderCount, 2);
        auto* moves = Frame().findChild<QListWidget*>();
        QVERIFY(moves != nullptr && moves->isVisible());
        QCOMPARE(moves->count(), 2);
        QCOMPARE(moves->item(1)->text(), QStringLiteral("2. Mar - Spa"));
        QVERIFY(ShowsOrderNumber(ShownMap(Frame()), View(), "Mar", 2));
        QVERIFY(ShowsNoUnitIcon(ShownMap(Frame()), View(), "Gal"));  // Vienna stands at home again
        QCOMPARE(Frame().Action(C::kForward)->toolTip(),
                 QStringLiteral("Forward: redo the adjudication of Spring 1901"));

        Key("Ctrl+Y");
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "Spa"));
        Key("Ctrl+Z");
        Key("Ctrl+Shift+Z");
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QVERIFY(Frame().Document().IsModified());
    }

    void aHistoryThatCannotBeReadIsNamedInTheStatusBar() {
        AdjudicateSpring();
        const QString path = m_folder.filePath(QStringLiteral("damaged.stc"));
        auto bytes = WriteGameFile(Frame().Document());
        ExtensionBlock block;
        block.Set(kHistoryTag, {9, 9, 9});
        const auto extra = WriteExtensionBlock(block);
        bytes.insert(bytes.end(), extra.begin(), extra.end());
        QVERIFY(WriteFileAtomically(std::filesystem::path(path.toStdString()), bytes));

        QVERIFY(Frame().OpenGame(path));
        Idle();
        QCOMPARE(Frame().statusBar()->currentMessage(), QString::fromLatin1(kHistoryDamaged));
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QVERIFY(!Frame().Action(C::kBack)->isEnabled());
    }

    void aStandardGameWhoseRulesAreDamagedOpensClassicAndSaysSo() {
        AdjudicateSpring();
        SetGameRules(Frame().Document(), RuleSet::kStandard);
        const QString path = m_folder.filePath(QStringLiteral("rules.stc"));
        const auto file = std::filesystem::path(path.toStdString());
        QVERIFY(Frame().Document().OnSaveDocument(file));
        auto bytes = *ReadFileBytes(file);
        // The rules section's code (after its tag, its length and its version) is damaged: the
        // last "RULE" of the file, the first being its entry in the block's sums.
        const std::string text(bytes.begin(), bytes.end());
        const auto rules = text.rfind("RULE");
        QVERIFY(rules != std::string::npos);
        bytes[rules + 12] ^= 1;
        QVERIFY(WriteFileAtomically(file, bytes));

        QVERIFY(Frame().OpenGame(path));
        Idle();
        QCOMPARE(Frame().statusBar()->currentMessage(),
                 QStringLiteral("The game's rules choice could not be read and was left out. The "
                                "game opens under the Classic rules: choose Actions > Rules to "
                                "change them."));
        QCOMPARE(GameRules(Frame().Document()), RuleSet::kClassic);
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QVERIFY(Frame().Action(C::kBack)->isEnabled());  // the history's own bytes are sound
    }

    // The record docks beside the map and follows the game while it is open.
    void theRecordShowsAReportGoesToAStepAndSavesTheRecord() {
        AdjudicateSpring();
        const QString path = m_folder.filePath(QStringLiteral("record.txt"));
        Frame().SetRecordFileChooser([&path](const QString&) { return path; });
        Frame().OnCommand(C::kGameRecord);
        Idle();
        qt::CGameRecordDlg* record = Frame().RecordDialog();
        QVERIFY(record != nullptr && !record->isFloating());
        QListWidget* list = record->StepList();
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) {
            rows << list->item(i)->text();
        }
        QCOMPARE(rows, (QStringList{QStringLiteral("Start: Spring 1901"),
                                    QStringLiteral("Spring 1901 adjudicated; Fall 1901 begins")}));
        list->setCurrentRow(1);
        const QString report = record->StepText()->toPlainText();
        // Under the season and the rules it was adjudicated by.
        QVERIFY(report.startsWith(QStringLiteral("Spring 1901, Classic rules\n\nTurkey:\n")));
        QVERIFY(report.contains(QStringLiteral("Vie - Gal   YES")));
        QVERIFY(!record->GoToButton()->isEnabled());  // the position shown
        list->setCurrentRow(0);
        QTest::mouseClick(record->GoToButton(), Qt::LeftButton);
        Idle();
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));
        QCOMPARE(View().m_orderCount, 2);
        QTest::mouseClick(record->SaveButton(), Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(
            "Spring 1901\r\n===========\r\nOrders:\r\n  A Vie - Gal\r\n"));

        // Forward with the record open: the record shows the step it has gone to.
        Key("Ctrl+Y");
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(list->item(1)->font().bold());
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::HistoryWindowTest)
#include "history_window_test.moc"
