#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/order_failure.h"
#include "play/envoy_view.h"

namespace envoy {
namespace {

constexpr std::string_view kNewLine = "\r\n";
// The verdict that ends an order's line.
constexpr std::string_view kSucceeded = "   YES\r\n";
constexpr std::string_view kFailed = "   NO\r\n";

// Appends a power to a pending list; the lists are as long as the board has centres or
// units, so only damaged counts could fill one, and those entries are dropped.
template <typename List>
void AppendPower(List& list, int32& count, int power) {
    if (count + 1 < static_cast<int>(list.size())) {
        list[++count] = power;
    }
}

// Appends the pieces in turn, with no string built for the line they make.
template <typename... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    (text.append(pieces), ...);
}

}  // namespace

std::string CEnvoyView::BuildResultsReport() {
    std::string text;
    // Room for every line a season can have, so that the report grows in one allocation.
    text.reserve(512 + 32 * static_cast<std::size_t>(m_orderLineCount + m_retreatCount));

    for (int p = 1; p <= kPowerCount; ++p) {
        Append(text, m_powers[p].name, ":", kNewLine);
        for (int k = 1; k <= m_orderLineCount; ++k) {
            if (m_orders[k].unitOwner == p) {
                Append(text, m_orderLines[k], m_orderResults[k] != 0 ? kSucceeded : kFailed);
            }
        }
        text += kNewLine;
    }

    if (m_season == kFall) {
        std::vector<int> gained;
        for (int p = 1; p <= kProvinceCount; ++p) {
            auto& province = m_provinces[p];
            if (province.scInfo == 0 || province.unitOwner == 0 ||
                province.scOwner == province.unitOwner) {
                continue;
            }
            if (province.scOwner != 0) {
                --m_powers[province.scOwner].scCount;
            }
            ++m_powers[province.unitOwner].scCount;
            province.scOwner = province.unitOwner;
            gained.push_back(p);
        }
        text += kNewLine;
        for (const int p : gained) {
            Append(text, m_powers[m_provinces[p].scOwner].name, " gains ", m_provinces[p].abbrev,
                   kNewLine);
        }
    }

    for (int r = 1; r <= m_retreatCount; ++r) {
        auto& retreat = m_retreats[r];
        Append(text, kNewLine, kNewLine, m_powers[retreat.owner].name);
        ComputeRetreatOptions(r);
        if (retreat.optionCount > 0) {
            Append(text, " retreats unit in ", m_provinces[retreat.province].abbrev, " to: ");
            for (int o = 0; o < retreat.optionCount; ++o) {
                Append(text, m_provinces[retreat.options[o]].abbrev, " ");
            }
        } else {
            // The unit is already off the board; the phase driver drops its record.
            Append(text, " disbands unit in ", m_provinces[retreat.province].abbrev);
            --m_powers[retreat.owner].unitCount;
        }
    }
    text += kNewLine;

    if (m_season == kFall) {
        for (int p = 1; p <= kPowerCount; ++p) {
            const int difference = m_powers[p].scCount - m_powers[p].unitCount;
            if (difference > 0) {
                for (int n = 0; n < difference; ++n) {
                    AppendPower(m_buildList, m_buildCount, p);
                }
                Append(text, kNewLine, m_powers[p].name, " builds ", std::to_string(difference));
            } else if (difference < 0) {
                for (int n = 0; n < -difference; ++n) {
                    AppendPower(m_disbandList, m_disbandCount, p);
                }
                Append(text, kNewLine, m_powers[p].name, " disbands ", std::to_string(-difference));
            }
        }
    }

    Append(text, kNewLine, kNewLine, "*** Adjudicated with Envoy ***", kNewLine);
    m_entryText.clear();
    // The window adds why each failed order failed; the report itself stays as it is kept.
    m_results.report = text;
    Ui().ShowResults(text, ReportWithReasons(text, m_results.season, m_results.failures));
    return text;
}

void CEnvoyView::ShowAdjustmentsAfterRetreats() {
    if (m_results.report.empty()) {
        return;  // a game opened during its retreats: no Results window of its season
    }
    std::string shown = ReportWithReasons(m_results.report, m_results.season, m_results.failures);
    Append(shown, kNewLine, "After the retreats:");
    bool owed = false;
    for (int p = 1; p <= kPowerCount; ++p) {
        const int difference = m_powers[p].scCount - m_powers[p].unitCount;
        if (difference != 0) {
            Append(shown, kNewLine, m_powers[p].name, difference > 0 ? " builds " : " disbands ",
                   std::to_string(std::abs(difference)));
            owed = true;
        }
    }
    if (!owed) {
        Append(shown, kNewLine, "No builds or disbands");
    }
    Append(shown, kNewLine);
    Ui().ShowResults(m_results.report, shown);
}

void CEnvoyView::ComputeRetreatOptions(int r) {
    auto& retreat = m_retreats[r];
    retreat.optionCount = 0;
    retreat.options.fill(0);
    const int from = retreat.province;
    if (from < 1 || from > kProvinceCount) {
        return;
    }
    const auto& origin = m_provinces[from];
    const int neighbours = std::clamp(origin.adjCount, 0, kMaxNeighbours);
    for (int i = 0; i < neighbours; ++i) {
        const int n = origin.adj[i];
        if (n < 1 || n > kProvinceCount) {
            continue;
        }
        const auto& to = m_provinces[n];
        if (to.unitOwner != 0 || n == retreat.attackerFrom || to.standoff == 1) {
            continue;
        }
        const bool canEnter = retreat.unitType == kArmy ? !to.IsWater()
                              : origin.IsWater()        ? true
                                                        : to.IsWater() || ShareCoast(from, n);
        if (canEnter && retreat.optionCount < kMaxRetreatOptions) {
            retreat.options[retreat.optionCount++] = n;
        }
    }
}

}  // namespace envoy
