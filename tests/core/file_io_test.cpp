#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fakes/fixtures.h"
#include "game/file_io.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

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
    const fs::path refused[] = {dir / "folder.stc",
                                fifo,
                                readOnly,
                                dir / "loop-a",
                                "/dev/full",
                                dir / "to-device.stc",
                                dir / "no-such-folder" / "game.stc"};
    for (const auto& path : refused) {
        EXPECT_FALSE(WriteFileAtomically(path, Bytes("game"))) << path;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.stc"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Read(readOnly), "kept");
    EXPECT_EQ(
        Others({"folder.stc", "pipe.stc", "read-only.stc", "loop-a", "loop-b", "to-device.stc"}),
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
    const bool written = static_cast<bool>(WriteFileAtomically(game, large));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Read(game), "old game");
    EXPECT_EQ(Others({"game.stc"}), std::vector<std::string>{});
}

// The temporary file beside the target once took the target's name and more, so that a name
// near the folder's limit of 255 bytes opened but never saved.
TEST_F(FileIo, ANameOfTwoHundredFiftyBytesSaves) {
    std::string accented;  // 123 two-byte letters
    for (int i = 0; i < 123; ++i) {
        accented += "\xC3\xA4";
    }
    for (const std::string& name : {std::string(246, 'g') + ".stc", accented + ".stc"}) {
        ASSERT_EQ(name.size(), 250u);
        ASSERT_TRUE(WriteFileAtomically(dir / name, Bytes("first"))) << name;
        ASSERT_TRUE(WriteFileAtomically(dir / name, Bytes("second"))) << name;
        EXPECT_EQ(Read(dir / name), "second");
        EXPECT_EQ(Others({name}), std::vector<std::string>{});
        fs::remove(dir / name);
    }
}

// Another program wrote the file after the saver looked at it: the save that expects what it
// saw replaces nothing, and leaves nothing of its own.
TEST_F(FileIo, ASaveExpectingTheFileItSawLeavesAChangedFileAlone) {
    struct Change {
        const char* name;
        std::function<void(const fs::path&)> apply;
        const char* left;  // what the file holds afterwards
    };
    const Change changes[] = {
        {"renamed over by another save",
         [](const fs::path& game) { ASSERT_TRUE(WriteFileAtomically(game, Bytes("theirs"))); },
         "theirs"},
        {"written in place, same size, later",
         [](const fs::path& game) {
             const auto time = fs::last_write_time(game);
             std::ofstream(game, std::ios::binary | std::ios::trunc) << "theirs";
             fs::last_write_time(game, time + std::chrono::seconds(1));
         },
         "theirs"},
        {"removed, then written anew",
         [this](const fs::path& game) {
             fs::remove(game);
             Write("game.stc", "theirs");
         },
         "theirs"},
    };
    for (const auto& change : changes) {
        const auto game = Write("game.stc", "mine00");
        const FileStamp seen = StampOf(game);
        change.apply(game);
        const auto result = WriteFileAtomically(game, Bytes("mine11"), seen);
        EXPECT_EQ(result.status, WriteStatus::TargetChanged) << change.name;
        EXPECT_EQ(Read(game), change.left) << change.name;
        EXPECT_EQ(Others({"game.stc"}), std::vector<std::string>{}) << change.name;
    }

    // A name that held no file when the saver looked, and holds one now.
    const auto later = dir / "later.stc";
    ASSERT_FALSE(StampOf(later).Exists());
    Write("later.stc", "theirs");
    EXPECT_EQ(WriteFileAtomically(later, Bytes("mine"), FileStamp{}).status,
              WriteStatus::TargetChanged);
    EXPECT_EQ(Read(later), "theirs");

    // Unchanged: saved, and stamped as the file now is.
    const auto game = Write("game.stc", "mine00");
    const auto result = WriteFileAtomically(game, Bytes("mine11"), StampOf(game));
    ASSERT_EQ(result.status, WriteStatus::Written);
    EXPECT_EQ(result.stamp, StampOf(game));
    EXPECT_EQ(Read(game), "mine11");
}

// A saver who may give files away (the administrator) keeps both owner and group.
TEST_F(FileIo, SaveKeepsTheOwnerAndGroupOfTheFileItReplaces) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the administrator may give a file to another user";
    }
    const auto game = Write("game.stc", "old");
    ASSERT_EQ(::chown(game.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(game.c_str(), 0664), 0);
    ASSERT_TRUE(WriteFileAtomically(game, Bytes("new")));
    struct stat status {};
    ASSERT_EQ(::stat(game.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4242u);
    EXPECT_EQ(status.st_gid, 4343u);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
}

// A group-writable game in a shared folder that does not pass its group on, saved by a member
// of the group who does not own it: it once became the saver's own group's, and the others lost
// write access. As the administrator the saver is a child process with a user and group of its
// own (numbers no account uses, nothing on the system is changed); otherwise the test's user
// and one of its other groups.
TEST_F(FileIo, AGroupMemberSavingAGameKeepsItsGroupAndMode) {
    constexpr uid_t kSaver = 4242;
    constexpr gid_t kSaverGroup = 4444;
    gid_t shared = 4343;
    if (::geteuid() != 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        if (::getgroups(static_cast<int>(groups.size()), groups.data()) < 0) {
            groups.clear();
        }
        const auto other =
            std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (other == groups.end()) {
            GTEST_SKIP() << "the test's user belongs to no second group";
        }
        shared = *other;
    }
    const auto game = Write("game.stc", "old");
    ASSERT_EQ(::chown(dir.c_str(), static_cast<uid_t>(-1), shared), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0775), 0);
    ASSERT_EQ(::chown(game.c_str(), static_cast<uid_t>(-1), shared), 0);
    ASSERT_EQ(::chmod(game.c_str(), 0664), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(1, &shared) != 0 || ::setgid(kSaverGroup) != 0 || ::setuid(kSaver) != 0)) {
            ::_exit(2);
        }
        if (::access(dir.c_str(), W_OK | X_OK) != 0) {
            ::_exit(3);  // a temporary folder inside one that only its owner may enter
        }
        ::_exit(WriteFileAtomically(game, Bytes("new")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) {
        GTEST_SKIP() << "the other user cannot reach " << dir;
    }
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat saved {};
    ASSERT_EQ(::stat(game.c_str(), &saved), 0);
    EXPECT_EQ(Read(game), "new");
    EXPECT_EQ(saved.st_gid, shared);
    EXPECT_EQ(saved.st_mode & 07777, 0664u);
}

}  // namespace
}  // namespace envoy
