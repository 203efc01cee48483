// Keyboard entry on the map: typed letters name a province exactly as a click on it would, and a
// few keys stand for the entry commands. Every abbreviation is three letters and no two differ
// only in case, so three letters name at most one province and no name is the start of another;
// the command keys are not letters, so no sequence is ambiguous.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "entry/entry_command_run.h"
#include "game/command_ids.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

constexpr char kEscape = 27;

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

bool StartsWithIgnoringCase(std::string_view abbrev, std::string_view typed) {
    return abbrev.size() >= typed.size() &&
           std::equal(typed.begin(), typed.end(), abbrev.begin(), SameLetter);
}

// The abbreviation that the typed letters begin, or nothing when none does. With three letters
// typed it is the province they name.
const ProvinceRecord* FirstMatch(const CEnvoyView& view, const std::string& typed) {
    const auto first = view.m_provinces.begin() + 1;
    const auto it = std::find_if(first, view.m_provinces.end(), [&](const ProvinceRecord& p) {
        return p.abbrev.size() == 3 && StartsWithIgnoringCase(p.abbrev, typed);
    });
    return it == view.m_provinces.end() ? nullptr : &*it;
}

void TypeLetter(CEnvoyView& view, char letter) {
    const std::string typed = view.m_typedKeys + letter;
    const auto* match = FirstMatch(view, typed);
    if (match == nullptr) {
        view.m_typedKeys.clear();  // a misspelt name is dropped whole; the user starts it again
        return;
    }
    if (typed.size() < 3) {
        view.m_typedKeys = typed;
        return;
    }
    // The typed name acts once, as a click on it; then the pointer's province is again the one
    // that clicks act on and the hover pane shows.
    view.m_typedKeys.clear();
    const std::string underPointer = view.m_hoverProvince;
    view.m_hoverProvince = match->abbrev;
    view.OnLButtonDown();
    view.m_hoverProvince = underPointer;
}

void RunCommandKey(CEnvoyView& view, int id) {
    if (RunEntryCommand(view, id)) {
        view.m_typedKeys.clear();  // the line has changed under the letters typed before
    }
}

}  // namespace

void CEnvoyView::OnKeyTyped(char key) {
    if (std::isalpha(static_cast<unsigned char>(key))) {
        TypeLetter(*this, key);
        return;
    }
    switch (key) {
        case '+':
            RunCommandKey(*this, Command::kSupports);
            break;
        case '~':
            RunCommandKey(*this, Command::kConvoys);
            break;
        case '\r':
        case '\n':
            RunCommandKey(*this, Command::kEnter);
            break;
        case kEscape:
            m_typedKeys.clear();
            RunCommandKey(*this, Command::kReset);
            break;
        case '\b':
            if (!m_typedKeys.empty()) {
                m_typedKeys.pop_back();
            }
            break;
        default:
            break;
    }
}

}  // namespace envoy
