// Construction, set-up, camera and the per-frame entry of the 3D view.

#include "scene/viewer.h"

#include <QGLViewer/manipulatedCameraFrame.h>

#include <QAction>
#include <QDir>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "profiles/app_globals.h"
#include "profiles/machine_profile.h"
#include "scene/scene_host.h"
#include "scene/view_geometry.h"
#include "slicer/zelk_fff_processor.h"

using qglviewer::Vec;

namespace {

// Copies the raw bytes of the value. For a pointer this is the address, so sceneLayout compares
// identities and array addresses, not the data behind them.
template <typename T>
void appendBytes(QByteArray& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Viewer::Viewer(QWidget* parent) : QGLViewer(parent) {
    // Mouse moves without a button arrive too: hover picking.
    setMouseTracking(true);
    // The actions exist from the start so that the window may enable them before it fills the
    // menus; createContextMenu gives them their texts.
    for (QAction** action :
         {&actionMoveToCenter, &actionDeleteObject, &actionMultiplyObject, &actionLayFlat,
          &actionMergeObjects, &actionSplitObjects, &actionDeleteAllObjects,
          &actionReloadAllObjects, &actionDeleteAllSupports, &actionResetAllSupports}) {
        *action = new QAction(this);
    }
}

// Without a valid context, no GL resource is freed here.
Viewer::~Viewer() {
    // The GL resources belong to the view's context: free them while it is current.
    if (context() && context()->isValid()) {
        makeCurrent();
        toolpathPreview.clear();
        editSupportDisplay.releaseBuffers();
        layerPlaneDisplay.releaseBuffers();
        pickFramebuffer.reset();
        maskFramebuffer.reset();
        outlineFramebuffer.reset();
        outlineProgram.reset();
        doneCurrent();
    }
}

// Null while the window or its processor is missing. Callers such as sceneCount then see an empty
// scene.
VolumeContainer* Viewer::scene() const {
    if (!mainWindow) return nullptr;
    ZELKfffProcessor* processor = mainWindow->processor();
    return processor ? processor->models : nullptr;
}

int Viewer::sceneCount() const {
    const VolumeContainer* models = scene();
    return models ? models->count() : 0;
}

bool Viewer::normalViewerOn() const {
    return mainWindow && mainWindow->checkedViewButton() == SceneHost::ViewButton::Normal;
}

// The Normal button splits into the colour-by-layer view when the window's coloured-layer switch
// is on. Without a window, the normal view is assumed.
Viewer::Mode Viewer::viewMode() const {
    if (!mainWindow) return Mode::Normal;
    switch (mainWindow->checkedViewButton()) {
        case SceneHost::ViewButton::Edit:
            return Mode::Edit;
        case SceneHost::ViewButton::Layer:
            return Mode::Layer;
        case SceneHost::ViewButton::Normal:
            break;
    }
    return mainWindow->coloredLayerOn() ? Mode::Colour : Mode::Normal;
}

double Viewer::cameraPivotDistance() const {
    // The camera-to-pivot vector projected onto the view direction. This is the distance along the
    // line of sight, and it is negative when the pivot lies behind the camera.
    return camera()->viewDirection() * (camera()->pivotPoint() - camera()->position());
}

void Viewer::setMachineSize() {
    const MachineProfile& machine = currentMachineProfile;
    // The build area starts at the offsets. With width 210 and x offset 5, bedCentre.x is 105 + 5
    // = 110, and the platform is 210 + 2 × 5 = 220 wide.
    bedOffset = {machine.machine_width_offset.value, machine.machine_depth_offset.value, 0};
    bedSize = QVector3D(static_cast<float>(machine.machine_width.value),
                        static_cast<float>(machine.machine_depth.value),
                        static_cast<float>(machine.machine_height.value));
    bedHalf = bedSize * 0.5f;
    gridCountX = viewgeom::gridLineCount(machine.machine_width.value, gridCell);
    gridCountY = viewgeom::gridLineCount(machine.machine_depth.value, gridCell);
    bedCentre = bedHalf +
                QVector3D(static_cast<float>(bedOffset[0]), static_cast<float>(bedOffset[1]), 0.0f);
    platformSize = QVector3D(bedSize.x() + 2.0f * static_cast<float>(bedOffset[0]),
                             bedSize.y() + 2.0f * static_cast<float>(bedOffset[1]), bedSize.z());
}

void Viewer::setPreviewOffset() {
    const MachineProfile& machine = currentMachineProfile;
    // For a 210 × 200 bed whose centre is zero, the layer view is moved by (105, 100, 0), so
    // G-code coordinates around the origin land on the bed.
    previewOffset = machine.machine_center_is_zero
                        ? QVector3D(static_cast<float>(machine.machine_width.value * 0.5),
                                    static_cast<float>(machine.machine_depth.value * 0.5), 0.0f)
                        : QVector3D();
}

void Viewer::setBackgroundColor(int r, int g, int b) { backgroundColour = QColor(r, g, b, 255); }

void Viewer::setModelColor(int r, int g, int b) {
    editModelColour = QColor(r, g, b, 255);
    update();
}

void Viewer::setRenderingTwoSide(bool state) {
    // This runs outside paint, so the context must be made current for the GL call.
    makeCurrent();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, state ? GL_TRUE : GL_FALSE);
    doneCurrent();
    update();
}

void Viewer::setVisualMoveLine(bool show) {
    toolpathPreview.showTravel = show;
    update();
}

void Viewer::drawSelectedMesh(int objectIdx, int meshIdx) {
    highlightObject = objectIdx;
    highlightPart = meshIdx;
    update();
}

void Viewer::SetLayer(int n) {
    buildLayer(n);
    update();
}

void Viewer::buildLayer(int n) {
    // currentLayer is set in every view. The support layer and planes are built only in the edit
    // and colour views, and only with a processor, its models and at least one config.
    currentLayer = n;
    const Mode mode = viewMode();
    ZELKfffProcessor* processor = mainWindow ? mainWindow->processor() : nullptr;
    if ((mode == Mode::Edit || mode == Mode::Colour) && processor && processor->models &&
        !processor->configs.empty()) {
        // Layer index times the first config's thickness gives µm. With n = 10 and a thickness of
        // 200, z is 2000 µm, and the displays receive 2.0 mm.
        const int z = n * processor->configs[0].layerThickness;  // µm
        SupportGrid& grid = processor->models->supportGrid;
        SupportEditLayer& editLayer = processor->supportEditLayer;
        editLayer.buildAtHeight(&grid, z);
        if (mode == Mode::Edit) {
            editSupportDisplay.build(grid, editLayer, z / 1000.0);
        } else {
            layerPlaneDisplay.buildPlane(grid, z / 1000.0);
        }
    }
}

// Camera.

void Viewer::setCameraViewOrientation(Vec viewDirection, Vec cam_X_direction, double sceneRadius) {
    const double distance = currentMachineProfile.default_cam_distance.value;
    const Vec centre(bedCentre.x(), bedCentre.y(), bedCentre.z());
    viewDirection.normalize();
    // The up vector is the given x direction crossed with the view direction. For the isometric
    // view (1, 0, 0) × (0, 0.894, -0.447) gives (0, 0.447, 0.894), mostly +z.
    const Vec up = cam_X_direction ^ viewDirection;
    camera()->setPosition(centre - viewDirection * distance);
    camera()->setViewDirection(viewDirection);
    camera()->setUpVector(up, true);
    // With models present the pivot is left where it was. Only an empty scene puts it on the plate
    // under the bed centre.
    if (sceneCount() == 0) camera()->setPivotPoint(Vec(centre.x, centre.y, 0.0));
    camera()->setSceneRadius(sceneRadius);
    update();
    // The wheel limit follows the preset distance: 300 mm of camera distance allows up to 450.
    maxCameraDistance = static_cast<float>(distance * 1.5);
    setFocus();
}

void Viewer::IsometricCamera() {
    setCameraViewOrientation(Vec(0.0, 1.0, -0.5), Vec(1.0, 0.0, 0.0), isoSceneRadius);
}

void Viewer::TopView() {
    setCameraViewOrientation(Vec(0.0, 0.0, -1.0), Vec(1.0, 0.0, 0.0), viewSceneRadius);
}

void Viewer::RightView() {
    setCameraViewOrientation(Vec(-1.0, 0.0, 0.0), Vec(0.0, 1.0, 0.0), viewSceneRadius);
}

void Viewer::LeftView() {
    setCameraViewOrientation(Vec(1.0, 0.0, 0.0), Vec(0.0, -1.0, 0.0), viewSceneRadius);
}

void Viewer::FrontView() {
    setCameraViewOrientation(Vec(0.0, 1.0, 0.0), Vec(1.0, 0.0, 0.0), viewSceneRadius);
}

void Viewer::ResetCamera() {
    camera()->setZClippingCoefficient(
        viewgeom::resetZClippingCoefficient(currentMachineProfile.machine_height.value));
    IsometricCamera();
}

// The scene bounds are in µm and divided by 1000 to get mm. Only the empty-scene branch below
// resets maxCameraDistance.
void Viewer::fitScene(const Vec& viewDirection, const Vec& upVector) {
    VolumeContainer* models = scene();
    if (models && models->count() > 0) {
        const Vec low(models->minCorner.x / 1000.0, models->minCorner.y / 1000.0,
                      models->minCorner.z / 1000.0);
        const Vec high(models->maxCorner.x / 1000.0, models->maxCorner.y / 1000.0,
                       models->maxCorner.z / 1000.0);
        const Vec centre = (low + high) / 2.0;
        const double radius = ((high - low) / 2.0).norm();
        // The camera is placed so the bounding sphere fits the field of view with 20 % to spare.
        // Radius 50 mm with a π/4 field gives 50 / sin(π/8) × 1.2 ≈ 157 mm.
        const float distance =
            static_cast<float>(radius / std::sin(camera()->fieldOfView() / 2.0) * 1.2);
        camera()->setSceneRadius(viewSceneRadius);
        camera()->setPosition(centre - viewDirection * distance);
        camera()->setUpVector(upVector, true);
        camera()->setViewDirection(viewDirection);
        camera()->setSceneCenter(centre);
        camera()->setPivotPoint(centre);
        update();
        return;
    }
    const Vec centre(bedCentre.x(), bedCentre.y(), bedCentre.z());
    camera()->setUpVector(upVector, true);
    camera()->setViewDirection(viewDirection);
    camera()->setSceneCenter(centre);
    camera()->setPivotPoint(Vec(centre.x, centre.y, 0.0));
    camera()->setSceneRadius(isoSceneRadius);
    // Without models, the base class frames the bed sphere. The wheel limit is then taken from the
    // pivot distance this produced.
    camera()->showEntireScene();
    update();
    maxCameraDistance = static_cast<float>(1.5 * cameraPivotDistance());
}

void Viewer::fitVolume(VboVolume* placement, const Vec& viewDirection, const Vec& upVector) {
    // A null model leaves the camera as it is. Otherwise the same sphere-fit distance as fitScene
    // is used, with the model's radius.
    if (!placement) return;
    const Vec centre = placement->frame.position();
    const double radius = placement->radius();
    const float distance =
        static_cast<float>(radius / std::sin(camera()->fieldOfView() / 2.0) * 1.2);
    camera()->setSceneRadius(viewSceneRadius);
    camera()->setPosition(centre - viewDirection * distance);
    camera()->setUpVector(upVector, true);
    camera()->setViewDirection(viewDirection);
    camera()->setSceneCenter(centre);
    camera()->setPivotPoint(centre);
    update();
}

void Viewer::wheelEvent(QWheelEvent* event) {
    // The base zoom runs first. A non-zero correction then slides the camera along its view
    // direction, keeping the pivot distance within minCameraDistance..maxCameraDistance.
    QGLViewer::wheelEvent(event);
    const float d = static_cast<float>(cameraPivotDistance());
    const float shift = viewgeom::wheelCorrection(d, minCameraDistance, maxCameraDistance);
    if (shift != 0.0f) {
        camera()->setPosition(camera()->position() + camera()->viewDirection() * shift);
        update();
    }
}

// GL set-up and the frame.

void Viewer::applyBaseGlState() {
    // Set at init and again at the start of every frame, so each frame starts from the same state.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
}

void Viewer::init() {
    applyBaseGlState();
    // One-sided lighting until setRenderingTwoSide changes it.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);

    // The right button turns the camera, Shift + right moves it; the left button belongs to
    // the view (selection, drag, brush).
    setMouseBinding(Qt::NoModifier, Qt::RightButton, CAMERA, ROTATE);
    setMouseBinding(Qt::ShiftModifier, Qt::RightButton, CAMERA, TRANSLATE);
    // With no camera action on the plain left button, the view's own handlers receive left clicks
    // and drags.
    setMouseBinding(Qt::NoModifier, Qt::LeftButton, CAMERA, NO_MOUSE_ACTION);
    setMouseBinding(Qt::ShiftModifier, Qt::LeftButton, NO_CLICK_ACTION);

    QGLViewer::setBackgroundColor(backgroundColour);
    glClearColor(static_cast<GLfloat>(backgroundColour.redF()),
                 static_cast<GLfloat>(backgroundColour.greenF()),
                 static_cast<GLfloat>(backgroundColour.blueF()), 1.0f);
    setFPSIsDisplayed(false);

    camera()->setType(qglviewer::Camera::PERSPECTIVE);
    camera()->setFieldOfView(M_PI / 4.0);
    camera()->setZNearCoefficient(0.0001);
    camera()->setZClippingCoefficient(3.0);
    // A fast turn and release must not leave the camera spinning: the hover pick reads the
    // last frame's pick buffer, which a spinning camera would leave stale.
    camera()->frame()->setSpinningSensitivity(1000000.0);
    // The isometric preset, as used by IsometricCamera.
    setCameraViewOrientation(Vec(0.0, 1.0, -0.5), Vec(1.0, 0.0, 0.0), isoSceneRadius);

    // Framebuffers and shaders need the GL context, which exists by the time init is called.
    makeFramebuffers();
    buildOutlineProgram();
}

void Viewer::makeFramebuffers() {
    // The size is in device pixels: an 800 × 600 widget at ratio 2 gives 1600 × 1200. An unchanged
    // size keeps the buffers and the cached pick and outline states.
    const QSize size = this->size() * devicePixelRatioF();
    if (pickFramebuffer && pickFramebuffer->size() == size) return;
    // New or freed buffers hold no codes and no band image, so the records of what they held are
    // dropped.
    pickBufferState.reset();
    outlineImageState.reset();
    // A zero-sized widget gets no buffers. Code that uses them must cope with null.
    if (size.isEmpty()) {
        pickFramebuffer.reset();
        maskFramebuffer.reset();
        outlineFramebuffer.reset();
        return;
    }
    // Only the pick buffer gets a depth attachment, since readPickPixel reads depth to find the
    // world point.
    pickFramebuffer = std::make_unique<QOpenGLFramebufferObject>(
        size, QOpenGLFramebufferObject::Depth, GL_TEXTURE_2D);
    maskFramebuffer = std::make_unique<QOpenGLFramebufferObject>(
        size, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D);
    outlineFramebuffer = std::make_unique<QOpenGLFramebufferObject>(
        size, QOpenGLFramebufferObject::NoAttachment, GL_TEXTURE_2D);
    // Later drawing goes to the widget's own framebuffer, not to one of the new buffers.
    bindDefaultFramebuffer();
}

void Viewer::buildOutlineProgram() {
    const QDir folder(appGlobals.applicationFolder);
    outlineProgram = std::make_unique<QOpenGLShaderProgram>();
    // Each step runs only if the one before succeeded. A failed compile or link leaves
    // outlineProgramLinked false, and the outline pass is then skipped.
    outlineProgramLinked = outlineProgram->addShaderFromSourceFile(
                               QOpenGLShader::Vertex, folder.filePath("Shader/outline.vert")) &&
                           outlineProgram->addShaderFromSourceFile(
                               QOpenGLShader::Fragment, folder.filePath("Shader/outline.frag")) &&
                           outlineProgram->link();
}

void Viewer::bindDefaultFramebuffer() {
    // The widget's framebuffer object, which need not be 0.
    context()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
}

void Viewer::resizeEvent(QResizeEvent* event) {
    QGLViewer::resizeEvent(event);
    // Before init there is no context. init makes the buffers then.
    if (!context() || !context()->isValid()) return;
    makeCurrent();
    makeFramebuffers();
    doneCurrent();
    update();
}

void Viewer::preDraw() {
    // The stencil carries the outline's marks of this frame only.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    camera()->loadProjectionMatrix();
    camera()->loadModelViewMatrix();
}

void Viewer::draw() {
    // The text painter of the last frame left the GL state of Qt's paint engine behind (depth
    // test off among others).
    applyBaseGlState();
    // drawOrientationGizmo refills the letters, and drawFileNames paints them after the GL state
    // is popped.
    gizmoLetters.clear();
    // The pushed attributes and matrix keep the bed, view and gizmo drawing from leaking state
    // into the text painting below.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    drawBed();
    switch (viewMode()) {
        case Mode::Normal:
            drawNormalView();
            break;
        case Mode::Colour:
            drawColourView();
            break;
        case Mode::Layer:
            // Runs before drawing, so a preview of models that have since changed is never shown.
            dropOutdatedPreview();
            drawLayerView();
            break;
        case Mode::Edit:
            drawEditView();
            break;
    }
    drawOrientationGizmo();
    glPopMatrix();
    glPopAttrib();
    glColor3f(0.0f, 0.0f, 0.0f);
    drawFileNames();
}

QByteArray Viewer::sceneLayout() const {
    QByteArray layout;
    const VolumeContainer* models = scene();
    // The count always goes in, so a layout is never empty. An empty previewScene therefore only
    // means that no preview was recorded.
    appendBytes(layout, models ? models->count() : 0);
    if (!models) return layout;
    for (const zelkVolume* model : models->models()) {
        appendBytes(layout, model);
        appendBytes(layout, model->vertices.data());
        appendBytes(layout, model->vertices.size());
        appendBytes(layout, model->faces.data());
        appendBytes(layout, model->faces.size());
        appendBytes(layout, model->parts.size());
        for (const MeshPart& part : model->parts) {
            appendBytes(layout, part.faceEnd);
            appendBytes(layout, part.cartridgeIndex);
        }
        const VboVolume& placement = model->placement;
        const GLdouble* world = placement.frame.worldMatrix();
        layout.append(reinterpret_cast<const char*>(world), 16 * sizeof(GLdouble));
        // Folding the pending scale into the baked one (bakeScale) changes neither.
        const QMatrix4x4 scaling = placement.pendingScaleMatrix * placement.bakedScaleMatrix;
        layout.append(reinterpret_cast<const char*>(scaling.constData()), 16 * sizeof(float));
        appendBytes(layout, placement.localCentre);
    }
    return layout;
}

void Viewer::previewShowsScene() { previewScene = sceneLayout(); }

void Viewer::dropOutdatedPreview() {
    // A run under way splits the models into parts and fills the preview anew.
    if (previewScene.isEmpty() || !mainWindow || mainWindow->slicingBusy()) return;
    if (sceneLayout() == previewScene) return;
    // Also when a command emptied the preview itself: the window learns of it here.
    toolpathPreview.clear();
    previewScene.clear();
    // The notice is deferred until after the current paint returns. The lambda checks mainWindow
    // again because it runs later.
    QTimer::singleShot(0, this, [this]() {
        if (mainWindow) mainWindow->toolpathsOutdated();
    });
}

// Lighting and line smoothing are turned off for the toolpath lines. The offset moves centre-zero
// coordinates onto the bed.
void Viewer::drawLayerView() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LIGHTING);
    glTranslatef(previewOffset.x(), previewOffset.y(), previewOffset.z());
    toolpathPreview.draw(currentLayer);
    glPopMatrix();
    glPopAttrib();
}
