/*
 * Counts refusals per reason in a map: Show lets the first kShownPerReason of each reason through
 * and counts the rest as hidden. Summary then reports only the reasons that had hidden refusals,
 * in the map's sorted order.
 */
#include "repeated_refusals.h"

namespace envoy::batch {

bool RepeatedRefusals::Show(const std::string& reason) {
    // operator[] creates a zero count the first time a reason is seen.
    auto& count = m_reasons[reason];
    if (count.shown < kShownPerReason) {
        ++count.shown;
        return true;
    }
    ++count.hidden;
    return false;
}

std::vector<std::string> RepeatedRefusals::Summary() const {
    std::vector<std::string> lines;
    for (const auto& [reason, count] : m_reasons) {
        if (count.hidden > 0) {
            lines.push_back(std::to_string(count.hidden) +
                            (count.hidden == 1 ? " more line was" : " more lines were") +
                            " refused for the same reason: " + reason);
        }
    }
    return lines;
}

}  // namespace envoy::batch
