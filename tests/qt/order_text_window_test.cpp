// Orders entered as text in the real window: a season pasted into Enter Orders as Text, its
// lines marked as they are checked, Add Orders, and Copy Orders.
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/command_table.h"
#include "app/order_text_dialog.h"
#include "game/command_ids.h"
#include "game/position.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

// The tests use Frame(), View(), Idle(), m_frame and m_folder from MainWindowFixture; each test
// sees only the window that init() opened for it.
class OrderTextWindowTest : public QObject, MainWindowFixture {
    Q_OBJECT

    static QString MailedSeason() {
        QFile file(QStringLiteral(ENVOY_TEST_DATA_DIR "/adjudicate/players_season.orders"));
        // If the file can't be read, the result is an empty string, and the first test's QVERIFY
        // stops it before anything is pasted.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The season adjudicated: the results window's text, and the position it leaves.
    std::pair<QString, std::vector<std::uint8_t>> Adjudicated() {
        // The report comes from the last visible CSituationDlg child found. If none is visible it
        // stays empty, which the first test rejects before comparing two reports.
        View().Adjudicate();
        Idle();
        QString report;
        for (const auto* window : Frame().findChildren<qt::CSituationDlg*>()) {
            if (window->isVisible()) {
                report = window->TextControl()->toPlainText();
            }
        }
        // The position is written out as bytes so that two runs can be compared with a plain ==.
        return {report, WritePosition(View())};
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    // Every test starts from a newly opened window; cleanup() resets m_frame to destroy it, so no
    // orders carry over.
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { m_frame.reset(); }

    void aMailedSeasonPastedAdjudicatesAsTheSameOrdersClicked() {
        const QString season = MailedSeason();
        QVERIFY(!season.isEmpty());
        Frame().Action(qt::kOrdersAsText)->trigger();
        qt::COrderTextDlg* dialog = Frame().OrderTextDialog();
        // The dialog must be modeless so the map and the other actions stay usable while it is
        // open.
        QVERIFY(dialog != nullptr && dialog->isVisible() && !dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Enter Orders as Text"));
        // The season goes in through the clipboard and paste(), not setPlainText, so the checking
        // that runs on pasted text is what gets marked.
        QGuiApplication::clipboard()->setText(season);
        dialog->Input()->paste();

        QStringList refused;
        // Every mark starting with "refused" is collected, and each one must also be drawn in dark
        // red, (192, 0, 0).
        for (int i = 0; i < dialog->Marks()->count(); ++i) {
            const auto* mark = dialog->Marks()->item(i);
            if (mark->text().startsWith(QStringLiteral("refused"))) {
                refused << mark->text();
                QCOMPARE(mark->foreground().color(), QColor(192, 0, 0));
            }
        }
        // The pasted lines get 31 marks, and exactly two are refused: a name that is no province,
        // and a unit owned by a power other than the heading's.
        QCOMPARE(dialog->Marks()->count(), 31);
        QCOMPARE(refused, QStringList({"refused: names no province: Rurh",
                                       "refused: the unit in Vie is Austria's, not Germany's"}));
        QCOMPARE(dialog->Marks()->item(2)->text(), QStringLiteral("accepted"));
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
        Idle();
        // Add Orders takes the 21 accepted orders. The two refused lines stay in the input, still
        // under the "Germany:" heading they were read under.
        QCOMPARE(View().m_orderCount, 21);
        QCOMPARE(dialog->Input()->toPlainText(),
                 QStringLiteral("Germany:\nA Munich - Rurh\nA Vie - Boh"));
        // Adding orders modifies the game, so Save becomes available.
        QVERIFY(Frame().Action(C::kSave)->isEnabled());
        const auto pasted = Adjudicated();

        // A fresh window gives the same start position, and the same 21 orders are entered by
        // clicking each order's first province and then its second.
        m_frame.reset();
        QVERIFY(OpenWindow());
        for (const char* order :
             {"Vie Gal", "Tri Alb", "Bud Ser", "Lon Nth", "Edi Nrg", "Liv Yor", "Bre MAt",
              "Par Bur", "Mar Spa", "Kie Den", "Ber Kie", "Nap Ion", "Rom Apu", "Ven Ven",
              "StP Bot", "Mos Ukr", "War Gal", "Sev Bla", "Ank Bla", "Con Bul", "Smy Arm"}) {
            // Each entry is "Src Dst": substr(0, 3) and substr(4, 3) take the two abbreviations,
            // so "Bre MAt" clicks Bre and then MAt.
            const std::string clicks(order);
            QVERIFY(ClickProvince(Frame(), clicks.substr(0, 3)));
            QVERIFY(ClickProvince(Frame(), clicks.substr(4, 3)));
        }
        QCOMPARE(View().m_orderCount, 21);
        const auto clicked = Adjudicated();
        // The report must be non-empty first, so that two missing reports can't pass as equal.
        // Then both the report and the written position must match.
        QVERIFY(!pasted.first.isEmpty());
        QCOMPARE(pasted.first, clicked.first);
        QVERIFY(pasted.second == clicked.second);
    }

    // A line left behind keeps the power it was read for, though the line that named it went.
    void linesLeftStayUnderTheirPower() {
        Frame().Action(qt::kOrdersAsText)->trigger();
        qt::COrderTextDlg* dialog = Frame().OrderTextDialog();
        // The heading shares its line with the first order. F Lon - Nth and F Edi H are added
        // (count 2), and the one line left comes back under a rewritten "England:" heading.
        dialog->Input()->setPlainText(QStringLiteral("England: F Lon - Nth\nA Par H\nF Edi H"));
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
        Idle();
        QCOMPARE(dialog->Input()->toPlainText(), QStringLiteral("England:\nA Par H"));
        QCOMPARE(View().m_orderCount, 2);
    }

    void copyOrdersPutsThemOnTheClipboardByPower() {
        // Each pair of clicks orders a move. Copy Orders writes a "Power:" block per power, with a
        // blank line between blocks and a newline after the last order.
        QVERIFY(ClickProvince(Frame(), "Lon"));
        QVERIFY(ClickProvince(Frame(), "Nth"));
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        Frame().Action(qt::kEditCopyOrders)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("England:\nF Lon - Nth\n\nAustria:\nA Vie - Gal\n"));
    }
};

}  // namespace envoy::testing

// QTEST_MAIN builds main() to run every private slot, and the .moc include supplies the Q_OBJECT
// code for a class defined in a .cpp.
QTEST_MAIN(envoy::testing::OrderTextWindowTest)
#include "order_text_window_test.moc"
