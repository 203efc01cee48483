#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "fakes/fixtures.h"
#include "game/file_io.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class FileIo : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("envoy-io-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    std::string Read(const fs::path& path) {
        const auto bytes = ReadFileBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
    }
    // What the folder holds besides the named files: a save must leave no temporary behind.
    std::vector<std::string> Others(std::initializer_list<std::string> expected) {
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const auto name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
                others.push_back(name);
            }
        }
        return others;
    }
    fs::path Fifo(const std::string& name) {
        const auto path = dir / name;
        if (::mkfifo(path.c_str(), 0600) != 0) {
            throw std::runtime_error("mkfifo");
        }
        return path;
    }
};

// Each of these used to abort the program, block it or exhaust its memory.
TEST_F(FileIo, OnlyRegularFilesOfBoundedSizeAreRead) {
    fs::create_directory(dir / "folder.stc");
    const auto fifo = Fifo("pipe.stc");
    const auto huge = dir / "huge.stc";
    std::ofstream(huge).close();
    fs::resize_file(huge, kMaxGameFileSize + 1);  // sparse: costs no disk
    const fs::path unreadable[] = {dir / "folder.stc", fifo, "/dev/zero", huge, dir / "missing"};
    for (const auto& path : unreadable) {
        EXPECT_FALSE(ReadFileBytes(path)) << path;
    }

    const auto game = Write("game.stc", "abc");
    fs::create_symlink(game, dir / "link.stc");
    EXPECT_EQ(Read(dir / "link.stc"), "abc");
    fs::resize_file(huge, kMaxGameFileSize);
    const auto largest = ReadFileBytes(huge);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->size(), kMaxGameFileSize);
}

TEST_F(FileIo, AFolderOrPipeGivenAsAGameFailsToOpen) {
    testing::ViewFixture f;
    const GameState before = f.doc;
    fs::create_directory(dir / "folder.stc");
    EXPECT_EQ(f.doc.OnOpenDocument(dir / "folder.stc"), OpenResult::OpenFailed);
    EXPECT_EQ(f.doc.OnOpenDocument(Fifo("pipe.stc")), OpenResult::OpenFailed);
    EXPECT_EQ(f.doc.OnOpenDocument("/dev/zero"), OpenResult::OpenFailed);
    EXPECT_EQ(static_cast<const GameState&>(f.doc), before);
    EXPECT_EQ(f.doc.Title(), kUntitled);
}

TEST_F(FileIo, SaveThroughALinkWritesItsTargetAndKeepsPermissions) {
    fs::create_directory(dir / "games");
    const auto game = Write("games/game.stc", "old");
    ::chmod(game.c_str(), 0640);
    fs::create_symlink("games/game.stc", dir / "link.stc");  // relative to the link's folder
    fs::create_symlink(dir / "link.stc", dir / "chain.stc");

    ASSERT_TRUE(WriteFileAtomically(dir / "chain.stc", Bytes("new")));
    EXPECT_TRUE(fs::is_symlink(dir / "link.stc"));
    EXPECT_TRUE(fs::is_symlink(dir / "chain.stc"));
    EXPECT_EQ(Read(game), "new");
    EXPECT_EQ(fs::status(game).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Others({"games", "link.stc", "chain.stc"}), std::vector<std::string>{});
    EXPECT_EQ(fs::directory_iterator(dir / "games")->path().filename(), "game.stc");

    // A link to a game not yet written creates it where the link points.
    fs::create_symlink("games/later.stc", dir / "later.stc");
    ASSERT_TRUE(WriteFileAtomically(dir / "later.stc", Bytes("first")));
    EXPECT_EQ(Read(dir / "games/later.stc"), "first");
    EXPECT_TRUE(fs::is_symlink(dir / "later.stc"));
}

TEST_F(FileIo, SaveNeverFollowsALinkPlantedAtATemporaryName) {
    const auto victim = Write("victim.txt", "precious");
    const auto game = Write("game.stc", "old");
    // The names a predictable save would use.
    fs::create_symlink(victim, dir / "game.stc.envoy-save");
    fs::create_symlink(victim, dir / "game.stc.tmp");
    ASSERT_TRUE(WriteFileAtomically(game, Bytes("new")));
    EXPECT_EQ(Read(game), "new");
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(game));
}

TEST_F(FileIo, SaveRefusesTargetsThatAreNoRegularWritableFile) {
    fs::create_directory(dir / "folder.stc");
    const auto fifo = Fifo("pipe.stc");
    const auto readOnly = Write("read-only.stc", "kept");
    ::chmod(readOnly.c_str(), 0444);
    fs::create_symlink(dir / "loop-b", dir / "loop-a");
    fs::create_symlink(dir / "loop-a", dir / "loop-b");
    fs::create_symlink("/dev/null", dir / "to-device.stc");
    const fs::path refused[] = {dir / "folder.stc", fifo,           readOnly,
                                dir / "loop-a",     "/dev/full",    dir / "to-device.stc",
                                dir / "no-such-folder" / "game.stc"};
    for (const auto& path : refused) {
        EXPECT_FALSE(WriteFileAtomically(path, Bytes("game"))) << path;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.stc"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Read(readOnly), "kept");
    EXPECT_EQ(Others({"folder.stc", "pipe.stc", "read-only.stc", "loop-a", "loop-b",
                      "to-device.stc"}),
              std::vector<std::string>{});
}

// A disk that fills up during the write: simulated by a limit on the size of written files.
TEST_F(FileIo, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const auto game = Write("game.stc", "old game");
    const std::vector<std::uint8_t> large(64 * 1024, 7);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteFileAtomically(game, large);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Read(game), "old game");
    EXPECT_EQ(Others({"game.stc"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace envoy
