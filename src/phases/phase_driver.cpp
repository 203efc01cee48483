// The phase driver: prompts for the pending retreats, builds and disbands one at a time, and
// closes the season when nothing is owed any more.
#include <algorithm>
#include <string>

#include "game/command_ids.h"
#include "play/envoy_view.h"
#include "play/prompts.h"

namespace envoy {
namespace {

bool IsUnitButtonOf(int command, int power) {
    return Command::IsBuildBarButton(command) && Command::PowerOfButton(command) == power;
}

}  // namespace

void CEnvoyView::NextPhasePrompt() {
    m_enterEnabled = false;
    m_resetEnabled = false;
    // Records of units that had nowhere to go are already off the board; skip them unasked.
    while (m_retreatCount > 0 && m_retreats[m_retreatCount].optionCount == 0) {
        --m_retreatCount;
    }
    if (m_retreatCount > 0) {
        ShowBuildBar(false);  // a game opened while a build was owed may have left it up
        m_entryText = prompts::Retreat(*this, m_retreats[m_retreatCount]);
        m_mode = EntryMode::kGetRetreat;
        return;
    }
    PromptBuild();
}

void CEnvoyView::PromptBuild() {
    if (m_buildCount == 0) {
        ShowBuildBar(false);
        PromptDisband();
        return;
    }
    m_resetEnabled = false;
    ShowBuildBar(true);
    const int power = m_buildList[m_buildCount];
    const auto& record = m_powers[power];
    if (record.scCount <= record.unitCount) {
        // Already built, or a retreat changed the counts since the list was made.
        --m_buildCount;
        NextPhasePrompt();
        return;
    }
    if (!IsUnitButtonOf(m_buildCommand, power)) {
        m_buildCommand = Command::kFirstArmyButton - 1 + power;
    }
    m_entryText =
        prompts::Build(*this, power, m_buildCommand < Command::kFirstFleetButton ? kArmy : kFleet);
    m_mode = EntryMode::kGetBuild;
}

void CEnvoyView::PromptDisband() {
    if (m_disbandCount > 0) {
        const int power = m_disbandList[m_disbandCount];
        const auto& record = m_powers[power];
        if (record.unitCount > record.scCount) {
            m_entryText = prompts::Disband(*this, power);
            m_mode = EntryMode::kGetDisband;
            return;
        }
        --m_disbandCount;
        NextPhasePrompt();
        return;
    }
    // A fleet that moved into a two-coast province kept the list of the coast it found there
    // while the season's retreats and adjustments were played; now it takes its own coast.
    SettleArrivedCoasts();
    AdvanceSeason();
}

void CEnvoyView::AdvanceSeason() {
    for (int i = 1; i <= kMaxOrders; ++i) {
        m_orders[i].strength = 0;
        m_orders[i].kind = 'H';
    }
    std::fill(m_orderResults.begin() + 1, m_orderResults.end(), 0);
    for (int p = 1; p <= kProvinceCount; ++p) {
        m_provinces[p].standoff = 0;
    }
    m_retreatArrivals.Clear();
    if (m_season == kFall) {
        m_season = kSpring;
        // A game file holds no later year: the last one repeats rather than make a game that
        // could be saved but never opened again.
        m_year = std::min(m_year + 1, kLatestYear);
    } else {
        m_season = kFall;
    }
    m_caption = (m_season == kFall ? "Fall " : "Spring ") + std::to_string(m_year);
    m_orderLineCount = 0;
    m_orderCount = 0;
    StoreToDocument();
    m_entryText.clear();
    m_mode = EntryMode::kNewSeason;
    Ui().InvalidateAll();
}

}  // namespace envoy
