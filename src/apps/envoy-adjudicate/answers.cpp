#include "answers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "game/command_ids.h"
#include "game/players_notation.h"
#include "order_lines.h"
#include "quoting.h"

namespace envoy::batch {
namespace {

constexpr std::size_t kAbbrevLength = 3;

struct ParsedAnswer {
    bool givesUp = false;  // "disband" or "none"
    char unit = 0;         // 'A' or 'F': the Build Bar button to press first; 0 for none
    std::string province;
    std::optional<int> coastButton;  // the coast question's answer, when a coast was named
};

// The first coast of each two-coast province, as the coast question names it; the second coast
// is the south coast in all three.
struct FirstCoast {
    int province;
    std::string_view name;
};
constexpr std::array<FirstCoast, 3> kFirstCoasts = {{
    {kSaintPetersburg, "nc"},
    {kBulgaria, "ec"},
    {kSpain, "nc"},
}};
constexpr int kFirstCoastButton = 1;
constexpr int kSecondCoastButton = 0;

std::optional<int> CoastButton(int province, std::string_view coast) {
    const auto it =
        std::find_if(kFirstCoasts.begin(), kFirstCoasts.end(),
                     [province](const FirstCoast& c) { return c.province == province; });
    if (it == kFirstCoasts.end()) {
        return std::nullopt;
    }
    if (coast == it->name) {
        return kFirstCoastButton;
    }
    if (coast == "sc") {
        return kSecondCoastButton;
    }
    return std::nullopt;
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
        answer.unit = text[0];
        text.remove_prefix(2);
    }
    const int province = game.FindProvince(text.substr(0, kAbbrevLength));
    if (province == 0) {
        return std::nullopt;
    }
    answer.province = std::string(text.substr(0, kAbbrevLength));
    if (text.size() == kAbbrevLength) {
        return answer;
    }
    if (text[kAbbrevLength] != '/') {
        return std::nullopt;
    }
    answer.coastButton = CoastButton(province, text.substr(kAbbrevLength + 1));
    return answer.coastButton ? std::optional(answer) : std::nullopt;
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
    return answer.unit == 0 || mode == EntryMode::kGetBuild;
}

std::string WithoutTrailingBlanks(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Presses the builder's own Army or Fleet button, which is all the Build Bar offers during a
// build.
bool PressUnitButton(CEnvoyView& view, char unit) {
    const int power = Command::PowerOfButton(view.m_buildCommand);
    const int id =
        (unit == 'F' ? Command::kFirstFleetButton : Command::kFirstArmyButton) - 1 + power;
    if (!view.UpdateCommand(id).enabled) {
        return false;
    }
    view.SelectBuildUnit(id);
    return true;
}

// A click on the province with Fast Entry on: the program takes the line at once.
void Click(CEnvoyView& view, const std::string& province) {
    view.m_fastEntry = true;
    view.m_hoverProvince = province;
    view.OnLButtonDown();
    view.m_hoverProvince.clear();
}

// Enters one answer that fits the prompt; false when the program refused it (it said why).
bool Enter(CEnvoyView& view, BatchPlatform& platform, const ParsedAnswer& answer,
           const Answer& original) {
    const GameState before = view;
    if (answer.givesUp) {
        // Enter on the bare prompt names no place, so the program asks whether the unit is to
        // be disbanded or the build left out; the Yes is laid ready.
        platform.AnswerNextQuestionYes();
        view.EnterMove();
        return true;
    }
    if (answer.unit != 0 && !PressUnitButton(view, answer.unit)) {
        platform.Report(original.origin + " does not fit \"" +
                        WithoutTrailingBlanks(view.m_entryText) + "\": " + Quote(original.text));
        return false;
    }
    const std::string line = view.m_entryText + answer.province;
    if (answer.coastButton) {
        platform.AnswerNextCoast(*answer.coastButton);
    }
    Click(view, answer.province);
    // Every accepted answer moves, builds or removes a unit; a refusal leaves the game as it
    // was and sets the same prompt again.
    if (static_cast<const GameState&>(view) == before) {
        platform.DropUnaskedCoast();
        platform.Report(original.origin + " was refused: " + line);
        return false;
    }
    if (platform.DropUnaskedCoast()) {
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
