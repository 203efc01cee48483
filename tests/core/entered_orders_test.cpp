// Orders entered and not yet adjudicated are kept in the game file: saved and opened again they
// are the same orders with the same numbers, a reader that skips the block sees the game
// without them, and a section that cannot belong to the game is left out with a notice.
#include <gtest/gtest.h>
#include <unistd.h>

#include "entry/order_text.h"
#include "fakes/year_fixture.h"
#include "game/command_ids.h"
#include "game/entered_orders.h"
#include "game/extension_block.h"
#include "game/game_file.h"
#include "game/left_out.h"
#include "game/rule_set.h"

namespace envoy {
namespace {

const std::vector<std::string> kSpringOrders = {
    "Vie - Gal", "Bud S Vie - Gal", "Tri H", "Lon - Nth", "Edi S Lon H", "Par - Bur",
};
constexpr const char* kOrdersLeftOut =
    "The game's entered orders could not be read and were left out.";

class EnteredOrdersFile : public testing::YearFixture {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("envoy-orders-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::path file = dir / "game.stc";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void EnterOrders(const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            Order(line);
        }
    }
    // The current game with the given block after it.
    void WriteWithBlock(const ExtensionBlock& block) {
        auto bytes = WriteGameFile(f.doc);
        const auto extra = WriteExtensionBlock(block);
        bytes.insert(bytes.end(), extra.begin(), extra.end());
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
    }
    std::vector<std::string> Lines(const CEnvoyView& view) const {
        return {view.m_orderLines.begin() + 1, view.m_orderLines.begin() + 1 + view.m_orderCount};
    }
};

// A document and view that opened the file, as the window opens it.
struct Reopened {
    testing::FakePlatform platform;
    CEnvoyDoc doc{testing::BuildDataFiles()};
    CEnvoyView view{doc, platform};
    explicit Reopened(const std::filesystem::path& file) {
        if (doc.OnOpenDocument(file) != OpenResult::Ok) {
            throw std::runtime_error("the game did not open");
        }
        view.OnInitialUpdate();
    }
};

TEST_F(EnteredOrdersFile, SavedAndOpenedTheyAreTheOrdersAsEntered) {
    Season({"Mar - Spa"});
    v.StoreAndPromptNextPhase();  // nothing owed: into the fall
    EnterOrders(kSpringOrders);
    v.DeleteMoveOrder(2);  // "Tri H" goes, and the orders after it move up a number
    EXPECT_TRUE(f.doc.IsModified());
    EXPECT_TRUE(v.UpdateCommand(Command::kSave).enabled);
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    EXPECT_FALSE(v.UpdateCommand(Command::kSave).enabled);

    // The game part is the plain format's, and a reader of that alone sees no order.
    const auto bytes = *ReadFileBytes(file);
    std::size_t gameLength = 0;
    const auto plain = ReadGameFile(bytes, f.doc, &gameLength);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + static_cast<long>(gameLength)),
              WriteGameFile(f.doc));

    Reopened r(file);
    EXPECT_FALSE(r.doc.LeftOutOnOpen().Any());
    EXPECT_FALSE(r.doc.IsModified());
    ASSERT_EQ(r.view.m_orderCount, v.m_orderCount);
    EXPECT_EQ(Lines(r.view), Lines(v));
    for (int n = 1; n <= v.m_orderCount; ++n) {
        EXPECT_EQ(r.view.m_orders[n], v.m_orders[n]) << n;
    }
    ASSERT_NE(r.platform.movesDialog, nullptr);
    EXPECT_EQ(r.platform.movesDialog->lines,
              (std::vector<std::string>{"1. Vie - Gal", "2. Bud S Vie - Gal", "3. Lon - Nth",
                                        "4. Edi S Lon H", "5. Par - Bur"}));
    EXPECT_EQ(r.view.m_mode, EntryMode::kGetMove);
    EXPECT_EQ(r.doc.History(), f.doc.History());

    // Both adjudicate the same season; the orders are then no longer kept.
    v.Adjudicate();
    r.view.Adjudicate();
    EXPECT_EQ(WriteGameFile(r.doc), WriteGameFile(f.doc));
    ASSERT_TRUE(r.doc.OnSaveDocument(file));
    ExtensionBlock block;
    const auto after = *ReadFileBytes(file);
    ReadGameFile(after, r.doc, &gameLength);
    ReadExtensionBlock(std::span(after).subspan(gameLength), block);
    EXPECT_EQ(block.Find(kEnteredOrdersTag), nullptr);
}

TEST_F(EnteredOrdersFile, AGameWithoutOrdersIsWrittenAsBefore) {
    EnterOrders({"Vie - Gal"});
    v.ClearMoves();
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    EXPECT_EQ(*ReadFileBytes(file), WriteGameFile(f.doc));
}

TEST_F(EnteredOrdersFile, ASectionThatCannotBelongToTheGameIsLeftOut) {
    const auto orders = [](std::vector<std::string> lines) { return KeptOrdersOf(lines, {}); };
    const auto good = EncodeEnteredOrders(orders({"Vie - Gal", "Tri H"}), f.doc);
    GameState fall = f.doc;
    fall.m_season = kFall;
    GameState retreating = f.doc;
    retreating.m_retreatCount = 1;
    auto unknownVersion = good;
    unknownVersion[0] = 2;
    auto huge = good;
    huge[12] = 0xFF;  // the count of orders

    struct Case {
        const char* name;
        std::vector<std::uint8_t> section;
    };
    const std::vector<Case> cases = {
        {"garbage", {1, 2, 3}},
        {"cut short", {good.begin(), good.end() - 2}},
        {"bytes after the orders",
         [&] {
             auto longer = good;
             longer.push_back(0);
             return longer;
         }()},
        {"a version to come", unknownVersion},
        {"a count past the units", huge},
        {"another season", EncodeEnteredOrders(orders({"Vie - Gal"}), fall)},
        {"no unit there", EncodeEnteredOrders(orders({"Gal - Vie"}), f.doc)},
        {"two orders for a unit", EncodeEnteredOrders(orders({"Vie - Gal", "Vie H"}), f.doc)},
        {"a line clicks cannot make", EncodeEnteredOrders(orders({"Vie X Gal"}), f.doc)},
        {"a province not on the map", EncodeEnteredOrders(orders({"Vie - Xyz"}), f.doc)},
        {"terminal escapes", EncodeEnteredOrders(orders({"Vie - \x1b[2J"}), f.doc)},
    };
    for (const auto& c : cases) {
        ExtensionBlock block;
        block.Set(kEnteredOrdersTag, c.section);
        block.Set("RULE", {1, 0, 0, 0});
        WriteWithBlock(block);
        Reopened r(file);
        EXPECT_EQ(r.view.m_orderCount, 0) << c.name;
        EXPECT_TRUE(r.doc.EnteredOrders().empty()) << c.name;
        EXPECT_EQ(LeftOutNotice(r.doc.LeftOutOnOpen()), kOrdersLeftOut) << c.name;
        EXPECT_TRUE(r.platform.messages.empty()) << c.name;  // no order was refused one by one
        EXPECT_EQ(WriteGameFile(r.doc), WriteGameFile(f.doc)) << c.name;
        EXPECT_NE(r.doc.Extensions().Find("RULE"), nullptr) << c.name;
    }
    // Orders kept for a game that is between phases cannot have been entered in it.
    EXPECT_FALSE(
        DecodeEnteredOrders(EncodeEnteredOrders(orders({"Vie - Gal"}), retreating), retreating));
    EXPECT_TRUE(DecodeEnteredOrders(good, f.doc));
}

TEST_F(EnteredOrdersFile, FieldsOfALaterVersionStayWithTheirOrder) {
    auto kept = KeptOrdersOf(std::vector<std::string>{"Vie - Gal", "Lon - Nth", "Par - Bur"}, {});
    kept[1].fields.push_back({"COST", {2}});
    kept[2].fields.push_back({"VIAC", {}});
    ExtensionBlock block;
    block.Set(kEnteredOrdersTag, EncodeEnteredOrders(kept, f.doc));
    WriteWithBlock(block);

    Reopened r(file);
    EXPECT_EQ(r.doc.EnteredOrders(), kept);
    r.view.DeleteMoveOrder(0);  // the orders move up a number, each with its own fields
    r.view.DeleteMoveOrder(0);
    r.view.m_hoverProvince = "Lon";
    r.view.OnLButtonDown();
    r.view.m_hoverProvince = "Eng";
    r.view.OnLButtonDown();  // London's fleet ordered again, elsewhere: its field is gone
    ASSERT_EQ(r.doc.EnteredOrders().size(), 2u);
    EXPECT_EQ(r.doc.EnteredOrders()[0], kept[2]);
    EXPECT_EQ(r.doc.EnteredOrders()[1], (KeptOrder{"Lon - Eng", {}}));
}

TEST_F(EnteredOrdersFile, WhatALineDoesNotSayIsKeptWithIt) {
    SetGameRules(f.doc, RuleSet::kStandard);
    EnterCheckedLines(v, CheckOrderText("France:\nF Bre - MAO\nA Mar - Spa via convoy\n"
                                        "Russia: F StP/sc - Bot",
                                        v, RuleSet::kStandard));
    ASSERT_EQ(v.m_orderCount, 3);
    EXPECT_EQ(v.m_orders[2].details, (OrderDetails{.power = 5, .viaConvoy = true}));
    ASSERT_TRUE(f.doc.OnSaveDocument(file));

    Reopened r(file);
    EXPECT_FALSE(r.doc.LeftOutOnOpen().Any());
    EXPECT_EQ(Lines(r.view), (std::vector<std::string>{"Bre - MAt", "Mar - Spa", "StP - Bot"}));
    for (int n = 1; n <= v.m_orderCount; ++n) {
        EXPECT_EQ(r.view.m_orders[n].details, v.m_orders[n].details) << n;
    }
    EXPECT_EQ(r.view.m_orders[3].details.coast, Coast::kSouth);

    // Fields that name what cannot be leave the section out.
    const auto kept = [](const char* line, OrderField field) {
        return std::vector<KeptOrder>{{line, {std::move(field)}}};
    };
    for (const auto& bad : {kept("Vie - Gal", {"TCST", {1}}), kept("Vie - Gal", {"POWR", {8}}),
                            kept("Vie - Gal", {"UCST", {4}}), kept("Vie - Gal", {"CNVY", {1}})}) {
        EXPECT_FALSE(DecodeEnteredOrders(EncodeEnteredOrders(bad, f.doc), f.doc));
    }
}

TEST_F(EnteredOrdersFile, BackAndForwardLeaveNoOrdersOfAnotherSeason) {
    Season({"Vie - Gal", "Mar - Spa"});
    EnterOrders({"Gal - War"});
    f.platform.answers.push_back(true);  // discard the entered order
    v.OnBack();
    // Spring is shown with its own adjudicated orders entered again, and those are what a
    // save keeps.
    EXPECT_EQ(Lines(v), (std::vector<std::string>{"Vie - Gal", "Mar - Spa"}));
    ASSERT_TRUE(f.doc.OnSaveDocument(file));
    Reopened r(file);
    EXPECT_EQ(r.view.m_caption, "Spring 1901");
    EXPECT_EQ(Lines(r.view), Lines(v));
    r.view.OnForward();
    EXPECT_EQ(r.view.m_orderCount, 0);
    EXPECT_TRUE(r.doc.EnteredOrders().empty());
}

}  // namespace
}  // namespace envoy
