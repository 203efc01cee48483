#pragma once
// Shared set-up for core tests: the start position shown in a view over a scripted platform.

#include <filesystem>
#include <memory>

#include "fakes/fake_platform.h"
#include "game/consistency.h"
#include "game/order_line.h"
#include "play/envoy_doc.h"
#include "play/envoy_view.h"

namespace envoy::testing {

inline DataFiles BuildDataFiles() {
    return DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)});
}

// A document and view that have taken over a game, the way File New leaves them.
struct ViewFixture {
    FakePlatform platform;
    CEnvoyDoc doc{BuildDataFiles()};
    CEnvoyView view{doc, platform};

    ViewFixture() {
        if (!doc.OnNewDocument(platform)) {
            throw std::runtime_error("start position missing: build the envoy_data target");
        }
        view.OnInitialUpdate();
    }
    // Empties the board of the working copy (map data stays), for hand-made positions.
    void ClearBoard() {
        for (int p = 1; p <= kProvinceCount; ++p) {
            auto& r = view.m_provinces[p];
            r.unitOwner = r.unitType = r.scOwner = r.standoff = 0;
        }
        for (int p = 1; p <= kPowerCount; ++p) {
            view.m_powers[p].scCount = view.m_powers[p].unitCount = 0;
        }
        view.m_unitTotal = 0;
    }
    // Puts a unit of `power` (an initial of TRIGFEA) on the working copy.
    void Place(char power, int type, const char* abbrev) {
        const int p = view.FindProvince(abbrev);
        const int owner = PowerOfInitial(power);
        if (p == 0 || owner == 0) {
            throw std::invalid_argument(abbrev);
        }
        auto& r = view.m_provinces[p];
        if (r.unitOwner != 0) {
            --view.m_powers[r.unitOwner].unitCount;
            --view.m_unitTotal;
        }
        r.unitOwner = owner;
        r.unitType = type;
        ++view.m_powers[owner].unitCount;
        ++view.m_unitTotal;
    }
    int P(const char* abbrev) const { return view.FindProvince(abbrev); }
    // A left click with the pointer over the province.
    void Click(const std::string& abbrev) {
        view.m_hoverProvince = abbrev;
        view.OnLButtonDown();
    }
    // A right click with the pointer over the province (no context menu follows).
    void RightClick(const std::string& abbrev) {
        view.m_hoverProvince = abbrev;
        view.OnRButtonDown();
    }
    const ProvinceRecord& At(const char* abbrev) const { return view.m_provinces[P(abbrev)]; }
    // Enters one order written the way a player says it ("Vie - Gal", "Bla S Bul - Rum",
    // "Ion C Apu - Tun", "Ven H") with the clicks and commands a player uses; true when the
    // order was taken.
    bool Order(const std::string& line) {
        const OrderLineParts parts = CutOrderLine(line);
        const std::string unit(parts.unit);
        const std::string subject(parts.subject);
        Click(unit);
        switch (parts.kind) {
            case OrderKind::kHold:
                Click(unit);
                break;
            case OrderKind::kMove:
                Click(std::string(parts.target));
                break;
            case OrderKind::kSupport:
            case OrderKind::kConvoy:
                parts.kind == OrderKind::kSupport ? view.OnSupports() : view.OnConvoys();
                Click(subject);
                Click(parts.subjectMoves ? std::string(parts.target) : subject);
                break;
        }
        return view.m_entryText.empty();
    }
    // Counts agree with the board, owners and types are in range, units stand where they can.
    std::vector<std::string> Inconsistencies() const { return FindInconsistencies(view); }
};

}  // namespace envoy::testing
