#pragma once

// The uniform factor that brings a size to a target: the smallest of target / size over the
// axes, with the axis it came from (the first smallest, x before y before z). An axis of zero
// size (a flat model) takes no part; a size without any extent gives no factor, so no
// infinite or NaN factor ever reaches a model.

#include <QVector3D>
#include <array>

struct FitFactor {
    bool valid = false;
    float factor = 1.0f;
    int axis = 0;
};

FitFactor smallestFitFactor(const std::array<float, 3>& target, const QVector3D& size);
