// Push-apart of the 3D view: after the selected model was moved, centred or resized, the
// models it crowds are pushed aside along x or y until their footprint hulls stand the gap
// apart; a pushed model pushes the ones after it in turn. The selected model never moves.

#include <QList>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/footprint_hull.h"
#include "scene/push_apart.h"
#include "scene/viewer.h"

namespace {

// Repetitions of moving() at one level of a chain, and pushes in one pushOthersAway: models
// packed so that pushes keep undoing each other stop there instead of looping for ever.
constexpr int kRepeatsPerLevel = 16;
constexpr int kPushesPerCall = 1000;

}  // namespace

void Viewer::pushOthersAway() {
    VboVolume* selected = getSelectedVolume();
    if (!selected) return;
    // The selected model and the rest of a group moved together: they keep their distances to
    // one another and each pushes only the models outside the selection.
    std::vector<VboVolume*> movers{selected};
    std::vector<VboVolume*> others;
    for (int i = 0; i < sceneCount(); ++i) {
        if (i == selectedIndex) continue;
        if (multiSelection.size() >= 2 && multiSelection.contains(i)) {
            movers.push_back(getVolumeByIndex(i));
        } else {
            others.push_back(getVolumeByIndex(i));
        }
    }
    pushesLeft = kPushesPerCall;
    for (VboVolume* mover : movers) {
        for (int repeat = 0; repeat < kRepeatsPerLevel && moving(mover, others); ++repeat) {
        }
    }
    OnPlatform();
    update();
}

bool Viewer::moving(VboVolume* selected, const std::vector<VboVolume*>& others) {
    if (!selected || !selected->volume) return false;
    const std::vector<QVector2D> hullV = getFootprintHull(*selected->volume);
    bool result = false;
    for (VboVolume* w : others) {
        if (pushesLeft <= 0) break;
        if (!w || !w->volume || w->outOfRange) continue;
        const std::vector<QVector2D> hullW = getFootprintHull(*w->volume);
        if (!crowds(hullV, hullW, pushApartGap)) continue;
        const QVector2D push = leastPush(hullV, hullW, pushApartGap);
        if (!w->translate(push.x(), push.y(), 0.0)) continue;
        --pushesLeft;
        checkVolumeInRange(w);
        std::vector<VboVolume*> rest;
        for (VboVolume* other : others) {
            if (other != w) rest.push_back(other);
        }
        for (int repeat = 0; repeat < kRepeatsPerLevel && moving(w, rest); ++repeat) {
        }
        result = true;
    }
    return result;
}
