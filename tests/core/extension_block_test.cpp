#include <gtest/gtest.h>

#include <fstream>

#include "fakes/fixtures.h"
#include "game/archive.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

ExtensionBlock TwoSections() {
    ExtensionBlock block;
    block.Set("HIST", Bytes("steps"));
    block.Set("ZZZZ", Bytes("a section of a later version"));
    return block;
}

TEST(ExtensionBlock, RoundTripKeepsEverySectionInOrder) {
    auto block = TwoSections();
    block.Set("HIST", Bytes("replaced"));
    ExtensionBlock back;
    ASSERT_EQ(ReadExtensionBlock(WriteExtensionBlock(block), back), ExtensionStatus::Read);
    EXPECT_EQ(back, block);
    ASSERT_NE(back.Find("HIST"), nullptr);
    EXPECT_EQ(*back.Find("HIST"), Bytes("replaced"));
    EXPECT_EQ(back.Find("RULE"), nullptr);
}

TEST(ExtensionBlock, EmptyBlockWritesNothingAndNothingReadsAsAbsent) {
    ExtensionBlock block = TwoSections();
    block.Remove("HIST");
    block.Remove("ZZZZ");
    EXPECT_TRUE(WriteExtensionBlock(block).empty());
    EXPECT_EQ(ReadExtensionBlock({}, block), ExtensionStatus::Absent);
}

TEST(ExtensionBlock, DamageOfAnyKindIsReportedAndYieldsNothing) {
    const auto good = WriteExtensionBlock(TwoSections());
    auto mutate = [&](auto change) {
        auto bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"garbage", Bytes("not a block")},
        {"magic", mutate([](auto& b) { b[0] = 'X'; })},
        {"version", mutate([](auto& b) { b[4] = 2; })},
        {"negative length", mutate([](auto& b) { b[11] = 0x80; })},
        {"payload byte", mutate([](auto& b) { b[20] ^= 1; })},
        {"checksum", mutate([](auto& b) { b.back() ^= 1; })},
        {"bytes after the block", mutate([](auto& b) { b.push_back(0); })},
    };
    for (const auto& c : cases) {
        auto out = TwoSections();
        EXPECT_EQ(ReadExtensionBlock(c.bytes, out), ExtensionStatus::Damaged) << c.name;
        EXPECT_TRUE(out.Empty()) << c.name;
    }
    for (std::size_t size = 1; size < good.size(); ++size) {
        ExtensionBlock out;
        EXPECT_EQ(ReadExtensionBlock(std::span(good.data(), size), out), ExtensionStatus::Damaged)
            << size;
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
        std::uint32_t hash = 2166136261u;
        for (const auto b : payload) {
            hash = (hash ^ b) * 16777619u;
        }
        w.Int(static_cast<int32>(hash));
        return w.Bytes();
    };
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
    ExtensionBlock out;
    ASSERT_EQ(ReadExtensionBlock(frame(section("HIST", 2, "ab")), out), ExtensionStatus::Read);
    EXPECT_EQ(ReadExtensionBlock(frame(section("HIST", 3, "ab")), out), ExtensionStatus::Damaged);
    EXPECT_EQ(ReadExtensionBlock(frame(section("HIST", -1, "")), out), ExtensionStatus::Damaged);
    EXPECT_EQ(ReadExtensionBlock(frame(section("H\nST", 0, "")), out), ExtensionStatus::Damaged);
    EXPECT_EQ(ReadExtensionBlock(frame(Bytes("HI")), out), ExtensionStatus::Damaged);
    EXPECT_EQ(
        ReadExtensionBlock(frame(joined(section("HIST", 0, ""), section("HIST", 0, ""))), out),
        ExtensionStatus::Damaged);
}

TEST(ExtensionBlock, TheDocumentWritesItAfterAnUnchangedGameAndReadsItBack) {
    testing::ViewFixture f;
    testing::TempGameFile file("envoy_extensions");
    f.doc.Extensions() = TwoSections();
    ASSERT_TRUE(f.doc.OnSaveDocument(file.path));

    const auto bytes = *ReadFileBytes(file.path);
    const auto game = WriteGameFile(f.doc);
    ASSERT_GT(bytes.size(), game.size());
    EXPECT_TRUE(std::equal(game.begin(), game.end(), bytes.begin()));

    CEnvoyDoc reopened{testing::BuildDataFiles()};
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Read);
    EXPECT_EQ(reopened.Extensions(), TwoSections());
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
    const auto block = WriteExtensionBlock(TwoSections());
    bytes.insert(bytes.end(), block.begin(), block.end() - 1);  // the checksum cut short
    std::ofstream(file.path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    CEnvoyDoc reopened{testing::BuildDataFiles()};
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Damaged);
    EXPECT_TRUE(reopened.Extensions().Empty());
    EXPECT_EQ(WriteGameFile(reopened), game);
    // A plain file has no block.
    ASSERT_TRUE(reopened.OnSaveDocument(file.path));
    EXPECT_EQ(*ReadFileBytes(file.path), game);
    ASSERT_EQ(reopened.OnOpenDocument(file.path), OpenResult::Ok);
    EXPECT_EQ(reopened.ExtensionsStatus(), ExtensionStatus::Absent);
}

}  // namespace
}  // namespace envoy
