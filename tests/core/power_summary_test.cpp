// What the side panel says of each power: centres, units, the change the year's end brings, the
// units still waiting for an order, and the season's orders or their outcome.
#include <gtest/gtest.h>

#include "fakes/year_fixture.h"
#include "play/power_summary.h"

namespace envoy {
namespace {

// Power numbers as SummarizePowers numbers them. The first test checks that each summary's power
// field matches, so Of can find a power by its position in the list.
constexpr int kTurkey = 1;
constexpr int kRussia = 2;
constexpr int kEngland = 6;
constexpr int kAustria = 7;

class PowerSummaryTest : public testing::YearFixture {
protected:
    // Summaries come in power order from 1, so power N sits at index N - 1; Austria (7) is element
    // 6. A power outside 1..kPowerCount would index out of range.
    const PowerSummary& Of(const std::vector<PowerSummary>& all, int power) {
        return all[static_cast<std::size_t>(power - 1)];
    }
    // Keeps only each order's text, so a power's list can be compared by wording and sequence
    // while its results are ignored.
    static std::vector<std::string> Texts(const PowerSummary& summary) {
        std::vector<std::string> texts;
        for (const auto& order : summary.orders) {
            texts.push_back(order.text);
        }
        return texts;
    }
};

// At the start every power has one unit per centre, so units and unordered are both checked
// against the centre count: Russia 4/4/4, the others 3/3/3, with no change.
TEST_F(PowerSummaryTest, TheStartPositionHasSevenPowersWithEveryUnitToOrder) {
    const auto all = SummarizePowers(v);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kPowerCount));
    struct Row {
        int power;
        const char* name;
        int centres;
    };
    for (const Row row : {Row{kTurkey, "Turkey", 3}, Row{kRussia, "Russia", 4},
                          Row{kEngland, "England", 3}, Row{kAustria, "Austria", 3}}) {
        const auto& s = Of(all, row.power);
        EXPECT_EQ(s.power, row.power);
        EXPECT_EQ(s.name, row.name);
        EXPECT_EQ(s.centres, row.centres) << row.name;
        EXPECT_EQ(s.units, row.centres) << row.name;
        EXPECT_EQ(s.change, 0) << row.name;
        EXPECT_EQ(s.unordered, row.centres) << row.name;
        EXPECT_TRUE(s.orders.empty()) << row.name;
    }
}

// Austria's three units less its two orders leave 1 unordered, Tri, which is the unit
// UnorderedUnits names. England's three less one leave 2. Russia entered nothing and so lists
// nothing.
TEST_F(PowerSummaryTest, OrdersAreListedUnderTheirPowerAsTheyAreEntered) {
    Order("Vie - Gal");
    Order("Bud S Vie - Gal");
    Order("Lon - Nth");
    const auto all = SummarizePowers(v);
    EXPECT_EQ(Texts(Of(all, kAustria)),
              (std::vector<std::string>{"A Vie - Gal", "A Bud S Vie - Gal"}));
    EXPECT_EQ(Of(all, kAustria).unordered, 1);
    EXPECT_EQ(UnorderedUnits(v, kAustria), std::vector<int>{f.P("Tri")});
    EXPECT_EQ(Texts(Of(all, kEngland)), std::vector<std::string>{"F Lon - Nth"});
    EXPECT_EQ(Of(all, kEngland).unordered, 2);
    EXPECT_TRUE(Of(all, kRussia).orders.empty());
    // Before adjudication, every listed order carries Entered rather than an outcome.
    for (const auto& order : Of(all, kAustria).orders) {
        EXPECT_EQ(order.result, SummaryOrder::Result::Entered);
    }
}

// Vie and War both move to Gal unsupported and bounce, so both fail. Bud - Ser and Lon - Nth meet
// nothing and succeed. Each power's orders stay in the sequence they were entered.
TEST_F(PowerSummaryTest, AfterAdjudicationTheOutcomeIsListedWithTheUnitsWhereTheyStand) {
    Season({"Vie - Gal", "War - Gal", "Bud - Ser", "Lon - Nth"});
    const auto all = SummarizePowers(v);
    const auto& austria = Of(all, kAustria);
    ASSERT_EQ(austria.orders.size(), 2u);
    // Bounced in Galicia: the army is still in Vienna.
    EXPECT_EQ(austria.orders[0], (SummaryOrder{"A Vie - Gal", SummaryOrder::Result::Failed}));
    EXPECT_EQ(austria.orders[1], (SummaryOrder{"A Bud - Ser", SummaryOrder::Result::Succeeded}));
    EXPECT_EQ(Of(all, kRussia).orders,
              (std::vector<SummaryOrder>{{"A War - Gal", SummaryOrder::Result::Failed}}));
    EXPECT_EQ(Of(all, kEngland).orders,
              (std::vector<SummaryOrder>{{"F Lon - Nth", SummaryOrder::Result::Succeeded}}));
}

// Spring moves Bud and Sev into neutral centres and Fall holds them there, so the year ends with
// Austria at 3 + 1 = 4 centres and both powers at change 1. In build mode every power reports
// unordered as -1, not 0, because no units are waiting for orders.
TEST_F(PowerSummaryTest, TheYearsEndShowsTheChangeAndNoUnitsToOrder) {
    Season({"Bud - Ser", "Sev - Rum"});
    Season({"Ser H", "Rum H"});
    ASSERT_EQ(v.m_mode, EntryMode::kGetBuild);
    const auto all = SummarizePowers(v);
    EXPECT_EQ(Of(all, kAustria).centres, 4);
    EXPECT_EQ(Of(all, kAustria).change, 1);
    EXPECT_EQ(Of(all, kRussia).change, 1);
    EXPECT_EQ(Of(all, kTurkey).change, 0);
    for (const auto& s : all) {
        EXPECT_EQ(s.unordered, -1) << s.name;
    }
    EXPECT_TRUE(UnorderedUnits(v, kAustria).empty());
}

}  // namespace
}  // namespace envoy
