// The situation report, the help text and where to find the rules.
#include <fstream>

#include "play/envoy_view.h"

namespace envoy {
namespace {

// Only the start of the help file is shown: a bound, so that a huge or endless file cannot
// fill the text window. The help outgrew the original 3000 bytes once it had to list every
// abbreviation, the history and the two rule sets.
constexpr std::streamsize kHelpLimit = 16384;

constexpr const char* kHelpMissing =
    "The file 'envoyhlp.txt' wasn't found.\r\nPlease make sure this file is located in the same "
    "folder as Envoy.exe";

constexpr const char* kRulesText =
    "To obtain the Rules of the game of Statecraft,\r\n"
    "please contact Quillmarsh & Tolley Games:\r\n"
    "14 Lantern Row, Eastbrook Mews, Farrowdale FD3 9QX\r\n"
    "Telephone (555) 0192-4471";

}  // namespace

void CEnvoyView::ShowSituation() {
    Ui().ShowTextWindow("Current Situation", SituationReport());
}

std::string CEnvoyView::SituationReport() const {
    std::string report;
    for (int power = 1; power <= kPowerCount; ++power) {
        const auto& record = m_powers[power];
        if (record.scCount != 0 || record.unitCount != 0) {
            report += record.name + ": \r\n" + PowerSituation(power) + "\r\n\r\n";
        }
    }
    return report;
}

std::string CEnvoyView::PowerSituation(int power) const {
    std::string centres;
    std::string armies;
    std::string fleets;
    int armyCount = 0;
    int fleetCount = 0;
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto& province = m_provinces[p];
        if (province.scOwner == power) {
            centres += province.abbrev + " ";
        }
        if (province.unitOwner == power && province.unitType == kArmy) {
            armies += province.abbrev + " ";
            ++armyCount;
        }
        if (province.unitOwner == power && province.unitType == kFleet) {
            fleets += province.abbrev + " ";
            ++fleetCount;
        }
    }
    // The centre count is the power's own tally, which the editor may leave out of step with
    // the map; the unit counts are what stands on the board.
    return std::to_string(m_powers[power].scCount) + " SC:  " + centres + "\r\n" +
           std::to_string(armyCount) + " A:  " + armies + "\r\n" + std::to_string(fleetCount) +
           " F:  " + fleets;
}

void CEnvoyView::ShowHelp() {
    const auto path = Document().Files().Find(kHelpFile);
    std::ifstream in;
    if (path) {
        in.open(*path, std::ios::binary);
    }
    if (!in.is_open()) {
        Ui().MessageBox(kHelpMissing, kApplicationTitle, MessageIcon::Exclamation,
                        MessageButtons::Ok);
        return;
    }
    std::string text(static_cast<std::size_t>(kHelpLimit), '\0');
    in.read(text.data(), kHelpLimit);
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The text window shows a C string: a zero byte ends it.
    if (const auto zero = text.find('\0'); zero != std::string::npos) {
        text.resize(zero);
    }
    Ui().ShowTextWindow("Help", text);
}

void CEnvoyView::ShowRules() {
    Ui().MessageBox(kRulesText, kMessageCaption, MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace envoy
