/*
 * Tests the archive encoding, the game-file and position serializers, and opening, saving and
 * creating documents. The archive tests fix the string length prefixes and the little-endian
 * integers that the other tests rely on. The game-file tests start from the start position in the
 * build's data folder. They change one field of that GameState at a time, or cut or extend its
 * bytes, to check what the reader accepts and what it refuses. The position tests read a compact
 * position over a game whose map it keeps. DocumentFiles gives each test its own temporary folder
 * for open and save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/fixtures.h"
#include "game/archive.h"
#include "game/game_file.h"
#include "game/position.h"

namespace envoy {
namespace {

// Loads the start position from the build's data folder. If the file is missing, this throws, so
// any test using it fails at once instead of comparing against an empty game.
std::vector<std::uint8_t> StartBytes() {
    auto bytes = ReadFileBytes(std::filesystem::path(ENVOY_BUILD_DATA_DIR) / kStartPositionFile);
    if (!bytes) {
        throw std::runtime_error("envoy._ps missing");
    }
    return *bytes;
}

// Each case fixes the length prefix for a string of that many characters. Up to 254 the prefix is
// one byte. Up to 0xFFFD it is 0xFF followed by a 16-bit little-endian length. Beyond that it is
// 0xFF 0xFFFF followed by a 32-bit length; for example, 255 gives FF FF 00. The reader must return
// the same text for each form.
TEST(Archive, StringPrefixForms) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {3, {0x03}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        ArchiveWriter writer;
        const std::string text(c.length, 'x');
        writer.String(text);
        const auto& bytes = writer.Bytes();
        // The size is asserted first so that the equal() below never reads past the written bytes.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        ArchiveReader reader(bytes);
        EXPECT_EQ(reader.String(), text);
        EXPECT_TRUE(reader.Ok());
    }
}

// -2 must be written as FE FF FF FF, and 0x01020304 with its low byte first.
TEST(Archive, IntIsLittleEndianTwosComplement) {
    ArchiveWriter writer;
    writer.Int(-2);
    writer.Int(0x01020304);
    const std::vector<std::uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1};
    EXPECT_EQ(writer.Bytes(), expected);
    ArchiveReader reader(writer.View());
    EXPECT_EQ(reader.Int(), -2);
    EXPECT_EQ(reader.Int(), 0x01020304);
}

TEST(Archive, ReadsSixteenBitCharacterStrings) {
    // 0xFF 0xFFFE marks 16-bit characters; the second prefix gives the length.
    const std::vector<std::uint8_t> bytes = {0xFF, 0xFE, 0xFF, 0x03, 'V', 0, 'i', 0, 0x42, 0x01};
    ArchiveReader reader(bytes);
    // The three 16-bit characters are 'V', 'i' and 0x0142. The last has no one-byte form and comes
    // back as '?'.
    EXPECT_EQ(reader.String(), "Vi?");
    EXPECT_TRUE(reader.Ok());
}

TEST(Archive, HostileLengthFailsWithoutAllocating) {
    // The prefix claims a 32-bit length of 0x7FFFFFFF with only one byte behind it. The reader
    // must return an empty string and mark itself failed.
    const std::vector<std::uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.String(), "");
    EXPECT_FALSE(reader.Ok());
}

TEST(GameFile, StartPositionRoundTripsByteForByte) {
    const auto bytes = StartBytes();
    const auto state = ReadGameFile(bytes);
    ASSERT_TRUE(state);
    // Writing back what was read must give identical bytes, so any field the reader drops or
    // normalises shows up here.
    EXPECT_EQ(WriteGameFile(*state), bytes);
    // Province 1's record: 1 + 3 + 28 bytes and four bytes per neighbour.
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), state->m_provinces[1].abbrev);
}

TEST(GameFile, PendingPhasesKeepOrderLines) {
    auto state = *ReadGameFile(StartBytes());
    // The retreat and the builds make a phase pending. Only then are the order lines and their
    // results part of the file.
    state.m_retreatCount = 1;
    state.m_retreats[1] = {7, kArmy, 44, 43, 2, {36, 45}};
    state.m_buildCount = 2;
    state.m_buildList[1] = 1;
    state.m_buildList[2] = 1;
    state.m_orderLineCount = 2;
    state.m_orderLines[1] = "Bul - Ser";
    state.m_orderResults[1] = 1;
    state.m_orderLines[2] = "Ser H";
    const auto bytes = WriteGameFile(state);
    const auto back = ReadGameFile(bytes);
    ASSERT_TRUE(back);
    // The state read back must equal the one written, and writing it again must give the same
    // bytes.
    EXPECT_EQ(*back, state);
    EXPECT_EQ(WriteGameFile(*back), bytes);

    // With nothing pending the order lines are not stored, but their count is.
    state.m_retreatCount = state.m_buildCount = 0;
    const auto idle = WriteGameFile(state);
    // The difference is what is no longer stored. The retreat's five ints and two options take 28
    // bytes, and the two build entries take 8. Each line takes a one-byte prefix, its text and a
    // 4-byte result: 1+9+4 for "Bul - Ser" and 1+5+4 for "Ser H".
    EXPECT_EQ(idle.size(), bytes.size() - 28 - 8 - (1 + 9 + 4) - (1 + 5 + 4));
    const auto idleBack = ReadGameFile(idle);
    ASSERT_TRUE(idleBack);
    EXPECT_EQ(idleBack->m_orderLineCount, 2);
}

// The bytes with the first run of `from` replaced by `to`; nothing when they hold no such run.
std::vector<std::uint8_t> Replaced(const std::vector<std::uint8_t>& bytes, std::string_view from,
                                   std::string_view to) {
    // The bytes go through std::string only to use find and replace. An empty result tells callers
    // the run was absent, which their size assertions then catch.
    std::string text(bytes.begin(), bytes.end());
    const auto at = text.find(from);
    if (at == std::string::npos) {
        return {};
    }
    text.replace(at, from.size(), to);
    return {text.begin(), text.end()};
}

// A line of any length a game file writes with a one-byte length fits; a game file or a history
// position holding a longer one is refused as damaged, as a name longer than its record is.
TEST(GameFile, OrderLinesLongerThanTheGameKeepsAreRefused) {
    auto state = *ReadGameFile(StartBytes());
    state.m_retreatCount = 1;
    state.m_retreats[1] = {7, kArmy, 44, 43, 2, {36, 45}};
    state.m_orderLineCount = 1;
    // "Tri S Vie - " (12 characters) plus "Bud" (3) makes the line exactly kMaxOrderLineLength
    // long. The search below for a 0xFE prefix just before it succeeds only if that length is 254,
    // the longest one-byte prefix.
    const std::string longest = "Tri S Vie - " + std::string(kMaxOrderLineLength - 15, ' ') + "Bud";
    state.m_orderLines[1] = longest;
    const auto file = WriteGameFile(state);
    const auto back = ReadGameFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_orderLines[1], longest);

    const std::string longer = longest + "!";
    // Replaces the one-byte prefix with the three-byte form 0xFF 0x00FF and adds one character.
    // The file grows by 2 + 1 = 3 bytes, and its only change is a line one past the limit.
    const auto longFile =
        Replaced(file, "\xfe" + longest, "\xff\xff" + std::string(1, '\0') + longer);
    ASSERT_EQ(longFile.size(), file.size() + 3);
    EXPECT_FALSE(ReadGameFile(longFile));

    // A position stores the line length as a four-byte int, 0xFE 00 00 00. The longer line there
    // changes only that first byte and adds one character.
    const auto position = WritePosition(state);
    ASSERT_TRUE(ReadPosition(position, state));
    const std::string zeros(3, '\0');
    const auto longPosition = Replaced(position, "\xfe" + zeros + longest, "\xff" + zeros + longer);
    ASSERT_EQ(longPosition.size(), position.size() + 1);
    EXPECT_FALSE(ReadPosition(longPosition, state));
}

// A position is read over a game whose map it keeps, all but the neighbour lists a fleet's coast
// rewrites; between phases it keeps the retreats and order lines. Entries left over past a
// list's count are no part of it.
TEST(Position, ReadsBackOverTheGameAndRefusesWhatNoGameHolds) {
    const auto game = *ReadGameFile(StartBytes());
    auto state = game;
    state.m_provinces[5].unitOwner = 3;
    state.m_provinces[5].unitType = kFleet;
    state.m_provinces[kSpain].adjCount = 2;  // the rest of its list is left over
    state.m_retreatCount = 1;
    // Three options are set but only two are counted; the third must not survive in what is read
    // back.
    state.m_retreats[1] = {7, kArmy, 44, 43, 2, {36, 45, 61}};
    state.m_year = 2345;
    state.m_orderLineCount = 2;
    state.m_orderLines[1] = "Bul - Ser";
    state.m_orderResults[1] = 1;
    state.m_orderLines[2] = "Ser H";
    const auto bytes = WritePosition(state);
    // A position leaves out the map, so it is under half the size of a full game file.
    EXPECT_LT(bytes.size(), WriteGameFile(state).size() / 2);

    // The game read over has a different abbreviation and shorter neighbour counts for province 9
    // and Spain. The abbreviation and province 9's count come from that game, while Spain's list
    // comes from the position.
    auto renamed = game;
    renamed.m_provinces[5].abbrev = "Xyz";
    renamed.m_provinces[9].adjCount = 1;
    renamed.m_provinces[kSpain].adjCount = 1;
    const auto back = ReadPosition(bytes, renamed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_provinces[5].abbrev, "Xyz");
    auto expected = state;
    expected.m_provinces[5].abbrev = "Xyz";
    expected.m_provinces[9].adjCount = 1;
    // Entries past a count read back as zero. The expected state therefore clears Spain's
    // neighbours past its two and the uncounted third retreat option.
    std::fill(expected.m_provinces[kSpain].adj.begin() + 2, expected.m_provinces[kSpain].adj.end(),
              0);
    expected.m_retreats[1].options[2] = 0;
    EXPECT_EQ(WriteGameFile(*back), WriteGameFile(expected));
    EXPECT_EQ(WritePosition(*back), bytes);
    EXPECT_EQ(WritePosition(expected), bytes);  // equal games, equal positions
    EXPECT_EQ(back->m_retreats[1], expected.m_retreats[1]);

    // Copies the position with one byte overwritten, to hit a single field at a known offset.
    const auto withByte = [&bytes](std::size_t at, std::uint8_t value) {
        auto copy = bytes;
        copy.at(at) = value;
        return copy;
    };
    const std::size_t firstProvince = 24;  // season, year and four counts
    // Two bytes a province, three rewritten neighbour lists, two counts a power.
    const std::size_t firstRetreat =
        firstProvince + kProvinceCount * 2 + 3 * (1 + kMaxNeighbours) + 14;
    // What the program could write but no game file holds.
    const auto written = [&state](auto change) {
        // Builds a state the writer accepts but the reader must refuse.
        auto changed = state;
        change(changed);
        return WritePosition(changed);
    };
    const int vienna = game.FindProvince("Vie");  // a centre with a unit
    const int galicia = game.FindProvince("Gal");
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The offsets follow the position layout. The retreat count is the third four-byte int, at
    // offset 8, and each province starts with two bytes from firstProvince. In a retreat record
    // the option count sits at +4 and options start at +5, so +7 is the third option, past a count
    // of 2.
    std::vector<Case> cases = {
        {"empty", {}},
        {"cut short", {bytes.begin(), bytes.end() - 1}},
        {"a byte too many", bytes},
        {"more retreats than the table", withByte(8, kMaxRetreats + 1)},
        {"a unit of no type", withByte(firstProvince, 3 << 3)},
        {"the top bit of a province", withByte(firstProvince, 0x80)},
        {"a home centre of no power", withByte(firstProvince + 1, 2 << 3)},
        {"more options than the list", withByte(firstRetreat + 4, kMaxRetreatOptions + 1)},
        {"an option beyond the map", withByte(firstRetreat + 5, kProvinceCount + 1)},
        {"an option left over past the count", withByte(firstRetreat + 5 + 2, 36)},
        {"a year beyond", written([](GameState& g) { g.m_year = kLatestYear + 1; })},
        {"a NUL in an order line", written([](GameState& g) {
             g.m_orderLines[2] = {'S', '\0'};
         })},
        {"a holder of a centre", written([&](GameState& g) { g.m_landHolders.power[vienna] = 1; })},
        {"an arrival where no unit stands",
         written([&](GameState& g) { g.m_retreatArrivals.arrived.set(galicia); })},
    };
    // Makes the third case one byte longer than the position. A position with trailing bytes is
    // refused, unlike a game file.
    cases[2].bytes.push_back(0);
    for (const auto& c : cases) {
        EXPECT_FALSE(ReadPosition(c.bytes, game)) << c.name;
    }
}

TEST(GameFile, TruncationAtEveryOffsetIsRejected) {
    auto state = *ReadGameFile(StartBytes());
    state.m_retreatCount = 1;
    state.m_retreats[1] = {7, kFleet, 38, 16, 1, {72}};
    state.m_orderLineCount = 1;
    state.m_orderLines[1] = "Ven - Tri";
    const auto bytes = WriteGameFile(state);
    // Every strict prefix of the file, down to the empty one, must be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(ReadGameFile(std::span(bytes.data(), size))) << size;
    }
    std::vector<std::uint8_t> trailing = bytes;
    trailing.push_back(0x42);
    // Bytes after a complete game file do not make it unreadable.
    EXPECT_TRUE(ReadGameFile(trailing));
}

// Each mutation puts one value out of the range the program can use.
TEST(GameFile, OutOfRangeValuesAreRejected) {
    // The start position supplies valid values for everything a mutation leaves alone.
    const auto good = *ReadGameFile(StartBytes());
    using Mutation = void (*)(GameState&);
    struct Case {
        const char* name;
        Mutation mutate;
    };
    const Case cases[] = {
        {"adjCount 12", [](GameState& g) { g.m_provinces[62].adjCount = 12; }},
        {"adjCount negative", [](GameState& g) { g.m_provinces[5].adjCount = -1; }},
        {"neighbour 0", [](GameState& g) { g.m_provinces[5].adj[0] = 0; }},
        {"neighbour 76", [](GameState& g) { g.m_provinces[5].adj[0] = 76; }},
        {"unit owner 8", [](GameState& g) { g.m_provinces[5].unitOwner = 8; }},
        {"centre owner -1", [](GameState& g) { g.m_provinces[5].scOwner = -1; }},
        {"unit type 3", [](GameState& g) { g.m_provinces[5].unitType = 3; }},
        {"abbreviation of 4", [](GameState& g) { g.m_provinces[5].abbrev = "Cons"; }},
        {"name of 8", [](GameState& g) { g.m_powers[1].name = "Ottomans"; }},
        {"season 2", [](GameState& g) { g.m_season = 2; }},
        {"year 0", [](GameState& g) { g.m_year = 0; }},
        {"year 10000", [](GameState& g) { g.m_year = 10000; }},
        {"year at the top of int32", [](GameState& g) { g.m_year = INT32_MAX; }},
        {"year at the bottom of int32", [](GameState& g) { g.m_year = INT32_MIN; }},
        {"standoff 2", [](GameState& g) { g.m_provinces[5].standoff = 2; }},
        {"terrain -1", [](GameState& g) { g.m_provinces[5].terrain = -1; }},
        {"centre info 2 (even)", [](GameState& g) { g.m_provinces[5].scInfo = 2; }},
        {"centre info 17 (power 8)", [](GameState& g) { g.m_provinces[5].scInfo = 17; }},
        {"centre info -1", [](GameState& g) { g.m_provinces[5].scInfo = -1; }},
        {"35 centres", [](GameState& g) { g.m_powers[1].scCount = 35; }},
        {"centres at the top of int32", [](GameState& g) { g.m_powers[1].scCount = INT32_MAX; }},
        {"units at the top of int32", [](GameState& g) { g.m_powers[7].unitCount = INT32_MAX; }},
        {"units at the bottom of int32", [](GameState& g) { g.m_powers[2].unitCount = INT32_MIN; }},
        {"attacker from 76",
         [](GameState& g) {
             g.m_retreatCount = 1;
             g.m_retreats[1] = {1, kArmy, 5, 76, 0, {}};
         }},
        {"35 retreats", [](GameState& g) { g.m_retreatCount = 35; }},
        {"35 builders", [](GameState& g) { g.m_buildCount = 35; }},
        {"35 disbanders", [](GameState& g) { g.m_disbandCount = 35; }},
        {"35 order lines", [](GameState& g) { g.m_orderLineCount = 35; }},
        {"12 options",
         [](GameState& g) {
             g.m_retreatCount = 1;
             g.m_retreats[1] = {1, kArmy, 5, 4, 12, {}};
         }},
        {"option 0",
         [](GameState& g) {
             g.m_retreatCount = 1;
             g.m_retreats[1] = {1, kArmy, 5, 4, 1, {0}};
         }},
        {"retreat province 76",
         [](GameState& g) {
             g.m_retreatCount = 1;
             g.m_retreats[1] = {1, kArmy, 76, 4, 0, {}};
         }},
        {"retreat owner 0",
         [](GameState& g) {
             g.m_retreatCount = 1;
             g.m_retreats[1] = {0, kArmy, 5, 4, 0, {}};
         }},
        {"builder 8",
         [](GameState& g) {
             g.m_buildCount = 1;
             g.m_buildList[1] = 8;
         }},
        {"disbander 0",
         [](GameState& g) {
             g.m_disbandCount = 1;
             g.m_disbandList[1] = 0;
         }},
    };
    for (const auto& c : cases) {
        // Written by hand so that the writer does not depend on the capacities.
        auto state = good;
        ArchiveWriter w;
        c.mutate(state);
        // Mirrors the game-file layout. Each province gets its abbreviation, seven ints and its
        // neighbours. Then each power gets its name and two counts, followed by six header ints
        // and the pending lists.
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = state.m_provinces[p];
            w.String(r.abbrev);
            for (int v : {r.standoff, r.terrain, r.unitOwner, r.scOwner, r.adjCount, r.scInfo,
                          r.unitType}) {
                w.Int(v);
            }
            // At most 11 neighbours are written. An adjCount above 11 gets one extra neighbour, 1,
            // so the 12-neighbour case reaches the reader with a full list behind its count.
            for (int i = 0; i < std::min(r.adjCount, 11); ++i) {
                w.Int(r.adj[i]);
            }
            if (r.adjCount > 11) {
                w.Int(1);
            }
        }
        for (int p = 1; p <= kPowerCount; ++p) {
            w.String(state.m_powers[p].name);
            w.Int(state.m_powers[p].scCount);
            w.Int(state.m_powers[p].unitCount);
        }
        for (int v : {state.m_season, state.m_year, state.m_retreatCount, state.m_buildCount,
                      state.m_disbandCount, state.m_orderLineCount}) {
            w.Int(v);
        }
        // Only the first retreat, builder and disbander are written, whatever the counts say. A
        // count of 35 must therefore be refused for the count itself.
        for (int r = 1; r <= std::min(state.m_retreatCount, 1); ++r) {
            const auto& rr = state.m_retreats[r];
            for (int v : {rr.owner, rr.unitType, rr.province, rr.attackerFrom, rr.optionCount}) {
                w.Int(v);
            }
            for (int i = 0; i < std::min(rr.optionCount, 11); ++i) {
                w.Int(rr.options[i]);
            }
        }
        for (int i = 1; i <= std::min(state.m_buildCount, 1); ++i) {
            w.Int(state.m_buildList[i]);
        }
        for (int i = 1; i <= std::min(state.m_disbandCount, 1); ++i) {
            w.Int(state.m_disbandList[i]);
        }
        // Enough padding that only the bad value, not an early end, can cause the refusal.
        for (int i = 0; i < 4000; ++i) {
            w.Int(1);
        }
        EXPECT_FALSE(ReadGameFile(w.Bytes())) << c.name;
    }
}

TEST(GameFile, OrderResultsAreFlags) {
    auto state = *ReadGameFile(StartBytes());
    // The pending build makes the line and its result stored. Results of 0 and 1 read back, while
    // 2, -1 and INT32_MIN are refused.
    state.m_buildCount = 1;
    state.m_buildList[1] = 1;
    state.m_orderLineCount = 1;
    state.m_orderLines[1] = "Con - Bul";
    for (const int result : {0, 1}) {
        state.m_orderResults[1] = result;
        EXPECT_TRUE(ReadGameFile(WriteGameFile(state))) << result;
    }
    for (const int result : {2, -1, INT32_MIN}) {
        state.m_orderResults[1] = result;
        EXPECT_FALSE(ReadGameFile(WriteGameFile(state))) << result;
    }
}

// Every year a file can hold survives the season advance and is written back readable.
TEST(GameFile, TheYearsOfAGameStayWithinFourDigits) {
    auto state = *ReadGameFile(StartBytes());
    // Both ends of the year range must round-trip unchanged.
    for (const int year : {kEarliestYear, kLatestYear}) {
        state.m_year = year;
        const auto back = ReadGameFile(WriteGameFile(state));
        ASSERT_TRUE(back) << year;
        EXPECT_EQ(back->m_year, year);
    }

    testing::ViewFixture f;
    // Advancing from Fall of the latest year leaves the year at kLatestYear, as the caption shows,
    // so the document written afterwards still reads.
    f.view.m_season = kFall;
    f.view.m_year = kLatestYear;
    f.view.NextPhasePrompt();  // nothing owed: the season advances
    EXPECT_EQ(f.view.m_year, kLatestYear);
    EXPECT_EQ(f.view.m_caption, "Spring 9999");
    EXPECT_TRUE(ReadGameFile(WriteGameFile(f.doc)));
}

TEST(GameFile, FilesOfTheOriginalCapacitiesStillRead) {
    // Nine builders, and nine retreats with eight options each, must read back exactly as written.
    auto state = *ReadGameFile(StartBytes());
    state.m_buildCount = 9;
    std::fill(state.m_buildList.begin() + 1, state.m_buildList.begin() + 10, 6);
    state.m_retreatCount = 9;
    for (int r = 1; r <= 9; ++r) {
        state.m_retreats[r] = {2, kFleet, 62, 58, 8, {49, 61, 50, 63, 51, 52, 64, 30}};
    }
    const auto back = ReadGameFile(WriteGameFile(state));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, state);
}

class DocumentFiles : public ::testing::Test {
protected:
    // The folder name carries the process id and the test name, so separate tests and parallel
    // runs do not share files. TearDown removes the folder with everything in it.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("envoy-doc-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream's failure is not checked; the test's later open or read shows whether the file is
    // there.
    void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(DocumentFiles, DamagedFileLeavesTheGameUnchanged) {
    testing::ViewFixture f;
    const GameState before = f.doc;
    auto bytes = StartBytes();
    // Half of the start file is cut off, so the open finds a damaged format rather than a missing
    // file.
    bytes.resize(bytes.size() / 2);
    Write(dir / "half.stc", bytes);
    EXPECT_EQ(f.doc.OnOpenDocument(dir / "half.stc"), OpenResult::UnexpectedFormat);
    EXPECT_EQ(f.doc.OnOpenDocument(dir / "missing.stc"), OpenResult::OpenFailed);
    // Neither failed open may change the game or give the document a title.
    EXPECT_EQ(static_cast<const GameState&>(f.doc), before);
    EXPECT_EQ(f.doc.Title(), kUntitled);
}

TEST_F(DocumentFiles, SaveReplacesOnlyWhenComplete) {
    testing::ViewFixture f;
    const auto target = dir / "game.stc";
    // A save writes exactly the start-position bytes, takes the file name as the title and clears
    // the modified flag.
    ASSERT_TRUE(f.doc.OnSaveDocument(target));
    EXPECT_EQ(*ReadFileBytes(target), StartBytes());
    EXPECT_EQ(f.doc.Title(), "game.stc");
    EXPECT_FALSE(f.doc.IsModified());
    // A target marked read-only makes the save fail: the old file stays.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    // Marking the document modified lets the test see that a failed save leaves the flag set.
    f.doc.SetModifiedFlag();
    EXPECT_FALSE(f.doc.OnSaveDocument(target));
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(*ReadFileBytes(target), StartBytes());
}

TEST(StartFile, MissingStartPositionIsReportedAndChangesNothing) {
    testing::FakePlatform platform;
    const auto empty = std::filesystem::temp_directory_path() / "envoy-no-data";
    std::filesystem::create_directories(empty);
    const auto cwd = std::filesystem::current_path();
    // The working directory moves to the empty folder, so neither the listed data folder nor the
    // working directory holds the start file.
    std::filesystem::current_path(empty);
    CEnvoyDoc doc{DataFiles({empty})};
    doc.m_year = 1234;
    const bool loaded = doc.OnNewDocument(platform);
    // The working directory is restored before any assertion, so an ASSERT that returns early
    // cannot leave it changed for later tests.
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(loaded);
    // A failed new document keeps the year it had.
    EXPECT_EQ(doc.m_year, 1234);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The file 'envoy._ps' wasn't found.\r\nPlease make sure this file is located in the "
              "same folder as Envoy.exe");
    EXPECT_EQ(platform.messages[0].caption, "Envoy");
}

}  // namespace
}  // namespace envoy
