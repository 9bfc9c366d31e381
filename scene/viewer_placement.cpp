// Automatic placement of the 3D view: centring and dropping the selection, the free spot
// nearest a target for a new model, laying out every model again and the limits of a drag.
// Positions are frame positions in world millimetres.

#include <QGLViewer/camera.h>

#include <cstdio>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/free_place.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"

using qglviewer::Vec;

namespace {

// Far outside every occupancy image: a parked model neither blocks nor is found.
const Vec kParking(-1000.0, -1000.0, 0.0);

constexpr int kDilations = 3;  // at least 3 mm between footprints

}  // namespace

QVector3D Viewer::placementTarget() const {
    QVector3D target = bedCentre;
    if (replicationOn()) target.setX(target.x() * 0.5f);
    return target;
}

void Viewer::BedCenter() {
    placementEdit([this] { centreSelection(); });
}

void Viewer::centreSelection() {
    VboVolume* selected = getSelectedVolume();
    if (!selected) return;
    const QVector3D target = placementTarget();
    QVector3D min;
    QVector3D max;
    selected->worldBounds(min, max);
    const QVector3D centre = (min + max) * 0.5f;
    translateSelection(target.x() - centre.x(), target.y() - centre.y(), 0.0);
    update();
    updateHover();
    update();
    pushOthersAway();
}

void Viewer::dropOntoPlatform(VboVolume& placement, bool movePivot) {
    if (!placement.translate(0.0, 0.0, -placement.worldMinCorner().z())) return;
    checkVolumeInRange(&placement);
    if (movePivot) camera()->setPivotPoint(placement.frame.position());
}

void Viewer::OnPlatform() {
    VboVolume* selected = getSelectedVolume();
    if (!selected) return;
    dropOntoPlatform(*selected, true);
    if (multiSelection.size() < 2) return;
    for (int index : multiSelection) {
        VboVolume* placement = getVolumeByIndex(index);
        if (placement && placement != selected) dropOntoPlatform(*placement, false);
    }
}

void Viewer::findEmptySpace() { findEmptySpace(placementTarget()); }

void Viewer::findEmptySpace(const QVector3D& target) {
    VboVolume* selected = getSelectedVolume();
    if (!selected) return;
    QImage others = renderTopOccupancyImage(1, selected);
    const QImage footprint = renderModelFootprintImage(selectedIndex);
    if (others.isNull() || footprint.isNull()) {
        // No context to draw with (the view was never shown): the model is centred on the
        // target rather than left where it was, parked or not.
        QVector3D min;
        QVector3D max;
        selected->worldBounds(min, max);
        const QVector3D centre = (min + max) * 0.5f;
        selected->translate(target.x() - centre.x(), target.y() - centre.y(), 0.0);
        checkVolumeInRange(selected);
        return;
    }
    for (int i = 0; i < kDilations; ++i) others = freeplace::dilate(others);
    const int rows = others.height();
    const freeplace::Placement placement = freeplace::findFreeCentre(
        others, footprint, QPointF(target.x(), rows - static_cast<double>(target.y())));
    if (placement.tooBig) {
        std::printf("too big\n");
        std::fflush(stdout);
    }
    // The search found where the footprint's box centre goes; the frame origin keeps its
    // offset from that centre, which is not zero once the model is turned.
    QVector3D min;
    QVector3D max;
    selected->worldBounds(min, max);
    const Vec position = selected->frame.position();
    const double offsetX = (min.x() + max.x()) * 0.5 - position.x;
    const double offsetY = (min.y() + max.y()) * 0.5 - position.y;
    selected->frame.setPosition(
        Vec(placement.centre.x() - offsetX, rows - placement.centre.y() - offsetY, position.z));
    selected->moved = true;
    checkVolumeInRange(selected);
}

void Viewer::placeNewVolume(int index) { placeNewVolume(index, placementTarget()); }

void Viewer::placeNewVolume(int index, const QVector3D& target) {
    VboVolume* placement = getVolumeByIndex(index);
    if (!placement) return;
    selectVolume(index);
    placement->frame.setPosition(kParking);
    placement->moved = true;
    OnPlatform();
    if (sceneCount() == 1) {
        std::printf("move to center\n");
        std::fflush(stdout);
        centreSelection();
    } else {
        findEmptySpace(target);
    }
    placement->referenceFrame.setPosition(placement->frame.position());
}

void Viewer::arrangeAll() {
    const int count = sceneCount();
    for (int i = 0; i < count; ++i) {
        selectVolume(i);
        getVolumeByIndex(i)->frame.setPosition(kParking);
        getVolumeByIndex(i)->moved = true;
        OnPlatform();
    }
    for (int i = 0; i < count; ++i) {
        selectVolume(i);
        if (i == 0) {
            centreSelection();
        } else {
            findEmptySpace(placementTarget());
        }
        VboVolume* placement = getVolumeByIndex(i);
        placement->referenceFrame.setPosition(placement->frame.position());
        selectVolume(i);
    }
}

bool Viewer::checkAvailableMove(double x, double y, double z) {
    Q_UNUSED(z);  // only the plate's directions are limited
    const VboVolume* selected = getSelectedVolume();
    if (!selected) return false;
    const Vec p = selected->frame.position();
    return freeplace::moveAllowed(p.x, p.y, x, y, bedSize.x(), bedSize.y());
}

bool Viewer::checkAvailableMove(double x, double y, double z, QPointF& out) {
    Q_UNUSED(z);
    const VboVolume* selected = getSelectedVolume();
    if (!selected) return false;
    const Vec p = selected->frame.position();
    return freeplace::clampMove(p.x, p.y, x, y, bedSize.x(), bedSize.y(), out);
}
