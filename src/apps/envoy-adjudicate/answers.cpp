#include "answers.h"

#include <optional>
#include <string_view>

#include "game/players_notation.h"
#include "order_lines.h"
#include "play/game_play.h"
#include "play/prompts.h"
#include "quoting.h"

namespace envoy::batch {
namespace {

constexpr std::size_t kAbbrevLength = 3;

struct ParsedAnswer {
    bool givesUp = false;    // "disband" or "none"
    int unitType = kNoUnit;  // a build's Army or Fleet; kNoUnit for the prompt's
    int province = 0;
    std::string name;            // the province as written
    std::optional<Coast> coast;  // the coast named, for the coast question
};

// A coast named after a province ("nc", "ec", "sc"), when the province has it.
std::optional<Coast> CoastNamed(int province, std::string_view name) {
    const Coast coast = name == "nc"   ? Coast::kNorth
                        : name == "ec" ? Coast::kEast
                        : name == "sc" ? Coast::kSouth
                                       : Coast::kNone;
    return HasCoast(province, coast) ? std::optional(coast) : std::nullopt;
}

// Nothing when the text is no answer at all: no province of the map, or a coast the province
// does not have.
std::optional<ParsedAnswer> Parse(std::string_view text, const GameState& game) {
    ParsedAnswer answer;
    if (text == "disband" || text == "none") {
        answer.givesUp = true;
        return answer;
    }
    if (text.size() > 2 && (text[0] == 'A' || text[0] == 'F') && text[1] == ' ') {
        answer.unitType = text[0] == 'F' ? kFleet : kArmy;
        text.remove_prefix(2);
    }
    answer.province = game.FindProvince(text.substr(0, kAbbrevLength));
    if (answer.province == 0) {
        return std::nullopt;
    }
    answer.name = std::string(text.substr(0, kAbbrevLength));
    if (text.size() == kAbbrevLength) {
        return answer;
    }
    if (text[kAbbrevLength] != '/') {
        return std::nullopt;
    }
    answer.coast = CoastNamed(answer.province, text.substr(kAbbrevLength + 1));
    return answer.coast ? std::optional(answer) : std::nullopt;
}

// A build of a fleet in the players' notation names its coast where the province has two: the
// province where the fleet is built when it names none, else 0.
int FleetBuiltWithoutItsCoast(const std::string& text, const CEnvoyView& view) {
    if (!LooksLikePlayersLine(text, view)) {
        return 0;
    }
    const auto line = ReadPlayersLine(text, view);
    const Order& order = line.order;
    const bool missing = line.Accepted() && line.act == LineAct::kBuild &&
                         order.unitType == kFleet && IsTwoCoastProvince(order.province) &&
                         order.targetCoast == Coast::kNone;
    return missing ? order.province : 0;
}

// An answer in the players' notation as the answer it stands for: "A Ber R Pru" and
// "A Ber - Pru" as "Pru", "Build F StP/nc" as "F StP/nc", "Disband F Tri" as "Tri" (or
// "disband" when a retreat is asked), "Waive" as "none"; a header as nothing at all. Any other
// text is the answer as it is.
std::optional<std::string> AnswerOfPlayersLine(const std::string& text, const CEnvoyView& view) {
    if (!LooksLikePlayersLine(text, view)) {
        return text;
    }
    const auto line = ReadPlayersLine(text, view);
    const Order& order = line.order;
    const auto province = [&view](int p, Coast coast) { return FormatProvince(p, coast, view); };
    const bool retreating = view.m_mode == EntryMode::kGetRetreat;
    switch (line.Accepted() ? line.act : LineAct::kOrder) {
        case LineAct::kHeader:
            return std::nullopt;
        case LineAct::kWaive:
            return "none";
        case LineAct::kBuild:
            return std::string(order.unitType == kFleet  ? "F "
                               : order.unitType == kArmy ? "A "
                                                         : "") +
                   province(order.province, order.targetCoast);
        case LineAct::kDisband:
            return retreating ? "disband" : province(order.province, Coast::kNone);
        case LineAct::kRetreat:
            return province(order.target, order.targetCoast);
        case LineAct::kOrder:
            break;
    }
    const bool move = line.Accepted() && order.kind == OrderKind::kMove && retreating;
    return move ? province(order.target, order.targetCoast) : text;
}

bool Fits(const ParsedAnswer& answer, std::string_view mode, std::string_view text) {
    if (answer.givesUp) {
        return (mode == EntryMode::kGetRetreat && text == "disband") ||
               (mode == EntryMode::kGetBuild && text == "none");
    }
    return answer.unitType == kNoUnit || mode == EntryMode::kGetBuild;
}

std::string WithoutTrailingBlanks(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The prompt as the answer meets it: a build that names its unit has the prompt of that unit,
// as the builder's button would have set it.
std::string PromptAnswered(const CEnvoyView& view, const ParsedAnswer& answer) {
    if (answer.unitType == kNoUnit || view.m_mode != EntryMode::kGetBuild) {
        return view.m_entryText;
    }
    return prompts::Build(view, view.m_buildList[view.m_buildCount], answer.unitType);
}

PlayResult AnswerWith(GamePlay& play, std::string_view mode, const ParsedAnswer& answer,
                      Coast coast) {
    if (mode == EntryMode::kGetRetreat) {
        return play.Retreat(answer.province, coast);
    }
    if (mode == EntryMode::kGetBuild) {
        return play.Build(answer.province, answer.unitType, coast);
    }
    return play.Disband(answer.province);
}

// Enters one answer that fits the prompt; false when the program refused it (it said why).
bool Enter(CEnvoyView& view, BatchPlatform& platform, const ParsedAnswer& answer,
           const Answer& original) {
    GamePlay play(view);
    const std::string line = PromptAnswered(view, answer) + answer.name;
    const std::string mode = view.m_mode;
    auto result = !answer.givesUp                  ? AnswerWith(play, mode, answer, Coast::kNone)
                  : mode == EntryMode::kGetRetreat ? play.DisbandRetreatingUnit()
                                                   : play.Waive();
    const bool coastAsked = result.kind == PlayResult::Kind::kCoastAsked;
    if (coastAsked) {
        // Without a coast named, the first: what closing the question gives.
        const Coast coast = answer.coast.value_or(CoastOfAnswer(answer.province, 1));
        result = AnswerWith(play, mode, answer, coast);
    }
    if (!result.Accepted()) {
        platform.Report(result.message);
        platform.Report(original.origin + " was refused: " + line);
        return false;
    }
    if (answer.coast && !coastAsked) {
        platform.Report(original.origin + " names a coast, but the unit's coast was not asked: " +
                        Quote(original.text));
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<Answer>> ReadAnswerLines(std::istream& in) {
    auto lines = ReadOrderLines(in);
    if (!lines) {
        return std::nullopt;
    }
    std::vector<Answer> answers;
    for (auto& line : *lines) {
        answers.push_back(
            {"Line " + std::to_string(line.lineNumber), std::move(line.text), line.cut});
    }
    return answers;
}

bool EnterAnswers(CEnvoyView& view, BatchPlatform& platform, const std::vector<Answer>& answers) {
    for (const auto& answer : answers) {
        if (view.m_mode == EntryMode::kNewSeason) {
            platform.Report(answer.origin + " is left over: nothing more is owed before " +
                            view.m_caption + ": " + Quote(answer.text, answer.cut));
            return false;
        }
        if (const int site = FleetBuiltWithoutItsCoast(answer.text, view); site != 0) {
            platform.Report(answer.origin + " builds a fleet in " + view.m_provinces[site].abbrev +
                            " without naming its coast: " + Quote(answer.text, answer.cut));
            return false;
        }
        const auto meant = AnswerOfPlayersLine(answer.text, view);
        if (!meant) {
            continue;
        }
        const auto parsed = answer.cut ? std::nullopt : Parse(*meant, view);
        if (!parsed) {
            platform.Report(answer.origin + " names no province or coast of the map: " +
                            Quote(answer.text, answer.cut));
            return false;
        }
        if (!Fits(*parsed, view.m_mode, *meant)) {
            platform.Report(answer.origin + " does not fit \"" +
                            WithoutTrailingBlanks(view.m_entryText) + "\": " + Quote(answer.text));
            return false;
        }
        if (!Enter(view, platform, *parsed, answer)) {
            return false;
        }
    }
    return true;
}

std::string NextPrompt(const CEnvoyView& view) {
    const std::string state = view.m_mode == EntryMode::kNewSeason
                                  ? view.m_caption
                                  : WithoutTrailingBlanks(view.m_entryText);
    return "Next: " + view.m_mode + " " + state;
}

}  // namespace envoy::batch
