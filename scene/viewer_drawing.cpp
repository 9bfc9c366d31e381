// Drawing of the 3D view: the bed, the four views, the pick buffer, the outlines, the
// orientation gizmo and the text overlay. Runs inside the frame with the view's context current.

#include <QFileInfo>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "profiles/cartridge_status.h"
#include "profiles/machine_profile.h"
#include "scene/scene_host.h"
#include "scene/view_geometry.h"
#include "scene/viewer.h"
#include "scene/volume_display.h"
#include "slicer/zelk_fff_processor.h"

namespace {

// Passes all four 8-bit channels to the fixed-function current colour. The alpha only has an
// effect where blending is enabled: the shaded boxes use 153 of 255, which is about 60% opacity.
void setColour(const QColor& colour) {
    glColor4ub(static_cast<GLubyte>(colour.red()), static_cast<GLubyte>(colour.green()),
               static_cast<GLubyte>(colour.blue()), static_cast<GLubyte>(colour.alpha()));
}

// Emits only the two vertices of one segment on the z = 0 plane. It has no glBegin of its own, so
// the caller must wrap each run of calls in a GL_LINES block.
void line(float x0, float y0, float x1, float y1) {
    glVertex3f(x0, y0, 0.0f);
    glVertex3f(x1, y1, 0.0f);
}

// Unlike line, this wraps its own glBegin/glEnd. It draws an axis-aligned quad on the z = 0 plane
// with an upward normal. The caller sets the colour and any polygon offset beforehand.
void rectangle(float x0, float y0, float x1, float y1) {
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertex3f(x0, y0, 0.0f);
    glVertex3f(x1, y0, 0.0f);
    glVertex3f(x1, y1, 0.0f);
    glVertex3f(x0, y1, 0.0f);
    glEnd();
}

// The display colour that the printer reports for a cartridge, without the user's own colours.
QColor printerColour(int cartridge) {
    // Starts from a fixed default colour, which parseColorText may overwrite from the colour text
    // reported for the cartridge.
    QColor colour(230, 240, 50);
    parseColorText(CartridgeStatus::getCartridgeInfo(cartridge).color, colour);
    return colour;
}

}  // namespace

// Draws six quads, each with its outward normal, forming a box centred on the current origin. The
// arguments are full edge lengths: drawBox(200, 100, 50) spans x from -100 to 100, y from -50 to
// 50 and z from -25 to 25. Callers translate to the box centre first and choose fill or line mode.
void Viewer::drawBox(float a, float b, float c) {
    const float x = a / 2.0f;
    const float y = b / 2.0f;
    const float z = c / 2.0f;
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertex3f(-x, -y, z);
    glVertex3f(x, -y, z);
    glVertex3f(x, y, z);
    glVertex3f(-x, y, z);
    glNormal3f(0.0f, 0.0f, -1.0f);
    glVertex3f(-x, -y, -z);
    glVertex3f(-x, y, -z);
    glVertex3f(x, y, -z);
    glVertex3f(x, -y, -z);
    glNormal3f(1.0f, 0.0f, 0.0f);
    glVertex3f(x, -y, -z);
    glVertex3f(x, y, -z);
    glVertex3f(x, y, z);
    glVertex3f(x, -y, z);
    glNormal3f(-1.0f, 0.0f, 0.0f);
    glVertex3f(-x, -y, -z);
    glVertex3f(-x, -y, z);
    glVertex3f(-x, y, z);
    glVertex3f(-x, y, -z);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(-x, y, -z);
    glVertex3f(-x, y, z);
    glVertex3f(x, y, z);
    glVertex3f(x, y, -z);
    glNormal3f(0.0f, -1.0f, 0.0f);
    glVertex3f(-x, -y, -z);
    glVertex3f(x, -y, -z);
    glVertex3f(x, -y, z);
    glVertex3f(-x, -y, z);
    glEnd();
}

// Draws a translucent grey box over the right half of the build volume. It is centred at three
// quarters of the width, so with a bed width of 300 the centre is at 225 and the box covers 150 to
// 300. Attributes and matrix are pushed and popped, so the caller's state is left as it was.
void Viewer::drawReplicationShade() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_BLEND);
    // The translucent box writes no depth, so anything drawn after it and behind it still shows
    // through.
    glDepthMask(GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    setColour(QColor(190, 190, 190, 153));
    glTranslatef(3.0f * bedSize.x() / 4.0f, bedSize.y() / 2.0f, bedSize.z() / 2.0f);
    drawBox(bedSize.x() / 2.0f, bedSize.y(), bedSize.z());
    glPopMatrix();
    glPopAttrib();
}

// Spans the full bed width and reaches frontBlockDepth back from y = 0. The centre z puts its top
// flush with the top of the volume: with a height of 200 and a block height of 40, the centre is
// at 180 and the box covers 160 to 200.
void Viewer::drawFrontUpperBlock() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    setColour(QColor(190, 190, 190, 153));
    glTranslatef(bedSize.x() / 2.0f, frontBlockDepth / 2.0f, bedSize.z() - frontBlockHeight / 2.0f);
    drawBox(bedSize.x(), frontBlockDepth, frontBlockHeight);
    glPopMatrix();
    glPopAttrib();
}

// Draws the outline of the build volume, the grid, any restricted zones, the front marker and the
// translucent plate. All GL state is pushed once at the start and restored by the final
// glPopAttrib.
void Viewer::drawBed() {
    const MachineProfile& machine = currentMachineProfile;
    const float xOffset = static_cast<float>(bedOffset[0]);
    const float yOffset = static_cast<float>(bedOffset[1]);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Lighting is off so the grid and outline keep their flat white whatever the normals say.
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 1.0f, 1.0f);
    glLineWidth(0.5f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    // A caller may leave polygon offsets enabled; they are cleared here so the outline and grid
    // sit at their true depth.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_POLYGON_OFFSET_LINE);

    if (mainWindow && mainWindow->replicationPrintOn()) {
        // Replication: the models stand on the left half only.
        glPushMatrix();
        // The outline box is half the bed wide and centred at a quarter of the width, matching the
        // left half in which the models stand.
        glTranslatef(bedSize.x() / 4.0f, bedSize.y() / 2.0f, bedSize.z() / 2.0f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        drawBox(bedSize.x() / 2.0f, bedSize.y(), bedSize.z());
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPopMatrix();
        glBegin(GL_LINES);
        // The +0.9 rounds half of gridCountX to an integer. Both 10 and 9 give 5 (5.9 and 5.4), so
        // i runs from 1 to 4. These lines start at x = 0 with no bedOffset, unlike the other
        // branch.
        for (int i = 1; i < static_cast<int>(gridCountX * 0.5 + 0.9); ++i) {
            line(i * gridCell, 0.0f, i * gridCell, bedSize.y());
        }
        for (int i = 1; i <= gridCountY - 1; ++i) {
            // The horizontal lines stop at half the bed width, the edge of the outlined half.
            line(0.0f, i * gridCell, bedSize.x() / 2.0f, i * gridCell);
        }
        glEnd();
        // The shade over the unused right half comes after the grid so that it stays translucent
        // over it.
        drawReplicationShade();
    } else {
        glPushMatrix();
        glTranslatef(bedCentre.x(), bedCentre.y(), bedCentre.z());
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        drawBox(bedSize.x(), bedSize.y(), bedSize.z());
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPopMatrix();
        glBegin(GL_LINES);
        // Only the gridCountX - 1 interior lines are drawn, because the box outline already gives
        // the edges. With 10 cells of 30, the lines lie at xOffset + 30 up to xOffset + 270.
        for (int i = 1; i <= gridCountX - 1; ++i) {
            line(xOffset + i * gridCell, yOffset, xOffset + i * gridCell, yOffset + bedSize.y());
        }
        for (int i = 1; i <= gridCountY - 1; ++i) {
            line(xOffset, yOffset + i * gridCell, xOffset + bedSize.x(), yOffset + i * gridCell);
        }
        glEnd();
    }

    const VboVolume* selected = getSelectedVolume();
    // The block shows only when the machine restricts that region and a model is selected. That
    // model must also be out of range, or showFrontBlock must be set.
    if (machine.restrict_frontUpperRegion_enabled && selected &&
        (selected->outOfRange || showFrontBlock)) {
        drawFrontUpperBlock();
    }

    // The front marker and the rear restricted zones lie on the plate, pulled in front of it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A negative offset pulls these shapes toward the viewer. They lie in the same plane as the
    // plate quad drawn last, and this lets them win the depth test against it.
    glPolygonOffset(-1.0f, -1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    setColour(QColor(21, 50, 67));
    // A thin strip just in front of the plate edge, from -0.3 to -0.1 grid cells in y, across the
    // whole platform width.
    rectangle(0.0f, -0.3f * gridCell, platformSize.x(), -0.1f * gridCell);
    const float markX = bedHalf.x() + xOffset;
    glBegin(GL_TRIANGLES);
    // The base is one grid cell wide at y = -0.3 cells, and the apex points away from the plate at
    // -0.1 - 0.866 cells. With a cell of 10, the base lies at y = -3 and the apex at about y =
    // -9.66, centred on bedHalf.x plus the bed offset.
    glVertex3f(markX - gridCell / 2.0f, -0.3f * gridCell, 0.0f);
    glVertex3f(markX + gridCell / 2.0f, -0.3f * gridCell, 0.0f);
    glVertex3f(markX, -0.1f * gridCell - std::sqrt(3.0f) / 2.0f * gridCell, 0.0f);
    glEnd();
    if (machine.restrict_rearQuadRegion_enabled) {
        // Two zones of equal size at the rear corners. The second is shifted so that it ends
        // exactly at the platform's right edge.
        rectangle(0.0f, platformSize.y() - rearZoneDepth, rearZoneWidth, platformSize.y());
        const float shift = platformSize.x() - rearZoneWidth;
        rectangle(shift, platformSize.y() - rearZoneDepth, shift + rearZoneWidth, platformSize.y());
    }

    // The plate tint writes no depth, so models and lines drawn later are not hidden behind it.
    // Its positive offset pushes it behind the marker and the zones.
    glDepthMask(GL_FALSE);
    glPolygonOffset(0.5f, 0.5f);
    setColour(QColor(32, 32, 32, 51));
    rectangle(0.0f, 0.0f, platformSize.x(), platformSize.y());
    glDepthMask(GL_TRUE);
    glPopAttrib();
}

void Viewer::drawNormalView() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    // Lowers the scene by a thousandth of the sink value: a sink of 200 moves everything down by
    // 0.2 in z.
    glTranslated(0.0, 0.0, -0.001 * mainWindow->firstCartridgeObjectSink());
    // Captured before the models are drawn. It becomes part of the key that decides whether the
    // last frame's outline image can be reused.
    const std::optional<PickBufferState> shown = shownModelsState();
    const bool outline = !mainWindow->analysisOpen();
    // The outlined models mark the stencil as they are drawn: their mask without a pass of its
    // own. Without stencil bits the mask is drawn.
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    // drawVolumes reads stencilModels while drawing. Clearing it straight afterwards means later
    // calls to drawVolumes, such as from the edit view, mark nothing in the stencil.
    stencilModels = outline && stencilBits > 0 ? outlinedModels() : std::vector<char>();
    drawVolumes();
    stencilModels.clear();
    if (outline) drawOutline(shown);
    // The part outline follows the model outline and is composited over it.
    if (highlightObject != -1) drawPartOutline();
    glPopMatrix();
    glPopAttrib();
}

// Renders into pickFramebuffer rather than the view. The buffer is cleared to black, then one red
// rectangle is drawn at the support edit height, covering the models' xy bounds. If the scene, the
// processor or the framebuffer is missing, it returns before pickBufferState is reset.
void Viewer::drawPickPlane() {
    VolumeContainer* models = scene();
    ZELKfffProcessor* processor = mainWindow->processor();
    if (!pickFramebuffer || !models || !processor) return;
    // Resetting the state marks the earlier contents of the pick buffer as out of date before they
    // are overwritten.
    pickBufferState.reset();
    pickFramebuffer->bind();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    // Blending, dithering and multisampling could all change pixel values at the edges. With them
    // off, every covered pixel is exactly the red and every other pixel exactly the black.
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_MULTISAMPLE);
    // The band clip planes of the colour view must not cut the plane.
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    glEnable(GL_DEPTH_TEST);
    glColor3ub(255, 0, 0);
    // The corners and edit height are divided by 1000: a minCorner.x of 150000 becomes 150.0.
    const float x0 = models->minCorner.x / 1000.0f;
    const float y0 = models->minCorner.y / 1000.0f;
    const float x1 = models->maxCorner.x / 1000.0f;
    const float y1 = models->maxCorner.y / 1000.0f;
    const float z = processor->supportEditLayer.editHeight / 1000.0f;
    // Two triangles sharing the diagonal from (x0, y0) to (x1, y1) make up the rectangle.
    glBegin(GL_TRIANGLES);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
    glPopAttrib();
    // This comes after the pop so that the drawing that follows goes back to the view's own
    // framebuffer.
    bindDefaultFramebuffer();
}

void Viewer::drawVolumes() {
    VolumeContainer* models = scene();
    if (!models) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(-1.0f, -1.0f);
    // When the flag is set, every model first gets a pass with drawVolume's first flag true. It is
    // drawn in black with 1-pixel lines and the negative offset set above.
    if (displayFlags[1]) {
        glColor3f(0.0f, 0.0f, 0.0f);
        glLineWidth(1.0f);
        for (int i = 0; i < models->count(); ++i) {
            drawVolume(models->getVolume(i)->placement, true, false);
        }
    }
    const Mode mode = viewMode();
    // The analysis colouring applies only in normal mode, and only while the analysis dialog is
    // shown.
    const bool analysis = mode == Mode::Normal && mainWindow->isShownAnalysisDialog();
    const zelkVolume* analysed = analysis ? mainWindow->analysedVolume() : nullptr;
    // The models themselves take no offset. Switched off rather than left on at zero: the
    // software rasteriser sends every triangle down a slower path while an offset is enabled.
    glPolygonOffset(0.0f, 0.0f);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_POLYGON_OFFSET_LINE);
    const bool towerOutside = wipeTowerOutside();
    // Holds one entry per model, all 0. An entry becomes 1 only once its model has been drawn with
    // stencil writes enabled.
    stencilMarked.assign(static_cast<std::size_t>(models->count()), 0);
    for (int i = 0; i < models->count(); ++i) {
        zelkVolume* model = models->getVolume(i);
        VboVolume& placement = model->placement;
        // A wipe tower that would leave the bed greys every model: they place it together.
        const bool grey = placement.outOfRange || towerOutside;
        // Per-part colours are used only in normal mode, outside analysis, for a model that is not
        // greyed. Every other branch sets one colour for the whole model.
        if (grey) setColour(outOfRangeColour);
        bool perPart = !grey;
        if (analysis) {
            if (model == analysed) {
                // The analysed model draws itself together with the analysis and skips the stencil
                // marking below, so its stencilMarked entry stays 0.
                drawAnalysedVolume(placement);
                continue;
            } else {
                // The other models take the printer colour of their first part's cartridge, or
                // cartridge 0 when they have no parts.
                setColour(printerColour(model->parts.empty() ? 0 : model->parts[0].cartridgeIndex));
            }
            perPart = false;
        } else if (mode == Mode::Edit) {
            setColour(editModelColour);
            perPart = false;
        }
        // stencilModels may be empty, or shorter than the model list, so the index is checked
        // before it is read.
        const bool mark = static_cast<std::size_t>(i) < stencilModels.size() &&
                          stencilModels[static_cast<std::size_t>(i)];
        if (mark) {
            // Covered or not: the mask holds the whole silhouette.
            glEnable(GL_STENCIL_TEST);
            glStencilMask(kOutlineStencilBit);
            // Both the depth-pass and depth-fail operations replace, so the bit is set even where
            // the model is hidden. The stencil mask confines the write to kOutlineStencilBit and
            // leaves the other stencil bits untouched.
            glStencilFunc(GL_ALWAYS, kOutlineStencilBit, kOutlineStencilBit);
            glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
        }
        drawVolume(placement, false, perPart);
        if (mark) {
            glDisable(GL_STENCIL_TEST);
            stencilMarked[static_cast<std::size_t>(i)] = 1;
        }
    }
    glPopAttrib();
}

void Viewer::drawColourView() {
    std::vector<CartridgeBand>& list = mainWindow->coloredLayerList();
    // Each pair of consecutive boundaries makes one band, so fewer than two entries give nothing
    // to colour.
    if (list.size() < 2) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_CLIP_PLANE0);
    glEnable(GL_CLIP_PLANE1);
    glTranslated(0.0, 0.0, -0.001 * mainWindow->commonObjectSink());
    // drawPickPlane disables both clip planes inside its own push and pop. They are enabled again
    // on return, ready for the bands.
    drawPickPlane();
    drawLayerBands();
    // The bands are drawn before this translation, so only the plane display is shifted by the
    // processor's model offset.
    if (ZELKfffProcessor* processor = mainWindow->processor()) {
        glTranslated(processor->modelOffset[0], processor->modelOffset[1],
                     processor->modelOffset[2]);
    }
    // The plane must show through the bands' clip planes.
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(255, 255, 255, 250);
    layerPlaneDisplay.drawPlane();
    glPopMatrix();
    glPopAttrib();
}

// Sorts the window's list in place by layer, then draws every model once per band, clipped to that
// band. With n entries there are n - 1 bands.
void Viewer::drawLayerBands() {
    VolumeContainer* models = scene();
    if (!models) return;
    std::vector<CartridgeBand>& list = mainWindow->coloredLayerList();
    std::sort(list.begin(), list.end(),
              [](const CartridgeBand& a, const CartridgeBand& b) { return a.first < b.first; });
    const double h = mainWindow->commonLayerHeight();
    const int cartridgeCount = CartridgeStatus::getCartridgeCount();
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        // The plane (0, 0, 1, -z0) keeps z ≥ z0 and the plane (0, 0, -1, z1) keeps z ≤ z1. With a
        // layer height of 0.2 and boundaries at layers 10 and 25, band i covers 2.0 ≤ z ≤ 5.0.
        const GLdouble below[4] = {0.0, 0.0, 1.0, -list[i].first * h};
        const GLdouble above[4] = {0.0, 0.0, -1.0, list[i + 1].first * h};
        glClipPlane(GL_CLIP_PLANE0, below);
        glClipPlane(GL_CLIP_PLANE1, above);
        setColour(viewgeom::layerBandColour(list, static_cast<int>(i), cartridgeCount,
                                            &CartridgeStatus::getCartridgeColor));
        for (int m = 0; m < models->count(); ++m) {
            drawVolume(models->getVolume(m)->placement, false, false);
        }
    }
}

void Viewer::drawEditView() {
    ZELKfffProcessor* processor = mainWindow->processor();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glTranslated(0.0, 0.0, -0.001 * mainWindow->firstCartridgeObjectSink());
    // The models are drawn before the model-offset translation. The pick plane and the support
    // display are drawn after it.
    drawVolumes();
    if (processor) {
        glTranslated(processor->modelOffset[0], processor->modelOffset[1],
                     processor->modelOffset[2]);
    }
    drawPickPlane();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(255, 255, 255, 250);
    editSupportDisplay.draw();
    glPopMatrix();
    glPopAttrib();
}

void Viewer::drawOutline(const std::optional<PickBufferState>& shown) {
    VolumeContainer* models = scene();
    if (!models || models->count() == 0) return;
    // Returns early when nothing is selected, grouped or hovered, leaving no band to draw.
    if (selectedIndex < 0 && multiSelection.isEmpty() && hoveredIndex < 0) return;
    if (!outlineProgramLinked || !maskFramebuffer || !outlineFramebuffer) return;
    QList<int> outlined = multiSelection;
    outlined << selectedIndex << hoveredIndex;
    // Only the band around this area is drawn from the mask.
    const QRect area = outlineRect(outlined);
    if (area.isEmpty()) return;
    // The selected model is mostly also hovered and in the group: white once is white.
    const std::vector<char> inMask = outlinedModels();
    // A repaint that leaves the models, the camera and the outlined set alone (a mouse move
    // over the same model) finds the band image of the last frame still right.
    OutlineImageState state{shown ? *shown : PickBufferState(),
                            inMask,
                            area,
                            viewgeom::outlineColour(CartridgeStatus::getCartridgeColor(0)),
                            outlineLineThickness(),
                            size()};
    // The images are rebuilt when there is no shown state to compare, no cached state, or a state
    // that differs. Otherwise compositeOutline reuses outlineFramebuffer as the last frame left
    // it.
    if (!shown || !outlineImageState || !(*outlineImageState == state)) {
        outlineImageState.reset();
        // When maskFromStencil returns false, the mask is drawn directly instead: each model in
        // inMask is rendered unlit in white over black in maskFramebuffer.
        if (!maskFromStencil(inMask, area)) {
            maskFramebuffer->bind();
            glPushAttrib(GL_ALL_ATTRIB_BITS);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_LIGHTING);
            glDisable(GL_BLEND);
            glColor3f(1.0f, 1.0f, 1.0f);
            for (int i = 0; i < models->count(); ++i) {
                if (inMask[static_cast<std::size_t>(i)])
                    drawVolumeUnlit(models->getVolume(i)->placement);
            }
            glPopAttrib();
            bindDefaultFramebuffer();
        }
        drawOutlinePass(state.colour, state.thickness, area);
        // The state is cached only when there is a shown state, so a frame without one always
        // rebuilds next time.
        if (shown) outlineImageState = std::move(state);
    }
    compositeOutline(area);
}

// All six fields must match. A change in the camera, the window size, the colour or the thickness
// forces the outline images to be redrawn.
bool Viewer::OutlineImageState::operator==(const OutlineImageState& other) const {
    return shown == other.shown && outlined == other.outlined && area == other.area &&
           colour == other.colour && thickness == other.thickness && widgetSize == other.widgetSize;
}

// The thickness comes from the camera's distance to its pivot, together with the allowed minimum
// and maximum distances.
float Viewer::outlineLineThickness() const {
    return viewgeom::outlineThickness(static_cast<float>(cameraPivotDistance()), maxCameraDistance,
                                      minCameraDistance);
}

// Unions the projected corners of each model's cube into a rectangle in device pixels. It stays
// empty if no index resolves to a model.
QRect Viewer::outlineRect(const QList<int>& models) {
    const double ratio = devicePixelRatioF();
    const QRect whole(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    QRect area;
    for (int index : models) {
        const VboVolume* placement = getVolumeByIndex(index);
        if (!placement) continue;
        // The corners of the cube around the model's bounding sphere.
        const qglviewer::Vec centre = placement->frame.position();
        const double r = displayRadius(*placement);
        for (int corner = 0; corner < 8; ++corner) {
            const qglviewer::Vec point =
                centre +
                qglviewer::Vec((corner & 1) ? r : -r, (corner & 2) ? r : -r, (corner & 4) ? r : -r);
            const qglviewer::Vec screen = camera()->projectedCoordinatesOf(point);
            // A corner behind the camera projects nowhere useful: the whole frame then.
            if (!(screen.z > 0.0 && screen.z < 1.0)) return whole;
            // GL counts rows from the bottom, so y is flipped: with a height of 400, a ratio of 2
            // and a screen.y of 100, the row is (400 - 100) × 2 = 600.
            const QPoint pixel(static_cast<int>(screen.x * ratio),
                               static_cast<int>((height() - screen.y) * ratio));
            area |= QRect(pixel, QSize(1, 1));
        }
    }
    // The band reaches three pixels beyond the silhouette.
    return area.adjusted(-5, -5, 5, 5) & whole;
}

// Builds the mask from the highlighted part alone and redraws both passes every time, with no
// cache. The outline colour is derived from editModelColour.
void Viewer::drawPartOutline() {
    qDebug("drawOutline_part2");
    VboVolume* placement = getVolumeByIndex(highlightObject);
    if (!placement || !outlineProgramLinked || !maskFramebuffer || !outlineFramebuffer) return;
    maskFramebuffer->bind();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    drawVolumePart(*placement, highlightPart, true);
    glPopAttrib();
    bindDefaultFramebuffer();
    // The part's band replaces the models' band image.
    outlineImageState.reset();
    // Resetting the state first matters because this pass overwrites outlineFramebuffer. The next
    // drawOutline must then rebuild rather than composite the part's band as if it were the
    // models'.
    const QRect area = outlineRect({highlightObject});
    if (area.isEmpty()) return;
    drawOutlinePass(viewgeom::outlineColour(editModelColour), outlineLineThickness(), area);
    compositeOutline(area);
}

// Runs the outline shader over the mask texture and writes the result into outlineFramebuffer. It
// is cleared to transparent first, so pixels without a band blend to nothing.
void Viewer::drawOutlinePass(const QColor& lineColour, float lineThickness, const QRect& area) {
    QOpenGLFunctions* gl = context()->functions();
    outlineFramebuffer->bind();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Only the area around the outlined models can get a band: the pass and the blend leave
    // the rest of the frame alone.
    glEnable(GL_SCISSOR_TEST);
    // The scissor stays on through drawFullScreenPass, so that pass's clear and its quad also
    // touch only this area.
    glScissor(area.x(), area.y(), area.width(), area.height());
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    outlineProgram->bind();
    gl->glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, maskFramebuffer->texture());
    outlineProgram->setUniformValue("mask", 0);
    outlineProgram->setUniformValue("lineColor", lineColour);
    // The shader receives the widget's logical width and height, without the device pixel ratio.
    outlineProgram->setUniformValue("width", static_cast<GLfloat>(width()));
    outlineProgram->setUniformValue("height", static_cast<GLfloat>(height()));
    outlineProgram->setUniformValue("lineThickness", lineThickness);
    drawFullScreenPass();
    outlineProgram->release();
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
    bindDefaultFramebuffer();
}

// Identity matrices make the (-1, -1) to (1, 1) quad fill the viewport exactly, with texture
// coordinates matching screen positions.
void Viewer::compositeOutline(const QRect& area) {
    // Blend the outline image over the frame, then give the camera back to later drawing.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x(), area.y(), area.width(), area.height());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // With the current colour white, the texture's colours and alpha reach the blend unchanged.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, outlineFramebuffer->texture());
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-1.0f, -1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(1.0f, -1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

// Covers the whole viewport in device pixels with two triangles in normalised coordinates, so the
// bound shader runs once per covered pixel. Depth testing is off, so no fragment is rejected.
void Viewer::drawFullScreenPass() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, static_cast<GLsizei>(width() * devicePixelRatioF()),
               static_cast<GLsizei>(height() * devicePixelRatioF()));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, -1.0f);
    glVertex2f(1.0f, 1.0f);
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(1.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void Viewer::drawOrientationGizmo() {
    const qglviewer::Vec view = camera()->viewDirection();
    const qglviewer::Vec up = camera()->upVector();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The gizmo gets a 100 × 100 viewport in the corner at the current viewport's origin. The
    // depth clear keeps the scene from hiding it; the viewport itself is restored by glPopAttrib.
    glViewport(viewport[0], viewport[1], 100, 100);
    glClear(GL_DEPTH_BUFFER_BIT);

    QMatrix4x4 projection;
    projection.ortho(-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f);
    QMatrix4x4 modelView;
    // Looking from the origin along the camera's view direction, with its up vector, turns the
    // arrows as the main camera turns.
    modelView.lookAt(
        QVector3D(0.0f, 0.0f, 0.0f),
        QVector3D(static_cast<float>(view.x), static_cast<float>(view.y),
                  static_cast<float>(view.z)),
        QVector3D(static_cast<float>(up.x), static_cast<float>(up.y), static_cast<float>(up.z)));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixf(projection.constData());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadMatrixf(modelView.constData());
    drawGizmoArrows(0.8);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();

    // The letters sit at the arrow tips; they are written with the other texts of the frame.
    const QMatrix4x4 toWindow = projection * modelView;
    const double ratio = devicePixelRatioF();
    const struct {
        QVector3D tip;
        QColor colour;
        const char* text;
    } letters[] = {{{0.0f, 0.0f, 0.84f}, QColor(26, 26, 187), "Z"},
                   {{0.84f, 0.0f, 0.0f}, QColor(189, 26, 26), "X"},
                   {{0.0f, 0.84f, 0.0f}, QColor(26, 105, 26), "Y"}};
    for (const auto& letter : letters) {
        const QVector3D ndc = toWindow.map(letter.tip);
        // Maps normalised coordinates from -1 to 1 onto the 100 pixels of the gizmo viewport: an
        // ndc.x of 0.5 lands 75 pixels from its left edge.
        const double x = viewport[0] + (ndc.x() + 1.0) * 50.0;
        const double y = viewport[1] + (ndc.y() + 1.0) * 50.0;
        // Converted to logical pixels with y measured from the top, as QPainter expects. The
        // letter tips at 0.84 lie just beyond the arrows' length of 0.8.
        gizmoLetters.append({QPointF(x / ratio, (height() * ratio - y) / ratio), letter.colour,
                             QString::fromLatin1(letter.text)});
    }
}

// QGLViewer::drawArrow draws along z. Turning 90° about y points the second arrow along +x, and
// turning -90° about x points the third along +y, matching the colours of the Z, X and Y letters.
void Viewer::drawGizmoArrows(double length) {
    glEnable(GL_LIGHTING);
    glColor3ub(26, 26, 187);
    QGLViewer::drawArrow(length, 0.04, 12);
    glPushMatrix();
    glRotatef(90.0f, 0.0f, 1.0f, 0.0f);
    glColor3ub(189, 26, 26);
    QGLViewer::drawArrow(length, 0.04, 12);
    glPopMatrix();
    glPushMatrix();
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    glColor3ub(26, 105, 26);
    QGLViewer::drawArrow(length, 0.04, 12);
    glPopMatrix();
    glDisable(GL_LIGHTING);
    // Clearing depth here stops the arrows from hiding anything drawn later in the frame.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Viewer::drawFileNames() {
    std::vector<viewgeom::TextLine> lines;
    // The file and model names are left out while slicing is busy, but the gizmo letters below are
    // still painted.
    if (mainWindow && !mainWindow->slicingBusy()) {
        lines.push_back({10, 30, QFileInfo(mainWindow->loadedGcodePath()).fileName()});
        QStringList names;
        if (VolumeContainer* models = scene()) {
            for (int i = 0; i < models->count(); ++i) {
                const zelkVolume* model = models->getVolume(i);
                // Each model is named by its last part, or by an empty string when it has no
                // parts. Empty lines are skipped when drawn.
                names << (model->parts.empty() ? QString() : model->parts.back().name);
            }
        }
        const std::vector<viewgeom::TextLine> modelLines = viewgeom::modelNameLines(names);
        lines.insert(lines.end(), modelLines.begin(), modelLines.end());
    }
    // One painter for every text of the frame: each painter costs a state change of its own.
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Normal));
    for (const GizmoLetter& letter : gizmoLetters) {
        painter.setPen(letter.colour);
        painter.drawText(letter.position, letter.text);
    }
    painter.setPen(Qt::black);
    for (const viewgeom::TextLine& text : lines) {
        if (!text.text.isEmpty()) painter.drawText(text.x, text.y, text.text);
    }
}
