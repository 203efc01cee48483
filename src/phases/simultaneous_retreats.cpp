/*
 * Carries out retreats that happen at once. Arrive marks each destination in m_retreatArrivals,
 * and Meets checks those marks for a clash. Finish copies the marks and clears them, and in Fall
 * passes retreated-into centres to the occupant.
 */
#include "phases/simultaneous_retreats.h"

#include <string>

namespace envoy::simultaneous_retreats {
namespace {

// Only the tallies change; the caller clears any unit from the board.
void Disband(CEnvoyView& view, int owner) {
    --view.m_powers[owner].unitCount;
    --view.m_unitTotal;
}

}  // namespace

bool Meets(const CEnvoyView& view, int destination) {
    const auto& arrivals = view.m_retreatArrivals;
    // A clashed mark stays after the arrived mark is reset, so a third unit retreating there is
    // disbanded as well.
    return arrivals.arrived[destination] || arrivals.clashed[destination];
}

void Arrive(CEnvoyView& view, const RetreatRecord& retreat, int destination, Coast coast) {
    auto& province = view.m_provinces[destination];
    const auto& powers = view.m_powers;
    auto& arrivals = view.m_retreatArrivals;
    if (Meets(view, destination)) {
        std::string text = "Two or more units retreated to " + province.abbrev +
                           ": all of them are disbanded.\r\n";
        // On the first clash the earlier arrival still stands there and is disbanded too; on a
        // later clash the province is already empty.
        if (!province.IsEmpty()) {
            text += powers[province.unitOwner].name + " disbands the unit retreated to " +
                    province.abbrev + "\r\n";
            Disband(view, province.unitOwner);
            province.unitOwner = 0;
            province.unitType = kNoUnit;
            view.RedrawUnit(destination);
        }
        text += powers[retreat.owner].name + " disbands unit in " +
                view.m_provinces[retreat.province].abbrev + "\r\n";
        Disband(view, retreat.owner);
        arrivals.arrived.reset(destination);
        arrivals.clashed.set(destination);
        view.Ui().ShowTextWindow("Results", text);
        return;
    }
    province.unitOwner = retreat.owner;
    province.unitType = retreat.unitType;
    arrivals.arrived.set(destination);
    if (IsTwoCoastProvince(destination)) {
        view.SelectCoast(destination, retreat.province, coast);
    }
    view.RedrawUnit(destination);
}

void Finish(CEnvoyView& view) {
    // A copy is taken because Clear wipes the marks that the loop below reads.
    const auto arrived = view.m_retreatArrivals.arrived;
    view.m_retreatArrivals.Clear();  // the phase is over: nothing more to remember
    // Centres change hands only after Fall; in Spring the marks are simply dropped.
    if (view.m_season != kFall) {
        return;
    }
    for (int p = 1; p <= kProvinceCount; ++p) {
        auto& province = view.m_provinces[p];
        // Suppose it is Fall and an Austrian unit retreats into a Turkish-owned centre: Turkey's
        // count drops by one and Austria's rises by one.
        if (!arrived[p] || province.scInfo == 0 || province.IsEmpty() ||
            province.scOwner == province.unitOwner) {
            continue;
        }
        if (province.scOwner != 0) {
            --view.m_powers[province.scOwner].scCount;
        }
        province.scOwner = province.unitOwner;
        ++view.m_powers[province.unitOwner].scCount;
        view.Ui().PaintCentreMarker(province.scRect, PowerColour(province.unitOwner));
    }
}

}  // namespace envoy::simultaneous_retreats
