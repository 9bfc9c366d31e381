/*
 * Scans x, y and z in order, keeping the smallest target/size ratio; because the test is a strict
 * less-than, an earlier axis wins a tie.
 */
#include "scene/fit_factor.h"

FitFactor smallestFitFactor(const std::array<float, 3>& target, const QVector3D& size) {
    FitFactor fit;
    for (int i = 0; i < 3; ++i) {
        // Also false for a NaN size.
        if (!(size[i] > 0.0f)) continue;
        const float ratio = target[i] / size[i];
        if (!fit.valid || ratio < fit.factor) {
            fit.valid = true;
            fit.factor = ratio;
            fit.axis = i;
        }
    }
    return fit;
}
