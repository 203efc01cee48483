#pragma once
// A view on the start position and the moves of a player: orders entered with clicks and the
// Supports and Convoys commands, seasons adjudicated through the Moves list's button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fixtures.h"

namespace envoy::testing {

class YearFixture : public ::testing::Test {
protected:
    ViewFixture f;
    CEnvoyView& v = f.view;

    void Click(const std::string& province) { f.Click(province); }
    // Enters one order written the way a player says it: "Vie - Gal", "Bla S Bul - Rum",
    // "Ion C Apu - Tun", "Ven H".
    void Order(const std::string& line) { ASSERT_TRUE(f.Order(line)) << line; }
    void Season(const std::vector<std::string>& orders) {
        for (const auto& o : orders) {
            Order(o);
        }
        ASSERT_NE(v.m_pMovesDlg, nullptr);
        v.Adjudicate();
        EXPECT_EQ(f.Inconsistencies(), std::vector<std::string>{});
    }
    // The first empty home centre of the power, where its build prompt can be answered; 0
    // when it has none.
    int FreeHomeCentre(int power) const {
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto& r = v.m_provinces[p];
            if (r.HomePower() == power && r.unitOwner == 0 && r.IsSupplyCentre()) {
                return p;
            }
        }
        return 0;
    }
    std::string UnitAt(const char* abbrev) const {
        const auto& r = v.m_provinces[f.P(abbrev)];
        if (r.unitOwner == 0) {
            return "";
        }
        return std::string(1, kPowerInitials[r.unitOwner - 1]) +
               (r.unitType == kFleet ? " F" : " A");
    }
};

}  // namespace envoy::testing
