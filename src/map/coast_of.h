#pragma once
// Which coast a fleet in a two-coast province keeps, read from the neighbour list its coast
// wrote.

#include <string>

#include "game/records.h"

namespace envoy {

// True for the second coast: the south coast of Saint Petersburg, Bulgaria and Spain.
inline bool IsOnSecondCoast(int province, const ProvinceRecord& record) {
    switch (province) {
        case kSaintPetersburg:
            return record.adjCount == 3;
        case kBulgaria:
            return record.adj[1] == 74;
        case kSpain:
            return record.adjCount == 5;
        default:
            return false;
    }
}

// "/nc", "/ec" or "/sc" for a fleet in a two-coast province; empty for any other unit.
inline std::string CoastSuffix(int province, const ProvinceRecord& record) {
    if (record.unitType != kFleet ||
        (province != kSaintPetersburg && province != kBulgaria && province != kSpain)) {
        return {};
    }
    if (IsOnSecondCoast(province, record)) {
        return "/sc";
    }
    return province == kBulgaria ? "/ec" : "/nc";
}

}  // namespace envoy
