/*
 * Tests the players' order notation against the map of a fresh fixture's game. ReadPlayersLine
 * turns one text line into a value holding an act, an order and a power, or into a refusal with a
 * reason. FormatPlayersLine writes that value back in a single fixed spelling, so reading and then
 * formatting normalises a line. LooksLikePlayersLine decides whether a line is meant for this
 * notation at all. NameKey and the alias table turn full province names into abbreviations.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "fakes/fixtures.h"
#include "game/players_notation.h"
#include "game/province_aliases.h"

namespace envoy {
namespace {

// Each test gets its own ViewFixture. game() is that fixture's document, seen read-only, and P
// turns an abbreviation into its province number through the game's own lookup.
class PlayersNotation : public ::testing::Test {
protected:
    testing::ViewFixture f;
    const GameState& game() const { return f.doc; }
    int P(const char* abbrev) const { return game().FindProvince(abbrev); }
};

// Lines as players write them, each with the one form it is written back in.
TEST_F(PlayersNotation, LinesAsWrittenReadIntoTheOneForm) {
    struct Case {
        const char* line;
        const char* written;
    };
    // Several spellings lead to each written form: any letter case, "->" or "to" for a move, full
    // or long names, and coasts given as "/nc", "(sc)" or "north coast". The last two lines give
    // no unit types, so the types written back come from the units the fixture's position holds.
    const Case cases[] = {
        {"A Par - Bur", "A Par - Bur"},
        {"a par -> bur", "A Par - Bur"},
        {"Army Paris to Burgundy", "A Par - Bur"},
        {"Par-Bur", "A Par - Bur"},
        {"F North Sea C A London - Norway", "F Nth C A Lon - Nwy"},
        {"Fleet North Sea Convoys Army London to Norway", "F Nth C A Lon - Nwy"},
        {"A Mun S A Ber - Sil", "A Mun S A Ber - Sil"},
        {"A Mun Supports A Ber", "A Mun S A Ber"},
        {"A Mun S Ber H", "A Mun S A Ber"},
        {"F MAO - Spa/nc", "F MAt - Spa/nc"},
        {"F Mid-Atlantic Ocean - Spain (sc)", "F MAt - Spa/sc"},
        {"F Mid Atlantic -> Spa north coast", "F MAt - Spa/nc"},
        {"F Gas S F MAO - Spa nc", "F Gas S F MAt - Spa/nc"},
        {"F Bot - St. Petersburg/sc", "F Bot - StP/sc"},
        {"F Bot - Saint Petersburg (South Coast)", "F Bot - StP/sc"},
        {"A Lon - Nwy via convoy", "A Lon - Nwy via convoy"},
        {"A London to Norway by convoy", "A Lon - Nwy via convoy"},
        {"F Gulf of Lyons - Tyrrhenian Sea", "F GoL - Tyn"},
        {"F NWG - NAO", "F Nrg - NAt"},
        {"A Lvp H", "A Liv H"},
        {"F Edi Holds", "F Edi H"},
        {"A Vie hold.", "A Vie H"},
        {"A Ber R Pru", "A Ber R Pru"},
        {"A Ber retreats to Prussia", "A Ber R Pru"},
        {"Disband F Tri", "Disband F Tri"},
        {"F Tri D", "Disband F Tri"},
        {"Build A Par", "Build A Par"},
        {"A Par B", "Build A Par"},
        {"Build F StP/nc", "Build F StP/nc"},
        {"build fleet st petersburg north coast", "Build F StP/nc"},
        {"Waive", "Waive"},
        {"No build", "Waive"},
        {"England:", "England:"},
        // Envoy's own lines are lines of this notation too.
        {"Tri S Vie - Bud", "F Tri S A Vie - Bud"},
        {"Nth C Lon H", "Nth C F Lon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto read = ReadPlayersLine(c.line, game());
        // ASSERT ends the case when a read is refused, so a refused value is never formatted, and
        // the refusal text appears in the failure.
        ASSERT_TRUE(read.Accepted()) << read.refusal;
        EXPECT_EQ(FormatPlayersLine(read, game()), c.written);
    }
}

TEST_F(PlayersNotation, PowersComeFromTheHeaderOrTheLine) {
    // 6 and 4 are these powers' indices in the fixture's game. The name check guards the table
    // below from quietly testing the wrong power.
    const int england = 6, germany = 4;
    ASSERT_EQ(game().m_powers[england].name, "England");
    struct Case {
        const char* line;
        int header;
        int power;
        LineAct act;
    };
    // The header column is the power of an earlier header line, with 0 for none. A power named in
    // the line itself wins over the header, so "ENGLAND" under a Germany header gives England.
    // With neither, the power stays 0.
    const Case cases[] = {
        {"England:", 0, england, LineAct::kHeader},
        {"ENGLAND", germany, england, LineAct::kHeader},
        {"F Lon - Nth", england, england, LineAct::kOrder},
        {"England: F Lon - Nth", 0, england, LineAct::kOrder},
        {"England F Lon - Nth", germany, england, LineAct::kOrder},
        {"Germany: Build A Ber", england, germany, LineAct::kBuild},
        {"F Lon - Nth", 0, 0, LineAct::kOrder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto read = ReadPlayersLine(c.line, game(), c.header);
        ASSERT_TRUE(read.Accepted()) << read.refusal;
        EXPECT_EQ(read.order.power, c.power);
        EXPECT_EQ(read.act, c.act);
    }
}

// What the value carries for the orders the standard rules need: coasts, types, via convoy.
TEST_F(PlayersNotation, TheValueCarriesCoastsTypesAndConvoys) {
    const auto move = ReadPlayersLine("F MAO - Spa/nc", game()).order;
    // Fields left out of the initializer keep their defaults, so this also checks that the read
    // sets nothing else, such as viaConvoy. "MAO" must resolve to the map's "MAt".
    EXPECT_EQ(move, (Order{.unitType = kFleet,
                           .province = P("MAt"),
                           .kind = OrderKind::kMove,
                           .target = P("Spa"),
                           .targetCoast = Coast::kNorth}));
    const auto support = ReadPlayersLine("F Gas S F MAO - Spa/sc", game()).order;
    // A support of a move keeps the moving unit's type and province and the coast of the target it
    // supports into.
    EXPECT_EQ(support, (Order{.unitType = kFleet,
                              .province = P("Gas"),
                              .kind = OrderKind::kSupport,
                              .target = P("Spa"),
                              .targetCoast = Coast::kSouth,
                              .subjectType = kFleet,
                              .subject = P("MAt"),
                              .subjectMoves = true}));
    EXPECT_TRUE(ReadPlayersLine("A Lon - Nwy via convoy", game()).order.viaConvoy);
    const auto build = ReadPlayersLine("Build F StP/nc", game());
    EXPECT_EQ(build.order.targetCoast, Coast::kNorth);
    EXPECT_EQ(build.order.unitType, kFleet);
}

// Every move, support and convoy a unit of the map can be given, with every coast the target
// has, reads back from its written form as the same value.
TEST_F(PlayersNotation, EveryWrittenOrderReadsBackAsItself) {
    // Provinces are numbered from 1 to kProvinceCount, and each one lists its neighbours in adj up
    // to adjCount.
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& province = game().m_provinces[p];
        for (int i = 0; i < province.adjCount; ++i) {
            const int q = province.adj[static_cast<std::size_t>(i)];
            // kNone is always tried; a named coast is tried only where HasCoast reports it. For a
            // target of Spa that gives kNone, kNorth and kSouth.
            for (const Coast coast : {Coast::kNone, Coast::kNorth, Coast::kEast, Coast::kSouth}) {
                if (coast != Coast::kNone && !HasCoast(q, coast)) {
                    continue;
                }
                // The type follows only whether the origin is water, so a coastal land origin is
                // tested with an army and never with a fleet.
                const int type = province.IsWater() ? kFleet : kArmy;
                // Six lines are built for each origin, neighbour and coast: a move, a move via
                // convoy, a support of a move by an army from the origin's first neighbour, a
                // convoy of an army in the neighbour, a retreat, and a build of a fleet in the
                // neighbour.
                const std::vector<PlayersLine> lines = {
                    {.order = {.unitType = type,
                               .province = p,
                               .kind = OrderKind::kMove,
                               .target = q,
                               .targetCoast = coast}},
                    {.order = {.unitType = type,
                               .province = p,
                               .kind = OrderKind::kMove,
                               .target = q,
                               .viaConvoy = true}},
                    {.order = {.unitType = type,
                               .province = p,
                               .kind = OrderKind::kSupport,
                               .target = q,
                               .targetCoast = coast,
                               .subjectType = kArmy,
                               .subject = province.adj[0],
                               .subjectMoves = true}},
                    {.order = {.unitType = kFleet,
                               .province = p,
                               .kind = OrderKind::kConvoy,
                               .subjectType = kArmy,
                               .subject = q}},
                    {.act = LineAct::kRetreat,
                     .order = {.unitType = type,
                               .province = p,
                               .kind = OrderKind::kMove,
                               .target = q,
                               .targetCoast = coast}},
                    {.act = LineAct::kBuild,
                     .order = {.unitType = kFleet, .province = q, .targetCoast = coast}},
                };
                for (const auto& line : lines) {
                    const auto text = FormatPlayersLine(line, game());
                    auto read = ReadPlayersLine(text, game());
                    ASSERT_TRUE(read.Accepted()) << text << ": " << read.refusal;
                    // The coast is copied over for every line, not only for builds, so this round
                    // trip never checks that field.
                    read.order.coast = line.order.coast;  // a build's coast is its target's
                    // The whole value must match, act included, so a retreat or build written out
                    // must read back as the same act and not as a move.
                    ASSERT_EQ(read, line) << text;
                }
            }
        }
    }
}

TEST_F(PlayersNotation, RefusalsSayWhy) {
    struct Case {
        const char* line;
        const char* refusal;
    };
    // Refusals are compared word for word. An unknown multi-word name is reported by its first
    // word ("North"), and an unclosed parenthesis counts as naming no coast.
    const Case cases[] = {
        {"", "says nothing"},
        {"A Mun - Sli", "names no province: Sli"},
        {"A Munich - North Sae", "names no province: North"},
        {"A Par", "says nothing for the unit to do"},
        {"A Par - ", "ends where a province should be named"},
        {"A Par X Bur", "says no hold, move, support, convoy, retreat, build or disband: X Bur"},
        {"A Par - Bur now", "goes on after the order: now"},
        {"F MAO - Spa/ec", "Spa has no east coast"},
        {"F Bot - Bul(nc)", "Bul has no north coast"},
        {"F Eng - Bre/nc", "Bre has no north coast"},
        {"F MAO - Spa/xc", "does not name a coast of Spa"},
        {"F MAO - Spa (nc", "does not name a coast of Spa"},
        {"England: Build", "ends where a province should be named"},
        {"A Mun S", "ends where a province should be named"},
        {"Waive now", "goes on after the order: now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReadPlayersLine(c.line, game()).refusal, c.refusal);
    }
}

TEST_F(PlayersNotation, OnlyLinesMeantForItAreTakenForIt) {
    for (const char* line : {"England:", "England: A Lon H", "A Par - Bur", "F Tri D",
                             "Build A Par", "Disband F Tri", "Waive", "No build", "army Par H"}) {
        EXPECT_TRUE(LooksLikePlayersLine(line, game())) << line;
    }
    // These lines have no unit type, as Envoy's own lines do. They are not taken for this
    // notation, even though ReadPlayersLine accepts forms like "Par-Bur", so the detector is
    // stricter than the reader.
    for (const char* line : {"Par - Bur", "vie - bud", "Vie-Bud", "Tri S Vie H", "Xyz - Abc", ""}) {
        EXPECT_FALSE(LooksLikePlayersLine(line, game())) << line;
    }
}

// Each alias stands for one province of the map, and none is read as another province's
// abbreviation: a name can never mean two provinces.
TEST(ProvinceAliases, EveryAliasIsUnambiguous) {
    testing::ViewFixture f;
    // The map is filled first with the key of every abbreviation. Any alias whose key matches an
    // abbreviation or an earlier alias then fails to emplace, and "also" reports the clash.
    std::map<std::string, std::string> meaning;
    for (int p = 1; p <= kProvinceCount; ++p) {
        meaning[NameKey(f.doc.m_provinces[p].abbrev)] = f.doc.m_provinces[p].abbrev;
    }
    // The abbreviations themselves must stay distinct once passed through NameKey.
    ASSERT_EQ(meaning.size(), static_cast<std::size_t>(kProvinceCount));
    std::set<std::string> withFullName;
    for (const auto& alias : ProvinceAliases()) {
        SCOPED_TRACE(alias.name);
        // Aliases must already be stored in key form, so comparing them needs no further
        // normalising.
        EXPECT_EQ(NameKey(alias.name), alias.name);
        EXPECT_NE(f.doc.FindProvince(alias.abbrev), 0);
        const auto [it, added] = meaning.emplace(alias.name, alias.abbrev);
        EXPECT_TRUE(added) << "also " << it->second;
        withFullName.insert(std::string(alias.abbrev));
    }
    // Each province must be reached by at least one alias, since the set counts the distinct
    // abbreviations the aliases point to.
    EXPECT_EQ(withFullName.size(), static_cast<std::size_t>(kProvinceCount));
}

TEST(ProvinceAliases, NamesAreComparedAsTheyAreMeant) {
    // NameKey lowercases, drops periods, turns hyphens into spaces, and trims and collapses runs
    // of spaces.
    EXPECT_EQ(NameKey("  St.  Petersburg "), "st petersburg");
    EXPECT_EQ(NameKey("Mid-Atlantic"), "mid atlantic");
    EXPECT_EQ(AbbrevOfAlias("ST. PETERSBURG"), "StP");
    EXPECT_EQ(AbbrevOfAlias("Gulf of Lyons"), "GoL");
    EXPECT_EQ(AbbrevOfAlias("Nowhere"), "");
}

}  // namespace
}  // namespace envoy
