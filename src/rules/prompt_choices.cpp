/*
 * Decides which provinces the rules accept as a retreat or build answer. MayRetreatTo and
 * MayBuildIn each judge one province, and RetreatOptions and BuildSites run every candidate
 * through them, so a list holds exactly what the single check accepts.
 */
#include "rules/prompt_choices.h"

#include <algorithm>

namespace envoy::rules {
namespace {

// Provinces are numbered from 1 to kProvinceCount; zero, negative and larger numbers are refused
// before any province record is indexed.
bool IsProvince(int p) {
    return p >= 1 && p <= kProvinceCount;
}

}  // namespace

bool MayRetreatTo(const GameState& game, RuleSet rules, const RetreatRecord& retreat,
                  int province) {
    const auto options = retreat.options.begin();
    // The count is clamped to 0..kMaxRetreatOptions so the search stays inside the options array;
    // a count of -3 searches nothing and refuses every province.
    const auto end = options + std::clamp(retreat.optionCount, 0, kMaxRetreatOptions);
    if (!IsProvince(province) || std::find(options, end, province) == end) {
        return false;
    }
    const bool open = game.m_provinces[province].IsEmpty();
    // Under the standard rules a province another retreat already went to still counts as open;
    // any other rule set accepts only an empty province.
    if (rules == RuleSet::kStandard) {
        return open || game.m_retreatArrivals.arrived[province];
    }
    return open;
}

std::vector<int> RetreatOptions(const GameState& game, RuleSet rules,
                                const RetreatRecord& retreat) {
    std::vector<int> open;
    const int count = std::clamp(retreat.optionCount, 0, kMaxRetreatOptions);
    // Each option is checked again through MayRetreatTo, so an option listed twice in the record
    // appears twice in the result.
    std::copy_if(retreat.options.begin(), retreat.options.begin() + count, std::back_inserter(open),
                 [&](int p) { return MayRetreatTo(game, rules, retreat, p); });
    return open;
}

bool MayBuildIn(const GameState& game, RuleSet rules, int power, int unitType, int province) {
    if (!IsProvince(province)) {
        return false;
    }
    const auto& record = game.m_provinces[province];
    // Ownership is required only under the standard rules; otherwise an empty home supply centre
    // is accepted whoever holds it.
    const bool owned = rules != RuleSet::kStandard || record.scOwner == power;
    return record.IsEmpty() && record.IsSupplyCentre() && record.HomePower() == power && owned &&
           (unitType != kFleet || game.IsCoastal(province));
}

std::vector<int> BuildSites(const GameState& game, RuleSet rules, int power, int unitType) {
    std::vector<int> sites;
    // Scanning 1 to kProvinceCount yields the sites in ascending province order.
    for (int p = 1; p <= kProvinceCount; ++p) {
        if (MayBuildIn(game, rules, power, unitType, p)) {
            sites.push_back(p);
        }
    }
    return sites;
}

}  // namespace envoy::rules
