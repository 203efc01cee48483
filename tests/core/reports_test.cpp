/*
 * Checks the text a view shows through the fake platform: the situation report built from the
 * board, the help file read from the document's data folders, and the rules message. The situation
 * tests compare SituationReport with the one window ShowSituation opens. The help tests write
 * their own file into a per-test temporary folder and inspect the windows and message boxes the
 * platform records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes/fixtures.h"

namespace envoy {
namespace {

class Reports : public ::testing::Test {
protected:
    testing::ViewFixture f;
    // Declared after f so that it binds to a view that is already constructed; placed above f it
    // would refer to an unbuilt member.
    CEnvoyView& v = f.view;
};

TEST_F(Reports, StartPositionListsEveryPowerInIndexOrder) {
    // Each block gives the power's name, then a count and a list of centres, armies and fleets,
    // with two spaces after each colon, a space after each abbreviation and CRLF line ends; powers
    // come in index order.
    const std::string expected =
        "Turkey: \r\n3 SC:  Smy Ank Con \r\n2 A:  Smy Con \r\n1 F:  Ank \r\n\r\n"
        "Russia: \r\n4 SC:  Sev War Mos StP \r\n2 A:  War Mos \r\n2 F:  Sev StP \r\n\r\n"
        "Italy: \r\n3 SC:  Nap Rom Ven \r\n2 A:  Rom Ven \r\n1 F:  Nap \r\n\r\n"
        "Germany: \r\n3 SC:  Mun Ber Kie \r\n2 A:  Mun Ber \r\n1 F:  Kie \r\n\r\n"
        "France: \r\n3 SC:  Mar Par Bre \r\n2 A:  Mar Par \r\n1 F:  Bre \r\n\r\n"
        "England: \r\n3 SC:  Lon Liv Edi \r\n1 A:  Liv \r\n2 F:  Lon Edi \r\n\r\n"
        "Austria: \r\n3 SC:  Bud Tri Vie \r\n2 A:  Bud Vie \r\n1 F:  Tri \r\n\r\n";
    EXPECT_EQ(v.SituationReport(), expected);

    v.ShowSituation();
    ASSERT_EQ(f.platform.textWindows.size(), 1u);
    EXPECT_EQ(f.platform.textWindows[0].title, "Current Situation");
    EXPECT_EQ(f.platform.textWindows[0].text, expected);
}

TEST_F(Reports, UnitsAreListedUnderTheirPowerAndCentresUnderTheirOwner) {
    f.ClearBoard();
    f.Place('T', kArmy, "Vie");
    f.Place('T', kFleet, "Bla");
    // Power 7 heads the last block of the start report; the centre is given both by owner and by
    // count, and the expected "1 SC:  Vie" shows both.
    v.m_provinces[f.P("Vie")].scOwner = 7;
    v.m_powers[7].scCount = 1;
    // Only two powers appear, so a power with neither units nor centres is left out, while one
    // with units but no centres still gets a "0 SC:" line.
    EXPECT_EQ(v.SituationReport(),
              "Turkey: \r\n0 SC:  \r\n1 A:  Vie \r\n1 F:  Bla \r\n\r\n"
              "Austria: \r\n1 SC:  Vie \r\n0 A:  \r\n0 F:  \r\n\r\n");
}

TEST_F(Reports, EmptyBoardGivesAnEmptyReport) {
    f.ClearBoard();
    v.ShowSituation();
    ASSERT_EQ(f.platform.textWindows.size(), 1u);
    EXPECT_EQ(f.platform.textWindows[0].text, "");
}

// A document whose help file lies in its own folder, ahead of the build's data folder.
class HelpFile : public ::testing::Test {
protected:
    // Adding the random seed and the test name keeps each test's folder apart, so one test's file
    // or cleanup cannot reach another.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("envoy-help-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    testing::FakePlatform platform;
    // The temporary folder comes first in the search list, so a help file written there is found
    // before the one in the build data folder; folder is declared above doc so it is set when doc
    // is built.
    CEnvoyDoc doc{DataFiles({folder, std::filesystem::path(ENVOY_BUILD_DATA_DIR)})};
    CEnvoyView view{doc, platform};

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& bytes) {
        // Binary mode keeps the CR bytes as written, and the temporary stream closes at the end of
        // the statement, so the file is complete before ShowHelp reads it.
        std::ofstream(folder / kHelpFile, std::ios::binary) << bytes;
    }
};

TEST_F(HelpFile, ShowsAtMostTheFirst16KiB) {
    // 16382 bytes plus CR LF make 16384, exactly 16 KiB; the second write adds one byte to make
    // 16385, and the window still shows only the first 16384.
    const std::string exact = std::string(16382, 'h') + "\r\n";
    Write(exact);
    view.ShowHelp();
    Write(exact + "X");
    view.ShowHelp();
    ASSERT_EQ(platform.textWindows.size(), 2u);
    EXPECT_EQ(platform.textWindows[0].title, "Help");
    EXPECT_EQ(platform.textWindows[0].text, exact);
    EXPECT_EQ(platform.textWindows[1].text, exact);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(HelpFile, ZeroByteEndsTheText) {
    Write(std::string("Before\r\n") + '\0' + "after");
    view.ShowHelp();
    ASSERT_EQ(platform.textWindows.size(), 1u);
    EXPECT_EQ(platform.textWindows[0].text, "Before\r\n");
}

TEST_F(HelpFile, MissingFileIsReportedWithTheApplicationTitle) {
    // This document searches only the temporary folder, where nothing was written, so ShowHelp
    // opens no window and reports the missing file instead.
    CEnvoyDoc bare{DataFiles({folder})};
    CEnvoyView bareView{bare, platform};
    bareView.ShowHelp();
    EXPECT_TRUE(platform.textWindows.empty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "The file 'envoyhlp.txt' wasn't found.\r\nPlease make sure this file is located in "
              "the same folder as Envoy.exe");
    EXPECT_EQ(platform.messages[0].caption, "Envoy");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
}

TEST(Rules, NameWhereToObtainTheRulesInFourLines) {
    testing::ViewFixture f;
    f.view.ShowRules();
    ASSERT_EQ(f.platform.messages.size(), 1u);
    const auto& message = f.platform.messages[0];
    EXPECT_EQ(message.caption, "Envoy");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_TRUE(message.text.starts_with("To obtain the Rules of the game of Statecraft,\r\n"));
    EXPECT_EQ(std::count(message.text.begin(), message.text.end(), '\n'), 3);
}

// The shipped help must fit the text window whole and use the line breaks it shows.
TEST(HelpData, ShippedHelpFitsAndUsesCrLf) {
    std::ifstream in(std::filesystem::path(ENVOY_SOURCE_DIR) / "data" / kHelpFile,
                     std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_GT(text.size(), 500u);
    EXPECT_LT(text.size(), 16384u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // The i > 0 check stops a line feed at byte zero from reading before the string; such
            // a line feed fails as a bare one.
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
}

}  // namespace
}  // namespace envoy
