// The transform commands of the 3D view: move, turn, scale and reset the selected model and,
// where the command allows it, every other model of a multiple selection. Each changed model
// gets the build-volume check; the callers drop, push apart and repaint. Each command is one
// placement edit: memory running short in it puts the selection back where it was.

#include <QGLViewer/camera.h>

#include "model/zelk_volume.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"

using qglviewer::Vec;

// Returns what the main window's runPlacementEdit reports; with no main window the edit runs
// directly and counts as succeeded.
bool Viewer::placementEdit(const std::function<void()>& edit) {
    if (mainWindow) return mainWindow->runPlacementEdit(edit);
    edit();
    return true;
}

// The primary model goes first, then each other member of multiSelection; the result is true if
// any operation reported a change, and only changed models get the range check.
bool Viewer::transformSelection(const std::function<bool(VboVolume&)>& operation, bool allSelected,
                                bool movePivot) {
    VboVolume* primary = getSelectedVolume();
    if (!primary) return false;
    bool changed = false;
    if (operation(*primary)) {
        changed = true;
        checkVolumeInRange(primary);
        // The pivot follows only the primary model, and only when it actually changed.
        if (movePivot) camera()->setPivotPoint(primary->frame.position());
    }
    // With allSelected false or fewer than two selected, only the primary model is touched.
    if (!allSelected || multiSelection.size() < 2) return changed;
    for (int index : multiSelection) {
        VboVolume* placement = getVolumeByIndex(index);
        // multiSelection may hold the primary index too; skipping it keeps the primary from being
        // transformed twice.
        if (!placement || placement == primary) continue;
        if (operation(*placement)) {
            changed = true;
            checkVolumeInRange(placement);
        }
    }
    return changed;
}

void Viewer::scaleSelection(const std::function<bool(VboVolume&)>& operation, bool allSelected) {
    placementEdit([&] {
        // showFrontBlock is cleared only when some model's scale or orientation really changed.
        if (transformSelection(operation, allSelected, false)) showFrontBlock = false;
    });
}

// Not wrapped in placementEdit here: centreSelection calls it from inside BedCenter's edit, and
// SelectedVolumeTranslate adds the wrapper for direct use.
void Viewer::translateSelection(double x, double y, double z) {
    // The primary model's target decides for the whole selection.
    if (!checkAvailableMove(x, y, z)) return;
    transformSelection([=](VboVolume& v) { return v.translate(x, y, z); }, true, true);
}

void Viewer::SelectedVolumeTranslate(double x, double y, double z) {
    placementEdit([=] { translateSelection(x, y, z); });
}

void Viewer::SelectedVolumeRotate(double degree, double axis_x, double axis_y, double axis_z) {
    // Turns about a world axis, so every selected model turns the same way whatever its own
    // orientation.
    placementEdit([=] {
        transformSelection(
            [=](VboVolume& v) { return v.rotateWorld(degree, axis_x, axis_y, axis_z); }, true,
            false);
    });
}

void Viewer::SelectedVolumeRotate_X(double degree) { SelectedVolumeRotate(degree, 1, 0, 0); }

void Viewer::SelectedVolumeRotate_Y(double degree) { SelectedVolumeRotate(degree, 0, 1, 0); }

void Viewer::SelectedVolumeRotate_Z(double degree) { SelectedVolumeRotate(degree, 0, 0, 1); }

void Viewer::SelectedVolumeScale(double scale_x, double scale_y, double scale_z) {
    scaleSelection([=](VboVolume& v) { return v.scale(scale_x, scale_y, scale_z); }, true);
}

void Viewer::SelectedVolumeScale_mm(double scale_x_mm, double scale_y_mm, double scale_z_mm) {
    // Millimetre sizes apply to the primary model only; other selected models keep their scale.
    scaleSelection([=](VboVolume& v) { return v.scaleToSize(scale_x_mm, scale_y_mm, scale_z_mm); },
                   false);
}

void Viewer::SelectedVolumeScale2(double scale, int dim, bool isUniform) {
    scaleSelection([=](VboVolume& v) { return v.scaleAxis(scale, dim, isUniform); }, true);
}

void Viewer::SelectedVolumeScale2_mm(double scale_mm, int dim, bool isUniform) {
    scaleSelection([=](VboVolume& v) { return v.scaleAxisToSize(scale_mm, dim, isUniform); },
                   false);
}

void Viewer::ResetOrientation() {
    placementEdit([this] {
        transformSelection([](VboVolume& v) { return v.resetOrientation(); }, true, false);
    });
}

void Viewer::ResetPosition() {
    placementEdit([this] {
        // Only the primary model is reset, and the camera pivot moves to its new position.
        transformSelection([](VboVolume& v) { return v.resetPosition(); }, false, true);
    });
}

void Viewer::ResetScale() {
    scaleSelection(
        [](VboVolume& v) {
            // Both resets are called before combining them, so the orientation is reset even when
            // the scale already changed.
            const bool scaleChanged = v.resetScale();
            const bool orientationChanged = v.resetOrientation();
            return scaleChanged || orientationChanged;
        },
        false);
}
