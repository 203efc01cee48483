#pragma once
// The two coasts of Saint Petersburg, Bulgaria and Spain as the rules of movement see them: which
// neighbours each coast borders, so that a fleet's move can be checked against the coast it
// names or given the only coast it could take.

#include <array>
#include <vector>

#include "game/types.h"

namespace envoy {

// The province's coasts, the first as the coast question offers it first (north for
// Saint Petersburg and Spain, east for Bulgaria), then the south coast; none for another
// province.
std::vector<Coast> CoastsOf(int province);

// Whether the coast of the province borders the neighbour: a fleet there could move to it.
bool CoastBorders(int province, Coast coast, int neighbour);

// The coasts of the province a fleet in `from` could move to, first coast first.
std::vector<Coast> CoastsReachableFrom(int province, int from);

// The kind of the platform's coast question for the province: 0 Bulgaria, 1 Saint Petersburg,
// 2 Spain.
int CoastQuestionKind(int province);
// The coast the question's answer names: the second coast for 0, the first otherwise.
Coast CoastOfAnswer(int province, int answer);

}  // namespace envoy
