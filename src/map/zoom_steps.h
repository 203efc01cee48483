#pragma once
// The scales at which the map can be shown: the steps Zoom In and Zoom Out walk through, and
// the scale that fits the whole map into a window.

namespace envoy {

inline constexpr double kActualSize = 1.0;
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 4.0;

// The next step above (below) the scale, or the scale itself at the end of the range. A scale
// between two steps moves to the neighbouring step in that direction.
double ZoomedIn(double scale);
double ZoomedOut(double scale);

// The largest scale at which a map fits the given room (in window pixels), kept within the
// range of steps.
double FitScale(int roomWidth, int roomHeight);

}  // namespace envoy
