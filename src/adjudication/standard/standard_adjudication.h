#pragma once
// The movement adjudication of one season by the standard rules: the same order table in, the
// same results out (order results, moved units, dislodgement records, standoffs), so the report
// and the phases that follow work as they do after the classic passes.

#include "rules/rules.h"

namespace envoy::standard {

void ResolveOrders(MovementSeason& season);

}  // namespace envoy::standard
