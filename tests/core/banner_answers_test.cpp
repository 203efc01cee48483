// The prompt banner's Disband and No Build answer a retreat or a build as the old way does: a
// click elsewhere and Yes to the question that follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/entry_command_run.h"
#include "game/command_ids.h"
#include "game/rule_set.h"
#include "phases_fixture.h"

namespace envoy {
namespace {

using testing::PhaseBoard;

// One kind of owed answer: the season, the rule set, and whether a build is owed or a retreat.
struct Pending {
    const char* name;
    int season;
    RuleSet rules;
    bool build;  // a build is owed, else a retreat
};

// Both boards of a case get the same pending state. For a retreat there are two retreats, Italian
// first, and an Austrian build after them. The modified flag is cleared last, so the comparison
// shows whether the answer stored the game.
void Prepare(PhaseBoard& b, const Pending& c) {
    SetGameRules(b.f.doc, c.rules);
    b.v.m_season = c.season;
    b.f.Place('I', kArmy, "Rom");
    b.f.Place('A', kArmy, "Vie");
    b.SetCounts('I', 3, 3);
    b.SetCounts('A', 4, 1);
    if (c.build) {
        b.SetBuilds({'A', 'A'});
    } else {
        b.AddRetreat('I', kFleet, "Nap", {"Tyn"});
        b.AddRetreat('A', kArmy, "Tri", {"Alb"});
        b.SetBuilds({'A'});
    }
    b.v.NextPhasePrompt();
    b.f.doc.SetModifiedFlag(false);
}

// What the answer leaves, in the view and in the document it was stored to.
struct After {
    std::string mode;
    std::string entry;
    int retreats;
    std::vector<int> builds;
    int italianUnits;
    int docRetreats;
    int docBuilds;
    bool modified;
    bool operator==(const After&) const = default;
};

// Collects everything both ways of answering must leave equal, including the stored document and
// its modified flag.
After Read(PhaseBoard& b) {
    return {b.v.m_mode,           b.v.m_entryText,        b.v.m_retreatCount,
            b.Builds(),           b.Power('I').unitCount, b.f.doc.m_retreatCount,
            b.f.doc.m_buildCount, b.f.doc.IsModified()};
}

// For each case, answering the question with Yes and pressing the banner command must end in the
// same state. The banner command asks no question.
TEST(BannerAnswers, DoWhatYesToTheQuestionDoes) {
    const Pending cases[] = {
        {"retreat in Spring", kSpring, RuleSet::kClassic, false},
        {"retreat in Fall", kFall, RuleSet::kClassic, false},
        {"retreat under the standard rules", kFall, RuleSet::kStandard, false},
        {"build", kFall, RuleSet::kClassic, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseBoard asked;
        Prepare(asked, c);
        asked.ui.answers = {true};
        // A scripted Yes answers the question that follows.
        asked.Answer("Mos");  // no option and no home centre: the question comes
        ASSERT_EQ(asked.ui.messages.size(), 1u);

        PhaseBoard pressed;
        Prepare(pressed, c);
        EXPECT_TRUE(
            RunEntryCommand(pressed.v, c.build ? Command::kNoBuild : Command::kDisbandUnit));
        EXPECT_TRUE(pressed.ui.messages.empty());
        // After the answer the game has moved on in the same way on both boards, so mode, prompt,
        // counts and stored document all match.
        EXPECT_EQ(Read(pressed), Read(asked));
        EXPECT_TRUE(Read(pressed).modified);
    }
}

// Disband Unit is enabled only while a retreat is owed, and No Build only while a build is owed.
// Neither is enabled during orders or while a disband is owed.
TEST(BannerAnswers, OfferedOnlyWhileTheirPromptIsUp) {
    struct Case {
        const char* name;
        void (*set)(PhaseBoard&);
        bool disband;
        bool noBuild;
    };
    const Case cases[] = {
        {"orders", [](PhaseBoard&) {}, false, false},
        {"retreat",
         [](PhaseBoard& b) {
             b.AddRetreat('I', kFleet, "Nap", {"Tyn"});
             b.v.NextPhasePrompt();
         },
         true, false},
        {"build",
         [](PhaseBoard& b) {
             b.v.m_season = kFall;
             b.SetCounts('A', 2, 1);
             b.SetBuilds({'A'});
             b.v.NextPhasePrompt();
         },
         false, true},
        {"disband",
         [](PhaseBoard& b) {
             b.v.m_season = kFall;
             b.f.Place('A', kArmy, "Vie");
             b.SetCounts('A', 0, 1);
             b.SetDisbands({'A'});
             b.v.NextPhasePrompt();
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseBoard b;
        c.set(b);
        EXPECT_EQ(b.v.UpdateCommand(Command::kDisbandUnit).enabled, c.disband);
        EXPECT_EQ(b.v.UpdateCommand(Command::kNoBuild).enabled, c.noBuild);
    }
}

}  // namespace
}  // namespace envoy
