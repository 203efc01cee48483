// Recovery copies: written after each change of a game with unsaved changes and only then, the
// user's alone, gone after a save; at start, those newer than their games are offered, and a
// damaged or planted one is named but never opened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "fakes/year_fixture.h"
#include "game/game_file.h"
#include "recovery/recovery_copy.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        files.push_back(entry.path().filename());
    }
    std::ranges::sort(files);
    return files;
}

class Recovery : public testing::YearFixture {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("envoy-recovery-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path folder = dir / "data" / "recovery";
    fs::path game = dir / "game.stc";
    RecoveryKeeper keeper{folder, "run1"};

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    void EnterOrders(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            Order(line);
        }
    }
    // The game saved to its file, orders entered after, and the copy they leave.
    void SaveThenEnter(const std::vector<std::string>& lines) {
        ASSERT_TRUE(f.doc.OnSaveDocument(game));
        EnterOrders(lines);
        ASSERT_FALSE(keeper.AfterCommand(f.doc));
    }
};

TEST_F(Recovery, ACopyFollowsEachChangeAndGoesWithTheSave) {
    ASSERT_TRUE(f.doc.OnSaveDocument(game));
    EXPECT_FALSE(keeper.AfterCommand(f.doc));
    EXPECT_FALSE(fs::exists(folder));  // nothing unsaved, nothing written

    Order("Vie - Gal");
    EXPECT_FALSE(keeper.AfterCommand(f.doc));
    const auto copy = folder / "game-run1.stc";
    EXPECT_EQ(keeper.CurrentCopy(), copy);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(copy), 0600u);
    const auto first = StampOf(copy);

    EXPECT_TRUE(keeper.IsCurrent(f.doc));
    EXPECT_FALSE(keeper.AfterCommand(f.doc));  // no change since: not written again
    EXPECT_EQ(StampOf(copy), first);
    Order("Par - Bur");
    EXPECT_FALSE(keeper.IsCurrent(f.doc));
    EXPECT_FALSE(keeper.AfterCommand(f.doc));
    EXPECT_NE(StampOf(copy), first);

    // The copy is the game as it would be saved, with its file named in it.
    CEnvoyDoc recovered(testing::BuildDataFiles());
    ASSERT_EQ(RecoverGame(recovered, copy), OpenResult::Ok);
    EXPECT_EQ(recovered.PathName(), game);
    EXPECT_EQ(recovered.Stamp(), f.doc.Stamp());
    EXPECT_TRUE(recovered.IsModified());
    EXPECT_EQ(recovered.EnteredOrders(), f.doc.EnteredOrders());
    EXPECT_EQ(recovered.Extensions().Find(kRecoveryTag), nullptr);

    ASSERT_TRUE(f.doc.OnSaveDocument(game));
    EXPECT_FALSE(keeper.IsCurrent(f.doc));  // a copy is left of a game with nothing unsaved
    EXPECT_FALSE(keeper.AfterCommand(f.doc));
    EXPECT_TRUE(keeper.IsCurrent(f.doc));
    EXPECT_EQ(FilesIn(folder), std::vector<fs::path>{});
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST_F(Recovery, NamesAreShortPlainAndTheRunsOwn) {
    const std::string longName(240, 'x');
    const struct {
        fs::path game;
        std::string key;
        std::string name;
    } cases[] = {
        {"/games/game1.stc", "41-1700", "game1-41-1700.stc"},
        {"", "41-1700", "Untitled-41-1700.stc"},
        {"", "42-1700", "Untitled-42-1700.stc"},  // another run's untitled game
        {"/games/.hidden.stc", "7", "_.hidden-7.stc"},
        {"/games/a b\x1b[2J\xC3\xA9.stc", "7", "a_b__2J__-7.stc"},
        {"/games/" + longName + ".stc", "7", std::string(64, 'x') + "-7.stc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecoveryFileName(c.game, c.key), c.name) << c.game;
    }
}

TEST_F(Recovery, TheFolderIsMadePrivateAndALinkIsNeverFollowed) {
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    int error = 0;
    ASSERT_TRUE(MakePrivateFolder(folder, error));
    EXPECT_EQ(ModeOf(folder), 0700u);

    // Something planted under the copy's name: a link to a file of the user's.
    const auto victim = dir / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, folder / "Untitled-run1.stc");
    Order("Vie - Gal");
    EXPECT_EQ(keeper.AfterCommand(f.doc), EEXIST);
    Order("Par - Bur");
    EXPECT_FALSE(keeper.AfterCommand(f.doc));  // said once
    EXPECT_EQ(fs::file_size(victim), 7u);
    EXPECT_TRUE(fs::is_symlink(folder / "Untitled-run1.stc"));

    // A folder that is a link goes unused.
    const auto elsewhere = dir / "elsewhere";
    fs::create_directories(elsewhere);
    fs::remove_all(folder);
    fs::create_directory_symlink(elsewhere, folder);
    EXPECT_FALSE(MakePrivateFolder(folder, error));
    RecoveryKeeper linked(folder, "run2");
    EXPECT_TRUE(linked.AfterCommand(f.doc).has_value());
    EXPECT_EQ(FilesIn(elsewhere), std::vector<fs::path>{});
}

TEST_F(Recovery, OfferedAreTheCopiesNewerThanTheirGames) {
    SaveThenEnter({"Vie - Gal", "Par - Bur"});
    RecoveryKeeper untitledRun(folder, "run2");
    CEnvoyDoc untitled(testing::BuildDataFiles());
    ASSERT_TRUE(untitled.OnNewDocument(f.platform));
    untitled.SetModifiedFlag(true);
    ASSERT_FALSE(untitledRun.AfterCommand(untitled));

    auto copies = FindRecoveryCopies(folder, f.doc.Files());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].copy.filename(), "Untitled-run2.stc");  // newest first
    EXPECT_EQ(copies[1].from->game, game);
    EXPECT_EQ(copies[1].season, "Spring 1901");
    EXPECT_EQ(copies[1].orders, 2);
    EXPECT_EQ(RecoveryListing(copies),
              "Envoy stopped before the changes to these games were saved:\n\n"
              "Untitled, Spring 1901, no orders entered\n"
              "game.stc, Spring 1901, 2 orders entered (" +
                  game.string() +
                  ")\n\n"
                  "Recover opens the first of them. Discard deletes them all. Later keeps them for "
                  "the next start.");

    // The game saved after the copy was written: nothing of it is newer.
    ASSERT_TRUE(f.doc.OnSaveDocument(game));
    copies = FindRecoveryCopies(folder, f.doc.Files());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].copy.filename(), "Untitled-run2.stc");
    // A game whose file is gone has only its copy left.
    fs::remove(game);
    EXPECT_EQ(FindRecoveryCopies(folder, f.doc.Files()).size(), 2u);
}

TEST_F(Recovery, RecoverShowsTheGameWithItsOrdersAndItsFile) {
    SaveThenEnter({"Vie - Gal", "Bud S Vie - Gal", "Lon - Nth"});
    const auto copy = keeper.CurrentCopy();

    // The next run: a new game, then the question.
    testing::ViewFixture next;
    RecoveryKeeper nextKeeper(folder, "run2");
    next.platform.recoveryAnswer = RecoveryAnswer::Recover;
    ASSERT_TRUE(OfferRecovery(next.doc, nextKeeper, next.platform));
    next.view.OnInitialUpdate();
    ASSERT_EQ(next.platform.recoveryListings.size(), 1u);
    EXPECT_EQ(next.doc.PathName(), game);
    EXPECT_EQ(next.doc.Title(), "game.stc");
    EXPECT_TRUE(next.doc.IsModified());
    ASSERT_NE(next.platform.movesDialog, nullptr);
    EXPECT_EQ(next.platform.movesDialog->lines,
              (std::vector<std::string>{"1. Vie - Gal", "2. Bud S Vie - Gal", "3. Lon - Nth"}));

    // Its own copy takes the recovered one's place; a save ends both.
    ASSERT_FALSE(nextKeeper.AfterCommand(next.doc));
    EXPECT_FALSE(fs::exists(copy));
    ASSERT_TRUE(next.doc.OnSaveDocument(game));
    ASSERT_FALSE(nextKeeper.AfterCommand(next.doc));
    EXPECT_EQ(FilesIn(folder), std::vector<fs::path>{});
    CEnvoyDoc reopened(testing::BuildDataFiles());
    ASSERT_EQ(reopened.OnOpenDocument(game), OpenResult::Ok);
    EXPECT_EQ(reopened.EnteredOrders(), f.doc.EnteredOrders());
}

TEST_F(Recovery, DiscardAndLaterDoWhatTheySay) {
    SaveThenEnter({"Vie - Gal"});
    const auto copy = keeper.CurrentCopy();
    for (const auto answer : {RecoveryAnswer::Later, RecoveryAnswer::Discard}) {
        testing::ViewFixture next;
        RecoveryKeeper nextKeeper(folder, "run2");
        next.platform.recoveryAnswer = answer;
        EXPECT_FALSE(OfferRecovery(next.doc, nextKeeper, next.platform));
        EXPECT_EQ(next.doc.PathName(), fs::path());  // the game shown stays
        EXPECT_EQ(fs::exists(copy), answer == RecoveryAnswer::Later);
    }
    testing::ViewFixture last;
    RecoveryKeeper lastKeeper(folder, "run3");
    EXPECT_FALSE(OfferRecovery(last.doc, lastKeeper, last.platform));
    EXPECT_TRUE(last.platform.recoveryListings.empty());  // nothing left to ask about
}

TEST_F(Recovery, DamagedOrPlantedCopiesAreNamedAndNeverOpened) {
    fs::create_directories(folder);
    std::ofstream(folder / "garbage-1.stc") << "not a game";
    std::ofstream(folder / ".envoy-abcdefgh") << "a save's temporary file";
    fs::create_directory(folder / "folder-2.stc");
    fs::create_symlink("/etc/passwd", folder / "link-3.stc");
    std::ofstream(folder / "notes.txt") << "not a copy";

    const auto copies = FindRecoveryCopies(folder, f.doc.Files());
    std::vector<std::string> names;
    for (const auto& copy : copies) {
        EXPECT_FALSE(copy.Readable()) << copy.copy;
        names.push_back(copy.copy.filename().string());
    }
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"garbage-1.stc", "link-3.stc"}));
    EXPECT_NE(RecoveryListing(copies).find("link-3.stc: cannot be read"), std::string::npos);

    f.platform.recoveryAnswer = RecoveryAnswer::Recover;
    Order("Vie - Gal");
    const auto before = WriteGameFile(f.doc);
    EXPECT_FALSE(OfferRecovery(f.doc, keeper, f.platform));
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_TRUE(f.platform.messages[0].text.starts_with(kRecoveryUnreadable));
    EXPECT_EQ(WriteGameFile(f.doc), before);
    EXPECT_EQ(f.doc.EnteredOrders().size(), 1u);

    // Discard removes the copies and the link, never the file it names.
    f.platform.recoveryAnswer = RecoveryAnswer::Discard;
    EXPECT_FALSE(OfferRecovery(f.doc, keeper, f.platform));
    EXPECT_TRUE(fs::exists("/etc/passwd"));
    EXPECT_EQ(FilesIn(folder),
              (std::vector<fs::path>{".envoy-abcdefgh", "folder-2.stc", "notes.txt"}));
}

}  // namespace
}  // namespace envoy
