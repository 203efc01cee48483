/*
 * Walks a fixed ascending list of scales for Zoom In and Zoom Out, and computes the scale that
 * fits the map into a room. Comparisons use a small tolerance, so a scale within it of a step
 * counts as that step.
 */
#include "map/zoom_steps.h"

#include <algorithm>
#include <array>

#include "game/types.h"

namespace envoy {
namespace {

constexpr std::array<double, 10> kSteps = {
    kSmallestScale, 0.67, 0.75, kActualSize, 1.25, 1.5, 2.0, 2.5, 3.0, kLargestScale};
// Scales this close count as equal, so that a fitted scale just below a step still moves on.
constexpr double kTolerance = 1e-6;

}  // namespace

// For example, 0.9999995 plus the tolerance is not below the 1.0 step, so zooming in goes to 1.25.
// A scale above the largest step is returned unchanged.
double ZoomedIn(double scale) {
    const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                   [scale](double step) { return step > scale + kTolerance; });
    return next == kSteps.end() ? std::max(scale, kLargestScale) : *next;
}

double ZoomedOut(double scale) {
    const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [scale](double step) { return step < scale - kTolerance; });
    return next == kSteps.rend() ? std::min(scale, kSmallestScale) : *next;
}

// The smaller ratio wins, so the map fits in both directions. A zero or negative room clamps up to
// the smallest scale.
double FitScale(int roomWidth, int roomHeight) {
    const double fit = std::min(static_cast<double>(roomWidth) / kMapWidth,
                                static_cast<double>(roomHeight) / kMapHeight);
    return std::clamp(fit, kSmallestScale, kLargestScale);
}

}  // namespace envoy
