// The build-volume check of the 3D view: the margins from the engine settings, the box and
// restricted-zone tests of one model, and the three occupancy images that the zone tests and
// the free-place search read. The images are drawn with the view's context.

#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/shortage_point.h"
#include "engine/config_settings.h"
#include "engine/engine_values.h"
#include "engine/skirt_raft.h"
#include "engine/volume_container.h"
#include "engine/wipe_tower.h"
#include "model/zelk_volume.h"
#include "profiles/machine_profile.h"
#include "scene/build_volume.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "scene/volume_display.h"
#include "slicer/engine_host.h"
#include "slicer/zelk_fff_processor.h"

namespace {

// The engine settings of the support cartridge; the first cartridge's when the index names
// none.
const ConfigSettings& supportSettings(const std::vector<ConfigSettings>& configs, int index) {
    return index >= 0 && index < static_cast<int>(configs.size())
               ? configs[static_cast<std::size_t>(index)]
               : configs.front();
}

}  // namespace

// Returns the support cartridge index held by the processor's main window, or 0 when there is no
// main window, processor or processor window; supportSettings then reads the first cartridge's
// settings.
int Viewer::supportCartridge() {
    ZELKfffProcessor* processor = mainWindow ? mainWindow->processor() : nullptr;
    return processor && processor->mainWindow ? processor->mainWindow->supportCartridgeIndex() : 0;
}

bool Viewer::replicationOn() const { return mainWindow && mainWindow->replicationPrintOn(); }

// The margin is zero when there are no settings; otherwise buildvolume::xyMargin combines the
// first cartridge's settings with the support cartridge's, so changing the support cartridge can
// change the margin.
double Viewer::calculateXmargin(const std::vector<ConfigSettings>& configs) {
    if (configs.empty()) return 0.0;
    return buildvolume::xyMargin(configs.front(), supportSettings(configs, supportCartridge()));
}

// Both horizontal axes get the same margin, so any change to the x margin changes y too.
double Viewer::calculateYmargin(const std::vector<ConfigSettings>& configs) {
    return calculateXmargin(configs);
}

// Only the first cartridge's settings decide the vertical margin; the support cartridge plays no
// part here.
double Viewer::calculateZmargin(const std::vector<ConfigSettings>& configs) {
    return configs.empty() ? 0.0 : buildvolume::zMargin(configs.front());
}

// The machine profile gives width, depth and height; the offsets apply only to width and depth,
// with a vertical offset of zero, and replication printing is passed along.
std::array<float, 3> Viewer::calculateMaxSizeFromMachine(const QVector3D& xyzMargin, int offset_w,
                                                         int offset_d) {
    const MachineProfile& machine = currentMachineProfile;
    return buildvolume::maxSizeFromMachine(
        {machine.machine_width.value, machine.machine_depth.value, machine.machine_height.value},
        xyzMargin, {offset_w, offset_d, 0}, replicationOn());
}

// Returns kOutOfBox, kRearZone, kFrontBlock or kInRange. The tests run in that order and the first
// that fails decides the result. A null volume is out of the box and leaves all state unchanged.
int Viewer::checkVolumeInRange(VboVolume* volume) {
    if (!volume) return buildvolume::kOutOfBox;
    shortagepoint::reached("range check");
    // A static empty list keeps the reference valid when there is no main window; all margins are
    // then zero.
    static const std::vector<ConfigSettings> none;
    const std::vector<ConfigSettings>& configs = mainWindow ? mainWindow->engineSettings() : none;
    const double margin = calculateXmargin(configs);
    // The bed offset is added to the x and y margins only; the z margin has none.
    const double xm = margin + bedOffset[0];
    const double ym = calculateYmargin(configs) + bedOffset[1];
    const double zm = calculateZmargin(configs);
    const std::array<int, 3> box =
        buildvolume::printableBox({static_cast<int>(bedSize.x()), static_cast<int>(bedSize.y()),
                                   static_cast<int>(bedSize.z())},
                                  bedOffset, replicationOn());

    QVector3D min;
    QVector3D max;
    volume->worldBounds(min, max);
    // Drawing a zone's occupancy image passes every triangle through the rasteriser: it is
    // drawn only when the bounds come near the zone.
    const int rearColumns = buildvolume::rearZoneColumns(xm);
    const int rearRows = buildvolume::rearZoneRows(ym);
    const int blockColumns = static_cast<int>(frontBlockDepth);
    const int blockRows = static_cast<int>(frontBlockHeight);
    int result = buildvolume::kInRange;
    // The zone tests run only for a model inside the box. The && short-circuits, so an image is
    // rendered only when the zone is enabled and the bounds alone cannot clear the model. Mode 2
    // draws just this model.
    if (!buildvolume::insideBox(min, max, xm, ym, zm, box)) {
        result = buildvolume::kOutOfBox;
    } else if (currentMachineProfile.restrict_rearQuadRegion_enabled &&
               !buildvolume::clearOfRearZone(min, max, platformSize, rearColumns, rearRows) &&
               buildvolume::reachesRearZone(renderTopOccupancyImage(2, volume), rearColumns,
                                            rearRows)) {
        result = buildvolume::kRearZone;
    } else if (currentMachineProfile.restrict_frontUpperRegion_enabled &&
               !buildvolume::clearOfFrontBlock(min, max, platformSize, blockColumns, blockRows) &&
               buildvolume::reachesFrontBlock(renderSideOccupancyImage(volume), blockColumns,
                                              blockRows)) {
        result = buildvolume::kFrontBlock;
    }
    // Any result other than kInRange marks the model. drawVolume then draws it in one colour
    // instead of per part.
    volume->outOfRange = result != buildvolume::kInRange;
    // A range check runs whenever a model may have changed, so the cached wipe-tower answer is
    // recomputed at the next wipeTowerOutside call.
    wipeTowerStale = true;
    return result;
}

// Returns false without a main window, models, settings, or an enabled wipe tower. Otherwise it
// takes the union box of all models, shifts it as positioning will, and tests the tower's base
// square against the bed minus the margin.
bool Viewer::wipeTowerOffBed() {
    if (!mainWindow || sceneCount() == 0) return false;
    const std::vector<ConfigSettings>& configs = mainWindow->engineSettings();
    if (configs.empty() || configs.front().wipeTowerEnabled == 0) return false;
    const ConfigSettings& first = configs.front();
    // The models' box in micrometres, moved as the engine's positioning will move it.
    QVector3D low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::max());
    // With high starting at -max, the first model with vertices sets both corners.
    QVector3D high = -low;
    for (int i = 0; i < sceneCount(); ++i) {
        QVector3D min;
        QVector3D max;
        const VboVolume* placement = getVolumeByIndex(i);
        // Models without vertices add nothing to the box.
        if (!placement || !placement->volume || placement->volume->vertices.empty()) continue;
        placement->worldBounds(min, max);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], min[axis]);
            high[axis] = std::max(high[axis], max[axis]);
        }
    }
    // This holds when no model added to the box, because low is still +max and high is -max. The
    // negated form also returns false for NaN bounds.
    if (!(low.x() <= high.x())) return false;
    const auto micrometres = [](float mm) {
        return static_cast<std::int64_t>(std::trunc(static_cast<double>(mm) * 1000.0));
    };
    const std::int64_t lowX = micrometres(low.x());
    const std::int64_t lowY = micrometres(low.y());
    const std::int64_t highX = micrometres(high.x());
    const std::int64_t highY = micrometres(high.y());
    // With auto-centre the shift brings the box centre to objectPosition. For example, x from
    // 10000 to 50000 µm with objectPosition.X 100000 gives shift -70000, and the box becomes 80000
    // to 120000.
    std::int64_t shiftX = first.objectPosition.X;
    std::int64_t shiftY = first.objectPosition.Y;
    if (first.autoCenter == 1) {
        shiftX = (lowX + highX) / 2 - first.objectPosition.X;
        shiftY = (lowY + highY) / 2 - first.objectPosition.Y;
    }
    SceneBox box;
    box.minCorner.x = static_cast<std::int32_t>(lowX - shiftX);
    box.minCorner.y = static_cast<std::int32_t>(lowY - shiftY);
    box.maxCorner.x = static_cast<std::int32_t>(highX - shiftX);
    box.maxCorner.y = static_cast<std::int32_t>(highY - shiftY);
    box.size.x = box.maxCorner.x - box.minCorner.x;
    box.size.y = box.maxCorner.y - box.minCorner.y;
    const IntPoint centre = wipeTowerCentre(first.wipeTowerPosition, first.wipeTowerBaseSize, box);
    // The first layers print the base, the widest square of the tower.
    const std::int64_t half = std::max(first.wipeTowerBaseSize, first.wipeTowerOuterSize) / 2;
    const PolygonSet square{wipeTowerSquare(centre, half)};
    // The margin goes to insideBed in micrometres, the same truncation as the box: 3.5 mm becomes
    // 3500.
    const BedRectangle bed = bedRectangle(first, {bedOffset[0], bedOffset[1]});
    // The skirt or raft goes around the tower as around the models.
    return !insideBed(square, bed, micrometres(static_cast<float>(calculateXmargin(configs))));
}

// Runs wipeTowerOffBed only after a range check has marked the answer stale; otherwise it returns
// the cached answer.
bool Viewer::wipeTowerOutside() {
    if (wipeTowerStale) {
        wipeTowerOutsideAnswer = wipeTowerOffBed();
        wipeTowerStale = false;
    }
    return wipeTowerOutsideAnswer;
}

// A linear scan by pointer; returns -1 for null or for a volume not in the scene.
int Viewer::indexOfVolume(const VboVolume* volume) {
    for (int i = 0; i < sceneCount(); ++i) {
        if (getVolumeByIndex(i) == volume) return i;
    }
    return -1;
}

// Returns a null image when the view has no valid context. Each listed model is drawn in flat
// colour on black: red is the low 8 bits of its scene index and blue is 255, so any pixel with
// blue set is occupied. Indices 256 apart share a red value. The result is converted to RGB32.
QImage Viewer::renderOccupancy(QSize size, const QMatrix4x4& projection, const QMatrix4x4& look,
                               const std::vector<int>& models) {
    // Even a model under a millimetre wide gets a pixel.
    size = size.expandedTo(QSize(1, 1));
    if (!context() || !context()->isValid()) return QImage();
    makeCurrent();
    QImage image;
    {
        // The framebuffer lives in this block so that it is destroyed while the context is still
        // current, before doneCurrent.
        QOpenGLFramebufferObject framebuffer(size, QOpenGLFramebufferObject::NoAttachment,
                                             GL_TEXTURE_2D);
        framebuffer.bind();
        // Pushing all attributes restores the view's own state afterwards. With depth test,
        // culling, lighting, blending and both clip planes off, every covered pixel gets the flat
        // colour whatever its depth or facing.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
        glViewport(0, 0, size.width(), size.height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadMatrixf(projection.constData());
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadMatrixf(look.constData());
        for (int index : models) {
            // Indices with no volume are skipped silently.
            if (VboVolume* placement = getVolumeByIndex(index)) {
                glColor3ub(static_cast<GLubyte>(index & 0xff), 0, 255);
                drawVolumeUnlit(*placement);
            }
        }
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
        framebuffer.release();
        image = framebuffer.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Release alone leaves the offscreen target bound, so the view's own framebuffer is bound
    // again before the context is released.
    bindDefaultFramebuffer();
    doneCurrent();
    return image;
}

// Mode 1 draws every model except the given one, mode 2 only the given one, and any other mode all
// of them. For a model not in the scene (index -1), mode 1 draws all and mode 2 none.
QImage Viewer::renderTopOccupancyImage(int mode, VboVolume* model) {
    const int given = indexOfVolume(model);
    std::vector<int> models;
    for (int i = 0; i < sceneCount(); ++i) {
        if (mode == 1 && i == given) continue;
        if (mode == 2 && i != given) continue;
        models.push_back(i);
    }
    // One pixel per millimetre, truncated: a 200.7 by 150 mm platform gives a 200 by 150 image.
    const QVector3D half = platformSize * 0.5f;
    // Column i is world x = i and row 0 the rear edge. The depth range keeps a millimetre more
    // than the box, so faces lying on the bed or the ceiling are not clipped.
    QMatrix4x4 projection;
    projection.ortho(-half.x(), half.x(), -half.y(), half.y(), -half.z() - 1.0f, half.z() + 1.0f);
    // Looking straight down (also for a box without height).
    QMatrix4x4 look;
    // The eye sits at the box centre looking down -z with +y up, so the projection centred on zero
    // spans the whole platform.
    look.lookAt(half, half - QVector3D(0.0f, 0.0f, 1.0f), QVector3D(0.0f, 1.0f, 0.0f));
    return renderOccupancy(
        QSize(static_cast<int>(platformSize.x()), static_cast<int>(platformSize.y())), projection,
        look, models);
}

// Returns a null image for a model not in the scene. Only that model is drawn, one pixel per
// millimetre of depth and height.
QImage Viewer::renderSideOccupancyImage(VboVolume* model) {
    const int given = indexOfVolume(model);
    if (given < 0) return QImage();
    const QVector3D half = platformSize * 0.5f;
    // Seen from +x: column 0 is the front edge (y = 0) and row 0 the top of the box.
    QMatrix4x4 projection;
    projection.ortho(-half.y(), half.y(), -half.z(), half.z(), -half.x() - 1.0f, half.x() + 1.0f);
    QMatrix4x4 look;
    // The eye is at the box centre looking along -x with +z up; the depth range is the box width
    // plus a millimetre each side.
    look.lookAt(half, half - QVector3D(1.0f, 0.0f, 0.0f), QVector3D(0.0f, 0.0f, 1.0f));
    return renderOccupancy(
        QSize(static_cast<int>(platformSize.y()), static_cast<int>(platformSize.z())), projection,
        look, {given});
}

// Sized to the model's own bounds, one pixel per millimetre, and centred on it. Returns a null
// image for an invalid index. A side under a millimetre still gets one pixel from renderOccupancy.
QImage Viewer::renderModelFootprintImage(int index) {
    VboVolume* placement = getVolumeByIndex(index);
    if (!placement) return QImage();
    QVector3D min;
    QVector3D max;
    placement->worldBounds(min, max);
    const QVector3D size = max - min;
    const QVector3D centre = (max + min) * 0.5f;
    const QVector3D half = size * 0.5f;
    QMatrix4x4 projection;
    projection.ortho(-half.x(), half.x(), -half.y(), half.y(), -half.z() - 1.0f, half.z() + 1.0f);
    // Looking straight down, also for a flat model lying on the bed.
    QMatrix4x4 look;
    look.lookAt(centre, centre - QVector3D(0.0f, 0.0f, 1.0f), QVector3D(0.0f, 1.0f, 0.0f));
    return renderOccupancy(QSize(static_cast<int>(size.x()), static_cast<int>(size.y())),
                           projection, look, {index});
}
