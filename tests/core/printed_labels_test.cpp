/*
 * Checks the table of printed map labels three ways. HoverText joins an abbreviation and its
 * label, PrintedLabel agrees with the label of every province in the map source, and the help file
 * lists each province under its abbreviation.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "fakes/fixtures.h"
#include "map/map_geometry.h"
#include "map/printed_labels.h"

namespace envoy {
namespace {

// A differing label follows the abbreviation after two spaces. Mun prints its abbreviation, so it
// gets nothing added, and an empty name gives an empty text.
TEST(PrintedLabels, HoverTextShowsThePrintedLabelBesideTheAbbreviation) {
    EXPECT_EQ(HoverText("Kie"), "Kie  Kiel");
    EXPECT_EQ(HoverText("Eas"), "Eas  East");
    EXPECT_EQ(HoverText("Mun"), "Mun");
    EXPECT_EQ(HoverText(""), "");
}

// Every label the map source prints, against the table the hover pane uses.
TEST(PrintedLabels, AgreeWithTheMapSource) {
    std::ifstream in(std::string(ENVOY_SOURCE_DIR) + "/data/map/europe.txt");
    const auto parse = ParseMapGeometry(in);
    ASSERT_TRUE(parse.geometry.has_value()) << parse.error;
    int differing = 0;
    for (const auto& region : parse.geometry->regions) {
        if (!region.isProvince) {
            continue;
        }
        // PrintedLabel returns empty when the label equals the name. The count of 7 pins the
        // table's size, so a label added to or dropped from the map source shows up here.
        const bool same = region.label == region.name;
        differing += same ? 0 : 1;
        EXPECT_EQ(PrintedLabel(region.name), same ? "" : region.label) << region.name;
    }
    EXPECT_EQ(differing, 7);
}

TEST(PrintedLabels, HelpFileNamesEveryProvinceByItsAbbreviation) {
    testing::ViewFixture f;
    std::ifstream in(std::string(ENVOY_SOURCE_DIR) + "/data/envoyhlp.txt", std::ios::binary);
    const std::string help{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The search starts at the PROVINCES heading, so mentions earlier in the help text do not
    // count.
    const auto list = help.find("PROVINCES");
    ASSERT_NE(list, std::string::npos);
    const std::string provinces = help.substr(list);
    // The pattern needs the abbreviation at the start of the text or after a space or newline,
    // followed by a space and a capital letter. That rules out a match inside a word or a bare
    // abbreviation with no name after it.
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& abbrev = f.view.m_provinces[p].abbrev;
        // The abbreviation starts an entry and a name follows it.
        EXPECT_TRUE(std::regex_search(provinces, std::regex("(^|[ \n])" + abbrev + " [A-Z]")))
            << abbrev;
    }
}

}  // namespace
}  // namespace envoy
