// The shapes drawn over the map: orders while they are entered, the outcome afterwards, the
// dislodged units and the choices of the pending prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/rule_set.h"
#include "phases_fixture.h"
#include "play/order_overlay.h"

namespace envoy {
namespace {

// Keeps the items of one shape in their original order.
std::vector<OverlayItem> Of(const std::vector<OverlayItem>& items, OverlayShape shape) {
    std::vector<OverlayItem> found;
    std::copy_if(items.begin(), items.end(), std::back_inserter(found),
                 [shape](const OverlayItem& i) { return i.shape == shape; });
    return found;
}

// Sorted, so the result can be compared with a sorted list no matter what order the overlay uses.
std::vector<int> Provinces(const std::vector<OverlayItem>& items) {
    std::vector<int> provinces;
    std::transform(items.begin(), items.end(), std::back_inserter(provinces),
                   [](const OverlayItem& i) { return i.province; });
    std::sort(provinces.begin(), provinces.end());
    return provinces;
}

// Computed in doubles, so an odd icon size gives a half-pixel centre rather than a truncated one.
OverlayPoint Centre(const CEnvoyView& v, int p) {
    return {v.m_provinces[p].unitX + kIconWidth / 2.0, v.m_provinces[p].unitY + kIconHeight / 2.0};
}

double Distance(OverlayPoint a, OverlayPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Whether `p` lies on the segment from `a` to `b`, within a pixel.
bool OnSegment(OverlayPoint p, OverlayPoint a, OverlayPoint b) {
    // The two distances add up to the segment's length only for points on it. With a=(0,0) and
    // b=(10,0), p=(5,0) gives 5+5-10=0 (on the segment), while p=(5,5) gives about
    // 7.07+7.07-10=4.14 (off it).
    return std::abs(Distance(a, p) + Distance(p, b) - Distance(a, b)) < 1.0;
}

// How far outside the icon centred at `centre` the point lies (negative inside it).
double BeyondIcon(OverlayPoint p, OverlayPoint centre) {
    // Takes the larger of the horizontal and vertical overshoot past the icon's half-sizes. A
    // point on the icon's edge gives 0.
    return std::max(std::abs(p.x - centre.x) - kIconWidth / 2.0,
                    std::abs(p.y - centre.y) - kIconHeight / 2.0);
}

class OrderOverlay : public ::testing::Test {
protected:
    testing::ViewFixture f;
    CEnvoyView& v = f.view;
    int P(const char* abbrev) const { return f.P(abbrev); }
};

// Five orders give one arrow (Vie - Gal), two support lines, one convoy line and one hold ring.
TEST_F(OrderOverlay, EnteredOrdersAreDrawnFromUnitTowardTheirEnds) {
    for (const char* line :
         {"Vie - Gal", "Bud S Vie - Gal", "Tri H", "Lon C Liv - Wal", "Ven S Tri H"}) {
        ASSERT_TRUE(f.Order(line)) << line;
    }
    const auto items = BuildOrderOverlay(v);
    const auto italy = PowerOfInitial('I');

    const auto arrows = Of(items, OverlayShape::Arrow);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].power, PowerOfInitial('A'));
    EXPECT_EQ(arrows[0].state, OverlayState::Entered);
    // The arrow runs from just outside Vie's icon to just outside Gal's: neither icon hides any of
    // it, and it is long enough to be seen.
    const ArrowPath path{arrows[0].from, arrows[0].to, arrows[0].control, arrows[0].curved};
    // The arrow's path equals MovePath between the two icon centres, and both ends sit exactly
    // kIconGap outside their icon boxes.
    EXPECT_EQ(path, MovePath(Centre(v, P("Vie")), Centre(v, P("Gal"))));
    EXPECT_GE(PathLength(path), kShortestArrow);
    EXPECT_NEAR(BeyondIcon(arrows[0].from, Centre(v, P("Vie"))), kIconGap, 1e-9);
    EXPECT_NEAR(BeyondIcon(arrows[0].to, Centre(v, P("Gal"))), kIconGap, 1e-9);

    const auto supports = Of(items, OverlayShape::SupportLine);
    ASSERT_EQ(supports.size(), 2u);
    // The overlay does not fix the order of the support lines, so they are told apart by province.
    const auto ofMove = supports[0].province == P("Bud") ? supports[0] : supports[1];
    const auto ofHold = supports[0].province == P("Bud") ? supports[1] : supports[0];
    EXPECT_EQ(ofMove.to, PathMiddle(path));  // the middle of the arrow as drawn
    EXPECT_EQ(ofHold.power, italy);
    // A support for a hold ends on the straight line between the supporter's and the supported
    // unit's centres.
    EXPECT_TRUE(OnSegment(ofHold.to, Centre(v, P("Ven")), Centre(v, P("Tri"))));

    const auto convoys = Of(items, OverlayShape::ConvoyLine);
    ASSERT_EQ(convoys.size(), 1u);
    EXPECT_EQ(convoys[0].power, PowerOfInitial('E'));
    EXPECT_EQ(convoys[0].to, PathMiddle(MovePath(Centre(v, P("Liv")), Centre(v, P("Wal")))));

    const auto rings = Of(items, OverlayShape::HoldRing);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].from, Centre(v, P("Tri")));

    // The other 17 units are marked as still to be ordered, and the status bar counts them.
    const auto unordered = Of(items, OverlayShape::Unordered);
    // 22 units in all, minus the 5 that have orders, leaves 17.
    EXPECT_EQ(unordered.size(), 17u);
    for (const char* ordered : {"Vie", "Bud", "Tri", "Lon", "Ven"}) {
        EXPECT_TRUE(std::none_of(unordered.begin(), unordered.end(), [&](const OverlayItem& i) {
            return i.province == P(ordered);
        })) << ordered;
    }
    EXPECT_EQ(OverlayStatusLine(v), "5 of 22 units ordered");
}

TEST_F(OrderOverlay, OutcomeStaysUntilTheNextOrderIsEntered) {
    for (const char* line : {"Vie - Gal", "War - Gal", "Kie - Den", "Par - Bur"}) {
        ASSERT_TRUE(f.Order(line)) << line;
    }
    // Vie and War both move into Gal and both fail, while Kie and Par succeed. The drawn outcome
    // stays on the map until a new order is entered.
    v.Adjudicate();
    ASSERT_EQ(v.m_season, kFall);  // nothing owed: the season has moved on
    const auto arrows = Of(BuildOrderOverlay(v), OverlayShape::Arrow);
    ASSERT_EQ(arrows.size(), 4u);
    for (const auto& arrow : arrows) {
        const bool moved = arrow.province == P("Kie") || arrow.province == P("Par");
        EXPECT_EQ(arrow.state, moved ? OverlayState::Succeeded : OverlayState::Failed)
            << v.m_provinces[arrow.province].abbrev;
    }
    EXPECT_EQ(Of(BuildOrderOverlay(v), OverlayShape::HoldRing).size(), 0u)
        << "the holds the adjudicator added for units without orders are not drawn";
    // The units stand where the arrows point.
    EXPECT_EQ(v.m_provinces[P("Den")].unitOwner, PowerOfInitial('G'));

    // The first new order replaces the drawn outcome: no arrows remain, and only the new hold ring
    // is drawn.
    ASSERT_TRUE(f.Order("Den H"));
    const auto items = BuildOrderOverlay(v);
    EXPECT_EQ(Of(items, OverlayShape::Arrow).size(), 0u);
    EXPECT_EQ(Of(items, OverlayShape::HoldRing).size(), 1u);
}

// Two units ordered into each other's province: neither arrow hides the other, whether they are
// far apart, or so close that their moves bend.
TEST_F(OrderOverlay, MovesAgainstEachOtherAreDrawnSideBySide) {
    // Each pair gets a fresh fixture, and a unit is placed only where a province is empty, so both
    // ends hold units of different powers.
    for (const auto& [a, b] : {std::pair{"Vie", "Bud"}, std::pair{"Kie", "Ber"},
                               std::pair{"Mun", "Ber"}, std::pair{"Ven", "Tyr"}}) {
        testing::ViewFixture g;
        if (g.view.m_provinces[g.P(b)].unitOwner == 0) {
            g.Place('G', kArmy, b);
        }
        if (g.view.m_provinces[g.P(a)].unitOwner == 0) {
            g.Place('I', kArmy, a);
        }
        ASSERT_TRUE(g.Order(std::string(a) + " - " + b)) << a;
        ASSERT_TRUE(g.Order(std::string(b) + " - " + a)) << b;
        const auto arrows = Of(BuildOrderOverlay(g.view), OverlayShape::Arrow);
        ASSERT_EQ(arrows.size(), 2u) << a;
        const auto middle = [](const OverlayItem& i) {
            return PathMiddle({i.from, i.to, i.control, i.curved});
        };
        // The two arrows' middles must be at least 7.9 pixels apart so they do not overlap.
        EXPECT_GE(Distance(middle(arrows[0]), middle(arrows[1])), 7.9) << a << '-' << b;
        // Each still leaves from beside its own unit.
        for (const auto& arrow : arrows) {
            EXPECT_LT(Distance(arrow.from, Centre(g.view, arrow.province)), 30.0) << a;
        }
    }
}

class PromptOverlay : public ::testing::Test {
protected:
    testing::PhaseBoard b;
    CEnvoyView& v = b.v;
    int P(const char* abbrev) const { return b.P(abbrev); }
};

// Vie, supported by Bud, dislodges Russia's army in Gal, and the game waits for its retreat.
TEST_F(PromptOverlay, DislodgedUnitIsFadedAndItsRetreatsHighlightedUntilItRetreats) {
    b.f.Place('A', kArmy, "Vie");
    b.f.Place('A', kArmy, "Bud");
    b.f.Place('R', kArmy, "Gal");
    b.f.Place('R', kArmy, "Ukr");
    ASSERT_TRUE(b.f.Order("Vie - Gal"));
    ASSERT_TRUE(b.f.Order("Bud S Vie - Gal"));
    v.Adjudicate();
    ASSERT_EQ(v.m_mode, EntryMode::kGetRetreat);

    auto items = BuildOrderOverlay(v);
    const auto faded = Of(items, OverlayShape::FadedUnit);
    ASSERT_EQ(faded.size(), 1u);
    EXPECT_EQ(faded[0].province, P("Gal"));
    EXPECT_EQ(faded[0].power, PowerOfInitial('R'));
    EXPECT_EQ(faded[0].unitType, kArmy);
    EXPECT_EQ(faded[0].state, OverlayState::Pending);

    // m_retreats indexed by m_retreatCount is the retreat now being asked for. Its options are
    // sorted to match Provinces.
    const auto& retreat = v.m_retreats[v.m_retreatCount];
    std::vector<int> options(retreat.options.begin(),
                             retreat.options.begin() + retreat.optionCount);
    std::sort(options.begin(), options.end());
    const auto highlights = Of(items, OverlayShape::Highlight);
    EXPECT_EQ(Provinces(highlights), options);
    EXPECT_TRUE(std::find(options.begin(), options.end(), P("War")) != options.end());
    // War is offered as a retreat. Ukr, which holds a Russian army, is not.
    EXPECT_TRUE(std::find(options.begin(), options.end(), P("Ukr")) == options.end());
    EXPECT_EQ(highlights[0].outline, v.m_regions.Polygon(highlights[0].province));

    const auto banners = Of(items, OverlayShape::Banner);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].text, "Russia: Army in Gal retreats to");
    EXPECT_EQ(OverlayStatusLine(v), "Unit in Gal retreats to");

    // Taking the game over again, as after a load, draws the same outcome from the stored lines.
    const auto outcome = v.m_lastOutcome;
    v.StoreToDocument();
    // Storing the game and taking it over again must rebuild the same m_lastOutcome.
    v.OnInitialUpdate();
    EXPECT_EQ(v.m_lastOutcome, outcome);

    // Clicking War answers the retreat, which removes the faded unit, the highlights and the
    // banner.
    b.f.Click("War");
    items = BuildOrderOverlay(v);
    EXPECT_TRUE(Of(items, OverlayShape::FadedUnit).empty());
    EXPECT_TRUE(Of(items, OverlayShape::Highlight).empty());
    EXPECT_TRUE(Of(items, OverlayShape::Banner).empty());
}

TEST_F(PromptOverlay, BuildAndDisbandPromptsHighlightWhatTheAnswerMayName) {
    for (const char* centre : {"Mos", "War", "Sev", "StP", "Vie"}) {
        b.Own(centre[0] == 'V' ? 'A' : 'R', centre);
    }
    b.Own('T', "Sev");  // a home centre held by another power: the standard rules build not there
    // Russia owns Mos, War, Sev and StP and has an army in Mos. Under the default rules, the
    // highlights are StP, War and Sev; Mos, which holds the army, is not offered.
    b.f.Place('R', kArmy, "Mos");
    b.SetCounts('R', 4, 1);
    b.SetBuilds({'R'});
    v.NextPhasePrompt();
    ASSERT_EQ(v.m_mode, EntryMode::kGetBuild);
    auto highlights = Of(BuildOrderOverlay(v), OverlayShape::Highlight);
    std::vector<int> expected{P("StP"), P("War"), P("Sev")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Provinces(highlights), expected);
    EXPECT_EQ(OverlayStatusLine(v), "Russia builds one Army in:");
    // Under the standard rules, Sev drops out.
    SetGameRules(b.f.doc, RuleSet::kStandard);
    expected = {P("StP"), P("War")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Provinces(Of(BuildOrderOverlay(v), OverlayShape::Highlight)), expected);

    b.SetBuilds({});
    // Austria holds an army in Vie and a fleet in Tri, and both are offered for disbanding.
    b.f.Place('A', kArmy, "Vie");
    b.f.Place('A', kFleet, "Tri");
    b.SetCounts('A', 1, 2);
    b.SetDisbands({'A'});
    v.NextPhasePrompt();
    ASSERT_EQ(v.m_mode, EntryMode::kGetDisband);
    highlights = Of(BuildOrderOverlay(v), OverlayShape::Highlight);
    expected = {P("Vie"), P("Tri")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Provinces(highlights), expected);
    EXPECT_EQ(Of(BuildOrderOverlay(v), OverlayShape::Banner)[0].text,
              "Austria disbands the unit in");
}

}  // namespace
}  // namespace envoy
