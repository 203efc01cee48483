/*
 * Checks the "Results" text window that Adjudicate opens, and the state the game is left in
 * afterwards. The report lists each power's orders with YES or NO, from Turkey to Austria. It then
 * lists centre gains, then retreats or disbands, then in Fall the builds and disbands, and ends
 * with a fixed closing line. Each test builds a board with SeasonRunner, marks centres with Own,
 * enters orders and adjudicates. It then compares the text, the view, the stored document and the
 * prompt for the next phase. Own writes straight into the view, so it must run before Adjudicate.
 */
#include "core/adjudication_fixture.h"
#include "game/rule_set.h"

namespace envoy {
namespace {

using testing::SeasonRunner;

// Gives the centre to the power with this initial and adds one to that power's centre count. It
// never lowers a former owner's count, so the tests use it only on centres no power holds yet.
void Own(SeasonRunner& s, char power, const char* centre) {
    const int owner = PowerOfInitial(power);
    s.v.m_provinces[s.f.P(centre)].scOwner = owner;
    ++s.v.m_powers[owner].scCount;
}

TEST(ResultsReport, FallWithAGainADislodgementAndABuild) {
    SeasonRunner s;
    // Each entry reads power initial, unit type, province.
    s.SetUpBoard({"T A Bul", "T A Gre", "A A Ser", "R A Rum"});
    Own(s, 'T', "Gre");
    Own(s, 'T', "Con");
    Own(s, 'A', "Vie");
    Own(s, 'R', "Rum");
    // Only a Fall adjudication adds the centre gains and the build or disband lines to the report.
    s.v.m_season = kFall;
    // Bul has strength 2 with Gre's support against Ser's 1, so the Austrian army in Ser is
    // dislodged. Ser's neighbours are Bud, Tri, Alb, Gre, Bul and Rum. Gre and Rum are occupied
    // and Bul is the attacker's origin, so the retreat options are Bud Alb Tri.
    s.Enter({"Bul - Ser", "Gre S Bul - Ser", "Ser H"});
    // Whatever entry text is left over gets replaced by the retreat prompt checked below.
    s.v.m_entryText = "Vie";
    s.v.Adjudicate();

    ASSERT_EQ(s.f.platform.textWindows.size(), 1u);
    EXPECT_EQ(s.f.platform.textWindows[0].title, "Results");
    EXPECT_EQ(s.f.platform.textWindows[0].text,
              "Turkey:\r\nBul - Ser   YES\r\nGre S Bul - Ser   YES\r\n\r\n"
              "Russia:\r\n\r\nItaly:\r\n\r\nGermany:\r\n\r\nFrance:\r\n\r\nEngland:\r\n\r\n"
              "Austria:\r\nSer H   NO\r\n\r\n"
              "\r\nTurkey gains Ser\r\n"
              "\r\n\r\nAustria retreats unit in Ser to: Bud Alb Tri \r\n"
              "\r\nTurkey builds 1"
              "\r\n\r\n*** Adjudicated with Envoy ***\r\n");

    const auto& ser = s.v.m_provinces[s.f.P("Ser")];
    EXPECT_EQ(ser.scOwner, PowerOfInitial('T'));
    // Gre and Con plus the gained Ser. Turkey then has 3 centres and only 2 units, so it builds 1.
    EXPECT_EQ(s.v.m_powers[PowerOfInitial('T')].scCount, 3);
    ASSERT_EQ(s.v.m_retreatCount, 1);
    // Retreats, builds and order lines are numbered from 1, so the first one is at index 1.
    const auto& retreat = s.v.m_retreats[1];
    EXPECT_EQ(retreat.optionCount, 3);
    EXPECT_EQ(retreat.options[0], s.f.P("Bud"));
    EXPECT_EQ(s.v.m_buildCount, 1);
    EXPECT_EQ(s.v.m_buildList[1], PowerOfInitial('T'));
    EXPECT_EQ(s.v.m_disbandCount, 0);
    // Austria still has 1 unit with 1 centre (Vie), so it owes no adjustment while the retreat is
    // pending.
    EXPECT_EQ(s.v.m_powers[PowerOfInitial('A')].unitCount, 1);  // it may still retreat

    // After the report: the dialog is gone, the map repainted, the state stored, and the
    // phase driver asks for the retreat.
    EXPECT_EQ(s.v.m_entryText, "Unit in Ser retreats to ");
    EXPECT_EQ(s.v.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(s.v.m_orderCount, 0);
    EXPECT_EQ(s.v.m_pMovesDlg, nullptr);
    EXPECT_EQ(s.f.platform.movesDialog, nullptr);
    EXPECT_EQ(s.f.platform.fullRepaints, 2);  // taking the game over, then adjudication
    EXPECT_TRUE(s.f.doc.IsModified());
    EXPECT_EQ(s.f.doc.m_provinces[s.f.P("Ser")].unitOwner, PowerOfInitial('T'));
    EXPECT_EQ(s.f.doc.m_retreatCount, 1);
    // The stored document keeps every order line with its result. Index 2 is the second order
    // entered, and 1 marks success.
    EXPECT_EQ(s.f.doc.m_orderLineCount, 3);
    EXPECT_EQ(s.f.doc.m_orderLines[2], "Gre S Bul - Ser");
    EXPECT_EQ(s.f.doc.m_orderResults[2], 1);
}

// Gre has no retreat: Alb is held, Ser is the attacker's origin, and Bul was left empty by a
// standoff. The Italian army is therefore disbanded at once. In Spring there are no adjustments,
// so the game goes straight on to Fall.
TEST(ResultsReport, SpringDisbandsAUnitWithNoRetreat) {
    SeasonRunner s;
    // Greece is boxed in: Alb held, Ser the attacker's origin, Bul where two moves stood off.
    s.SetUpBoard({"T A Ser", "T A Alb", "T A Con", "R A Rum", "I A Gre"});
    s.Enter({"Ser - Gre", "Alb S Ser - Gre", "Con - Bul", "Rum - Bul"});
    s.v.Adjudicate();
    // One letter per order, in the order entered: Y for succeeded, N for failed.
    EXPECT_EQ(s.Results(), "YYNN");
    EXPECT_EQ(s.f.platform.textWindows.at(0).text,
              "Turkey:\r\nSer - Gre   YES\r\nAlb S Ser - Gre   YES\r\nCon - Bul   NO\r\n\r\n"
              "Russia:\r\nRum - Bul   NO\r\n\r\n"
              "Italy:\r\n\r\nGermany:\r\n\r\nFrance:\r\n\r\nEngland:\r\n\r\nAustria:\r\n\r\n"
              "\r\n\r\nItaly disbands unit in Gre\r\n"
              "\r\n\r\n*** Adjudicated with Envoy ***\r\n");
    EXPECT_EQ(s.v.m_powers[PowerOfInitial('I')].unitCount, 0);
    // The state as it was reported keeps the disbanded unit as a retreat with zero options.
    ASSERT_EQ(s.reported.m_retreatCount, 1);
    EXPECT_EQ(s.reported.m_retreats[1].optionCount, 0);
    EXPECT_EQ(s.reported.m_buildCount + s.reported.m_disbandCount, 0);
    // Nothing is owed, so the season moves on at once.
    EXPECT_EQ(s.v.m_mode, EntryMode::kNewSeason);
    EXPECT_EQ(s.v.m_caption, "Fall 1901");
}

// No orders are given, so the report has only the Fall adjustments, listed in power order. Italy:
// 2 units, 1 centre, disbands 1. Germany: Vie goes to the Austrian army standing in it, leaving 3
// centres for 2 units, so it builds 1. England: 3 centres for 2 units, builds 1. Austria: Bud and
// Vie for 1 unit, builds 1.
TEST(ResultsReport, FallAdjustmentsInPowerOrder) {
    SeasonRunner s;
    s.SetUpBoard({"I A Tus", "I A Apu", "E F Nth", "E A Yor", "G A Kie", "G A Ber", "A A Vie"});
    Own(s, 'I', "Rom");
    Own(s, 'E', "Lon");
    Own(s, 'E', "Edi");
    Own(s, 'E', "Liv");
    Own(s, 'G', "Kie");
    Own(s, 'G', "Ber");
    Own(s, 'G', "Mun");
    Own(s, 'G', "Vie");
    Own(s, 'A', "Bud");
    s.v.m_season = kFall;
    s.v.Adjudicate();
    EXPECT_EQ(s.f.platform.textWindows.at(0).text,
              "Turkey:\r\n\r\nRussia:\r\n\r\nItaly:\r\n\r\nGermany:\r\n\r\nFrance:\r\n\r\n"
              "England:\r\n\r\nAustria:\r\n\r\n"
              "\r\nAustria gains Vie\r\n"
              "\r\n"
              "\r\nItaly disbands 1\r\nGermany builds 1\r\nEngland builds 1\r\nAustria builds 1"
              "\r\n\r\n*** Adjudicated with Envoy ***\r\n");
    EXPECT_EQ(s.v.m_powers[PowerOfInitial('G')].scCount, 3);
    EXPECT_EQ(s.v.m_buildCount, 3);
    // The power numbers follow the report order: Italy 3, Germany 4, England 6, Austria 7.
    EXPECT_EQ((std::vector<int>{s.v.m_buildList[1], s.v.m_buildList[2], s.v.m_buildList[3]}),
              (std::vector<int>{4, 6, 7}));
    EXPECT_EQ(s.v.m_disbandCount, 1);
    EXPECT_EQ(s.v.m_disbandList[1], 3);
}

// The report tells what the movement left: Russia, a unit over its centres, disbands one. Its
// army then retreats into Rumania, a neutral centre, and owes nothing: the window says so.
TEST(ResultsReport, TheWindowShowsTheAdjustmentsThatApplyAfterTheRetreats) {
    // Russia has 3 units and 2 centres, so the report says it disbands 1, and Austria (3 centres,
    // 2 units) builds 1. Once the dislodged army in Gal retreats into Rum, Russia holds 3 centres
    // for 3 units. The test checks this under both rule sets.
    for (const RuleSet rules : {RuleSet::kClassic, RuleSet::kStandard}) {
        SCOPED_TRACE(RuleSetName(rules));
        SeasonRunner s;
        SetGameRules(s.f.doc, rules);
        s.SetUpBoard({"R A Gal", "R A War", "R A Mos", "A A Vie", "A A Bud"});
        Own(s, 'R', "War");
        Own(s, 'R', "Mos");
        Own(s, 'A', "Vie");
        Own(s, 'A', "Bud");
        Own(s, 'A', "Tri");
        s.v.m_season = kFall;
        s.Enter({"Vie - Gal", "Bud S Vie - Gal"});
        s.v.Adjudicate();
        const std::string report = s.f.platform.textWindows.at(0).text;
        ASSERT_NE(report.find("\r\nRussia disbands 1\r\nAustria builds 1"), std::string::npos);
        ASSERT_EQ(s.v.m_mode, EntryMode::kGetRetreat);

        // Appending the province completes the retreat prompt the same way a click would.
        s.v.m_entryText += "Rum";
        s.v.EnterRetreat();

        EXPECT_EQ(s.v.m_disbandCount, 0);
        EXPECT_EQ(s.v.m_entryText, "Austria builds one Army in: ");
        // A second results display appears after the retreat. Its closing lines give the
        // recomputed adjustments, and only Austria's build remains.
        ASSERT_EQ(s.f.platform.shownResults.size(), 2u);
        const std::string& shown = s.f.platform.shownResults[1];
        EXPECT_TRUE(shown.ends_with("\r\nAfter the retreats:\r\nAustria builds 1\r\n")) << shown;
        // The report kept with the game is the one the movement wrote.
        EXPECT_EQ(s.f.platform.textWindows.back().text, report);
        EXPECT_EQ(s.f.doc.History().Step(1).report, report);
    }
}

}  // namespace
}  // namespace envoy
