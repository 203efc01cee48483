// Entering the orders of a season in the real window: clicks on the map, the tool bar, keys
// typed on the map, the Moves dialog's buttons, and what the map and the commands show after
// each step.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "app/moves_dialog.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

// The window is opened afresh in init with no drawn orders and dropped in cleanup, so no test sees
// another's orders, entry line or Moves dialog; settings go to a temporary folder once for the
// whole run.
class OrderEntryTest : public QObject, MainWindowFixture {
    Q_OBJECT

    // Supports, Convoys, Enter and Reset as the window shows them: their initial when enabled.
    QString EntryCommands() {
        // The four characters keep the fixed order S, C, E, R, each the initial when its action is
        // enabled and '-' otherwise: after clicking a unit with Fast Entry on, Supports, Convoys
        // and Reset are enabled but Enter is not, giving "SC-R".
        QString states;
        for (const auto& [id, letter] : {std::pair{C::kSupports, 'S'},
                                         {C::kConvoys, 'C'},
                                         {C::kEnter, 'E'},
                                         {C::kReset, 'R'}}) {
            states += Frame().Action(id)->isEnabled() ? QChar::fromLatin1(letter) : QChar('-');
        }
        return states;
    }

    void PressToolButton(int id) {
        // The press goes to the tool bar's own button for the action rather than to trigger(), so
        // it takes the path of a real click; Idle runs before anything is read back.
        QTest::mouseClick(Frame().ToolBar()->widgetForAction(Frame().Action(id)), Qt::LeftButton);
        Idle();
    }

    // Null when no Moves dialog is open; the dialog appears with the first entered order and goes
    // when the orders are started again or adjudicated.
    qt::CMovesDlg* Moves() { return dynamic_cast<qt::CMovesDlg*>(View().m_pMovesDlg); }

    QStringList MovesLines() {
        QStringList lines;
        // With no dialog the list is empty rather than a failure, so a test can compare it whether
        // or not the dialog exists.
        if (Moves() != nullptr) {
            for (int i = 0; i < Moves()->List()->count(); ++i) {
                lines << Moves()->List()->item(i)->text();
            }
        }
        return lines;
    }

    void ClickMovesLine(int line) {
        QListWidget* list = Moves()->List();
        // The click lands at the centre of the row's rectangle in the list's viewport, which is
        // the widget that takes its mouse input; line is a zero-based row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(line)).center());
        Idle();
    }

    void TypeOnMap(const char* keys) {
        // Each character reaches the canvas as its own key press, so the map's typed entry sees
        // them one at a time.
        QTest::keyClicks(Frame().MapView()->Canvas(), QString::fromLatin1(keys));
        Idle();
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    // Every test starts from this freshly opened window.
    void init() { QVERIFY(OpenWindowWithoutDrawnOrders()); }
    void cleanup() { m_frame.reset(); }

    void clickedOrdersAreNumberedAndListed() {
        // The watcher gathers every message box shown while it lives; the checks of seen.size()
        // below prove that no step asked anything.
        ModalWatcher watcher;
        // Before any click there is nothing to support, convoy, enter or reset.
        QCOMPARE(EntryCommands(), QStringLiteral("----"));

        QVERIFY(ClickProvince(Frame(), "Vie"));
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Vie"));
        QCOMPARE(EntryCommands(), QStringLiteral("SC-R"));
        QVERIFY(ClickProvince(Frame(), "Gal"));  // complete: Fast Entry enters it at once
        QCOMPARE(EntryCommands(), QStringLiteral("----"));
        QVERIFY(Moves() != nullptr);
        QVERIFY(Moves()->isVisible());
        QCOMPARE(MovesLines(), QStringList({"1. Vie - Gal"}));
        QCOMPARE(Moves()->Selection(), 0);
        // The number 1 is now drawn at Vienna's unit on the shown map.
        QVERIFY(ShowsOrderNumber(ShownMap(Frame()), View(), "Vie", 1));

        QVERIFY(ClickProvince(Frame(), "Bud"));
        // Supports leaves the line waiting for the supported unit, with its trailing space, and
        // only Reset stays enabled until the line is complete.
        PressToolButton(C::kSupports);
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Bud S "));
        QCOMPARE(EntryCommands(), QStringLiteral("---R"));
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Bud S Vie"));  // not complete yet
        QCOMPARE(EntryCommands(), QStringLiteral("---R"));
        // Gal completes "Bud S Vie - Gal", which Fast Entry enters at once as order 2.
        QVERIFY(ClickProvince(Frame(), "Gal"));

        QVERIFY(ClickProvince(Frame(), "Tri"));
        // As with Supports, the line then waits for the convoyed unit and its destination.
        PressToolButton(C::kConvoys);
        QVERIFY(ClickProvince(Frame(), "Ven"));
        QVERIFY(ClickProvince(Frame(), "Alb"));
        QCOMPARE(MovesLines(),
                 QStringList({"1. Vie - Gal", "2. Bud S Vie - Gal", "3. Tri C Ven - Alb"}));
        // The newest order is selected: row 2 holds the third order.
        QCOMPARE(Moves()->Selection(), 2);

        // A second order for Vienna replaces the first under its number, asking nothing.
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Tyr"));
        QCOMPARE(watcher.seen.size(), 0u);
        QCOMPARE(MovesLines(),
                 QStringList({"1. Vie - Tyr", "2. Bud S Vie - Gal", "3. Tri C Ven - Alb"}));
        QCOMPARE(Moves()->Selection(), 0);
        QCOMPARE(Frame().EntryPane()->text(), QString());
        QCOMPARE(EntryCommands(), QStringLiteral("----"));  // the next order starts afresh

        // Holds, clicking each unit twice, up to two-digit numbers.
        const char* holders[] = {"Ank", "Con", "Smy", "Sev", "Mos", "War", "StP"};
        // Clicking a unit twice enters a hold; seven of them after the three orders bring the
        // count to ten, so the last number has two digits.
        for (const char* unit : holders) {
            QVERIFY2(ClickProvince(Frame(), unit), unit);
            QVERIFY2(ClickProvince(Frame(), unit), unit);
        }
        QCOMPARE(MovesLines().size(), 10);
        QCOMPARE(MovesLines().back(), QStringLiteral("10. StP H"));
        QCOMPARE(Moves()->Selection(), 9);
        // Each numbered unit shows its number in the shown map, in the order the orders were
        // entered.
        const QImage map = ShownMap(Frame());
        const char* numbered[] = {"Vie", "Bud", "Tri", "Ank", "Con",
                                  "Smy", "Sev", "Mos", "War", "StP"};
        for (int n = 1; n <= 10; ++n) {
            QVERIFY2(ShowsOrderNumber(map, View(), numbered[n - 1], n), numbered[n - 1]);
        }
        QVERIFY(ShowsUnitIcon(map, View(), "Rom"));  // no order, no number
        QCOMPARE(watcher.seen.size(), 0u);
    }

    // The second click of a double click counts once, as a double click: on a unit it enters
    // a hold, on the destination of a move it adds nothing.
    void doubleClicksEnterOneOrderEach() {
        ModalWatcher watcher;
        // The pointer moves first so the view knows the province under it, then a real double
        // click follows at the same point.
        const auto doubleClick = [this](const char* abbrev) {
            const QPoint at = WindowPointOfMap(Frame(), UnitCentre(View(), abbrev));
            QTest::mouseMove(Frame().windowHandle(), at);
            QTest::mouseDClick(Frame().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            Idle();
        };
        doubleClick("Bud");
        QCOMPARE(MovesLines(), QStringList({"1. Bud H"}));
        QVERIFY(ClickProvince(Frame(), "Vie"));
        doubleClick("Gal");
        QCOMPARE(MovesLines(), QStringList({"1. Bud H", "2. Vie - Gal"}));
        QCOMPARE(Frame().EntryPane()->text(), QString());
        QCOMPARE(watcher.seen.size(), 0u);
    }

    // The unit's menu: each entry chosen with the mouse, on a unit with an order and without.
    void rightClickOnAUnitOffersItsOrders() {
        // One right-click case: the unit clicked, the menu entry chosen and what must follow.
        struct Case {
            const char* unit;
            const char* entry;
            QString line;        // left on the entry pane
            QStringList orders;  // in the Moves list afterwards
            bool deleteOffered;
        };
        // Each case starts from "Vie - Gal" alone, so Delete Order is enabled only on Vienna, the
        // unit with an order; Hold on Vienna replaces its move under number 1, and Delete Order
        // leaves no orders at all.
        const Case cases[] = {
            {"Bud", "Supports", QStringLiteral("Bud S "), {"1. Vie - Gal"}, false},
            {"Bud", "Convoys", QStringLiteral("Bud C "), {"1. Vie - Gal"}, false},
            {"Bud", "Move...", QStringLiteral("Bud"), {"1. Vie - Gal"}, false},
            {"Bud", "Hold", QString(), {"1. Vie - Gal", "2. Bud H"}, false},
            {"Vie", "Hold", QString(), {"1. Vie H"}, true},
            {"Vie", "Delete Order", QString(), {}, true},
            {"Vie", "Move...", QStringLiteral("Vie"), {"1. Vie - Gal"}, true},
        };
        for (const auto& c : cases) {
            const QString name = QStringLiteral("%1 %2").arg(c.unit, c.entry);
            // Reset drops any line a previous case left and ClearMoves drops the entered orders,
            // so each case starts from nothing.
            PressToolButton(C::kReset);
            View().ClearMoves();
            // The pop-up took the pointer off the map: it comes back as a move.
            QTest::mouseMove(Frame().windowHandle(), QPoint(1, 1));
            QVERIFY2(ClickProvince(Frame(), "Vie"), qPrintable(name));
            QVERIFY2(ClickProvince(Frame(), "Gal"), qPrintable(name));
            QStringList offered;
            bool deleteEnabled = false;
            // The menu runs its own event loop inside the right click, so this timer polls every 5
            // ms for the open pop-up, records its entries and whether Delete Order is enabled, and
            // presses Return on the case's entry; it stops once it has found the menu, so it
            // chooses only once.
            QTimer chooser;
            connect(&chooser, &QTimer::timeout, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr || !menu->isVisible()) {
                    return;
                }
                chooser.stop();
                QAction* chosen = nullptr;
                for (QAction* action : menu->actions()) {
                    offered << action->text();
                    if (action->text() == QLatin1String(c.entry)) {
                        chosen = action;
                    }
                    if (action->text() == QStringLiteral("Delete Order")) {
                        deleteEnabled = action->isEnabled();
                    }
                }
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            chooser.start(5);
            QVERIFY2(ClickProvince(Frame(), c.unit, Qt::RightButton), qPrintable(name));
            // The empty entry is the separator that sets Delete Order apart.
            QCOMPARE(offered, QStringList({"Hold", "Move...", "Supports", "Convoys", QString(),
                                           "Delete Order"}));
            QVERIFY2(deleteEnabled == c.deleteOffered, qPrintable(name));
            QVERIFY2(Frame().EntryPane()->text() == c.line, qPrintable(name));
            // Deleting the only order can leave no dialog, which reads as an empty list.
            QVERIFY2((Moves() == nullptr ? QStringList() : MovesLines()) == c.orders,
                     qPrintable(name));
        }
        // Move... waits for the destination, which replaces the unit's order.
        QVERIFY(ClickProvince(Frame(), "Tyr"));
        QCOMPARE(MovesLines(), QStringList({"1. Vie - Tyr"}));
    }

    void fastEntryOffWaitsForEnterAndKeysEnterOrders() {
        ModalWatcher watcher;
        // Fast Entry starts on, so this press turns it off, and complete lines then wait for
        // Enter.
        PressToolButton(C::kFastEntry);
        QVERIFY(!Frame().Action(C::kFastEntry)->isChecked());

        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Vie H"));
        QCOMPARE(EntryCommands(), QStringLiteral("--ER"));
        QVERIFY(ClickProvince(Frame(), "Bud"));  // a complete line waits for Enter or Reset
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Vie H"));
        PressToolButton(C::kReset);
        QCOMPARE(Frame().EntryPane()->text(), QString());
        QCOMPARE(EntryCommands(), QStringLiteral("----"));
        // Nothing was entered, so no Moves dialog has been made yet.
        QVERIFY(Moves() == nullptr);

        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Tyr"));
        QCOMPARE(EntryCommands(), QStringLiteral("--ER"));
        PressToolButton(C::kEnter);
        QCOMPARE(EntryCommands(), QStringLiteral("----"));
        QCOMPARE(MovesLines(), QStringList({"1. Vie - Tyr"}));

        // The same by keys typed on the map.
        Frame().activateWindow();
        // Typed keys reach the canvas only with the window active and the focus on it.
        QVERIFY(QTest::qWaitForWindowActive(&Frame()));
        Frame().MapView()->Canvas()->setFocus();
        TypeOnMap("bu");
        // An unfinished abbreviation shows with an underscore after it; Escape throws the whole
        // line away.
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("bu_"));
        QTest::keyClick(Frame().MapView()->Canvas(), Qt::Key_Escape);
        Idle();
        QCOMPARE(Frame().EntryPane()->text(), QString());
        TypeOnMap("bud");
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Bud"));
        QCOMPARE(EntryCommands(), QStringLiteral("SC-R"));
        // '+' starts a support and the capital T begins the next abbreviation, which stays open
        // until "yr" completes Tyr.
        TypeOnMap("+vieT");
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Bud S Vie T_"));
        TypeOnMap("yr");
        QCOMPARE(EntryCommands(), QStringLiteral("--ER"));
        QTest::keyClick(Frame().MapView()->Canvas(), Qt::Key_Return);
        Idle();
        // '~' enters a convoy, and upper and lower case match an abbreviation alike: "VEN" gives
        // Ven.
        TypeOnMap("tri~VENalb");
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Tri C Ven - Alb"));
        QTest::keyClick(Frame().MapView()->Canvas(), Qt::Key_Return);
        Idle();
        QCOMPARE(MovesLines(),
                 QStringList({"1. Vie - Tyr", "2. Bud S Vie - Tyr", "3. Tri C Ven - Alb"}));
        QCOMPARE(EntryCommands(), QStringLiteral("----"));

        // Delete Move renumbers the later orders, in the list and on the map.
        ClickMovesLine(0);
        QCOMPARE(Moves()->Selection(), 0);
        QTest::mouseClick(Moves()->DeleteButton(), Qt::LeftButton);
        Idle();
        QCOMPARE(MovesLines(), QStringList({"1. Bud S Vie - Tyr", "2. Tri C Ven - Alb"}));
        QCOMPARE(Moves()->Selection(), 0);
        // Vienna's unit is drawn with its plain icon again, its number gone, and the later orders
        // have each moved down one number.
        QImage map = ShownMap(Frame());
        QVERIFY(ShowsUnitIcon(map, View(), "Vie"));
        QVERIFY(ShowsOrderNumber(map, View(), "Bud", 1));
        QVERIFY(ShowsOrderNumber(map, View(), "Tri", 2));

        // Deleting the last line leaves nothing selected, and Delete Move then asks for one.
        ClickMovesLine(1);
        QTest::mouseClick(Moves()->DeleteButton(), Qt::LeftButton);
        Idle();
        QCOMPARE(MovesLines(), QStringList({"1. Bud S Vie - Tyr"}));
        // -1 means no row is selected, so the next Delete Move has nothing to delete and asks for
        // a choice.
        QCOMPARE(Moves()->Selection(), -1);
        QVERIFY(watcher.seen.empty());
        QTest::mouseClick(Moves()->DeleteButton(), Qt::LeftButton);
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Select a move first."));
        map = ShownMap(Frame());
        QVERIFY(ShowsUnitIcon(map, View(), "Tri"));

        // The QPointer turns null once the dialog is really deleted, which comes after the click
        // returns, so QTRY_VERIFY waits for it; the view forgets the dialog at once.
        QPointer<qt::CMovesDlg> dialog = Moves();
        QTest::mouseClick(dialog->StartAgainButton(), Qt::LeftButton);
        QVERIFY(View().m_pMovesDlg == nullptr);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(View().m_orderCount, 0);
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "Bud"));
    }

    void adjudicateButtonReportsAndOpensTheNextSeason() {
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        QVERIFY(ClickProvince(Frame(), "Bud"));
        QVERIFY(ClickProvince(Frame(), "Ser"));
        QPointer<qt::CMovesDlg> dialog = Moves();
        QVERIFY(dialog);
        // Adjudicate is the default button, so Return in the dialog presses it.
        QVERIFY(dialog->AdjudicateButton()->isDefault());
        QVERIFY(Frame().Action(C::kSave)->isEnabled());  // the entered orders can be saved

        ModalWatcher watcher;
        QTest::mouseClick(dialog->AdjudicateButton(), Qt::LeftButton);
        // The results box can come after the click returns, so its count is waited for.
        QTRY_COMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Results"));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("Vie - Gal   YES")));
        QVERIFY(watcher.seen[0].text.contains(QStringLiteral("Bud - Ser   YES")));
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(View().m_pMovesDlg == nullptr);
        Idle();

        // Adjudicating the spring orders opens Fall 1901 with no orders entered and no line
        // started.
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QVERIFY(Frame().Action(C::kSave)->isEnabled());
        QCOMPARE(EntryCommands(), QStringLiteral("----"));
        const QImage map = ShownMap(Frame());
        QVERIFY(ShowsUnitIcon(map, View(), "Gal"));
        QVERIFY(ShowsUnitIcon(map, View(), "Ser"));
        // Owner 0 means no unit: Vienna's army has moved to Galicia.
        QCOMPARE(View().m_provinces[View().FindProvince("Vie")].unitOwner, 0);
        QVERIFY(ShowsNoUnitIcon(map, View(), "Vie"));

        // The first click of the new season starts its first order.
        QVERIFY(ClickProvince(Frame(), "Gal"));
        // The new season waits for a move again, as the first season did.
        QCOMPARE(View().m_mode, std::string(EntryMode::kGetMove));
        QCOMPARE(EntryCommands(), QStringLiteral("SC-R"));
    }
};

}  // namespace envoy::testing

// QTEST_MAIN makes the main function that runs each private slot in turn, each wrapped in init and
// cleanup.
QTEST_MAIN(envoy::testing::OrderEntryTest)
#include "order_entry_test.moc"
