// Why each failed order failed, as both rule sets decide it, and the Results window that shows
// the reasons beside the report the file keeps unchanged.
#include <map>

#include "core/adjudication_fixture.h"
#include "game/order_failure.h"
#include "game/rule_set.h"
#include "history/history_failures.h"

namespace envoy {
namespace {

using testing::SeasonRunner;

// One board position: the units placed, the orders entered and, for each failed order, the reason
// expected. Orders that succeed have no entry.
struct ReasonCase {
    const char* name;
    std::vector<std::string> units;
    std::vector<std::string> orders;
    std::map<std::string, std::string> reasons;  // of every failed order, by its line
};

// Keys each failure by its order line, so a second failure with the same line would overwrite the
// first. Every case therefore uses distinct lines.
std::map<std::string, std::string> ReasonsOf(const SeasonFailures& failures) {
    std::map<std::string, std::string> reasons;
    for (const auto& failure : failures.orders) {
        reasons[failure.order] = failure.reason;
    }
    return reasons;
}

// Each unit gives its power's letter, A or F, and its province; Germany's, Russia's and England's
// letters match the reports below. Reasons name the unit that bounced, dislodged, cut or disrupted
// the failed order.
const ReasonCase kCases[] = {
    {"bounced with the unit that holds",
     {"G A Mun", "A A Boh"},
     {"Boh - Mun", "Mun H"},
     {{"Boh - Mun", "bounced with A Mun"}}},
    {"a standoff of equal moves",
     {"G A Ber", "R A War"},
     {"Ber - Pru", "War - Pru"},
     {{"Ber - Pru", "a standoff"}, {"War - Pru", "a standoff"}}},
    {"bounced by the stronger move",
     {"G A Ber", "G A Sil", "R A War"},
     {"Ber - Pru", "Sil S Ber - Pru", "War - Pru"},
     {{"War - Pru", "bounced with A Ber"}}},
    {"head to head",
     {"G A Mun", "G A Boh", "A A Tyr"},
     {"Mun - Tyr", "Boh S Mun - Tyr", "Tyr - Mun"},
     {{"Tyr - Mun", "dislodged by A Mun"}}},
    {"dislodged, its support cut",
     {"G A Mun", "G A Ruh", "F A Bur", "F A Mar"},
     {"Mun - Bur", "Ruh S Mun - Bur", "Bur S Mar - Gas", "Mar - Gas"},
     {{"Bur S Mar - Gas", "dislodged by A Mun"}}},
    {"support cut",
     {"A A Boh", "G A Mun", "G A Ruh", "F A Bur"},
     {"Boh - Mun", "Mun S Ruh - Bur", "Ruh - Bur", "Bur H"},
     {{"Boh - Mun", "bounced with A Mun"},
      {"Mun S Ruh - Bur", "support cut by A Boh"},
      {"Ruh - Bur", "bounced with A Bur"}}},
    {"convoy disrupted",
     {"E A Lon", "E F Nth", "G F Hel", "G F Ska"},
     {"Lon - Nwy", "Nth C Lon - Nwy", "Hel - Nth", "Ska S Hel - Nth"},
     {{"Lon - Nwy", "convoy disrupted by F Hel"}, {"Nth C Lon - Nwy", "dislodged by F Hel"}}},
    {"no convoy route", {"E A Lon"}, {"Lon - Nwy"}, {{"Lon - Nwy", "no convoy route"}}},
    {"illegal orders",
     {"G A Mun", "E F Lon", "F F Bre", "I A Rom"},
     {"Mun - Nth", "Lon - Bel", "Bre C Rom - Pic", "Rom S Mun - Tyr"},
     {{"Mun - Nth", "illegal: an army stays on land"},
      {"Lon - Bel", "illegal: a fleet moves only next door"},
      {"Bre C Rom - Pic", "illegal: only a fleet at sea convoys"},
      {"Rom S Mun - Tyr", "illegal: support only where the unit could move"}}},
};

TEST(FailureReasons, EachFailureSaysWhyUnderBothRules) {
    // Both rule sets must give the same reason in every case. SCOPED_TRACE names the case and the
    // rule set in any failure.
    for (const RuleSet rules : {RuleSet::kClassic, RuleSet::kStandard}) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(::testing::Message() << c.name << " under " << RuleSetName(rules));
            SeasonRunner s;
            SetGameRules(s.f.doc, rules);
            s.SetUpBoard(c.units);
            s.Enter(c.orders);
            // One adjudication adds exactly one history step, which records the name of the rule
            // set and every failure's reason.
            s.v.Adjudicate();
            ASSERT_EQ(s.v.Document().History().StepCount(), 1);
            const auto& failures = s.v.Document().History().Step(1).failures;
            EXPECT_EQ(failures.rules, rules == RuleSet::kStandard ? "Standard" : "Classic");
            EXPECT_EQ(ReasonsOf(failures), c.reasons);
        }
    }
}

TEST(FailureReasons, TheWindowAddsThemAndTheKeptReportStaysAsItWas) {
    SeasonRunner s;
    s.SetUpBoard({"G A Ber", "R A War", "G A Mun"});
    s.Enter({"Ber - Pru", "War - Pru", "Mun H"});
    s.v.Adjudicate();
    // The plain report, kept both in the text window and in history step 1, gives only YES or NO
    // for each order.
    const std::string report =
        "Turkey:\r\n\r\nRussia:\r\nWar - Pru   NO\r\n\r\nItaly:\r\n\r\n"
        "Germany:\r\nBer - Pru   NO\r\nMun H   YES\r\n\r\nFrance:\r\n\r\nEngland:\r\n\r\n"
        "Austria:\r\n\r\n\r\n\r\n\r\n*** Adjudicated with Envoy ***\r\n";
    ASSERT_EQ(s.f.platform.textWindows.size(), 1u);
    EXPECT_EQ(s.f.platform.textWindows[0].text, report);
    EXPECT_EQ(s.v.Document().History().Step(1).report, report);
    ASSERT_EQ(s.f.platform.shownResults.size(), 1u);
    // The Results window adds a header naming the season and the rules, and puts each reason after
    // NO, three spaces apart. A YES line gets nothing added.
    EXPECT_EQ(s.f.platform.shownResults[0],
              "Spring 1901, Classic rules\r\n\r\n"
              "Turkey:\r\n\r\nRussia:\r\nWar - Pru   NO   a standoff\r\n\r\nItaly:\r\n\r\n"
              "Germany:\r\nBer - Pru   NO   a standoff\r\nMun H   YES\r\n\r\nFrance:\r\n\r\n"
              "England:\r\n\r\nAustria:\r\n\r\n\r\n\r\n\r\n*** Adjudicated with Envoy ***\r\n");
}

TEST(FailureReasons, KeptWithTheHistoryInTheFile) {
    SeasonRunner s;
    s.SetUpBoard({"G A Ber", "R A War"});
    s.Enter({"Ber - Pru", "War - Pru"});
    s.v.Adjudicate();
    GameHistory history = s.v.Document().History();
    const auto kept = history.Step(1).failures;
    ASSERT_EQ(kept.orders.size(), 2u);

    GameHistory read = history;
    // Clearing step 1's failures first shows that the decode, not the copy, restores them.
    read.SetFailures(1, {});
    ASSERT_TRUE(DecodeFailuresInto(EncodeFailures(history), read));
    EXPECT_EQ(read.Step(1).failures, kept);

    // A section that does not fit the history leaves it as it was.
    auto bytes = EncodeFailures(history);
    bytes[8] = 9;  // the first entry names step 9
    read.SetFailures(1, {});
    // A decode that names a step the history lacks returns false and writes nothing, so step 1
    // stays empty.
    EXPECT_FALSE(DecodeFailuresInto(bytes, read));
    EXPECT_TRUE(read.Step(1).failures.orders.empty());
    // A section cut to its first ten bytes is refused as well.
    EXPECT_FALSE(DecodeFailuresInto(std::span(bytes).first(10), read));
}

}  // namespace
}  // namespace envoy
