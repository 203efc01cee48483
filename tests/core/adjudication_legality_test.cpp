/*
 * Checks how the adjudication treats orders it refuses. Each refused order raises one exclamation
 * message captioned "Envoy", fails, and keeps its entered text in the report, while the legal
 * orders that only look remote raise nothing. Several refused orders report in the checks' pass
 * order, not in entry order.
 */
#include "core/adjudication_fixture.h"

namespace envoy {
namespace {

using testing::SeasonRunner;

TEST(AdjudicationLegality, EveryIllegalOrderIsToldAndHolds) {
    struct Case {
        const char* unit;
        const char* order;
        // An empty message marks a case whose order must pass the checks.
        const char* message;  // "" for a legal order
    };
    const Case cases[] = {
        {"A A Vie", "Vie C Bud - Ser", "Unit in Vie can not convoy."},
        {"A F Tri", "Tri C Bud - Ser", "Unit in Tri can not convoy."},
        {"A F Tri", "Tri - Ion", "Fleet in Tri can not move to a remote destination."},
        {"A A Tri", "Tri - Adr", "Army in Tri moves or supports an action in a water body."},
        {"A A Tri", "Tri S Bud - Adr", "Army in Tri moves or supports an action in a water body."},
        {"A F Adr", "Adr S Bud - Tyr",
         "Fleet in Adr moves or supports an action in a remote destination."},
        {"A F Tri", "Tri - Vie",
         "Fleet in Tri moves or supports an action\r\nin a dry land that is not situated along "
         "the coast line."},
        {"A F Tri", "Tri S Bud - Vie",
         "Fleet in Tri moves or supports an action\r\nin a dry land that is not situated along "
         "the coast line."},
        {"A A Vie", "Vie S Ven H", "Unit in Vie is giving support in a remote destination."},
        {"A A Vie", "Vie - Ven", ""},  // an army's remote move waits for a convoy
        {"A F Tri", "Tri - Ven", ""},  // both coasts touch the Adriatic
        {"A F Adr", "Adr - Tri", ""},
        {"A F Tri", "Tri S Ven - Adr", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        SeasonRunner s;
        // Every case also places an Austrian army in Bud, the unit the convoys and supports name.
        s.SetUpBoard({c.unit, "A A Bud"});
        s.Enter({c.order});
        s.v.Adjudicate();
        const auto messages = s.f.platform.MessageTexts();
        // A legal case checks only that no message was raised, not its result.
        if (*c.message == '\0') {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_EQ(s.f.platform.messages[0].caption, "Envoy");
        EXPECT_EQ(s.f.platform.messages[0].icon, MessageIcon::Exclamation);
        // With one order entered the results hold one letter, and N shows the refused order
        // failed.
        EXPECT_EQ(s.Results(), "N");
        EXPECT_EQ(s.v.m_orderLines[1], c.order);  // the report shows it as entered
    }
}

TEST(AdjudicationLegality, MessagesComeInPassOrderAndIllegalMovesStillAttack) {
    SeasonRunner s;
    s.SetUpBoard({"A A Vie", "A F Tri", "A A Bud", "I F Adr", "I A Ven", "I A Tyr"});
    s.Enter({"Vie S Ven H", "Bud - Adr", "Tri - Ion", "Ven C Tyr - Pie", "Adr H", "Tyr H"});
    s.v.Adjudicate();
    // The messages follow the checks, not the entry order: the convoy check first, then the remote
    // fleet move, then the move into water, then the remote support. In the results the fifth
    // letter is Adr's hold, attacked by the refused Bud - Adr, and Tyr's unattacked hold gives the
    // only Y.
    EXPECT_EQ(s.f.platform.MessageTexts(),
              (std::vector<std::string>{
                  "Unit in Ven can not convoy.",
                  "Fleet in Tri can not move to a remote destination.",
                  "Army in Bud moves or supports an action in a water body.",
                  "Unit in Vie is giving support in a remote destination.",
              }));
    // Holds are marked before the checks, so the illegal move still counts against Adr.
    EXPECT_EQ(s.Results(), "NNNNNY");
}

}  // namespace
}  // namespace envoy
