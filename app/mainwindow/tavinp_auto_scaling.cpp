// The fit offers of the model loading and the reload of every model: a model larger than the
// reference in some direction is offered the fit to the build volume, one smaller in every
// direction is taken to be drawn in inches and offered a scale of 25.4.

#include <array>

#include "app/mainwindow/tavinp.h"
#include "model/vbo_volume.h"
#include "model/zelk_volume.h"
#include "profiles/profile_converter.h"
#include "scene/fit_factor.h"
#include "scene/viewer.h"
#include "widgets/common_dialog.h"

namespace {

// The smallest refSize / size over the axes that have an extent.
FitFactor referenceFactor(const VboVolume& v, double refSize) {
    QVector3D min;
    QVector3D max;
    v.worldBounds(min, max);
    const float reference = static_cast<float>(refSize);
    return smallestFitFactor({reference, reference, reference}, max - min);
}

}  // namespace

void tavinP::refreshEngineSettings() {
    const ProfileConverter converter;
    m_ConfigSettings.resize(m_SliceProfiles.size());
    for (std::size_t i = 0; i < m_SliceProfiles.size(); ++i) {
        converter.buildConfigSettings(m_SliceProfiles[i], m_CommonProfile, m_ConfigSettings[i]);
    }
}

void tavinP::autoScaling_maxSize(VboVolume* curV, double refSize) {
    if (!curV) return;
    const FitFactor fit = referenceFactor(*curV, refSize);
    if (!fit.valid || fit.factor >= 1.0f) return;
    commonDialog box(this, tr("MainMsg_AutoScaling_TooLarge"), 2, true, false, false, false, false,
                     false);
    if (box.okClicked) ui.viewer->MaxSize(curV, false);
}

void tavinP::autoScaling_inchToMM(VboVolume* curV, double refSize) {
    if (!curV) return;
    const FitFactor fit = referenceFactor(*curV, refSize);
    if (!fit.valid || fit.factor <= 1.0f) return;
    commonDialog box(this, tr("MainMsg_AutoScaling_InchToMM"), 4, false, false, true, true, false,
                     false);
    if (!box.yesClicked) return;
    if (!curV->scale(25.4, 25.4, 25.4)) return;
    // The scale grows the model about its centre: it goes back onto the bed and is checked.
    curV->translate(0.0, 0.0, -curV->worldMinCorner().z());
    ui.viewer->checkVolumeInRange(curV);
    ui.viewer->update();
}

void tavinP::ReloadVolume_All() {
    // One edit of every model's placement: a shortage in a fit or the arranging puts each
    // model back where it stood.
    runModelEdit({}, [this] {
        for (int i = 0; i < m_Scene.count(); ++i) {
            VboVolume* v = &m_Scene.getVolume(i)->placement;
            v->resetScale();
            v->resetOrientation();
            autoScaling_maxSize(v, 500.0);
            autoScaling_inchToMM(v, 5.0);
        }
        ui.viewer->arrangeAll();
    });
    ui.viewer->update();
}
