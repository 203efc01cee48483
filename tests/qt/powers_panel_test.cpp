// The Powers panel beside the map: each power's centres, units, change and units still to order,
// the season's orders under it as they are entered, a click that points out the units without
// orders; and the text windows (Results, Current Situation, Help) that leave the map in use.
#include <QDockWidget>
#include <QTreeWidget>

#include "app/powers_panel.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {

namespace {

constexpr int kRussia = 2;
constexpr int kAustria = 7;

QStringList Row(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column) {
        texts << item->text(column);
    }
    return texts;
}

QStringList Children(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i) {
        texts << item->child(i)->text(0);
    }
    return texts;
}

}  // namespace

class PowersPanelTest : public QObject, MainWindowFixture {
    Q_OBJECT

    qt::CPowersPanel& Panel() { return *Frame().PowersPanel(); }
    QTreeWidgetItem* PowerRow(int power) { return Panel().Tree()->topLevelItem(power - 1); }
    void ShowPanel() {
        if (!Panel().isVisible()) {
            Frame().OnCommand(qt::kViewPowers);
        }
        Idle();
        QVERIFY(Panel().isVisible());
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { m_frame.reset(); }

    void viewPowersShowsAndHidesTheDockedPanel() {
        ShowPanel();
        QVERIFY(Frame().Action(qt::kViewPowers)->isChecked());
        QCOMPARE(Panel().windowTitle(), QStringLiteral("Powers"));
        QVERIFY(Frame().dockWidgetArea(&Panel()) != Qt::NoDockWidgetArea);
        QVERIFY(!Panel().geometry().intersects(Frame().MapView()->geometry()));
        Frame().OnCommand(qt::kViewPowers);
        Idle();
        QVERIFY(!Panel().isVisible());
        QVERIFY(!Frame().Action(qt::kViewPowers)->isChecked());
        // Remembered: the next window opens without it.
        m_frame.reset();
        QVERIFY(OpenWindow());
        QVERIFY(!Panel().isVisible());
        ShowPanel();
    }

    void eachPowerWithItsCountsAndOrdersAsTheyAreEntered() {
        ShowPanel();
        QCOMPARE(Panel().Tree()->topLevelItemCount(), kPowerCount);
        QCOMPARE(Row(PowerRow(kRussia)), QStringList({"Russia", "4", "4", "0", "4"}));
        QCOMPARE(Row(PowerRow(kAustria)), QStringList({"Austria", "3", "3", "0", "3"}));
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        QVERIFY(ClickProvince(Frame(), "Tri"));
        QVERIFY(ClickProvince(Frame(), "Tri"));
        QCOMPARE(Row(PowerRow(kAustria)), QStringList({"Austria", "3", "3", "0", "1"}));
        QCOMPARE(Children(PowerRow(kAustria)), QStringList({"A Vie - Gal", "F Tri H"}));
        QCOMPARE(Children(PowerRow(kRussia)), QStringList());
    }

    // A click on a power makes its unordered units blink for a moment.
    void aClickOnAPowerPointsOutItsUnitsWithoutOrders() {
        ShowPanel();
        QVERIFY(!Frame().MapView()->Canvas()->PointsOut());
        QTreeWidget* tree = Panel().Tree();
        const QRect row = tree->visualItemRect(PowerRow(kRussia));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QVERIFY(Frame().MapView()->Canvas()->PointsOut());
        QTRY_VERIFY_WITH_TIMEOUT(!Frame().MapView()->Canvas()->PointsOut(), 5000);
    }

    // The results are shown beside the map, which stays in use: it zooms, and the next season's
    // orders go in while they are read.
    void theResultsWindowLeavesTheMapInUse() {
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        View().Adjudicate();
        Idle();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        qt::CSituationDlg* results = nullptr;
        for (auto* window : Frame().findChildren<qt::CSituationDlg*>()) {
            if (window->windowTitle() == QStringLiteral("Results") && window->isVisible()) {
                results = window;
            }
        }
        QVERIFY(results != nullptr);
        QVERIFY(!results->isModal());
        QVERIFY(results->TextControl()->toPlainText().contains(QStringLiteral("Vie - Gal")));
        QVERIFY(!results->frameGeometry().intersects(Frame().frameGeometry()) ||
                results->x() >= Frame().frameGeometry().right() - results->width());
        const double scale = Frame().MapView()->Canvas()->Scale();
        Frame().MapView()->Zoom(2 * scale);
        QVERIFY(Frame().MapView()->Canvas()->Scale() > scale);
        Frame().MapView()->Zoom(scale);
        QVERIFY(ClickProvince(Frame(), "Gal"));
        QVERIFY(ClickProvince(Frame(), "Ukr"));
        QCOMPARE(View().m_orderCount, 1);
        // The Current Situation opens beside it; asked for again, each window is the same one.
        Frame().OnCommand(Command::kResults);
        Frame().OnCommand(Command::kResults);
        Idle();
        int open = 0;
        for (auto* window : Frame().findChildren<qt::CSituationDlg*>()) {
            open += window->isVisible() ? 1 : 0;
        }
        QCOMPARE(open, 2);  // the Results and the Current Situation, each once
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::PowersPanelTest)
#include "powers_panel_test.moc"
