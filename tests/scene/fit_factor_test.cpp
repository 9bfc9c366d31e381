// The uniform fit factor: the smallest target / size ratio and its axis, with axes of no
// extent left out.

#include "scene/fit_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FitFactor, SmallestRatioWithItsFirstAxisAndNoAxisOfNoExtent) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        QVector3D size;
        bool valid;
        float factor;
        int axis;
    } cases[] = {
        {{1000, 100, 100}, true, 0.21f, 0},
        {{100, 1000, 100}, true, 0.2f, 1},
        {{100, 100, 1000}, true, 0.195f, 2},
        {{210, 200, 100}, true, 1.0f, 0},  // equal ratios: the first axis
        {{420, 0, 10}, true, 0.5f, 0},     // a flat model: y takes no part
        {{0, 0, 50}, true, 3.9f, 2},
        {{0, 0, 0}, false, 1.0f, 0},  // no extent: no factor at all
        {{nan, 0, 0}, false, 1.0f, 0},
    };
    for (const auto& c : cases) {
        const FitFactor fit = smallestFitFactor({210, 200, 195}, c.size);
        EXPECT_EQ(fit.valid, c.valid) << c.size.x() << " " << c.size.y() << " " << c.size.z();
        if (!c.valid) continue;
        EXPECT_FLOAT_EQ(fit.factor, c.factor);
        EXPECT_EQ(fit.axis, c.axis);
        EXPECT_TRUE(std::isfinite(fit.factor));
    }
}
