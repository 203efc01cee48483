#include <gtest/gtest.h>

#include "fakes/year_fixture.h"
#include "game/command_ids.h"
#include "game/position.h"
#include "history/history_archive.h"
#include "history/history_failures.h"
#include "history/history_record.h"
#include "history/step_description.h"

namespace envoy {
namespace {

const std::vector<std::string> kSpring1901 = {
    "Vie - Gal", "Bud - Ser", "Tri - Alb", "Ven H",     "Rom - Apu", "Nap - Ion",
    "Kie - Den", "Ber - Kie", "Mun - Ruh", "Par - Bur", "Mar - Spa", "Bre - MAt",
    "Lon - Nth", "Edi - Nrg", "Liv - Yor", "Mos - Ukr", "War - Gal", "Sev - Rum",
    "StP - Bot", "Ank - Bla", "Con - Bul", "Smy - Arm"};
// Turkey dislodges the Russian fleet in Rumania, which can only go back to Sevastopol.
const std::vector<std::string> kFall1901 = {
    "Ser H",     "Alb - Gre", "Vie H",           "Apu - Tun", "Ion C Apu - Tun", "Ven H",
    "Den H",     "Ruh - Hol", "Kie H",           "Spa H",     "MAt - Por",       "Bur - Bel",
    "Nth - Nwy", "Nrg H",     "Yor H",           "Bot - Swe", "Rum H",           "Ukr H",
    "War H",     "Bul - Rum", "Bla S Bul - Rum", "Arm H"};

class History : public testing::YearFixture {
protected:
    GameHistory& H() { return f.doc.History(); }
    std::vector<std::uint8_t> Stored() const { return WritePosition(f.doc); }
    std::vector<std::string> ListTexts() {
        std::vector<std::string> texts;
        for (const auto& step : H().Steps()) {
            texts.push_back(StepListText(step));
        }
        return texts;
    }
    // Answers every build prompt with a free home centre; Russia builds a fleet on the north
    // coast of Saint Petersburg.
    void AnswerBuilds() {
        while (v.m_mode == EntryMode::kGetBuild) {
            const int power = PowerOfInitial(v.m_entryText.at(0));
            if (power == PowerOfInitial('R')) {
                v.SelectBuildUnit(Command::kFirstFleetButton + power - 1);
                f.platform.coastAnswers.push_back(1);
                Click("StP");
                continue;
            }
            const int home = FreeHomeCentre(power);
            ASSERT_NE(home, 0) << v.m_entryText;
            Click(v.m_provinces[home].abbrev);
        }
    }
    // The position after the last step, written by the time the command that took it is done.
    void ExpectLastPositionWritten() { EXPECT_EQ(H().PositionAt(H().StepCount()), Stored()); }
    // Plays 1901 and keeps the stored game at every position the history should hold.
    std::vector<std::vector<std::uint8_t>> PlayYear() {
        std::vector<std::vector<std::uint8_t>> positions{Stored()};
        Season(kSpring1901);
        ExpectLastPositionWritten();
        positions.push_back(Stored());
        Season(kFall1901);
        ExpectLastPositionWritten();
        positions.push_back(Stored());
        EXPECT_EQ(v.m_mode, EntryMode::kGetRetreat);
        Click("Sev");
        ExpectLastPositionWritten();
        positions.push_back(Stored());
        while (v.m_mode == EntryMode::kGetBuild) {
            const auto before = H().StepCount();
            AnswerBuilds();
            EXPECT_GT(H().StepCount(), before);
            ExpectLastPositionWritten();
        }
        return positions;
    }
};

TEST_F(History, AYearSteppedBackToItsStartAndForwardAgain) {
    const auto positions = PlayYear();
    ASSERT_EQ(v.m_caption, "Spring 1902");
    const auto end = Stored();
    const auto texts = ListTexts();
    ASSERT_EQ(texts.size(), 3u + 11u);
    EXPECT_EQ(texts[0], "Spring 1901 adjudicated; Fall 1901 begins");
    EXPECT_EQ(texts[1], "Fall 1901 adjudicated");
    EXPECT_EQ(texts[2], "Fall 1901: Russia: F Rum retreats to Sev");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Fall 1901: Russia built F StP/nc"),
              texts.end());
    EXPECT_EQ(texts.back().substr(texts.back().size() - 20), "; Spring 1902 begins");
    EXPECT_EQ(v.HistoryPrompt(Command::kBack), "Back: undo " + texts.back());
    EXPECT_FALSE(v.UpdateCommand(Command::kForward).enabled);

    // Back over the builds to the retreat prompt, over the retreat to the Fall adjudication.
    while (H().Cursor() > 3) {
        v.OnBack();
        EXPECT_EQ(v.m_mode, EntryMode::kGetBuild);
    }
    v.OnBack();
    EXPECT_EQ(Stored(), positions[2]);
    EXPECT_EQ(v.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(v.m_entryText, "Unit in Rum retreats to ");
    EXPECT_EQ(UnitAt("Sev"), "");
    EXPECT_EQ(v.HistoryPrompt(Command::kBack), "Back: undo the adjudication of Fall 1901");

    // Back over the adjudication: the Fall orders are on the map and in the Moves list again.
    v.OnBack();
    EXPECT_EQ(Stored(), positions[1]);
    EXPECT_EQ(v.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(v.m_caption, "Fall 1901");
    ASSERT_EQ(v.m_orderCount, static_cast<int>(kFall1901.size()));
    ASSERT_NE(f.platform.movesDialog, nullptr);
    EXPECT_EQ(f.platform.movesDialog->lines.front(), "1. Ser H");
    EXPECT_EQ(f.platform.movesDialog->lines.back(), "22. Arm H");
    EXPECT_EQ(UnitAt("Rum"), "R F");

    v.OnBack();
    EXPECT_EQ(Stored(), positions[0]);
    EXPECT_EQ(v.m_caption, "Spring 1901");
    EXPECT_EQ(v.m_orderCount, static_cast<int>(kSpring1901.size()));
    EXPECT_FALSE(v.UpdateCommand(Command::kBack).enabled);
    EXPECT_EQ(f.platform.unansweredQuestions, 0);  // the re-entered orders were not asked about

    // Forward again, step by step, to the same position with the same reports.
    const auto reports = f.platform.textWindows.size();
    for (std::size_t i = 1; i < positions.size(); ++i) {
        v.OnForward();
        EXPECT_EQ(Stored(), positions[i]) << i;
    }
    while (v.UpdateCommand(Command::kForward).enabled) {
        v.OnForward();
    }
    EXPECT_EQ(Stored(), end);
    EXPECT_EQ(v.m_caption, "Spring 1902");
    EXPECT_EQ(v.m_provinces[kSaintPetersburg].adjCount, 2);  // the fleet kept its north coast
    EXPECT_EQ(f.platform.textWindows.size(), reports);
    EXPECT_EQ(f.platform.unansweredQuestions, 0);
    EXPECT_EQ(f.Inconsistencies(), std::vector<std::string>{});
}

TEST_F(History, AWrongRetreatUndoneAndAnsweredAgainDropsTheRedo) {
    Season(kSpring1901);
    Season(kFall1901);
    Click("Sev");
    ASSERT_EQ(v.m_mode, EntryMode::kGetBuild);
    const int steps = H().StepCount();

    v.OnBack();
    ASSERT_EQ(v.m_mode, EntryMode::kGetRetreat);
    EXPECT_TRUE(v.UpdateCommand(Command::kForward).enabled);
    EXPECT_EQ(v.HistoryPrompt(Command::kForward),
              "Forward: redo Fall 1901: Russia: F Rum retreats to Sev");
    f.platform.answers.push_back(true);  // "Illegal Entry. Is this a Disband ?"
    Click("Mos");
    EXPECT_EQ(UnitAt("Sev"), "");
    EXPECT_EQ(H().StepCount(), steps);
    EXPECT_EQ(H().Step(steps).what, "Russia: F Rum disbanded instead of retreating");
    EXPECT_FALSE(v.UpdateCommand(Command::kForward).enabled);
}

TEST_F(History, BackAsksBeforeDroppingOrdersTheUserEntered) {
    Season(kSpring1901);
    Order("Ser H");
    f.platform.answers.push_back(false);
    v.OnBack();
    EXPECT_EQ(v.m_caption, "Fall 1901");
    EXPECT_EQ(v.m_orderCount, 1);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].buttons, MessageButtons::YesNo);

    f.platform.answers.push_back(true);
    v.OnBack();
    EXPECT_EQ(v.m_caption, "Spring 1901");
    EXPECT_EQ(v.m_orderCount, static_cast<int>(kSpring1901.size()));
}

// A game taken over between its phases with nothing owed moves on at once, a step of its own.
// Shown again, it moves on the same way without taking that step a second time.
TEST_F(History, BackToAGameThatMovesOnAtOnceKeepsTheStepAhead) {
    f.doc.m_buildCount = 1;
    f.doc.m_buildList[1] = PowerOfInitial('T');  // a build Turkey does not owe
    v.OnInitialUpdate();
    ASSERT_EQ(H().StepCount(), 1);
    const HistoryStep advance = H().Step(1);
    EXPECT_EQ(advance.kind, StepKind::Advance);

    v.OnBack();
    EXPECT_EQ(H().Cursor(), 0);
    ASSERT_EQ(H().StepCount(), 1);
    EXPECT_EQ(H().Step(1), advance);
    EXPECT_EQ(v.m_caption, "Fall 1901");
    v.OnForward();
    EXPECT_EQ(H().Cursor(), 1);
    EXPECT_EQ(v.m_caption, "Fall 1901");
}

TEST_F(History, ACommittedPositionIsAStepAndTheEditorHasNoBack) {
    Season(kSpring1901);
    v.ModifyGame();
    EXPECT_FALSE(v.UpdateCommand(Command::kBack).enabled);
    ASSERT_NE(f.platform.buildGameDialog, nullptr);
    v.FinishBuilding(0, 2);  // Fall 1903
    EXPECT_EQ(StepListText(H().Step(H().StepCount())), "Position set up for Fall 1903");
    v.OnBack();
    EXPECT_EQ(v.m_caption, "Fall 1901");
}

TEST_F(History, TheRecordListsOrdersAndReportsSeasonBySeason) {
    PlayYear();
    const auto text = RecordText(H(), f.doc);
    EXPECT_EQ(text.rfind("Spring 1901\r\n===========\r\nOrders:\r\n  A Vie - Gal\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nResults:\r\nTurkey:"), std::string::npos);
    EXPECT_NE(text.find("\r\nFall 1901\r\n=========\r\nOrders:\r\n  A Ser H\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Russia: F Rum retreats to Sev\r\nAustria built A "), std::string::npos);
    EXPECT_NE(text.find("\r\nRussia built F StP/nc\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 20), "Spring 1902 begins\r\n");
    EXPECT_EQ(RecordText(GameHistory{}, f.doc), "No steps have been taken in this game.\r\n");
}

TEST_F(History, TheEncodedHistoryReadsBackAndDamageIsRefused) {
    PlayYear();
    v.OnBack();
    const auto bytes = EncodeHistory(H(), f.doc);
    auto read = DecodeHistory(bytes, f.doc);
    ASSERT_TRUE(read.has_value());
    // Why the orders failed is kept in a section of its own.
    ASSERT_TRUE(DecodeFailuresInto(EncodeFailures(H()), *read));
    EXPECT_EQ(*read, H());
    // The positions are kept without the map, and a history of another map is none of this
    // game's; a list that a fleet's coast rewrites is part of a position, not of the map.
    const GameState& game = f.doc;
    auto renamed = game;
    renamed.m_provinces[1].abbrev = "Xxx";
    EXPECT_FALSE(DecodeHistory(bytes, renamed).has_value());
    auto rewired = game;
    rewired.m_provinces[9].adj[0] = rewired.m_provinces[9].adj[1];
    EXPECT_FALSE(DecodeHistory(bytes, rewired).has_value());
    auto otherCoast = game;
    otherCoast.m_provinces[kSpain].adjCount = 1;
    EXPECT_TRUE(DecodeHistory(bytes, otherCoast).has_value());

    const auto withInt = [&bytes](std::size_t at, std::int32_t value) {
        auto copy = bytes;
        for (int i = 0; i < 4; ++i) {
            copy[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
        return copy;
    };
    // Version, the map's stamp, cursor, then the start's length and bytes.
    const std::size_t countAt = 16 + H().Start().size();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"truncated", {bytes.begin(), bytes.end() - 1}},
        {"half", {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)}},
        {"trailing byte", bytes},
        {"version 3", withInt(0, 3)},
        {"another map's stamp", withInt(4, 12345)},
        {"cursor beyond the steps", withInt(8, 1000)},
        {"negative cursor", withInt(8, -1)},
        {"a start longer than the section", withInt(12, 0x7fffffff)},
        {"step count lies", withInt(countAt, 0x7fffffff)},
        {"no steps", withInt(countAt, 0)},
        {"unknown kind", withInt(countAt + 4, 99)},
    };
    cases[3].bytes.push_back(0);
    for (const auto& c : cases) {
        EXPECT_FALSE(DecodeHistory(c.bytes, f.doc).has_value()) << c.name;
    }
    // Positions that are no game.
    const auto noStart = GameHistory::FromParts({1, 2, 3}, H().Steps(), 1);
    EXPECT_FALSE(DecodeHistory(EncodeHistory(noStart, f.doc), f.doc).has_value());
    auto steps = H().Steps();
    steps.back().position.resize(40);
    const auto noStep = GameHistory::FromParts(H().Start(), steps, 1);
    EXPECT_FALSE(DecodeHistory(EncodeHistory(noStep, f.doc), f.doc).has_value());
}

// Seasons of holds alone, one step each, far beyond the cap: the oldest seasons go, the rest
// still step back, and the encoded history stays small (its speed is a benchmark's).
TEST_F(History, ALongGameKeepsTheLastSeasons) {
    constexpr int kSeasons = 2 * kMaxHistorySeasons + 50;
    for (int s = 0; s < kSeasons; ++s) {
        v.Adjudicate();
    }
    EXPECT_EQ(v.m_year, 1901 + kSeasons / 2);
    ASSERT_EQ(H().StepCount(), kMaxHistorySeasons);
    const std::string oldest =
        "Spring " + std::to_string(1901 + (kSeasons - kMaxHistorySeasons) / 2);
    EXPECT_EQ(H().Step(1).season, oldest);
    const auto bytes = EncodeHistory(H(), f.doc);
    EXPECT_LT(bytes.size(), std::size_t{8} << 20);
    ASSERT_TRUE(DecodeHistory(bytes, f.doc).has_value());

    while (v.UpdateCommand(Command::kBack).enabled) {
        v.OnBack();
    }
    EXPECT_EQ(v.m_caption, oldest);
    EXPECT_EQ(H().Cursor(), 0);
}

// The caps are checked against running totals: after steps recorded, amended, cut short by a
// step taken after Back, and dropped by the byte budget, they must be what a recount of the
// steps gives, and the budget must hold.
TEST(GameHistoryTotals, StayTrueThroughEveryChange) {
    // A position the budget counts as about `megabytes`: a file keeps it four times over.
    const auto game = [](std::size_t megabytes) {
        return std::vector<std::uint8_t>((megabytes << 20) / 4, 1);
    };
    const auto step = [&game](const std::string& season, std::size_t megabytes) {
        HistoryStep s;
        s.season = season;
        s.what = season + " adjudicated";
        s.position = game(megabytes);
        s.orders = {"Lon - Nth"};
        s.report = "Lon - Nth";
        return s;
    };
    const auto expectTrue = [](const GameHistory& h, const char* when) {
        const auto recount = GameHistory::FromParts(h.Start(), h.Steps(), h.Cursor());
        EXPECT_EQ(h.ByteSize(), recount.ByteSize()) << when;
        EXPECT_EQ(h.SeasonCount(), recount.SeasonCount()) << when;
        EXPECT_LE(h.ByteSize(), kMaxHistoryBytes) << when;
    };
    GameHistory h;
    h.Record(game(1), step("Spring 1901", 2));
    h.Record({}, step("Spring 1901", 1));
    ASSERT_TRUE(h.CanAmendWithAdvance());
    h.AmendWithAdvance(game(3), "Fall 1901");
    EXPECT_FALSE(h.CanAmendWithAdvance());
    h.Record({}, step("Fall 1901", 1));
    expectTrue(h, "recorded and amended");
    EXPECT_EQ(h.SeasonCount(), 2);

    h.MoveTo(1);
    h.Record({}, step("Spring 1901", 4));
    expectTrue(h, "a new step after Back");
    EXPECT_EQ(h.StepCount(), 2);

    for (int year = 1902; year < 1920; ++year) {
        h.Record({}, step("Spring " + std::to_string(year), 5));
    }
    expectTrue(h, "the oldest seasons dropped");
    EXPECT_NE(h.Step(1).season, "Spring 1901");
    EXPECT_EQ(h.Step(h.StepCount()).season, "Spring 1919");
}

}  // namespace
}  // namespace envoy
