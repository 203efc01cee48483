// Games saved between phases, reopened in the real window and answered on the map: a retreat,
// and a Russian fleet built in Saint Petersburg with its coast chosen in "Which Coast ?".
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

#include "app/build_bar.h"
#include "app/coast_dialog.h"
#include "app/prompt_answers.h"
#include "fakes/fake_platform.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

namespace {

// Power numbers as used to index m_powers and as stored in unitOwner and scOwner.
constexpr int kRussia = 2;
constexpr int kGermany = 4;
constexpr int kAustria = 7;

// The start position played with the core alone up to a prompt, then saved.
struct CoreGame {
    // The view is built from doc and platform, so both are declared above it; members are
    // initialised in declaration order.
    FakePlatform platform;
    CEnvoyDoc doc{BuildDataFiles()};
    CEnvoyView view{doc, platform};

    CoreGame() {
        // The view is only set up when a new document could be made.
        if (doc.OnNewDocument(platform)) {
            view.OnInitialUpdate();
        }
    }
    // FindProvince's result is used unchecked as an index, so abbrev must name a real province.
    ProvinceRecord& At(const char* abbrev) { return view.m_provinces[view.FindProvince(abbrev)]; }
    // The power's unitCount and m_unitTotal are raised together to keep the counts in step with
    // the board. Whether the province is already occupied is not checked.
    void Place(int power, int type, const char* abbrev) {
        At(abbrev).unitOwner = power;
        At(abbrev).unitType = type;
        ++view.m_powers[power].unitCount;
        ++view.m_unitTotal;
    }
    // The owner's count is lowered before the province is cleared; clearing first would lower
    // power 0's count instead.
    void Remove(const char* abbrev) {
        --view.m_powers[At(abbrev).unitOwner].unitCount;
        --view.m_unitTotal;
        At(abbrev).unitOwner = At(abbrev).unitType = 0;
    }
    // Orders go through the same path as typed entry: the text is set in m_entryText, then
    // AddMoveOrder reads it.
    void Order(const char* line) {
        view.m_entryText = line;
        view.AddMoveOrder();
    }
    // After adjudication the game waits at its next prompt, such as kGetRetreat or kGetBuild. The
    // saved file keeps that state for the window to reopen.
    bool AdjudicateAndSave(const QString& path) {
        view.Adjudicate();
        return static_cast<bool>(doc.OnSaveDocument(std::filesystem::path(path.toStdString())));
    }
};

}  // namespace

class PhasePromptsTest : public QObject, MainWindowFixture {
    Q_OBJECT
    const ProvinceRecord& At(const char* abbrev) {
        return View().m_provinces[View().FindProvince(abbrev)];
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    void init() { QVERIFY(OpenWindowWithoutDrawnOrders()); }
    void cleanup() { m_frame.reset(); }

    // Germany's army from Boh, supported from Tyr, moves into Vie while the Austrian army there
    // only holds. It is dislodged, so the saved game waits for its retreat.
    void retreatAnsweredByAClick() {
        const QString path = m_folder.filePath(QStringLiteral("retreat.stc"));
        {
            CoreGame game;
            game.Place(kGermany, kArmy, "Boh");
            game.Place(kGermany, kArmy, "Tyr");
            game.Order("Boh - Vie");
            game.Order("Tyr S Boh - Vie");
            game.Order("Vie H");
            QVERIFY(game.AdjudicateAndSave(path));
            QCOMPARE(game.view.m_mode, std::string(EntryMode::kGetRetreat));
        }

        // The watcher answers No to every message box and records each one it saw.
        ModalWatcher watcher(QMessageBox::No);
        QVERIFY(Frame().OpenGame(path));
        Idle();
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Unit in Vie retreats to "));
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1901"));
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "Vie"));  // the German army

        // Not an option: asked whether it is a disband; No asks for the retreat again.
        QVERIFY(ClickProvince(Frame(), "Boh"));
        // Exactly one box appears. Answering No keeps the same prompt and disbands nothing, so
        // Austria still has 3 units.
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Illegal Entry. Is this a Disband ?"));
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Unit in Vie retreats to "));
        QCOMPARE(View().m_powers[kAustria].unitCount, 3);

        // Gal is a legal retreat: no further box appears, Austria's army stands in Gal, and no
        // retreats are left.
        QVERIFY(ClickProvince(Frame(), "Gal"));
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(At("Gal").unitOwner, kAustria);
        QCOMPARE(At("Gal").unitType, int32{kArmy});
        QCOMPARE(View().m_retreatCount, 0);
        // Nothing else is owed in Spring: the next season waits for its first order.
        QCOMPARE(View().m_mode, std::string(EntryMode::kNewSeason));
        // The caption moves on to Fall, and the map shows both armies with Bohemia now empty.
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        QCOMPARE(Frame().EntryPane()->text(), QString());
        QVERIFY(Frame().Action(C::kSave)->isEnabled());
        const QImage map = ShownMap(Frame());
        QVERIFY(ShowsUnitIcon(map, View(), "Gal"));
        QVERIFY(ShowsUnitIcon(map, View(), "Vie"));
        QVERIFY(ShowsNoUnitIcon(map, View(), "Boh"));
    }

    // The banner's buttons answer as Yes to the old question does, and only where that
    // answer is one: Disband for a retreat, No Build for a build.
    void bannerButtonsDisbandAndGiveUpABuild() {
        // The retreat game has no order for Vie, but it is dislodged all the same. In the build
        // game Russia loses its StP unit in Fall, so it is owed one build.
        const QString retreat = m_folder.filePath(QStringLiteral("banner_retreat.stc"));
        const QString build = m_folder.filePath(QStringLiteral("banner_build.stc"));
        {
            CoreGame game;
            game.Place(kGermany, kArmy, "Boh");
            game.Place(kGermany, kArmy, "Tyr");
            game.Order("Boh - Vie");
            game.Order("Tyr S Boh - Vie");
            QVERIFY(game.AdjudicateAndSave(retreat));
        }
        {
            CoreGame game;
            game.Remove("StP");
            game.view.m_season = kFall;
            QVERIFY(game.AdjudicateAndSave(build));
        }
        // No answer is set here: the final count of 0 proves that neither banner button raises a
        // box.
        ModalWatcher watcher;
        auto* answers = Frame().findChild<qt::PromptAnswers*>();
        QVERIFY(answers != nullptr);
        QVERIFY(!answers->isVisible());

        QVERIFY(Frame().OpenGame(retreat));
        Idle();
        // The status bar message has no trailing space, unlike the entry pane's "Unit in Vie
        // retreats to ".
        QCOMPARE(Frame().statusBar()->currentMessage(), QStringLiteral("Unit in Vie retreats to"));
        QVERIFY(answers->isVisible());
        QVERIFY(answers->Disband()->isVisible());
        QVERIFY(!answers->NoBuild()->isVisible());
        QTest::mouseClick(answers->Disband(), Qt::LeftButton);
        Idle();
        // Disband removes the Austrian army (3 to 2) and ends the retreat phase, which hides the
        // banner.
        QCOMPARE(View().m_powers[kAustria].unitCount, 2);
        QCOMPARE(View().m_retreatCount, 0);
        QCOMPARE(View().m_mode, std::string(EntryMode::kNewSeason));
        QVERIFY(!answers->isVisible());

        View().Document().SetModifiedFlag(false);  // nothing to ask about before the next game
        QVERIFY(Frame().OpenGame(build));
        Idle();
        QVERIFY(answers->NoBuild()->isVisible());
        QVERIFY(!answers->Disband()->isVisible());
        QTest::mouseClick(answers->NoBuild(), Qt::LeftButton);
        Idle();
        // No Build gives up the one build, so Russia stays at 3 units and the game moves to Spring
        // 1902.
        QCOMPARE(View().m_powers[kRussia].unitCount, 3);
        QCOMPARE(View().m_mode, std::string(EntryMode::kNewSeason));
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1902"));
        QCOMPARE(watcher.seen.size(), 0u);
    }

    void fleetBuiltInSaintPetersburgAsksItsCoast() {
        const QString path = m_folder.filePath(QStringLiteral("build.stc"));
        {
            CoreGame game;
            game.Remove("StP");
            game.view.m_season = kFall;
            QVERIFY(game.AdjudicateAndSave(path));
            QCOMPARE(game.view.m_mode, std::string(EntryMode::kGetBuild));
        }

        ModalWatcher watcher;
        QString question;
        // The coast dialog's label text is captured and its first coast button clicked. Any other
        // dialog is rejected, so an unexpected one can't stall the test.
        watcher.answerDialog = [&question](QDialog& dialog) {
            auto* coast = qobject_cast<qt::CCoastDlg*>(&dialog);
            if (coast == nullptr) {
                dialog.reject();
                return;
            }
            question = coast->findChild<QLabel*>()->text();
            coast->FirstCoastButton()->click();
        };
        QVERIFY(Frame().OpenGame(path));
        Idle();
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Fall 1901"));
        // The build prompt starts with an Army, and the bar shows Russia's army checked.
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Russia builds one Army in: "));
        qt::CBuildBar* bar = Frame().BuildBar();
        QVERIFY(bar->isVisible());
        // Button 1 is Russia's army and 8 its fleet; buttons 0 and 15 stay disabled.
        QToolButton* russianArmy = bar->Button(1);
        QToolButton* russianFleet = bar->Button(8);
        QVERIFY(russianArmy->isChecked());
        QVERIFY(russianFleet->isEnabled());
        QVERIFY(!bar->Button(0)->isEnabled());   // another power's army
        QVERIFY(!bar->Button(15)->isEnabled());  // a centre

        // The two buttons act as a pair: picking the fleet unchecks the army and changes the
        // prompt text.
        QTest::mouseClick(russianFleet, Qt::LeftButton);
        Idle();
        QVERIFY(russianFleet->isChecked());
        QVERIFY(!russianArmy->isChecked());
        QCOMPARE(Frame().EntryPane()->text(), QStringLiteral("Russia builds one Fleet in: "));

        // Saint Petersburg has two coasts, so the build asks "Which Coast ?" and the watcher picks
        // the first button.
        QVERIFY(ClickProvince(Frame(), "StP"));
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Which Coast ?"));
        QCOMPARE(question, QStringLiteral("On which coast of Saint Petersburg is the fleet on ?"));
        const auto& stp = At("StP");
        QCOMPARE(stp.unitOwner, kRussia);
        QCOMPARE(stp.unitType, int32{kFleet});
        QCOMPARE(stp.adjCount, 2);  // the north coast
        // Choosing the coast sets both adjCount and the icon's drawing point; Russia goes from 3
        // units to 4.
        QCOMPARE(QPoint(stp.unitX, stp.unitY), QPoint(536, 109));
        QCOMPARE(View().m_powers[kRussia].unitCount, 4);

        // The only build owed is made: the Build Bar goes and the next year begins.
        QCOMPARE(View().m_mode, std::string(EntryMode::kNewSeason));
        QCOMPARE(Frame().CaptionPane()->text(), QStringLiteral("Spring 1902"));
        QVERIFY(!bar->isVisible());
        QVERIFY(ShowsUnitIcon(ShownMap(Frame()), View(), "StP"));
        // The coast reaches the document's own record, not only the view's.
        QCOMPARE(Frame().Document().m_provinces[View().FindProvince("StP")].adjCount, 2);
    }
};

}  // namespace envoy::testing

// QTEST_MAIN runs each private slot in turn, and the .moc include compiles the meta-object code
// for this class.
QTEST_MAIN(envoy::testing::PhasePromptsTest)
#include "phase_prompts_test.moc"
