/*
 * Rules' list queries pass the object's rule set to the shared envoy::rules functions, which
 * decide every listed province.
 */
#include "rules/rules.h"

#include "rules/prompt_choices.h"

namespace envoy {

std::vector<int> Rules::RetreatOptions(const GameState& game, const RetreatRecord& retreat) const {
    return rules::RetreatOptions(game, Set(), retreat);
}

std::vector<int> Rules::BuildSites(const GameState& game, int power, int unitType) const {
    return rules::BuildSites(game, Set(), power, unitType);
}

}  // namespace envoy
