// Save over a game file that another program wrote after the game was opened from it: asked
// first, and No keeps the other program's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fakes/fixtures.h"
#include "game/game_file.h"
#include "play/guarded_save.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;
using testing::ViewFixture;

class GuardedSave : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("envoy-guarded-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path game = dir / "game.stc";
    ViewFixture f;

    void SetUp() override { StartOver(); }
    // The game saved and opened again, in an empty folder, nothing asked yet.
    void StartOver() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(f.doc.OnSaveDocument(game));
        ASSERT_EQ(f.doc.OnOpenDocument(game), OpenResult::Ok);
        f.view.OnInitialUpdate();
        f.platform.messages.clear();
    }
    void TearDown() override { fs::remove_all(dir); }

    // The game as another program leaves it: the start position moved on to 1905.
    std::vector<std::uint8_t> TheirGame() {
        ViewFixture other;
        other.doc.m_year = 1905;
        return WriteGameFile(other.doc);
    }
    std::vector<std::uint8_t> FileBytes(const fs::path& path) { return *ReadFileBytes(path); }
    // A change of this window's game, to be saved.
    void ChangeOurGame() {
        f.view.m_year = 1907;
        f.view.StoreToDocument();
    }
    std::size_t Questions() const {
        const auto texts = f.platform.MessageTexts();
        return static_cast<std::size_t>(
            std::count(texts.begin(), texts.end(), std::string(kChangedOnDisk)));
    }
};

bool Saved(const std::optional<WriteResult>& result) {
    return result && *result;
}

struct OtherProgram {
    const char* name;
    std::function<void(const fs::path&, const std::vector<std::uint8_t>&)> write;
};

// The batch tool saves by renaming a new file over the name; an editor may write in place.
const OtherProgram kOtherPrograms[] = {
    {"renames a new file over it",
     [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
         ASSERT_TRUE(WriteFileAtomically(path, bytes));
     }},
    {"writes it in place",
     [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
         const auto time = fs::last_write_time(path);
         std::ofstream(path, std::ios::binary | std::ios::trunc)
             .write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
         fs::last_write_time(path, time + std::chrono::seconds(1));
     }},
};

TEST_F(GuardedSave, NoKeepsTheOtherProgramsGameAndSavesNothing) {
    for (const auto& other : kOtherPrograms) {
        StartOver();
        other.write(game, TheirGame());
        ChangeOurGame();
        f.platform.answers = {false};
        EXPECT_FALSE(SaveAskingFirst(f.doc, game, f.platform)) << other.name;
        EXPECT_EQ(Questions(), 1u) << other.name;
        EXPECT_EQ(f.platform.messages.back().buttons, MessageButtons::YesNo);
        EXPECT_EQ(FileBytes(game), TheirGame()) << other.name;
        EXPECT_TRUE(f.doc.IsModified());

        // Both games kept: this one under another name, asked nothing more.
        const auto result = SaveAskingFirst(f.doc, dir / "mine.stc", f.platform);
        ASSERT_TRUE(Saved(result)) << other.name;
        EXPECT_EQ(Questions(), 1u);
        EXPECT_EQ(FileBytes(game), TheirGame());
        EXPECT_EQ(ReadGameFile(FileBytes(dir / "mine.stc"))->m_year, 1907);
    }
}

TEST_F(GuardedSave, YesSavesOverItAndTheNextSaveAsksNothing) {
    for (const auto& other : kOtherPrograms) {
        StartOver();
        other.write(game, TheirGame());
        ChangeOurGame();
        f.platform.answers = {true};
        const auto result = SaveAskingFirst(f.doc, game, f.platform);
        ASSERT_TRUE(Saved(result)) << other.name;
        EXPECT_EQ(Questions(), 1u) << other.name;
        EXPECT_EQ(ReadGameFile(FileBytes(game))->m_year, 1907);

        ChangeOurGame();
        ASSERT_TRUE(Saved(SaveAskingFirst(f.doc, game, f.platform)));
        EXPECT_EQ(Questions(), 1u) << other.name << ": asked again after its own save";
    }
}

// The game's own file, unchanged or gone, and any other file, are saved without a question.
TEST_F(GuardedSave, AnUnchangedOrRemovedFileIsSavedWithoutAQuestion) {
    ChangeOurGame();
    ASSERT_TRUE(Saved(SaveAskingFirst(f.doc, game, f.platform)));
    fs::remove(game);
    ChangeOurGame();
    ASSERT_TRUE(Saved(SaveAskingFirst(f.doc, game, f.platform)));
    EXPECT_TRUE(fs::exists(game));
    WriteFileAtomically(dir / "other.stc", TheirGame());
    ASSERT_TRUE(Saved(SaveAskingFirst(f.doc, dir / "other.stc", f.platform)));
    EXPECT_EQ(f.platform.messages.size(), 0u);
}

// Reached under another name of the same file: a link to it, or a path that is not the one it
// was opened by.
TEST_F(GuardedSave, AnotherNameOfTheSameFileIsAskedAboutToo) {
    fs::create_symlink(game, dir / "link.stc");
    WriteFileAtomically(game, TheirGame());
    ChangeOurGame();
    for (const auto& name : {dir / "link.stc", dir / "." / "game.stc"}) {
        f.platform.answers = {false};
        EXPECT_FALSE(SaveAskingFirst(f.doc, name, f.platform)) << name;
    }
    EXPECT_EQ(Questions(), 2u);
    EXPECT_EQ(FileBytes(game), TheirGame());
}

}  // namespace
}  // namespace envoy
