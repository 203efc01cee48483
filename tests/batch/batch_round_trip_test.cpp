// The batch tool plays a generated game of several years under each rule set, one call for the
// orders of each season and one for each answer after it, every call reading the game the last
// one wrote. Each file opens in full; the game ends as the same game played in one document
// ends, file for file, and its history steps Back to the start and Forward to the end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "fakes/played_session.h"
#include "fakes/random_play.h"
#include "game/file_io.h"
#include "game/game_file.h"

namespace envoy {
namespace {

namespace fs = std::filesystem;
using testing::PlayedSession;

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class BatchRoundTrip : public ::testing::TestWithParam<RuleSet> {
protected:
    fs::path dir = fs::temp_directory_path() / ("envoy-batch-" + std::to_string(::getpid()) + "-" +
                                                std::string(RuleSetName(GetParam())));
    fs::path game = dir / "game.stc";
    fs::path next = dir / "next.stc";
    fs::path errors = dir / "errors.txt";

    void SetUp() override {
        fs::create_directories(dir);
        fs::copy_file(fs::path(ENVOY_BUILD_DATA_DIR) / "envoy._ps", game,
                      fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One call of the tool that writes `next`, which then becomes the game: the options, the
    // game, then an orders file when there is one.
    void Call(std::vector<std::string> arguments, const std::string& orders = {}) {
        std::string command = Quoted(ENVOY_ADJUDICATE);
        arguments.insert(arguments.end(), {"--out", next.string(), game.string()});
        if (!orders.empty()) {
            arguments.push_back(orders);
        }
        for (const auto& a : arguments) {
            command += " " + Quoted(a);
        }
        command += " </dev/null >/dev/null 2>" + Quoted(errors.string());
        const int status = std::system(command.c_str());
        std::ifstream in(errors);
        const std::string messages((std::istreambuf_iterator<char>(in)), {});
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << messages;
        fs::rename(next, game);
    }
    // The game the last call wrote, opened as the window opens it.
    std::unique_ptr<PlayedSession> Open() {
        ReadGameFile(*ReadFileBytes(game)).value();  // the plain format reads its game part
        auto session = std::make_unique<PlayedSession>();
        EXPECT_EQ(session->doc.OnOpenDocument(game), OpenResult::Ok);
        EXPECT_FALSE(session->doc.LeftOutOnOpen().Any());
        session->view.OnInitialUpdate();
        return session;
    }
};

TEST_P(BatchRoundTrip, AnswerByAnswerAsInOneDocument) {
    const auto rules = std::string(RuleSetName(GetParam()));
    PlayedSession mirror;
    ASSERT_TRUE(mirror.doc.OnNewDocument(mirror.ui));
    SetGameRules(mirror.doc, GetParam());
    mirror.view.OnInitialUpdate();
    testing::RandomPlay play(2026);
    for (int season = 0; season < 20; ++season) {
        const auto orders = play.Orders(Open()->view);
        const auto ordersFile = dir / "orders.txt";
        std::ofstream(ordersFile) << [&] {
            std::string text;
            for (const auto& line : orders) {
                text += line + "\n";
            }
            return text;
        }();
        ASSERT_NO_FATAL_FAILURE(Call({"--rules", rules}, ordersFile.string()));
        mirror.Orders(orders);
        mirror.view.Adjudicate();
        for (auto opened = Open(); opened->Owed(); opened = Open()) {
            ASSERT_TRUE(testing::SameGame(opened->doc, mirror.doc));
            const auto answer = play.Answer(opened->view);
            ASSERT_NO_FATAL_FAILURE(Call({"--answer", answer}));
            mirror.Answer(answer);
        }
    }
    const auto mirrored = dir / "mirror.stc";
    ASSERT_TRUE(mirror.doc.OnSaveDocument(mirrored));
    EXPECT_EQ(*ReadFileBytes(game), *ReadFileBytes(mirrored));
    auto last = Open();
    EXPECT_EQ(last->doc.History(), mirror.doc.History());
    testing::WalkTheHistory(*last);
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, BatchRoundTrip,
                         ::testing::Values(RuleSet::kClassic, RuleSet::kStandard),
                         [](const auto& rules) { return std::string(RuleSetName(rules.param)); });

}  // namespace
}  // namespace envoy
