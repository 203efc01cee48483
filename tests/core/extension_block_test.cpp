/*
 * Checks the extension block, a set of tagged byte sections that a game file carries after the
 * game. WriteExtensionBlock frames the sections with a magic, a version, a payload length, the
 * payload and a checksum. ReadExtensionBlock returns a status of Read, Absent or Damaged, the tags
 * it lost, and whether it may have lost sections it cannot name. Damage inside one section costs
 * only that section, but damage to the frame or the sums costs every section. The document writes
 * the block after the game, writes it back unchanged, and still opens a game whose block is
 * damaged.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "fakes/fixtures.h"
#include "game/archive.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

// Copies the characters of a string as bytes, for tags, bodies and expected payloads.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// HIST comes first, followed by a tag that stands for a section from a later version.
ExtensionBlock TwoSections() {
    ExtensionBlock block;
    block.Set("HIST", Bytes("steps"));
    block.Set("ZZZZ", Bytes("a section of a later version"));
    return block;
}

TEST(ExtensionBlock, RoundTripKeepsEverySectionInOrder) {
    auto block = TwoSections();
    // Setting a tag that already exists replaces its bytes in place, so the order stays HIST then
    // ZZZZ and the block read back compares equal.
    block.Set("HIST", Bytes("replaced"));
    ExtensionBlock back;
    ASSERT_EQ(ReadExtensionBlock(WriteExtensionBlock(block), back).status, ExtensionStatus::Read);
    EXPECT_EQ(back, block);
    ASSERT_NE(back.Find("HIST"), nullptr);
    EXPECT_EQ(*back.Find("HIST"), Bytes("replaced"));
    EXPECT_EQ(back.Find("RULE"), nullptr);
}

TEST(ExtensionBlock, EmptyBlockWritesNothingAndNothingReadsAsAbsent) {
    ExtensionBlock block = TwoSections();
    block.Remove("HIST");
    block.Remove("ZZZZ");
    // With every section removed, the writer emits zero bytes, and zero bytes read back as Absent
    // rather than Damaged.
    EXPECT_TRUE(WriteExtensionBlock(block).empty());
    EXPECT_EQ(ReadExtensionBlock({}, block).status, ExtensionStatus::Absent);
}

TEST(ExtensionBlock, DamageToTheFrameOrTheSumsYieldsNothing) {
    const auto good = WriteExtensionBlock(TwoSections());
    // Changes a copy, so every case starts from the same good bytes.
    auto mutate = [&](auto change) {
        auto bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> lostTags;
    };
    const std::vector<std::string> both = {"HIST", "ZZZZ"};
    // Bytes 0 to 3 hold the magic, 4 to 7 the version and 8 to 11 the payload length; setting byte
    // 11 to 0x80 makes that length negative. Frame damage names no tags, while damaged sums lose
    // both sections.
    const Case cases[] = {
        {"garbage", Bytes("not a block"), {}},
        {"magic", mutate([](auto& b) { b[0] = 'X'; }), {}},
        {"version", mutate([](auto& b) { b[4] = 2; }), {}},
        {"negative length", mutate([](auto& b) { b[11] = 0x80; }), {}},
        // The first section's count: the sums no longer vouch for anything.
        {"sums", mutate([](auto& b) { b[20] ^= 1; }), both},
        {"sums and checksum", mutate([](auto& b) { b[20] ^= 1, b.back() ^= 1; }), both},
    };
    for (const auto& c : cases) {
        // The target starts full, so the Empty check shows that a damaged read clears whatever the
        // target held.
        auto out = TwoSections();
        const auto reading = ReadExtensionBlock(c.bytes, out);
        EXPECT_EQ(reading.status, ExtensionStatus::Damaged) << c.name;
        EXPECT_EQ(reading.lostTags, c.lostTags) << c.name;
        EXPECT_TRUE(out.Empty()) << c.name;
    }
}

TEST(ExtensionBlock, ASoundSectionSurvivesDamageToAnother) {
    const auto block = TwoSections();
    const auto good = WriteExtensionBlock(block);
    struct Case {
        const char* name;
        std::size_t at;  // the byte flipped
        std::vector<std::string> lostTags;
    };
    const std::string text(good.begin(), good.end());
    const std::size_t steps = text.find("steps");
    const std::size_t later = text.find("a section of a later version");
    ASSERT_NE(steps, std::string::npos);
    ASSERT_NE(later, std::string::npos);
    // Flipping only the checksum loses nothing, yet the status is still Damaged. A flip inside one
    // section's body loses only that tag, and lostUnnamed stays false because the lost section is
    // named.
    for (const Case& c : {Case{"the block's checksum", good.size() - 1, {}},
                          Case{"a byte of the history", steps + 2, {"HIST"}},
                          Case{"a byte of the later section", later + 5, {"ZZZZ"}}}) {
        auto bytes = good;
        bytes[c.at] ^= 1;
        ExtensionBlock out;
        const auto reading = ReadExtensionBlock(bytes, out);
        EXPECT_EQ(reading.status, ExtensionStatus::Damaged) << c.name;
        EXPECT_EQ(reading.lostTags, c.lostTags) << c.name;
        EXPECT_FALSE(reading.lostUnnamed) << c.name;
        for (const auto& section : block.Sections()) {
            const bool lost = std::ranges::find(c.lostTags, section.tag) != c.lostTags.end();
            ASSERT_EQ(out.Find(section.tag) == nullptr, lost) << c.name << " " << section.tag;
            if (!lost) {
                EXPECT_EQ(*out.Find(section.tag), section.bytes) << c.name;
            }
        }
    }
    // Cut short anywhere: every section kept is whole, and every other one is named or may have
    // been beyond the cut.
    for (std::size_t size = 1; size < good.size(); ++size) {
        ExtensionBlock out;
        const auto reading = ReadExtensionBlock(std::span(good.data(), size), out);
        // Size 0 is left out of the loop because zero bytes read as Absent, not Damaged.
        ASSERT_EQ(reading.status, ExtensionStatus::Damaged) << size;
        for (const auto& section : block.Sections()) {
            const auto* kept = out.Find(section.tag);
            const bool named =
                std::ranges::find(reading.lostTags, section.tag) != reading.lostTags.end();
            EXPECT_TRUE(kept ? *kept == section.bytes : named || reading.lostUnnamed)
                << size << " " << section.tag;
        }
    }
    // The checksum cut short costs nothing; bytes after the block cost nothing the sums vouch for.
    for (const auto& bytes : {std::vector<std::uint8_t>(good.begin(), good.end() - 1), [&] {
                                  auto longer = good;
                                  longer.push_back(0);
                                  return longer;
                              }()}) {
        ExtensionBlock out;
        const auto reading = ReadExtensionBlock(bytes, out);
        // The block is one byte short of its checksum, or has one extra byte after it: either way
        // the status is Damaged, yet every section is kept and the result equals the original.
        EXPECT_EQ(reading.status, ExtensionStatus::Damaged);
        EXPECT_TRUE(reading.lostTags.empty());
        EXPECT_EQ(out, block);
    }
}

TEST(ExtensionBlock, SectionsThatDoNotFitTheirPayloadAreDamage) {
    // Well-formed frames (right checksum) around payloads that lie about their sections.
    auto frame = [](const std::vector<std::uint8_t>& payload) {
        ArchiveWriter w;
        w.Raw(Bytes("ENVX"));
        w.Int(kExtensionBlockVersion);
        w.Int(static_cast<int32>(payload.size()));
        w.Raw(payload);
        // This is the sum the reader checks: each payload byte is XORed into the running value,
        // which is then multiplied, with all arithmetic modulo 2^32.
        std::uint32_t hash = 2166136261u;
        for (const auto b : payload) {
            hash = (hash ^ b) * 16777619u;
        }
        w.Int(static_cast<int32>(hash));
        return w.Bytes();
    };
    // Writes a tag, a stated length and a body whose real size may differ from that length.
    auto section = [](std::string_view tag, int32 length, std::string_view body) {
        ArchiveWriter w;
        w.Raw(Bytes(tag));
        w.Int(length);
        w.Raw(Bytes(body));
        return w.Bytes();
    };
    auto joined = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto status = [](const std::vector<std::uint8_t>& bytes) {
        ExtensionBlock out;
        return ReadExtensionBlock(bytes, out).status;
    };
    EXPECT_EQ(status(frame(section("HIST", 2, "ab"))), ExtensionStatus::Read);
    // The frame checks out in each of these, yet each is Damaged: a length past the body, a
    // negative length, a tag holding a control character, a payload too short for a tag, and one
    // tag written twice.
    EXPECT_EQ(status(frame(section("HIST", 3, "ab"))), ExtensionStatus::Damaged);
    EXPECT_EQ(status(frame(section("HIST", -1, ""))), ExtensionStatus::Damaged);
    EXPECT_EQ(status(frame(section("H\nST", 0, ""))), ExtensionStatus::Damaged);
    EXPECT_EQ(status(frame(Bytes("HI"))), ExtensionStatus::Damaged);
    EXPECT_EQ(status(frame(joined(section("HIST", 0, ""), section("HIST", 0, "")))),
              ExtensionStatus::Damaged);
    // A block of two sections written before each section had its own sum reads as ever.
    ExtensionBlock out;
    // This payload has no sums for its sections, yet both sections read back and the status is
    // Read.
    const auto older = frame(joined(section("HIST", 2, "ab"), section("RULE", 1, "c")));
    ASSERT_EQ(ReadExtensionBlock(older, out).status, ExtensionStatus::Read);
    EXPECT_EQ(*out.Find("RULE"), Bytes("c"));
}

TEST(ExtensionBlock, TheDocumentWritesItAfterAnUnchangedGameAndReadsItBack) {
    testing::ViewFixture f;
    testing::TempGameFile file("envoy_extensions");
    // The document reads a history section as a history: a section nobody checks stands in.
    ExtensionBlock sections = TwoSections();
    sections.Remove("HIST");
    sections.Set("NOTE", Bytes("notes"));
    f.doc.Extensions() = sections;
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));

    const auto bytes = *ReadFileBytes(file.path);
    // The file holds the plain game bytes first and the block after them, so the first part
    // matches WriteGameFile exactly.
    const auto game = WriteGameFile(f.doc);
    ASSERT_GT(bytes.size(), game.size());
    EXPECT_TRUE(std::equal(game.begin(), game.end(), bytes.begin()));

    CEnvoyDoc reopened{testing::BuildDataFiles()};
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Read);
    EXPECT_EQ(reopened.Extensions(), sections);
    // Saved again untouched, the file is the same, unknown section included.
    ASSERT_TRUE(reopened.OnSaveDocument(file.path));
    EXPECT_EQ(*ReadFileBytes(file.path), bytes);

    // New forgets the block of the game that was open.
    ASSERT_TRUE(reopened.OnNewDocument(f.platform));
    EXPECT_TRUE(reopened.Extensions().Empty());
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Absent);
}

TEST(ExtensionBlock, ADamagedBlockNeverStopsTheGameFromOpening) {
    testing::ViewFixture f;
    testing::TempGameFile file("envoy_damaged_extensions");
    auto bytes = WriteGameFile(f.doc);
    const auto game = bytes;
    auto block = WriteExtensionBlock(TwoSections());
    block[0] = 'X';  // nothing after the game can be told apart
    bytes.insert(bytes.end(), block.begin(), block.end());
    std::ofstream(file.path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    CEnvoyDoc reopened{testing::BuildDataFiles()};
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Damaged);
    EXPECT_TRUE(reopened.Extensions().Empty());
    // The game part reads back byte for byte even though everything after it was dropped.
    EXPECT_EQ(WriteGameFile(reopened), game);
    EXPECT_EQ(LeftOutNotice(reopened.LeftOutOnOpen()),
              "What the game file keeps after the game could not be read and was left out. The "
              "game opens under the Classic rules: choose Actions > Rules to change them.");
    // A plain file has no block.
    ASSERT_TRUE(reopened.OnSaveDocument(file.path));
    EXPECT_EQ(*ReadFileBytes(file.path), game);
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    // The damaged block was dropped on open, so the file saved again is plain and reopens as
    // Absent.
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Absent);
}

}  // namespace
}  // namespace envoy
