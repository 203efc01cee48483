#pragma once
// The rules a game is adjudicated by, kept with the game in its extension block. A game without
// the section, or with one this program cannot read, is played by the classic rules.

#include <optional>
#include <string>
#include <string_view>

#include "game/extension_block.h"

namespace envoy {

enum class RuleSet { kClassic, kStandard };

inline constexpr std::string_view kRuleSetTag = "RULE";

class CEnvoyDoc;

RuleSet ReadRuleSet(const ExtensionBlock& block);
// The classic rules remove the section, so a classic game is written exactly as before.
void WriteRuleSet(ExtensionBlock& block, RuleSet rules);

// The rules of the document's game; choosing others is a change of the document.
RuleSet GameRules(const CEnvoyDoc& document);
void SetGameRules(CEnvoyDoc& document, RuleSet rules);

// "classic" or "standard", as the batch tool and the settings name them.
std::string_view RuleSetName(RuleSet rules);
std::optional<RuleSet> RuleSetNamed(std::string_view name);

// The season caption as the status bar shows it: marked when the standard rules are on.
std::string CaptionWithRules(const std::string& caption, RuleSet rules);

}  // namespace envoy
