// The main window: menus and bars, the status bar following the pointer, command states,
// files and the Build Bar.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <optional>
#include <utility>
#include <vector>

#include "app/build_bar.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "game/command_ids.h"
#include "game/rule_set.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

namespace {

// A map point inside the province with this abbreviation, found through the view's hit test.
std::optional<QPoint> PointIn(const CEnvoyView& view, const std::string& abbrev) {
    // PointIn samples every third pixel in both directions and returns the first match in row
    // order, top to bottom and left to right. A province with no sampled pixel is never found, so
    // the empty optional means no sampled point hit the abbreviation, not that the province is
    // absent.
    for (int y = 0; y < kMapHeight; y += 3) {
        for (int x = 0; x < kMapWidth; x += 3) {
            if (view.ProvinceAtPoint(x, y) == abbrev) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// ActionTexts turns separators into "-" so each expected list shows the menu's grouping as well as
// its entries. Any other action contributes its text as is, even when that text is empty.
QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

// Qt Test runs initTestCase once, then init, each slot and cleanup in turn, so every test gets a
// newly opened window while the temporary settings carry over from test to test.
class MainFrameTest : public QObject, MainWindowFixture {
    Q_OBJECT

private slots:
    // The settings live for the whole run, so anything a test stores there, such as the rules
    // choice or Show Orders, is seen by every later test.
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindow()); }
    // Destroying the frame here is what makes each test start from an untouched game;
    // ordersAreCountedAndTheirDrawingRemembered does the same mid-test to stand for a new session.
    void cleanup() { m_frame.reset(); }

    void menusHaveTheirTextsAndOrder() {
        QCOMPARE(ActionTexts(Frame().menuBar()->actions()),
                 QStringList({"&File", "&Edit", "&View", "&Actions", "&Help"}));
        // The index follows the top-level order checked just above: 0 is File, 1 Edit, 2 View, 3
        // Actions and 4 Help.
        const auto menu = [this](int index) {
            return Frame().menuBar()->actions()[index]->menu()->actions();
        };
        QStringList file = ActionTexts(menu(0));
        file.removeAll(QString());  // the unused places of the recent-file list
        QCOMPARE(file, QStringList({"&New", "&Open..", "&Build...", "&Modify...", "-", "&Save",
                                    "Save &As...", "&Print...", "Print o&rders",
                                    "Print owners' co&lours", "Print Pre&view",
                                    "&Export Picture...", "-", "Recent File", "-", "E&xit"}));
        QCOMPARE(ActionTexts(menu(1)), QStringList({"&Copy Orders"}));
        QCOMPARE(ActionTexts(menu(2)),
                 QStringList({"&Toolbar", "&Status Bar", "&Build Bar", "&Powers", "Show &Orders",
                              "&Colour by Owner", "-", "Zoom &In", "Zoom &Out", "&Actual Size",
                              "&Fit to Window"}));
        QCOMPARE(ActionTexts(menu(3)),
                 QStringList({"&Supports", "&Convoys", "&Enter", "&Reset", "-", "&Back", "&Forward",
                              "-", "Resu&lts", "&Game Record", "Enter Orders as &Text\u2026", "-",
                              "Fast Entr&y", "-", "R&ules"}));
        QCOMPARE(ActionTexts(menu(4)),
                 QStringList({"&Help ...", "&Rules...", "-", "&About Envoy..."}));

        // Only the primary shortcut of each command is compared here; Forward has two and is
        // checked separately below.
        const std::pair<int, const char*> accelerators[] = {
            {C::kNew, "Ctrl+N"},    {C::kOpen, "Ctrl+O"}, {C::kBuild, "Ctrl+B"},
            {C::kModify, "Ctrl+M"}, {C::kSave, "Ctrl+S"}, {C::kBack, "Ctrl+Z"}};
        for (const auto& [id, keys] : accelerators) {
            QCOMPARE(Frame().Action(id)->shortcut(), QKeySequence(QString::fromLatin1(keys)));
        }
        // shortcuts() is compared as a list, so Ctrl+Shift+Z must come before Ctrl+Y.
        QCOMPARE(Frame().Action(C::kForward)->shortcuts(),
                 QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                      QKeySequence(QStringLiteral("Ctrl+Y"))}));
        QCOMPARE(Frame().Action(C::kEnter)->statusTip(), QStringLiteral("Enter current move"));
        QCOMPARE(Frame().Action(C::kRules)->statusTip(),
                 QStringLiteral("The Rules of the game of Statecraft"));
    }

    void rulesAreChosenPerGameAndANewGameTakesTheLastChoice() {
        qt::RulesMenu& rules = *Frame().Rules();
        // The choice outlives the window in the settings: leave Classic for the other tests.
        struct BackToClassic {
            // The guard holds a reference to the rules menu, which belongs to the window; the
            // window is only destroyed later, in cleanup.
            qt::RulesMenu& rules;
            // QVERIFY and QCOMPARE return from the test on failure, so the destructor is what
            // makes the trigger back to Classic run on every way out of the function.
            ~BackToClassic() { rules.ClassicAction()->trigger(); }
        } backToClassic{rules};
        QVERIFY(rules.ClassicAction()->isChecked());
        // Under Classic rules the caption is the season alone, with no rules suffix.
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));

        rules.StandardAction()->trigger();
        // Idle lets the work queued by the trigger run before the menu, the document and the
        // caption are read.
        Idle();
        QVERIFY(rules.StandardAction()->isChecked());
        QVERIFY(!rules.ClassicAction()->isChecked());
        QCOMPARE(GameRules(View().Document()), RuleSet::kStandard);
        // Changing the rules changes the open game, which is then marked as modified.
        QVERIFY(View().Document().IsModified());
        QCOMPARE(Frame().CaptionPane()->text(), QString::fromUtf8("Spring 1901 \u00b7 Std"));
        const QLabel& pane = *Frame().CaptionPane();
        // The caption pane must be wide enough for the longer Standard caption: the measured width
        // of its text may not exceed the pane's contents width.
        QVERIFY(pane.fontMetrics().horizontalAdvance(pane.text()) <= pane.contentsRect().width());

        // The flag is cleared so that NewGame has no unsaved changes to ask about.
        View().Document().SetModifiedFlag(false);
        QVERIFY(Frame().NewGame());
        Idle();
        // The new game takes Standard, the last choice made, not Classic; this is the "last
        // choice" part of the test's name.
        QCOMPARE(GameRules(View().Document()), RuleSet::kStandard);
        QVERIFY(!View().Document().IsModified());
        QVERIFY(rules.StandardAction()->isChecked());

        rules.ClassicAction()->trigger();
        Idle();
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));
        View().Document().SetModifiedFlag(false);
        QVERIFY(Frame().NewGame());
        // No Idle is needed before this check: the rules of the new game are read straight from
        // the document.
        QCOMPARE(GameRules(View().Document()), RuleSet::kClassic);
    }

    void toolBarHasItsSixteenEntries() {
        const auto actions = Frame().ToolBar()->actions();
        // Sixteen is twelve buttons plus the four separators in the list below.
        QCOMPARE(actions.size(), 16);
        QStringList tips;
        for (const QAction* action : actions) {
            tips << (action->isSeparator() ? QStringLiteral("-") : action->toolTip());
            if (!action->isSeparator()) {
                // actualSize never exceeds the size asked for, so getting exactly 16 x 16 shows
                // that each icon can be drawn at full toolbar size.
                QCOMPARE(action->icon().actualSize(QSize(16, 16)), QSize(16, 16));
            }
        }
        QCOMPARE(tips,
                 QStringList({"New", "Open", "Build", "Save", "-", "Supports", "Convoys", "Enter",
                              "Reset", "-", "Back", "Forward", "-", "Fast Entry", "-", "About"}));
        QVERIFY(Frame().Action(C::kFastEntry)->isCheckable());
    }

    void buildBarHasThreeRowsOfSeven() {
        // The Build Bar is created hidden, and this command toggles it into view.
        Frame().OnCommand(C::kBuildBar);
        const qt::CBuildBar& bar = *Frame().BuildBar();
        // 21 is seven powers times three pieces. The buttons run in blocks of seven: armies 0 to
        // 6, fleets 7 to 13 and centres 14 to 20. So button 8 is the second power's fleet and
        // button 20 is the seventh power's centre.
        QCOMPARE(bar.findChildren<QToolButton*>().size(), 21);
        QCOMPARE(bar.Button(0)->toolTip(), QStringLiteral("Turkish Army"));
        QCOMPARE(bar.Button(8)->toolTip(), QStringLiteral("Russian Fleet"));
        QCOMPARE(bar.Button(20)->toolTip(), QStringLiteral("Austrian SC"));
        Frame().BuildBar()->setFloating(true);  // floating, or docked at the top or the foot
        Idle();
        // When floating, the bar lays out rows of seven. Button 7, the first fleet, starts a
        // second row directly under button 0, and button 14 starts a third row under it.
        QCOMPARE(bar.Button(7)->x(), bar.Button(0)->x());
        QVERIFY(bar.Button(7)->y() > bar.Button(6)->y());
        QCOMPARE(bar.Button(6)->y(), bar.Button(0)->y());
        QVERIFY(bar.Button(14)->y() > bar.Button(7)->y());
    }

    void statusBarFollowsThePointer() {
        qt::MapCanvas* canvas = Frame().MapView()->Canvas();
        // Where the map prints a longer label, the pane teaches the abbreviation beside it.
        for (const auto& [abbrev, shown] :
             std::vector<std::pair<const char*, const char*>>{{"Syr", "Syr"},
                                                              {"StP", "StP"},
                                                              {"Spa", "Spa"},
                                                              {"Bar", "Bar"},
                                                              {"Kie", "Kie  Kiel"}}) {
            // QVERIFY2 names the missing province if the hit-test scan finds no point for it.
            const auto point = PointIn(View(), abbrev);
            QVERIFY2(point, abbrev);
            // QTest::mouseMove on a QWindow takes window coordinates, so the map point is mapped
            // from canvas coordinates into the frame first.
            QTest::mouseMove(Frame().windowHandle(), canvas->mapTo(&Frame(), *point));
            Idle();
            QCOMPARE(Frame().HoverPane()->text(), QString::fromLatin1(shown));
            // Over a province the canvas shows its own bitmap cursor, whose hot spot is at (6, 7).
            QCOMPARE(canvas->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(canvas->cursor().hotSpot(), QPoint(6, 7));
        }
        // This check runs only if some sampled point gives an empty hit-test answer; moving there
        // must clear the pane and bring back the arrow cursor.
        if (const auto nowhere = PointIn(View(), "")) {
            QTest::mouseMove(Frame().windowHandle(), canvas->mapTo(&Frame(), *nowhere));
            Idle();
            QCOMPARE(Frame().HoverPane()->text(), QString());
            QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
        }
        // Pointer movement changes only the hover pane; the caption pane still shows the season.
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));
    }

    // The quick table of the province under each pixel is built just after the map's first
    // paint (until then the outlines are searched, with the same answers).
    void theProvinceTableIsFilledOnceTheMapIsShown() { QVERIFY(View().m_regions.HasPixelTable()); }

    // The first pane counts the orders while they are entered; Show Orders is on until it is
    // turned off, and stays off in the next session.
    void ordersAreCountedAndTheirDrawingRemembered() {
        // The start position has 22 units, so the count begins at 0 of 22.
        QCOMPARE(Frame().statusBar()->currentMessage(), QStringLiteral("0 of 22 units ordered"));
        View().m_entryText = "Par - Bur";
        // AddMoveOrder reads the order from m_entryText, which is set on the line above.
        View().AddMoveOrder();
        Idle();
        QCOMPARE(Frame().statusBar()->currentMessage(), QStringLiteral("1 of 22 units ordered"));

        QVERIFY(Frame().Action(qt::kViewShowOrders)->isChecked());
        // Print orders is a separate option and stays off while Show Orders is on.
        QVERIFY(!Frame().Action(qt::kFilePrintOrders)->isChecked());
        Frame().Action(qt::kViewShowOrders)->trigger();
        Idle();
        QVERIFY(!Frame().MapView()->Canvas()->OrdersShown());
        QVERIFY(!Frame().Action(qt::kViewShowOrders)->isChecked());
        View().ClearMoves();
        // Closing and reopening the window stands for a new session; only the settings carry the
        // Show Orders choice across.
        m_frame.reset();
        QVERIFY(OpenWindow());
        QVERIFY(!Frame().MapView()->Canvas()->OrdersShown());
        QVERIFY(!Frame().Action(qt::kViewShowOrders)->isChecked());
        // Turning Show Orders back on also leaves it on in the settings for the tests that follow.
        // The canvas follows the action at once, with no Idle needed.
        Frame().Action(qt::kViewShowOrders)->trigger();
        QVERIFY(Frame().MapView()->Canvas()->OrdersShown());
    }

    void statusBarFollowsThePointerAfterScrolling() {
        // A 300 x 300 window is smaller than the map, so both scroll bars have a range to move
        // through.
        Frame().resize(300, 300);
        Idle();
        qt::CMapView* view = Frame().MapView();
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        Idle();
        // A scrolled canvas sits at a negative position inside the viewport, so negating it gives
        // how far the map is scrolled; more than 300 in both directions shows the scroll really
        // moved.
        const QPoint offset = -view->Canvas()->pos();
        QVERIFY(offset.x() > 300 && offset.y() > 300);
        for (const char* abbrev : {"Syr", "Spa"}) {
            // Syria lies in the bottom-right corner, in sight; Spain is scrolled out of it.
            const auto point = PointIn(View(), abbrev);
            QVERIFY(point);
            // Subtracting the scroll offset turns a map point into viewport coordinates. Points
            // that land outside the viewport rectangle are skipped rather than hovered.
            const QPoint inViewport = *point - offset;
            if (!view->viewport()->rect().contains(inViewport)) {
                continue;
            }
            QTest::mouseMove(Frame().windowHandle(), view->viewport()->mapTo(&Frame(), inViewport));
            Idle();
            QCOMPARE(Frame().HoverPane()->text(), QString::fromLatin1(abbrev));
        }
        // The pane still reads Syr, so the skipped Spain point never moved the pointer.
        QCOMPARE(Frame().HoverPane()->text(), QStringLiteral("Syr"));
    }

    void commandStatesFollowTheView() {
        const auto check = [this](const char* when) {
            // States are recomputed first, then each view command's action must agree with what
            // the view itself reports. The failure message gives the stage and the command id.
            Frame().UpdateCommandStates();
            for (const auto& command : qt::Commands()) {
                // Commands that belong to the window layer are not decided by the view; a few of
                // them are checked after the stages.
                if (!qt::IsViewCommand(command.id)) {
                    continue;
                }
                const CommandState state = View().UpdateCommand(command.id);
                const QAction* action = Frame().Action(command.id);
                QVERIFY2(action->isEnabled() == state.enabled,
                         qPrintable(QStringLiteral("%1 %2").arg(when).arg(command.id)));
                // Only checkable actions are compared for their checked state.
                if (action->isCheckable()) {
                    QVERIFY2(action->isChecked() == state.checked,
                             qPrintable(QStringLiteral("%1 %2").arg(when).arg(command.id)));
                }
            }
        };
        check("start");
        View().m_entryText = "Vie";
        // The chained assignment sets all three flags to true.
        View().m_supportsEnabled = View().m_convoysEnabled = View().m_resetEnabled = true;
        check("unit named");
        Frame().Action(C::kFastEntry)->trigger();
        check("fast entry toggled");
        View().m_mode = "BUILDGM";
        // kFirstFleetButton + 2 is the third fleet button. Fleets take Build Bar slots 7 to 13, so
        // that is Button(9), checked just below against the view's answer.
        View().m_buildCommand = C::kFirstFleetButton + 2;
        check("building");
        QCOMPARE(Frame().BuildBar()->Button(9)->isChecked(),
                 View().UpdateCommand(C::kFirstFleetButton + 2).checked);
        // The window layer's own rules.
        QVERIFY(Frame().Action(C::kNew)->isEnabled());
        QVERIFY(Frame().Action(qt::kViewToolBar)->isChecked());
        QVERIFY(Frame().Action(qt::kViewStatusBar)->isChecked());
        // The command toggles the toolbar, so one call hides it and unchecks its action.
        Frame().OnCommand(qt::kViewToolBar);
        Idle();
        QVERIFY(!Frame().ToolBar()->isVisible());
        QVERIFY(!Frame().Action(qt::kViewToolBar)->isChecked());
    }

    void saveFollowsTheModifiedFlag() {
        const QString path = m_folder.filePath(QStringLiteral("game.stc"));
        // The watcher records each dialog it sees and answers it; with no argument the answer is
        // No, as relied on further down.
        ModalWatcher watcher;
        Idle();
        // A new, unchanged game has nothing to save, so Save is disabled.
        QVERIFY(!Frame().Action(C::kSave)->isEnabled());
        QVERIFY(Frame().Action(C::kSaveAs)->isEnabled());  // a copy of a new game too
        // Storing the view into the document marks it as modified; UpdateCommandStates then
        // enables Save.
        View().StoreToDocument();
        Frame().UpdateCommandStates();
        QVERIFY(Frame().Action(C::kSave)->isEnabled());
        QVERIFY(Frame().Action(C::kSaveAs)->isEnabled());

        // Save As proposes the title and adds the default extension.
        QString suggested;
        // The chooser is called with true for save dialogs and false for open dialogs. For saving
        // it returns a name without an extension, so the check that game.stc exists shows the
        // default extension was added.
        Frame().SetFileChooser([&](bool save, const QString& suggestion) {
            suggested = suggestion;
            return save ? m_folder.filePath(QStringLiteral("game")) : path;
        });
        // Save on a game that has no file yet goes the Save As way and asks the chooser for a
        // name, offering the title Untitled.
        Frame().OnCommand(C::kSave);
        QVERIFY(suggested.endsWith(QStringLiteral("Untitled")));
        QVERIFY(QFile::exists(path));
        Idle();
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("game.stc - Envoy"));
        // After the save the document counts as unchanged, so Save is disabled again.
        QVERIFY(!Frame().Action(C::kSave)->isEnabled());

        View().StoreToDocument();
        Frame().OnCommand(C::kOpen);  // asks to save first; the watcher answers No
        Idle();
        // The Open goes ahead after the No answer and loads the file just saved, which is
        // unmodified, so Save stays disabled.
        QVERIFY(!Frame().Action(C::kSave)->isEnabled());
        // value(0) gives an empty string on an empty list, so a missing entry fails the comparison
        // instead of reading past the end.
        QCOMPARE(Frame().RecentFiles().value(0), path);
    }

    void cancellingTheSaveQuestionKeepsTheGame() {
        // Any change stored into the document marks it as modified, so New must ask whether to
        // save.
        View().m_provinces[1].unitOwner = 3;
        View().StoreToDocument();
        ModalWatcher watcher(QMessageBox::Cancel);
        Frame().OnCommand(C::kNew);
        // Exactly one dialog appears: the save question, which is then cancelled.
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Save changes to Untitled?"));
        // After Cancel, New does nothing: the changed unit and the modified flag are both kept.
        QCOMPARE(View().m_provinces[1].unitOwner, 3);
        QVERIFY(Frame().Document().IsModified());
    }

    void damagedFileLeavesTheGameAsItWas() {
        const QString path = m_folder.filePath(QStringLiteral("damaged.stc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is 60 identical bytes, which the reader rejects as an unknown format.
        file.write(QByteArray(60, '\x01'));
        file.close();
        // The year is set first as a marker: if the failed open replaced any of the game, this
        // value would change.
        View().m_year = 1903;
        ModalWatcher watcher;
        QVERIFY(!Frame().OpenGame(path));
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Envoy"));
        // The error text ends with the path of the file, after a line break.
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Unexpected file format.\n") + path);
        QCOMPARE(View().m_year, 1903);
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled - Envoy"));
    }

    // The bar comes back docked at its edge of the window, wherever the user had floated it.
    void buildBarToggledTwice() {
        qt::CBuildBar* bar = Frame().BuildBar();
        // On its first showing the bar docks on the right edge, not floating.
        Frame().OnCommand(C::kBuildBar);
        Idle();
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->isFloating());
        QCOMPARE(Frame().dockWidgetArea(bar), Qt::RightDockWidgetArea);
        QVERIFY(Frame().Action(C::kBuildBar)->isChecked());
        // At the side, one power a row: its army, fleet and centre.
        QCOMPARE(bar->Button(7)->y(), bar->Button(0)->y());
        QCOMPARE(bar->Button(14)->y(), bar->Button(0)->y());
        // Button 1, the second power's army, lies below button 0, so at the side each row holds
        // one power.
        QVERIFY(bar->Button(1)->y() > bar->Button(0)->y());

        bar->setFloating(true);  // dragged away by the user
        bar->move(20, 400);
        View().ShowBuildBar(true);  // already shown: it stays where it is
        QVERIFY(bar->isFloating());
        QCOMPARE(bar->pos(), QPoint(20, 400));

        Frame().OnCommand(C::kBuildBar);
        Idle();
        QVERIFY(!bar->isVisible());
        QVERIFY(!Frame().Action(C::kBuildBar)->isChecked());
        // Showing the bar again puts it back in its dock, even though it was floating when it was
        // hidden. No Idle is needed before the check.
        Frame().OnCommand(C::kBuildBar);
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->isFloating());
    }

    void helpKeysAndCommandsOpenTheTextWindow() {
        ModalWatcher watcher;
        std::size_t shown = 0;
        // F1 is sent twice, once plain and once with Shift, and each press must open one help
        // window.
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
            Frame().activateWindow();
            // The key is only delivered to an active window, so the test waits until the frame is
            // active.
            QVERIFY(QTest::qWaitForWindowActive(&Frame()));
            QTest::keyClick(Frame().MapView()->Canvas(), Qt::Key_F1, modifier);
            // Not modal: the key returns at once, and the window is closed again by the watcher.
            ++shown;
            // QTRY_COMPARE keeps running the event loop until the watcher has seen the expected
            // number of windows, or the time runs out.
            QTRY_COMPARE(watcher.seen.size(), shown);
        }
        // Results opens the third window, the current situation, through the same text window as
        // help.
        Frame().OnCommand(C::kResults);
        QTRY_COMPARE(watcher.seen.size(), 3u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Help"));
        QVERIFY(watcher.seen[0].text.startsWith(QStringLiteral("ENVOY")));
        // The help text reaches the window with no carriage returns left in it.
        QVERIFY(!watcher.seen[0].text.contains('\r'));
        QCOMPARE(watcher.seen[1].title, QStringLiteral("Help"));
        QCOMPARE(watcher.seen[2].title, QStringLiteral("Current Situation"));
        QVERIFY(watcher.seen[2].text.startsWith(QStringLiteral("Turkey: \n3 SC:  Smy Ank Con")));
    }

    void keysReachTheViewAsCharacters() {
        // Each case gives a key code, the text that comes with the key press and the character the
        // view should get.
        const struct {
            int key;
            const char* text;
            char expected;
        } cases[] = {
            {Qt::Key_Return, "\r", '\r'}, {Qt::Key_Enter, "\r", '\r'},
            {Qt::Key_Escape, "\x1b", 27}, {Qt::Key_Backspace, "\b", '\b'},
            {Qt::Key_V, "v", 'v'},        {Qt::Key_B, "B", 'B'},
            {Qt::Key_Plus, "+", '+'},     {Qt::Key_AsciiTilde, "~", '~'},
            {Qt::Key_A, "\x01", 0},       {Qt::Key_Left, "", 0},
        };
        // Return and Enter both give '\r'. A key whose text is a control character not in the
        // table, or a key with no text at all, gives 0.
        for (const auto& c : cases) {
            QCOMPARE(qt::KeyForView(c.key, QString::fromLatin1(c.text)), c.expected);
        }
    }
};

}  // namespace envoy::testing

// Q_OBJECT is declared in this .cpp file, so the moc output has to be included for the test slots
// to exist.
QTEST_MAIN(envoy::testing::MainFrameTest)
#include "main_frame_test.moc"
