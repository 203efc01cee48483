// The history kept in the game file: read back with the game, absent from files without one,
// left out (with the game still opened) when its section cannot be trusted.
#include <gtest/gtest.h>
#include <unistd.h>

#include "fakes/year_fixture.h"
#include "game/command_ids.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "game/left_out.h"
#include "game/position.h"
#include "game/rule_set.h"
#include "history/history_archive.h"

namespace envoy {
namespace {

class HistoryFile : public testing::YearFixture {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("envoy-history-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = dir / "game.stc";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void PlaySpringAndFall() {
        Season({"Vie - Gal", "Mar - Spa", "Sev - Rum", "Con - Bul"});
        Season({"Bul - Rum", "Ank - Bla"});  // nothing dislodged: Rumania holds, builds are owed
    }
    std::vector<std::uint8_t> FileBytes() const { return *ReadFileBytes(file); }
    // A game file of the current game with the given block after it.
    void WriteWithBlock(const ExtensionBlock& block) {
        auto bytes = WriteGameFile(f.doc);
        const auto extra = WriteExtensionBlock(block);
        bytes.insert(bytes.end(), extra.begin(), extra.end());
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
    }
};

TEST_F(HistoryFile, SavedAndReopenedTheHistoryStillStepsBack) {
    PlaySpringAndFall();
    v.OnBack();  // the cursor is kept too
    f.doc.Extensions().Set("RULE", {1, 0, 0, 0});
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    const auto bytes = FileBytes();
    const auto game = WriteGameFile(f.doc);
    ASSERT_GT(bytes.size(), game.size());
    EXPECT_TRUE(std::equal(game.begin(), game.end(), bytes.begin()));  // the game part as ever

    testing::FakePlatform platform;
    CEnvoyDoc reopened(testing::BuildDataFiles());
    ASSERT_EQ(reopened.OnOpenDocument(file), OpenResult::Ok);
    EXPECT_FALSE(reopened.HistoryDamaged());
    EXPECT_EQ(reopened.History(), f.doc.History());
    ASSERT_NE(reopened.Extensions().Find("RULE"), nullptr);  // the other section is no history

    CEnvoyView view(reopened, platform);
    view.OnInitialUpdate();
    EXPECT_EQ(view.m_caption, "Fall 1901");
    view.OnBack();
    EXPECT_EQ(view.m_caption, "Spring 1901");
    EXPECT_EQ(view.m_orderCount, 4);
    view.OnForward();
    view.OnForward();
    EXPECT_EQ(view.m_mode, EntryMode::kGetBuild);  // France builds for Spain
    EXPECT_EQ(WritePosition(reopened), f.doc.History().PositionAt(2));
}

TEST_F(HistoryFile, AGameWithoutHistoryIsWrittenInThePlainFormat) {
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    EXPECT_EQ(FileBytes(), WriteGameFile(f.doc));
    ASSERT_EQ(f.doc.OnOpenDocument(file), OpenResult::Ok);
    EXPECT_TRUE(f.doc.History().Empty());
    EXPECT_FALSE(f.doc.HistoryDamaged());

    // A history stepped back to its start is still kept: Forward has somewhere to go.
    Season({"Vie - Gal"});
    v.OnBack();
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    EXPECT_NE(FileBytes(), WriteGameFile(f.doc));
    // New forgets it, and the next save is plain again.
    ASSERT_TRUE(f.doc.OnNewDocument(f.platform));
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    EXPECT_EQ(FileBytes(), WriteGameFile(f.doc));
}

TEST_F(HistoryFile, AnUntrustworthyHistoryIsLeftOutAndTheGameOpens) {
    PlaySpringAndFall();
    const auto good = EncodeHistory(f.doc.History(), f.doc);
    auto otherGame = f.doc.History();
    otherGame.MoveTo(0);  // does not end at the game it is kept with
    auto steps = f.doc.History().Steps();
    steps[0].details.assign(steps[0].orders.size(), {.targetCoast = static_cast<Coast>(9)});
    const auto noCoast = GameHistory::FromParts(f.doc.History().Start(), steps, 2);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> section;
    };
    const std::vector<Case> cases = {
        {"garbage", {1, 2, 3, 4, 5}},
        {"cut short", {good.begin(), good.end() - 7}},
        {"another game's end", EncodeHistory(otherGame, f.doc)},
        {"a coast of no province", EncodeHistory(noCoast, f.doc)},
    };
    for (const auto& c : cases) {
        ExtensionBlock block;
        block.Set(kHistoryTag, c.section);
        block.Set("RULE", {1, 0, 0, 0});
        WriteWithBlock(block);
        CEnvoyDoc doc(testing::BuildDataFiles());
        ASSERT_EQ(doc.OnOpenDocument(file), OpenResult::Ok) << c.name;
        EXPECT_TRUE(doc.HistoryDamaged()) << c.name;
        EXPECT_TRUE(doc.History().Empty()) << c.name;
        EXPECT_EQ(WriteGameFile(doc), WriteGameFile(f.doc)) << c.name;
        // Saved again, the bad section is gone and the other one kept.
        ASSERT_TRUE(doc.OnSaveDocument(file));
        ASSERT_EQ(doc.OnOpenDocument(file), OpenResult::Ok);
        EXPECT_FALSE(doc.HistoryDamaged()) << c.name;
        EXPECT_NE(doc.Extensions().Find("RULE"), nullptr) << c.name;
    }
}

TEST_F(HistoryFile, DamageToOneSectionCostsThatSectionAlone) {
    PlaySpringAndFall();
    SetGameRules(f.doc, RuleSet::kStandard);
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    const auto good = FileBytes();
    // Each tag stands first in the sums at the head of the block, last before its own section.
    const std::string text(good.begin(), good.end());
    struct Case {
        const char* name;
        std::size_t at;  // the byte flipped, or the size the file is cut to
        bool cut;
        bool historyKept;
        bool rulesKept;
        std::string notice;
    };
    const std::string classic =
        " The game opens under the Classic rules: choose Actions > Rules to change them.";
    const Case cases[] = {
        {"the checksum cut short", good.size() - 1, true, true, true, ""},
        {"a byte of the history", text.rfind("HIST") + 40, false, false, true, kHistoryDamaged},
        {"the rules' code", text.rfind("RULE") + 12, false, true, false,
         "The game's rules choice could not be read and was left out." + classic},
        {"the history cut short", text.rfind("HIST") + 40, true, false, true,
         "The game's history could not be read and was left out. So was the rest of what the "
         "file keeps after the game."},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        if (c.cut) {
            bytes.resize(c.at);
        } else {
            bytes[c.at] ^= 1;
        }
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
        CEnvoyDoc doc(testing::BuildDataFiles());
        ASSERT_EQ(doc.OnOpenDocument(file), OpenResult::Ok) << c.name;
        EXPECT_EQ(WriteGameFile(doc), WriteGameFile(f.doc)) << c.name;
        EXPECT_EQ(doc.History() == f.doc.History(), c.historyKept) << c.name;
        EXPECT_EQ(GameRules(doc) == RuleSet::kStandard, c.rulesKept) << c.name;
        EXPECT_EQ(LeftOutNotice(doc.LeftOutOnOpen()), c.notice) << c.name;
    }
}

TEST(LeftOutNotice, NamesWhatWasLeftOut) {
    LeftOut history;
    history.history = true;
    LeftOut several = history;
    several.rules = several.arrivals = several.opensClassic = true;
    LeftOut unnamed;
    unnamed.unnamed = unnamed.opensClassic = true;
    LeftOut later = history;
    later.laterData = later.unnamed = true;
    EXPECT_EQ(LeftOutNotice({}), "");
    EXPECT_EQ(LeftOutNotice(history), kHistoryDamaged);
    EXPECT_EQ(LeftOutNotice(several),
              "The game's history, rules choice and record of the retreats answered so far could "
              "not be read and were left out. The game opens under the Classic rules: choose "
              "Actions > Rules to change them.");
    EXPECT_EQ(LeftOutNotice(unnamed),
              "What the game file keeps after the game could not be read and was left out. The "
              "game opens under the Classic rules: choose Actions > Rules to change them.");
    EXPECT_EQ(LeftOutNotice(later),
              "The game's history and data of a later Envoy could not be read and were left out. "
              "So was the rest of what the file keeps after the game.");
}

}  // namespace
}  // namespace envoy
