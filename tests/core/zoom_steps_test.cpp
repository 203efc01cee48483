/*
 * Checks that stepping in or out from any scale lands on the neighbouring step and stops at either
 * end, and that the fit scale is clamped to the smallest and largest scales.
 */
#include <gtest/gtest.h>

#include "game/types.h"
#include "map/zoom_steps.h"

namespace envoy {
namespace {

TEST(ZoomSteps, WalkThroughTheStepsAndStopAtTheEnds) {
    struct Case {
        double from, in, out;
    };
    // 1.9 lies between steps, so zooming in rounds up to 2.0 and zooming out goes down to 1.5; 0.5
    // cannot go smaller and 4.0 cannot go larger.
    for (const Case& c : {Case{1.0, 1.25, 0.75}, Case{0.5, 0.67, 0.5}, Case{4.0, 4.0, 3.0},
                          Case{1.9, 2.0, 1.5}, Case{2.0, 2.5, 1.5}}) {
        EXPECT_DOUBLE_EQ(ZoomedIn(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(ZoomedOut(c.from), c.out) << c.from;
    }
    // Zooming in and out again returns to Actual Size.
    EXPECT_DOUBLE_EQ(ZoomedOut(ZoomedIn(kActualSize)), kActualSize);
}

TEST(ZoomSteps, FitShowsTheWholeMapWithinTheRange) {
    EXPECT_DOUBLE_EQ(FitScale(kMapWidth, kMapHeight), 1.0);
    EXPECT_DOUBLE_EQ(FitScale(2 * kMapWidth, 5 * kMapHeight), 2.0);  // the narrower side decides
    EXPECT_DOUBLE_EQ(FitScale(10, 10), kSmallestScale);
    EXPECT_DOUBLE_EQ(FitScale(100 * kMapWidth, 100 * kMapHeight), kLargestScale);
}

}  // namespace
}  // namespace envoy
