#include <gtest/gtest.h>

#include <map>

#include "fakes/year_fixture.h"
#include "game/command_ids.h"

namespace envoy {
namespace {

// Plays a whole game year from the start position through the operations the window uses:
// the pointer over a province, left clicks, the Supports and Convoys commands, the Moves list's
// Adjudicate button and the answers to the retreat and build prompts.
using FullYear = testing::YearFixture;

TEST_F(FullYear, Spring1901ToSpring1902) {
    Season({"Vie - Gal", "Bud - Ser", "Tri - Alb", "Ven H",     "Rom - Apu", "Nap - Ion",
            "Kie - Den", "Ber - Kie", "Mun - Ruh", "Par - Bur", "Mar - Spa", "Bre - MAt",
            "Lon - Nth", "Edi - Nrg", "Liv - Yor", "Mos - Ukr", "War - Gal", "Sev - Rum",
            "StP - Bot", "Ank - Bla", "Con - Bul", "Smy - Arm"});
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
    EXPECT_EQ(v.m_caption, "Fall 1901");
    EXPECT_EQ(UnitAt("Gal"), "");  // Vienna and Warsaw stood each other off
    EXPECT_EQ(UnitAt("Vie"), "A A");
    EXPECT_EQ(UnitAt("Rum"), "R F");
    EXPECT_EQ(UnitAt("Bot"), "R F");
    ASSERT_EQ(f.platform.textWindows.size(), 1u);
    EXPECT_EQ(f.platform.textWindows[0].title, "Results");

    Season({"Ser H",           "Alb - Gre", "Vie H",     "Apu - Tun", "Ion C Apu - Tun",
            "Ven H",           "Den H",     "Ruh - Hol", "Kie H",     "Spa H",
            "MAt - Por",       "Bur - Bel", "Nth - Nwy", "Nrg H",     "Yor H",
            "Bot - Swe",       "Rum H",     "Ukr H",     "War H",     "Bul - Rum",
            "Bla S Bul - Rum", "Arm H"});
    // Turkey dislodged the Russian fleet in Rumania; it is asked where to go.
    ASSERT_EQ(v.m_mode, EntryMode::kGetRetreat);
    EXPECT_EQ(v.m_entryText, "Unit in Rum retreats to ");
    Click("Sev");
    EXPECT_EQ(UnitAt("Sev"), "R F");

    // Builds are asked from Austria down to Turkey; each goes into a free home centre, and
    // Russia builds a fleet on the north coast of Saint Petersburg.
    std::vector<std::string> builders;
    while (v.m_mode == EntryMode::kGetBuild) {
        const std::string prompt = v.m_entryText;
        const int power = PowerOfInitial(prompt.at(0));
        builders.push_back(prompt.substr(0, prompt.find(' ')));
        if (power == PowerOfInitial('R')) {
            v.SelectBuildUnit(Command::kFirstFleetButton + power - 1);
            ASSERT_EQ(v.m_entryText, "Russia builds one Fleet in: ");
            f.platform.coastAnswers.push_back(1);
            Click("StP");
            continue;
        }
        const int home = FreeHomeCentre(power);
        ASSERT_NE(home, 0) << prompt;
        Click(v.m_provinces[home].abbrev.c_str());
        EXPECT_EQ(f.Inconsistencies(), std::vector<std::string>{});
    }
    EXPECT_EQ(builders, (std::vector<std::string>{"Austria", "Austria", "England", "France",
                                                  "France", "France", "Germany", "Germany", "Italy",
                                                  "Russia", "Turkey"}));
    EXPECT_EQ(v.m_mode, EntryMode::kNewSeason);
    EXPECT_EQ(v.m_caption, "Spring 1902");
    EXPECT_EQ(UnitAt("StP"), "R F");
    EXPECT_EQ(f.platform.coastQuestions, std::vector<int>{1});
    EXPECT_EQ(v.m_provinces[kSaintPetersburg].adjCount, 2);  // north coast

    const int expectedCentres[] = {0, 4, 5, 4, 5, 6, 4, 5};
    for (int p = 1; p <= kPowerCount; ++p) {
        EXPECT_EQ(v.m_powers[p].scCount, expectedCentres[p]) << v.m_powers[p].name;
        EXPECT_EQ(v.m_powers[p].unitCount, expectedCentres[p]) << v.m_powers[p].name;
    }
    EXPECT_EQ(v.m_provinces[f.P("Rum")].scOwner, 1);
    EXPECT_EQ(v.m_provinces[f.P("Tun")].scOwner, 3);
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_EQ(f.doc.m_year, 1902);
}

}  // namespace
}  // namespace envoy
