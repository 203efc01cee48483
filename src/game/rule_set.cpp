/*
 * Keeps the rule set as an extension section holding a version and a code, and maps it to and from
 * the names used by the settings and the batch tool. Only a section with exactly version 1 and
 * code 1 means standard. Everything else reads as classic.
 */
#include "game/rule_set.h"

#include <utility>

#include "game/archive.h"

namespace envoy {
namespace {

constexpr int32 kRuleSectionVersion = 1;
constexpr int32 kStandardCode = 1;

}  // namespace

RuleSet ReadRuleSet(const ExtensionBlock& block) {
    const auto* bytes = block.Find(kRuleSetTag);
    if (bytes == nullptr) {
        return RuleSet::kClassic;
    }
    ArchiveReader reader(*bytes);
    const int32 version = reader.Int();
    const int32 code = reader.Int();
    // A short, newer or unknown section falls back to the classic rules instead of failing.
    const bool standard = reader.Ok() && version == kRuleSectionVersion && code == kStandardCode;
    return standard ? RuleSet::kStandard : RuleSet::kClassic;
}

void WriteRuleSet(ExtensionBlock& block, RuleSet rules) {
    if (rules == RuleSet::kClassic) {
        block.Remove(kRuleSetTag);
        return;
    }
    ArchiveWriter writer;
    writer.Int(kRuleSectionVersion);
    writer.Int(kStandardCode);
    block.Set(kRuleSetTag, std::move(writer).Bytes());
}

std::string_view RuleSetName(RuleSet rules) {
    return rules == RuleSet::kStandard ? "standard" : "classic";
}

std::optional<RuleSet> RuleSetNamed(std::string_view name) {
    if (name == "classic") {
        return RuleSet::kClassic;
    }
    if (name == "standard") {
        return RuleSet::kStandard;
    }
    return std::nullopt;
}

std::string CaptionWithRules(const std::string& caption, RuleSet rules) {
    // An empty caption stays empty, so no lone marker appears.
    if (rules != RuleSet::kStandard || caption.empty()) {
        return caption;
    }
    return caption + " \u00B7 Std";  // a middle dot, in UTF-8 like every text of the program
}

}  // namespace envoy
