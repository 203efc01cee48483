// The two rule sets behind the rules' interface: each adjudicator with what it accepts as answers.
#include "adjudication/adjudicator.h"
#include "adjudication/standard/standard_adjudication.h"
#include "rules/prompt_choices.h"
#include "rules/rules.h"

namespace envoy {
namespace {

// Envoy's fixed passes. Retreats are entered one after the other; builds go in any empty home
// centre.
class ClassicRules final : public Rules {
public:
    RuleSet Set() const override { return RuleSet::kClassic; }
    void Adjudicate(MovementSeason& season) const override { Adjudicator(season).ResolveOrders(); }
    bool MayRetreatTo(const GameState& game, const RetreatRecord& retreat,
                      int province) const override {
        return rules::MayRetreatTo(game, RuleSet::kClassic, retreat, province);
    }
    bool RetreatsAtOnce() const override { return false; }
    bool MayBuildIn(const GameState& game, int power, int unitType, int province) const override {
        return rules::MayBuildIn(game, RuleSet::kClassic, power, unitType, province);
    }
    bool TakesMoveInPlaceAsWritten() const override { return false; }
    bool NamesCoastWithOrder() const override { return false; }
};

// The rules as players apply them: every order decided from the orders it depends on.
class StandardRules final : public Rules {
public:
    RuleSet Set() const override { return RuleSet::kStandard; }
    void Adjudicate(MovementSeason& season) const override { standard::ResolveOrders(season); }
    bool MayRetreatTo(const GameState& game, const RetreatRecord& retreat,
                      int province) const override {
        return rules::MayRetreatTo(game, RuleSet::kStandard, retreat, province);
    }
    bool RetreatsAtOnce() const override { return true; }
    bool MayBuildIn(const GameState& game, int power, int unitType, int province) const override {
        return rules::MayBuildIn(game, RuleSet::kStandard, power, unitType, province);
    }
    bool TakesMoveInPlaceAsWritten() const override { return true; }
    bool NamesCoastWithOrder() const override { return true; }
};

}  // namespace

const Rules& RulesFor(RuleSet set) {
    static const ClassicRules classic;
    static const StandardRules standard;
    if (set == RuleSet::kStandard) {
        return standard;
    }
    return classic;
}

}  // namespace envoy
