// The answers to the phase driver's prompts: a retreat, a disband or a build, each taken from
// the province named at the end of the entry text.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "entry/entry_text.h"
#include "game/command_ids.h"
#include "game/rule_set.h"
#include "phases/simultaneous_retreats.h"
#include "play/envoy_view.h"
#include "play/prompts.h"
#include "rules/rules.h"

namespace envoy {
namespace {

// Where SelectCoast takes a newly built unit to come from: a fleet there is always asked.
constexpr int kBuildSource = 99;

int SpareCentres(const GameState& game, int power) {
    return game.m_powers[power].scCount - game.m_powers[power].unitCount;
}

// Keeps, in list order, no more entries of each power than it still has builds to make.
void DropBuildsNoLongerOwed(GameState& game) {
    std::array<int, kPowerCount + 1> kept{};
    int count = 0;
    for (int i = 1; i <= game.m_buildCount; ++i) {
        const int power = game.m_buildList[i];
        if (kept[power] < SpareCentres(game, power)) {
            ++kept[power];
            game.m_buildList[++count] = power;
        }
    }
    game.m_buildCount = count;
}

// A unit disbanded instead of retreating may free a build. Entries that are no longer owed are
// normally left for the phase driver to skip; only a full list is cleared of them, and since
// the builds truly owed never exceed the 34 centres, an owed build always finds its place.
void AppendBuildAfterDisband(GameState& game, int power) {
    if (game.m_buildCount >= kMaxBuildEntries) {
        DropBuildsNoLongerOwed(game);
    }
    if (game.m_buildCount < kMaxBuildEntries) {
        game.m_buildList[++game.m_buildCount] = power;
    }
}

// After a centre changed hands, what each power owes follows from its counts alone. With at most
// 34 centres and 34 units neither list can outgrow its 34 places; a damaged game could, so the
// lists are bounded all the same.
void RebuildAdjustmentLists(GameState& game) {
    game.m_buildCount = 0;
    game.m_disbandCount = 0;
    for (int power = 1; power <= kPowerCount; ++power) {
        const int spare = SpareCentres(game, power);
        for (int i = 0; i < spare && game.m_buildCount < kMaxBuildEntries; ++i) {
            game.m_buildList[++game.m_buildCount] = power;
        }
        for (int i = 0; i < -spare && game.m_disbandCount < kMaxDisbandEntries; ++i) {
            game.m_disbandList[++game.m_disbandCount] = power;
        }
    }
}

// The coast the window's question gives, asked as the operation asks it.
Coast AskedCoast(CEnvoyView& view, int province, const PlayResult& asked) {
    return CoastOfAnswer(province, view.Ui().AskCoast(asked.coastQuestion));
}

}  // namespace

void CEnvoyView::EnterRetreat() {
    if (m_retreatCount <= 0) {
        NextPhasePrompt();
        return;
    }
    const int destination = FindProvince(entry_text::LastThree(m_entryText));
    GamePlay play(*this);
    auto result = play.Retreat(destination);
    if (result.kind == PlayResult::Kind::kCoastAsked) {
        result = play.Retreat(destination, AskedCoast(*this, destination, result));
    }
    if (result.kind != PlayResult::Kind::kQuestion) {
        return;
    }
    if (Ask(result.message)) {
        play.DisbandRetreatingUnit();
    } else {
        m_entryText = prompts::Retreat(*this, m_retreats[m_retreatCount]);
        NextPhasePrompt();
    }
}

PlayResult CEnvoyView::TakeRetreat(int destination, Coast coast) {
    const RetreatRecord retreat = m_retreats[m_retreatCount];
    const Rules& rules = PlayedRules();
    const bool simultaneous = rules.RetreatsAtOnce();
    if (!rules.MayRetreatTo(*this, retreat, destination)) {
        return PlayResult::Question("Illegal Entry. Is this a Disband ?");
    }
    // Units that meet where they retreat to are disbanded: no coast is asked for them.
    const bool meets = simultaneous && simultaneous_retreats::Meets(*this, destination);
    if (coast == Coast::kNone && !meets) {
        if (const auto question = CoastQuestion(destination, retreat.province, retreat.unitType)) {
            return PlayResult::AskCoast(*question);
        }
    }

    if (simultaneous) {
        simultaneous_retreats::Arrive(*this, retreat, destination, coast);
        m_entryText.clear();
        --m_retreatCount;
        FinishStandardRetreats(simultaneous);
        StoreAndPromptNextPhase();
        return PlayResult::Accept();
    }
    auto& province = m_provinces[destination];
    province.unitOwner = retreat.owner;
    province.unitType = retreat.unitType;
    if (IsTwoCoastProvince(destination)) {
        SelectCoast(destination, retreat.province, coast);
    }
    RedrawUnit(destination);
    if (m_season == kFall && province.scInfo != 0 && province.scOwner != province.unitOwner) {
        if (province.scOwner != 0) {
            --m_powers[province.scOwner].scCount;
        }
        province.scOwner = retreat.owner;
        ++m_powers[retreat.owner].scCount;
        // The marker changes colour now, not at the repaint that ends the season.
        Ui().PaintCentreMarker(province.scRect, PowerColour(retreat.owner));
        RebuildAdjustmentLists(*this);
        ShowAdjustmentsAfterRetreats();
    }
    m_entryText.clear();
    --m_retreatCount;
    StoreAndPromptNextPhase();
    return PlayResult::Accept();
}

void CEnvoyView::DisbandRetreatingUnit() {
    if (m_retreatCount <= 0) {
        NextPhasePrompt();
        return;
    }
    const RetreatRecord retreat = m_retreats[m_retreatCount];
    --m_powers[retreat.owner].unitCount;
    --m_unitTotal;
    --m_retreatCount;
    const bool simultaneous = GameRules(Document()) == RuleSet::kStandard;
    if (m_season == kFall) {
        AppendBuildAfterDisband(*this, retreat.owner);
        if (!simultaneous) {
            ShowAdjustmentsAfterRetreats();  // the standard rules show them once all retreated
        }
    }
    FinishStandardRetreats(simultaneous);
    StoreAndPromptNextPhase();
}

void CEnvoyView::WaiveBuild() {
    if (m_buildCount > 0) {
        --m_buildCount;
        StoreAndPromptNextPhase();
    } else {
        NextPhasePrompt();
    }
}

void CEnvoyView::FinishStandardRetreats(bool simultaneous) {
    // Records of units with nowhere to go are dropped unasked, so they do not count.
    const auto first = m_retreats.begin() + 1;
    const bool answered = std::none_of(first, first + std::max(m_retreatCount, 0),
                                       [](const RetreatRecord& r) { return r.optionCount > 0; });
    if (!simultaneous || !answered) {
        return;
    }
    simultaneous_retreats::Finish(*this);
    if (m_season == kFall) {
        RebuildAdjustmentLists(*this);
        ShowAdjustmentsAfterRetreats();
    }
}

void CEnvoyView::EnterDisband() {
    if (m_disbandCount <= 0) {
        NextPhasePrompt();
        return;
    }
    const int power = m_disbandList[m_disbandCount];
    const auto result = GamePlay(*this).Disband(FindProvince(entry_text::LastThree(m_entryText)));
    if (result.kind == PlayResult::Kind::kRefused) {
        Tell(result.message);
        m_entryText = prompts::Disband(*this, power);
        NextPhasePrompt();
    }
}

PlayResult CEnvoyView::TakeDisband(int province) {
    const int power = m_disbandList[m_disbandCount];
    const int owner = m_provinces[province].unitOwner;  // province 0 is never occupied
    if (owner == 0 || owner != power) {
        return PlayResult::Refuse(owner == 0 ? std::string("That region is empty. Enter again.")
                                             : "That unit doesn't belong to " +
                                                   m_powers[power].name + ".\r\nEnter again.");
    }
    --m_powers[power].unitCount;
    --m_unitTotal;
    m_provinces[province].unitOwner = 0;
    m_provinces[province].unitType = kNoUnit;
    RedrawUnit(province);
    --m_disbandCount;
    StoreAndPromptNextPhase();
    return PlayResult::Accept();
}

void CEnvoyView::EnterBuild() {
    if (m_buildCount <= 0) {
        NextPhasePrompt();
        return;
    }
    const int province = FindProvince(entry_text::LastThree(m_entryText));
    const int unitType = Command::IsFleetButton(m_buildCommand) ? kFleet : kArmy;
    GamePlay play(*this);
    auto result = play.Build(province, unitType);
    if (result.kind == PlayResult::Kind::kCoastAsked) {
        result = play.Build(province, unitType, AskedCoast(*this, province, result));
    }
    if (result.kind != PlayResult::Kind::kQuestion) {
        return;
    }
    if (Ask(result.message)) {
        play.Waive();
    } else {
        NextPhasePrompt();
    }
}

PlayResult CEnvoyView::TakeBuild(int province, int unitType, Coast coast) {
    const int power = m_buildList[m_buildCount];
    const bool fleet =
        unitType == kNoUnit ? Command::IsFleetButton(m_buildCommand) : unitType == kFleet;
    if (!PlayedRules().MayBuildIn(*this, power, fleet ? kFleet : kArmy, province)) {
        return PlayResult::Question("Illegal Entry. Is this a 'No Build' ?");
    }
    // A fleet in Saint Petersburg is always asked for its coast.
    const bool asksCoast = province == kSaintPetersburg;
    if (asksCoast && coast == Coast::kNone) {
        if (const auto question = CoastQuestion(province, kBuildSource, fleet ? kFleet : kArmy)) {
            return PlayResult::AskCoast(*question);
        }
    }
    // The builder's choice of Army or Fleet stays for its next build, as its button does.
    m_buildCommand = (fleet ? Command::kFirstFleetButton : Command::kFirstArmyButton) - 1 + power;
    auto& record = m_provinces[province];
    ++m_powers[power].unitCount;
    ++m_unitTotal;
    record.unitType = fleet ? kFleet : kArmy;
    if (asksCoast) {
        SelectCoast(province, kBuildSource, coast);
    }
    record.unitOwner = power;
    RedrawUnit(province);
    --m_buildCount;
    StoreAndPromptNextPhase();
    return PlayResult::Accept();
}

}  // namespace envoy
