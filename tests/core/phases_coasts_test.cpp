/*
 * Checks SelectCoast, which sets a two-coast province's neighbour list and fleet icon point from
 * the province a unit came from. It asks a coast question only in some cases. StateOf writes out
 * the expected list and icon for each state of Saint Petersburg, Bulgaria and Spain, and SetList
 * puts a list into a province record. Other tests check that an army gets the full list and that a
 * reopened game redraws icons from the stored lists. The last test checks that a retreating fleet
 * gets its coast through the same question.
 */
#include <gtest/gtest.h>

#include "phases_fixture.h"

namespace envoy {
namespace {

using testing::PhaseBoard;
using testing::PhasesTest;
using Coasts = PhasesTest;

// kArmy stands for the full list a province has when no fleet coast has been chosen.
enum class Coast { kArmy, kFirst, kSecond };

struct CoastState {
    std::vector<int> neighbours;
    MapPoint icon;  // where a fleet on that coast is drawn; the army row moves no icon
};

// The lists and icon points of each state, written out independently of the program's tables.
CoastState StateOf(int province, Coast coast) {
    // Any province but these two falls to the default rows, which the tests use for Spain.
    switch (province) {
        case kSaintPetersburg:
            // In every province the army row and the first coast share an icon point; only the
            // second coast moves the icon.
            return coast == Coast::kArmy    ? CoastState{{10, 57, 47, 59, 9, 49}, {536, 109}}
                   : coast == Coast::kFirst ? CoastState{{57, 49}, {536, 109}}
                                            : CoastState{{10, 47, 59}, {491, 184}};
        case kBulgaria:
            return coast == Coast::kArmy    ? CoastState{{46, 44, 42, 74, 5, 75}, {454, 465}}
                   : coast == Coast::kFirst ? CoastState{{5, 46, 75}, {454, 465}}
                                            : CoastState{{5, 74, 42}, {441, 486}};
        default:
            return coast == Coast::kArmy    ? CoastState{{54, 67, 68, 69, 24, 25}, {83, 418}}
                   : coast == Coast::kFirst ? CoastState{{54, 67, 25}, {83, 418}}
                                            : CoastState{{54, 67, 24, 68, 69}, {74, 495}};
    }
}

// Only the first list.size() places of adj are written. Places past the new adjCount keep their
// old values, and the count alone marks where the list ends.
void SetList(ProvinceRecord& record, const std::vector<int>& list) {
    std::copy(list.begin(), list.end(), record.adj.begin());
    record.adjCount = static_cast<int>(list.size());
}

// Rows with a question number are those where SelectCoast asks, and there the answer picks the
// coast. In every other row the answer is set against the coast expected, so reading it would fail
// the row. There a source that only one coast list holds gives that coast, and any other source
// leaves list and icon as they were.
TEST_F(Coasts, TheSourceDecidesAFleetsCoast) {
    constexpr int kNotAsked = -1;
    constexpr int kUnchanged = 3;
    struct Case {
        int province;
        int source;
        int answer;  // the button pressed when asked: 0 the second coast, 1 the first
        int question;
        int coast;  // 0 army row (the state set before), 1 first, 2 second, 3 unchanged
    };
    const Case cases[] = {
        {kSaintPetersburg, 99, 1, 1, 1},
        {kSaintPetersburg, 99, 0, 1, 2},
        {kSaintPetersburg, 57, 0, kNotAsked, 1},
        {kSaintPetersburg, 49, 0, kNotAsked, 1},
        {kSaintPetersburg, 10, 1, kNotAsked, 2},
        {kSaintPetersburg, 47, 1, kNotAsked, 2},
        {kSaintPetersburg, 59, 1, kNotAsked, 2},
        {kSaintPetersburg, 9, 1, kNotAsked, kUnchanged},
        {kSaintPetersburg, 5, 1, kNotAsked, kUnchanged},
        {kBulgaria, 5, 1, 0, 1},
        {kBulgaria, 5, 0, 0, 2},
        {kBulgaria, 75, 0, kNotAsked, 1},
        {kBulgaria, 46, 0, kNotAsked, 1},
        {kBulgaria, 42, 1, kNotAsked, 2},
        {kBulgaria, 74, 1, kNotAsked, 2},
        {kBulgaria, 44, 1, kNotAsked, kUnchanged},
        {kBulgaria, 99, 1, kNotAsked, kUnchanged},
        {kSpain, 54, 1, 2, 1},
        {kSpain, 54, 0, 2, 2},
        {kSpain, 67, 1, 2, 1},
        {kSpain, 67, 0, 2, 2},
        {kSpain, 25, 0, kNotAsked, 1},
        {kSpain, 68, 1, kNotAsked, 2},
        {kSpain, 69, 1, kNotAsked, 2},
        {kSpain, 24, 1, kNotAsked, 2},
        {kSpain, 99, 1, kNotAsked, kUnchanged},
        {kSpain, 5, 1, kNotAsked, kUnchanged},
    };
    // This point differs from every icon in StateOf, so an untouched icon can be seen.
    const MapPoint before{1, 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "province " << c.province << " source " << c.source
                                          << " answer " << c.answer);
        PhaseBoard t;
        auto& record = t.v.m_provinces[c.province];
        // Each case starts from the army list with a fleet of power 1 drawn at the before point.
        SetList(record, StateOf(c.province, Coast::kArmy).neighbours);
        record.unitX = before.x;
        record.unitY = before.y;
        record.unitOwner = 1;
        record.unitType = kFleet;
        t.ui.coastAnswers = {c.answer};

        t.v.SelectCoast(c.province, c.source);

        // At most one question is asked for each call, and it is recorded under the province's
        // question number.
        EXPECT_EQ(t.ui.coastQuestions,
                  c.question == kNotAsked ? std::vector<int>{} : std::vector<int>{c.question});
        if (c.coast == kUnchanged) {
            EXPECT_EQ(t.Neighbours(c.province), StateOf(c.province, Coast::kArmy).neighbours);
            EXPECT_EQ(record.unitX, before.x);
            EXPECT_EQ(record.unitY, before.y);
        } else {
            const auto expected =
                StateOf(c.province, c.coast == 1 ? Coast::kFirst : Coast::kSecond);
            EXPECT_EQ(t.Neighbours(c.province), expected.neighbours);
            EXPECT_EQ(record.unitX, expected.icon.x);
            EXPECT_EQ(record.unitY, expected.icon.y);
        }
    }
}

TEST_F(Coasts, AnArmyRestoresTheFullListUnasked) {
    for (int province : {kSaintPetersburg, kBulgaria, kSpain}) {
        SCOPED_TRACE(province);
        auto& record = v.m_provinces[province];
        // The province starts from a fleet's second coast with an army in it, to see whether the
        // army's own list comes back.
        SetList(record, StateOf(province, Coast::kSecond).neighbours);  // a fleet's coast left
        record.unitX = 1;
        record.unitY = 2;
        record.unitOwner = 2;
        record.unitType = kArmy;
        // These two sources are ones that, for a fleet, ask a question or leave the record alone;
        // an army gets the full list from either, unasked.
        v.SelectCoast(province, 99);
        v.SelectCoast(province, 5);
        EXPECT_EQ(Neighbours(province), StateOf(province, Coast::kArmy).neighbours);
        EXPECT_EQ(record.unitX, 1);
        EXPECT_EQ(record.unitY, 2);
    }
    // No question is asked for an army in any of the three provinces.
    EXPECT_TRUE(ui.coastQuestions.empty());
}

// The icon point is not saved; a reopened game draws each province by its stored list.
TEST_F(Coasts, ReopenedGameDrawsEachCoastWhereItsListSays) {
    // Each state is written to all three provinces, stored, saved to a file, and opened into a new
    // document and view.
    for (const Coast coast : {Coast::kArmy, Coast::kFirst, Coast::kSecond}) {
        SCOPED_TRACE(static_cast<int>(coast));
        PhaseBoard t;
        for (int province : {kSaintPetersburg, kBulgaria, kSpain}) {
            SetList(t.v.m_provinces[province], StateOf(province, coast).neighbours);
        }
        // The view's lists are stored into the document before saving, since the save call is made
        // on the document.
        t.v.StoreToDocument();
        testing::TempGameFile file("envoy_coasts");
        ASSERT_TRUE(t.f.doc.OnSaveDocument(file.path));

        testing::FakePlatform platform;
        CEnvoyDoc doc;
        ASSERT_EQ(doc.OnOpenDocument(file.path), OpenResult::Ok);
        CEnvoyView view(doc, platform);
        view.OnInitialUpdate();
        for (int province : {kSaintPetersburg, kBulgaria, kSpain}) {
            SCOPED_TRACE(province);
            const auto expected = StateOf(province, coast);
            // Only the list length and the icon point are compared after reopening, and the icon
            // must match the coast that the stored list gives.
            EXPECT_EQ(view.m_provinces[province].adjCount,
                      static_cast<int>(expected.neighbours.size()));
            EXPECT_EQ(view.m_provinces[province].unitX, expected.icon.x);
            EXPECT_EQ(view.m_provinces[province].unitY, expected.icon.y);
        }
    }
}

// A fleet retreating into a two-coast province takes the coast of the province it left.
TEST_F(Coasts, ARetreatingFleetTakesItsCoast) {
    f.Place('F', kFleet, "MAt");  // the attacker, in from the Mid-Atlantic
    SetCounts('E', 1, 1);
    AddRetreat('E', kFleet, "Por", {"Spa"});
    v.NextPhasePrompt();
    // The answer 0 picks Spain's second coast, so the icon x becomes 74.
    ui.coastAnswers = {0};
    Answer("Spa");
    // The question for Spain is numbered 2, as in the SelectCoast cases.
    EXPECT_EQ(ui.coastQuestions, std::vector<int>{2});
    EXPECT_EQ(Neighbours(kSpain), StateOf(kSpain, Coast::kSecond).neighbours);
    EXPECT_EQ(Prov("Spa").unitX, 74);
    // The icon is redrawn where the fleet now lies.
    EXPECT_EQ(ui.invalidated.back(), (MapRect{74, 495, 104, 515}));
}

}  // namespace
}  // namespace envoy
