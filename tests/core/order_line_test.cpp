#include <gtest/gtest.h>

#include "fakes/fixtures.h"
#include "game/order_line.h"

namespace envoy {
namespace {

class OrderLines : public ::testing::Test {
protected:
    testing::ViewFixture f;
    int P(const char* abbrev) const { return *abbrev == '\0' ? 0 : f.view.FindProvince(abbrev); }
    Order Make(const char* unit, OrderKind kind, const char* subject, const char* target,
               bool subjectMoves = false) const {
        Order order;
        order.province = P(unit);
        order.kind = kind;
        order.subject = P(subject);
        order.target = P(target);
        order.subjectMoves = subjectMoves;
        return order;
    }
};

using enum OrderKind;

TEST_F(OrderLines, EveryFormReadsIntoItsOrderAndIsWrittenBackAsIt) {
    struct Case {
        const char* line;
        Order expected;
    };
    const Case cases[] = {
        {"Vie H", Make("Vie", kHold, "", "")},
        {"Vie - Bud", Make("Vie", kMove, "", "Bud")},
        {"Tri S Vie H", Make("Tri", kSupport, "Vie", "")},
        {"Tri S Vie - Bud", Make("Tri", kSupport, "Vie", "Bud", true)},
        {"Nth C Lon H", Make("Nth", kConvoy, "Lon", "")},
        {"Nth C Lon - Bel", Make("Nth", kConvoy, "Lon", "Bel", true)},
        // The format says what the clicks said, even where the rules will not have it.
        {"Yor - Yor", Make("Yor", kMove, "", "Yor")},
        {"Liv S Yor - Yor", Make("Liv", kSupport, "Yor", "Yor", true)},
        {"StP - Mos", Make("StP", kMove, "", "Mos")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The game's own search and the view's index of the names read alike.
        for (const auto& reading : {ReadOrderLine(c.line, f.view), ReadOrderLine(c.line, f.doc)}) {
            EXPECT_TRUE(reading.Accepted()) << reading.refusal;
            EXPECT_EQ(reading.order, c.expected);
        }
        EXPECT_EQ(FormatOrderLine(c.expected, f.doc), c.line);
    }
}

// Whatever else an order says, Envoy's line keeps only its kind and provinces: reading the line
// back gives the order without the rest.
TEST_F(OrderLines, WhatTheFormatCannotSayIsLeftOut) {
    Order order = Make("Mar", kSupport, "Gas", "Spa", true);
    order.power = 5;
    order.unitType = kArmy;
    order.subjectType = kFleet;
    order.targetCoast = Coast::kNorth;
    const std::string line = FormatOrderLine(order, f.doc);
    EXPECT_EQ(line, "Mar S Gas - Spa");
    EXPECT_EQ(ReadOrderLine(line, f.doc).order, Make("Mar", kSupport, "Gas", "Spa", true));

    Order move = Make("Lon", kMove, "", "Nwy");
    move.viaConvoy = true;
    move.coast = Coast::kSouth;
    EXPECT_EQ(FormatOrderLine(move, f.doc), "Lon - Nwy");
}

// Every order that the format can say, over the whole map, survives a trip through its line.
TEST_F(OrderLines, EveryOrderOfTheMapSurvivesItsLine) {
    int checked = 0;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& province = f.doc.m_provinces[p];
        std::vector<Order> orders{{.province = p}};
        for (int i = 0; i < province.adjCount; ++i) {
            const int q = province.adj[static_cast<std::size_t>(i)];
            orders.push_back({.province = p, .kind = kMove, .target = q});
            const int r = f.doc.m_provinces[q].adj[0];
            orders.push_back({.province = p, .kind = kSupport, .subject = q});
            orders.push_back(
                {.province = p, .kind = kSupport, .target = r, .subject = q, .subjectMoves = true});
            orders.push_back({.province = p, .kind = kConvoy, .subject = q});
            orders.push_back(
                {.province = p, .kind = kConvoy, .target = r, .subject = q, .subjectMoves = true});
        }
        for (const auto& order : orders) {
            const std::string line = FormatOrderLine(order, f.doc);
            const auto reading = ReadOrderLine(line, f.view);
            ASSERT_TRUE(reading.Accepted()) << line << ": " << reading.refusal;
            ASSERT_EQ(reading.order, order) << line;
            ++checked;
        }
    }
    EXPECT_GT(checked, 75 * 5);
}

TEST_F(OrderLines, RefusalsSayWhy) {
    const std::string kNoOrder = "is no hold, move, support or convoy";
    struct Case {
        std::string line;
        std::string refusal;
    };
    const Case cases[] = {
        {"", kNoOrder},
        {"Vie", kNoOrder},
        {"Vie -", kNoOrder},
        {"Vie S Bud", kNoOrder},  // a support still waiting for its unit's order
        {"Vie X", kNoOrder},
        {"Vie X Bud", kNoOrder},
        {"Vie - Bud - Gal", kNoOrder},
        {"Vie  - Bud", kNoOrder},
        {"Vie -Bud", kNoOrder},
        {"Vie H ", kNoOrder},
        {"Tri H Vie - Bud", kNoOrder},
        {"Tri S Vie X", kNoOrder},
        {"Tri S Vie -  Bud", kNoOrder},
        {"Tri SVie - Bud", kNoOrder},
        {"Tri S Vie H Bud", kNoOrder},
        {"Xyz H", "names no province: Xyz"},
        {"Vie - Xyz", "names no province: Xyz"},
        {"vie - Bud", "names no province: vie"},  // names are the game's, exactly
        {"Tri S Xyz H", "names no province: Xyz"},
        {"Tri S Vie - Abc", "names no province: Abc"},
        {"Tri C Xyz - Abc", "names no province: Xyz"},  // the first name that is wrong
        {"Abc C Vie - Bud", "names no province: Abc"},
    };
    for (const auto& c : cases) {
        const auto reading = ReadOrderLine(c.line, f.view);
        EXPECT_FALSE(reading.Accepted()) << c.line;
        EXPECT_EQ(reading.refusal, c.refusal) << c.line;
    }
}

// The entry of orders takes any line it is given and reads it by where its parts stand, so a
// refused line still has a reading: the one the order table gets.
TEST_F(OrderLines, ARefusedLineIsStillReadByItsParts) {
    const std::string longMove = "Mar - " + std::string(60, ' ') + "Spa";
    struct Case {
        std::string line;
        Order expected;
    };
    const Case cases[] = {
        {"Nap - Xyz", Make("Nap", kMove, "", "")},
        {longMove, Make("Mar", kMove, "", "Spa")},
        {"Vie", Make("Vie", kHold, "", "")},
        {"Vie X Bud", Make("Vie", kHold, "", "")},
        {"Tri S Vie", Make("Tri", kSupport, "Vie", "Vie", true)},
        {"Xyz - Bud", Make("", kMove, "", "Bud")},
    };
    for (const auto& c : cases) {
        const auto reading = ReadOrderLine(c.line, f.view);
        EXPECT_FALSE(reading.Accepted()) << c.line;
        EXPECT_EQ(reading.order, c.expected) << c.line;
    }
    EXPECT_EQ(CutOrderLine("Xyz - Bud").unit, "Xyz");
    EXPECT_EQ(CutOrderLine("Vi").unit, "Vi");
}

TEST(OrderLineEntry, ALineIsWholeAtTheLengthOfAnOrder) {
    struct Case {
        const char* line;
        bool whole;
    };
    const Case cases[] = {
        {"", false},
        {"Vie", false},
        {"Vie H", true},
        {"Vie - ", false},
        {"Vie - Bud", true},
        {"Vie S ", false},
        {"Vie S Bud", false},  // the supported unit's order is still to come
        {"Vie C Bud", false},
        {"Vie S Bud H", true},
        {"Vie C Bud H", true},
        {"Vie S Bud - ", false},
        {"Vie S Bud - Gal", true},
        {"Vie C Bud - Gal", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWholeOrderLine(c.line), c.whole) << c.line;
    }
}

}  // namespace
}  // namespace envoy
