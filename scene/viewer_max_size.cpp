// Fit to the build volume: a model scaled uniformly to the largest size that the printable box
// allows after the margins, then moved or shrunk further until the range check accepts it.
// Sizes in world millimetres; every step is printed for the log of the console window.

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/config_settings.h"
#include "model/vbo_volume.h"
#include "scene/build_volume.h"
#include "scene/fit_factor.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "widgets/common_dialog.h"

namespace {

// A fit gives up when the model is still out of range after the first correction step and
// one more than this many further range checks.
constexpr int kMaxCorrections = 20;

void printRule() { std::printf("%s\n", std::string(56, '=').c_str()); }

QVector3D sizeOf(const VboVolume& v) {
    QVector3D min;
    QVector3D max;
    v.worldBounds(min, max);
    return max - min;
}

void printSize(const QVector3D& size) {
    std::printf("before size : %g, %g, %g\n", size.x(), size.y(), size.z());
}

// Lifts or lowers the model so that its lowest point touches the bed.
void dropToBed(VboVolume& v) {
    const float minZ = v.worldMinCorner().z();
    if (minZ != 0.0f) v.translate(0.0, 0.0, -minZ);
}

}  // namespace

std::array<float, 3> Viewer::maxSizeTarget(QVector3D& margin) {
    // The margins follow the profiles as they are now, not as the last slicing run left them.
    if (mainWindow) mainWindow->refreshEngineSettings();
    static const std::vector<ConfigSettings> none;
    const std::vector<ConfigSettings>& configs = mainWindow ? mainWindow->engineSettings() : none;
    margin = QVector3D(static_cast<float>(calculateXmargin(configs)),
                       static_cast<float>(calculateYmargin(configs)),
                       static_cast<float>(calculateZmargin(configs)));
    return calculateMaxSizeFromMachine(
        QVector3D(bedOffset[0] + margin.x(), bedOffset[1] + margin.y(), margin.z()), bedOffset[0],
        bedOffset[1]);
}

void Viewer::applyFitScale(VboVolume& v, float factor, int axis, float target, bool deformOrigin) {
    if (deformOrigin) {
        v.applyScaleToMesh(factor, factor, factor);
    } else {
        v.scaleAxisToSize(target, axis, true);
    }
    dropToBed(v);
}

void Viewer::MaxSize(bool deformOrigin) { MaxSize(getSelectedVolume(), deformOrigin); }

void Viewer::MaxSize(VboVolume* vol, bool deformOrigin) {
    if (!vol) return;
    std::printf("\nmax size start!\n");
    printRule();
    QVector3D margin;
    const std::array<float, 3> target = maxSizeTarget(margin);
    const QVector3D size = sizeOf(*vol);
    printSize(size);
    const FitFactor fit = smallestFitFactor(target, size);
    if (!fit.valid) {
        std::fflush(stdout);
        return;
    }
    std::printf("scale factor : %g\n", fit.factor);
    std::fflush(stdout);
    if (fit.factor == 1.0f) return;

    const auto giveUp = [this, vol] {
        const bool scaleChanged = vol->resetScale();
        const bool orientationChanged = vol->resetOrientation();
        if (scaleChanged || orientationChanged) {
            checkVolumeInRange(vol);
            showFrontBlock = false;
        }
        OnPlatform();
        update();
        commonDialog box(window(), QCoreApplication::translate("Viewer", "MainMsg_cannotMaxSize"),
                         2, true, false, false, false, false, false);
    };
    // Margins that leave no room on some axis: a factor of zero or less would flatten or
    // mirror the model.
    if (!(fit.factor > 0.0f)) {
        giveUp();
        return;
    }
    applyFitScale(*vol, fit.factor, fit.axis, target[fit.axis], deformOrigin);
    int state = checkVolumeInRange(vol);
    int counter = 0;
    while (!maxSizeSubFunction2(vol, state, deformOrigin)) {
        if (counter > kMaxCorrections) {
            giveUp();
            return;
        }
        ++counter;
        state = checkVolumeInRange(vol);
    }
    update();
}

bool Viewer::maxSizeSubFunction2(VboVolume* v, int state, bool deformOrigin) {
    printRule();
    bool done = false;
    if (state == buildvolume::kInRange) {
        std::printf("enable -> good\n");
        printRule();
        std::printf("\n");
        done = true;
    } else if (state == buildvolume::kOutOfBox) {
        std::printf("exceed box range -> move position\n");
        if (v) {
            QVector3D min;
            QVector3D max;
            v->worldBounds(min, max);
            const QVector3D centre = (min + max) * 0.5f;
            const QVector3D target = placementTarget();
            const double dx = target.x() - centre.x();
            const double dy = target.y() - centre.y();
            if (dx != 0.0 || dy != 0.0) v->translate(dx, dy, -min.z());
        }
    } else if (state == buildvolume::kRearZone) {
        std::printf("invade back corner region -> MaxSize_XYLimit()\n");
        fitXYLimit(v, deformOrigin);
    } else if (state == buildvolume::kFrontBlock) {
        std::printf("invade front upper block region -> MaxSize_ZLimit()\n");
        fitZLimit(v, deformOrigin);
    } else if (state > 1) {
        printRule();
        std::printf("\n");
        done = true;
    }
    std::fflush(stdout);
    return done;
}

void Viewer::maxSizeSubFunction(VboVolume* v, int state, bool deformOrigin) {
    // Bounded like MaxSize: a model that never settles must not hang the window.
    for (int counter = 0; !maxSizeSubFunction2(v, state, deformOrigin); ++counter) {
        if (counter > kMaxCorrections) return;
        state = checkVolumeInRange(v);
    }
}

void Viewer::MaxSize_XYLimit(bool deformOrigin) { fitXYLimit(getSelectedVolume(), deformOrigin); }

void Viewer::MaxSize_ZLimit(bool deformOrigin) { fitZLimit(getSelectedVolume(), deformOrigin); }

void Viewer::fitXYLimit(VboVolume* v, bool deformOrigin) {
    if (!v) return;
    QVector3D margin;
    const std::array<float, 3> full = maxSizeTarget(margin);
    const float ox = static_cast<float>(bedOffset[0]);
    const float oy = static_cast<float>(bedOffset[1]);
    // Room for the rear corner zones (one millimetre beyond each) where the margins leave none.
    const int ax = static_cast<int>(std::ceil(ox + margin.x()));
    const float narrowX =
        rearZoneWidth + 1.0f > ax ? full[0] - 2.0f * (rearZoneWidth + 1.0f - (ox + ax)) : full[0];
    const int ay = static_cast<int>(std::ceil(oy + margin.y()));
    const float shallowY =
        rearZoneDepth + 1.0f > ay ? full[1] - (rearZoneDepth + 1.0f - (oy + ay)) : full[1];

    const QVector3D size = sizeOf(*v);
    printSize(size);
    const std::array<float, 3> narrow{narrowX, full[1], full[2]};
    const std::array<float, 3> shallow{full[0], shallowY, full[2]};
    const FitFactor first = smallestFitFactor(narrow, size);
    const FitFactor second = smallestFitFactor(shallow, size);
    if (!first.valid || !second.valid || !(std::max(first.factor, second.factor) > 0.0f)) return;
    const bool takeFirst = first.factor > second.factor;
    const FitFactor& fit = takeFirst ? first : second;
    const std::array<float, 3>& target = takeFirst ? narrow : shallow;
    std::printf("scale factor : %g\n", fit.factor);
    if (fit.factor != 1.0f) {
        std::printf("scale down\n");
        applyFitScale(*v, fit.factor, fit.axis, target[fit.axis], deformOrigin);
        showFrontBlock = !deformOrigin;
    } else {
        std::printf("simple translation\n");
        QVector3D min;
        QVector3D max;
        v->worldBounds(min, max);
        const QVector3D centre = (min + max) * 0.5f;
        const QVector3D boxCentre = placementTarget();
        const double dx = boxCentre.x() - centre.x();
        const double dy = boxCentre.y() - rearZoneDepth / 2.0f - centre.y();
        if (dx != 0.0 || dy != 0.0) v->translate(dx, dy, 0.0);
    }
    std::fflush(stdout);
}

void Viewer::fitZLimit(VboVolume* v, bool deformOrigin) {
    if (!v) return;
    QVector3D margin;
    std::array<float, 3> target = maxSizeTarget(margin);
    target[2] = std::min(target[2], bedSize.z() - frontBlockHeight);
    const QVector3D size = sizeOf(*v);
    printSize(size);
    const FitFactor fit = smallestFitFactor(target, size);
    if (!fit.valid || !(fit.factor > 0.0f)) return;
    std::printf("scale factor : %g\n", fit.factor);
    if (fit.factor != 1.0f) {
        std::printf("scale down\n");
        applyFitScale(*v, fit.factor, fit.axis, target[fit.axis], deformOrigin);
        showFrontBlock = !deformOrigin;
    }
    std::fflush(stdout);
}
