#include "map/arrow_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace envoy {
namespace {

constexpr double kHalfWidth = kIconWidth / 2.0 + kIconGap;
constexpr double kHalfHeight = kIconHeight / 2.0 + kIconGap;
// A bent move leaves its icon this far round from the straight way, to the right.
constexpr double kBendAngle = 1.5707963267948966;  // a right angle

struct Vector {
    double x = 0;
    double y = 0;
};

double Length(Vector v) {
    return std::hypot(v.x, v.y);
}

OverlayPoint Along(OverlayPoint p, Vector v, double t) {
    return {p.x + v.x * t, p.y + v.y * t};
}

Vector Rotated(Vector v, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// How far a unit vector runs from an icon's centre before it leaves the icon and its gap.
double ExitDistance(Vector unit) {
    const double inf = std::numeric_limits<double>::infinity();
    const double across = unit.x == 0 ? inf : kHalfWidth / std::abs(unit.x);
    const double down = unit.y == 0 ? inf : kHalfHeight / std::abs(unit.y);
    return std::min(across, down);
}

OverlayPoint Quadratic(const ArrowPath& p, double t) {
    const double u = 1 - t;
    return {u * u * p.from.x + 2 * u * t * p.control.x + t * t * p.to.x,
            u * u * p.from.y + 2 * u * t * p.control.y + t * t * p.to.y};
}

}  // namespace

OverlayPoint IconEdgeToward(OverlayPoint centre, OverlayPoint toward) {
    const Vector way{toward.x - centre.x, toward.y - centre.y};
    const double length = Length(way);
    if (length == 0) {
        return centre;
    }
    const Vector unit{way.x / length, way.y / length};
    return Along(centre, unit, ExitDistance(unit));
}

ArrowPath MovePath(OverlayPoint unit, OverlayPoint target) {
    ArrowPath path{IconEdgeToward(unit, target), IconEdgeToward(target, unit), {}, false};
    path.control = {(path.from.x + path.to.x) / 2, (path.from.y + path.to.y) / 2};
    const Vector way{target.x - unit.x, target.y - unit.y};
    const double distance = Length(way);
    if (distance == 0) {
        return path;
    }
    const Vector ahead{way.x / distance, way.y / distance};
    // In sight only while the ends lie in order along the way and far enough apart.
    const double shown = (path.to.x - path.from.x) * ahead.x + (path.to.y - path.from.y) * ahead.y;
    if (shown >= kShortestArrow) {
        return path;
    }
    // Screen coordinates run downward: turning by a positive angle turns to the right.
    const Vector leave = Rotated(ahead, kBendAngle);
    const Vector arrive = Rotated({-ahead.x, -ahead.y}, -kBendAngle);
    path.from = Along(unit, leave, ExitDistance(leave));
    path.to = Along(target, arrive, ExitDistance(arrive));
    const Vector right{-ahead.y, ahead.x};
    const OverlayPoint middle{(unit.x + target.x) / 2, (unit.y + target.y) / 2};
    // Far enough out that the curve clears both icons and is long enough to read.
    const double bulge = std::max(kHalfWidth, kHalfHeight) * 1.5 + kShortestArrow / 2;
    path.control = Along(middle, right, bulge);
    path.curved = true;
    return path;
}

OverlayPoint PathMiddle(const ArrowPath& path) {
    if (!path.curved) {
        return {(path.from.x + path.to.x) / 2, (path.from.y + path.to.y) / 2};
    }
    return Quadratic(path, 0.5);
}

double PathLength(const ArrowPath& path) {
    if (!path.curved) {
        return std::hypot(path.to.x - path.from.x, path.to.y - path.from.y);
    }
    constexpr int kPieces = 16;
    double length = 0;
    OverlayPoint last = path.from;
    for (int i = 1; i <= kPieces; ++i) {
        const OverlayPoint next = Quadratic(path, static_cast<double>(i) / kPieces);
        length += std::hypot(next.x - last.x, next.y - last.y);
        last = next;
    }
    return length;
}

ArrowPath ShiftedRight(const ArrowPath& path, double offset) {
    const Vector way{path.to.x - path.from.x, path.to.y - path.from.y};
    const double length = Length(way);
    if (length == 0) {
        return path;
    }
    const Vector right{-way.y / length * offset, way.x / length * offset};
    ArrowPath shifted = path;
    for (OverlayPoint* p : {&shifted.from, &shifted.to, &shifted.control}) {
        *p = Along(*p, right, 1.0);
    }
    return shifted;
}

}  // namespace envoy
