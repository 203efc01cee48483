#pragma once
// Where the lines of the drawn orders run: from the edge of one unit icon to the edge of the
// other, never hidden under them. Two icons side by side leave little between them; such a move
// bends out sideways so that it stays long enough to be seen.

#include "game/types.h"

namespace envoy {

struct OverlayPoint {
    double x = 0;
    double y = 0;
    bool operator==(const OverlayPoint&) const = default;
};

// A line from `from` to `to`, bent through the quadratic control point when `curved`.
struct ArrowPath {
    OverlayPoint from;
    OverlayPoint to;
    OverlayPoint control;
    bool curved = false;
    bool operator==(const ArrowPath&) const = default;
};

// Room left between a line's end and the icon it meets.
inline constexpr double kIconGap = 2.0;
// The shortest part of a move left in sight, its head included.
inline constexpr double kShortestArrow = 15.0;

// The point where the way from an icon's centre toward `toward` leaves the icon, `kIconGap`
// beyond its edge; the centre itself when the two points are the same.
OverlayPoint IconEdgeToward(OverlayPoint centre, OverlayPoint toward);

// A move between the icons centred at `unit` and `target`: straight from edge to edge, or, where
// that leaves less than kShortestArrow in sight, bent out to the right of its way.
ArrowPath MovePath(OverlayPoint unit, OverlayPoint target);

// The point halfway along the path, where a support or a convoy of the move meets it.
OverlayPoint PathMiddle(const ArrowPath& path);

// The length of the path as drawn (the curve measured in short straight pieces).
double PathLength(const ArrowPath& path);

// The path moved `offset` to the right of its way: two moves against each other run side by side.
ArrowPath ShiftedRight(const ArrowPath& path, double offset);

}  // namespace envoy
