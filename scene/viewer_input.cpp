// Picking, selection, mouse, keys and the context menus of the 3D view.

#include <QAbstractSlider>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>

#include "base/shortage_point.h"
#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/scene_host.h"
#include "scene/view_geometry.h"
#include "scene/viewer.h"
#include "slicer/zelk_fff_processor.h"

using qglviewer::Vec;

// Selection.

void Viewer::applySelectionNotice(const SelectionNotice& notice) {
    // The window's menus and panels follow the selection: their texts and states take memory.
    shortagepoint::reached("selection notice");
    // A notice naming a model (index zero or above) moves the camera's pivot to that model's frame
    // position, so later turns orbit it, and emits only VolumeSelected; a negative index emits
    // NoSelectedVolume, plus the colour-layer list reset when the notice says the scene is empty.
    if (notice.selected >= 0) {
        if (VboVolume* placement = getVolumeByIndex(notice.selected)) {
            camera()->setPivotPoint(placement->frame.position());
        }
        emit VolumeSelected();
        return;
    }
    emit NoSelectedVolume();
    if (notice.sceneEmpty) emit resetColoredLayerListSig();
}

// selectModel works out the change from the index and the scene's count; this method only acts on
// the notice it returns.
void Viewer::selectVolume(int index) { applySelectionNotice(selectModel(index, sceneCount())); }

// Null when there is no scene or the container gives no model for the index; otherwise the model's
// own placement, not a copy.
VboVolume* Viewer::getVolumeByIndex(int index) {
    VolumeContainer* models = scene();
    zelkVolume* model = models ? models->getVolume(index) : nullptr;
    return model ? &model->placement : nullptr;
}

VboVolume* Viewer::getSelectedVolume() { return getVolumeByIndex(selectedIndex); }

// True only for a multi-selection of at least two entries that all resolve to placements with a
// currentScale equal to the first one's; a single unresolved index makes it false.
bool Viewer::hasSameScaleSelection() {
    if (multiSelection.size() < 2) return false;
    const VboVolume* first = getVolumeByIndex(multiSelection.first());
    if (!first) return false;
    for (int index : multiSelection) {
        const VboVolume* placement = getVolumeByIndex(index);
        if (!placement || placement->currentScale != first->currentScale) return false;
    }
    return true;
}

// Splittable means the selected placement has a volume made of at least two parts.
bool Viewer::isSelectedVolumeSplittable() {
    const VboVolume* placement = getSelectedVolume();
    return placement && placement->volume && placement->volume->parts.size() >= 2;
}

// Picking.

bool Viewer::readPickPixel(QOpenGLFramebufferObject* framebuffer, const QPoint& pixel,
                           QVector3D& point, PickColour& colour) {
    // Returns false before makeCurrent, so a refused pick leaves point, colour and the GL state
    // untouched.
    if (!framebuffer || !context() || !context()->isValid()) return false;
    const double ratio = devicePixelRatioF();
    // The pick buffer counts rows from the bottom while the pointer counts from the top; with a
    // ratio of 1 and a height of 400, pointer row 0 reads buffer row 399 and pointer row 399 reads
    // row 0.
    const int deviceHeight = static_cast<int>(height() * ratio);
    const int row = deviceHeight - pixel.y() - static_cast<int>(ratio);
    if (pixel.x() < 0 || pixel.x() >= framebuffer->width() || row < 0 ||
        row >= framebuffer->height()) {
        return false;
    }
    makeCurrent();
    framebuffer->bind();
    GLubyte rgb[3] = {0, 0, 0};
    GLfloat depth = 1.0f;
    // Packs the read bytes without row padding, so the three-byte colour fits the three-byte
    // array.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(pixel.x(), row, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    glReadPixels(pixel.x(), row, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // The colour is handed back even on a miss; the caller decides with it whether a model was
    // hit.
    colour = {rgb[0], rgb[1], rgb[2]};

    bool hit = false;
    // A depth of 1.0 is the cleared far value, so only a pixel something was drawn on is turned
    // back into a world point.
    if (depth < 1.0f) {
        GLdouble modelView[16];
        GLdouble projection[16];
        GLint viewport[4];
        camera()->getModelViewMatrix(modelView);
        camera()->getProjectionMatrix(projection);
        camera()->getViewport(viewport);
        // The camera's viewport is scaled by the device ratio to match the pointer, which is kept
        // in device pixels.
        for (GLint& value : viewport) value = static_cast<GLint>(value * ratio);
        if (const auto world =
                viewgeom::unproject(pixel.x(), pixel.y(), depth, modelView, projection, viewport)) {
            point = QVector3D(static_cast<float>(world->x), static_cast<float>(world->y),
                              static_cast<float>(world->z));
            hit = true;
        }
    }
    // Once the context is current, every path ends here, giving the widget its default framebuffer
    // back and releasing the context.
    bindDefaultFramebuffer();
    doneCurrent();
    return hit;
}

// Emits one signal per notice, in the order given.
void Viewer::emitHoverNotices(const std::vector<HoverNotice>& notices) {
    for (const HoverNotice& notice : notices) {
        switch (notice.kind) {
            case HoverNotice::OnVolume:
                emit MouseIsOnVolume(notice.object);
                break;
            case HoverNotice::OnVolumeMaterial:
                emit MouseIsOnVolumeMaterial(notice.object, notice.part);
                break;
            case HoverNotice::OutVolumeMaterial:
                emit MouseIsOutVolumeMaterial(notice.object, notice.part);
                break;
        }
    }
}

void Viewer::updateHover() {
    if (!mainWindow) return;
    switch (mainWindow->checkedViewButton()) {
        case SceneHost::ViewButton::Normal: {
            // The model codes are drawn for the pick (the colour-by-layer view's frames draw
            // its plane instead). While the camera follows a drag nothing under the mouse stays
            // put: the hover state waits for the drag's end instead of drawing the codes for
            // every move.
            if (viewMode() == Mode::Normal) {
                // The hover state, hit point and notices stay as they were until the camera drag
                // ends.
                if (cameraDragged()) break;
                refreshPickBuffer();
            }
            // A pixel that names no model (the support plane, a model beyond the code) is a miss.
            QVector3D point = editPlaneHit;
            int object = -1;
            int part = -1;
            // A hit needs both a drawn pixel and a colour that decodes to an object and part;
            // decodePickColour fills those two.
            hoverHit = readPickPixel(pickFramebuffer.get(), mousePosition, point, pickColour) &&
                       decodePickColour(pickColour, object, part);
            if (hoverHit) {
                editPlaneHit = point;
                emitHoverNotices(hoverHitAt(object, part));
            } else {
                emitHoverNotices(hoverMiss());
            }
            break;
        }
        case SceneHost::ViewButton::Edit:
            // The edit view reads the pick buffer as it stands, straight into editPlaneHit, and
            // editHit then allows or blocks the brush in press and move.
            editHit = readPickPixel(pickFramebuffer.get(), mousePosition, editPlaneHit, pickColour);
            break;
        case SceneHost::ViewButton::Layer:
            break;
    }
}

// Scales to device pixels like the mouse handlers, so a pick can be run for a point without a
// mouse event.
void Viewer::pickAt(const QPoint& point) {
    mousePosition = point * devicePixelRatioF();
    updateHover();
    update();
}

// The ray runs from the point unprojected at depth 0 to the one at depth 1; it fails when either
// unprojection fails or the two points coincide, which would give no direction.
bool Viewer::clickToRay(const QPoint& pixel, Vec& origin, Vec& direction) {
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    camera()->getModelViewMatrix(modelView);
    camera()->getProjectionMatrix(projection);
    camera()->getViewport(viewport);
    const double ratio = devicePixelRatioF();
    for (GLint& value : viewport) value = static_cast<GLint>(value * ratio);
    const auto near =
        viewgeom::unproject(pixel.x(), pixel.y(), 0.0, modelView, projection, viewport);
    const auto far =
        viewgeom::unproject(pixel.x(), pixel.y(), 1.0, modelView, projection, viewport);
    if (!near || !far) return false;
    origin = *near;
    direction = *far - *near;
    if (direction.norm() == 0.0) return false;
    direction.normalize();
    return true;
}

// The support brush at the plane point under the mouse, in the engine's frame.
void Viewer::brushAt(bool erase) {
    // The engine's frame is the plane point less the processor's model offset: a hit at x 120 with
    // offset 100 brushes at x 20.
    ZELKfffProcessor* processor = mainWindow->processor();
    if (!processor) return;
    const double x = editPlaneHit.x() - processor->modelOffset[0];
    const double y = editPlaneHit.y() - processor->modelOffset[1];
    if (erase) {
        processor->supportEditLayer.removeSupportAt(x, y);
    } else {
        processor->supportEditLayer.addSupportAt(x, y);
    }
    // The support display is recoloured from the grid and edit layer only when the processor holds
    // models.
    if (processor->models) {
        editSupportDisplay.updateColors(processor->models->supportGrid,
                                        processor->supportEditLayer);
    }
}

// Mouse.

void Viewer::mousePressEvent(QMouseEvent* event) {
    // Each press clears the drag and menu flags; pressPosition is stored in device pixels and
    // showContextMenu compares against it.
    pressedButton = event->button();
    dragMoved = false;
    menuRequestedWhilePressed = false;
    pressPosition = event->pos() * devicePixelRatioF();
    // Without a host window only the base camera handling runs.
    if (!mainWindow) {
        QGLViewer::mousePressEvent(event);
        return;
    }
    const SceneHost::ViewButton button = mainWindow->checkedViewButton();
    // Editing models needs the normal view with the colour-by-layer view off.
    const bool normalEditable =
        button == SceneHost::ViewButton::Normal && !mainWindow->coloredLayerOn();
    if (event->button() == Qt::LeftButton) {
        if (normalEditable) {
            // leftClick decides the selection from the scene's count and the modifiers; its
            // outcome may name a model whose scale gets baked, ask for a grab and carry selection
            // notices.
            const ClickOutcome outcome = leftClick(event->modifiers(), sceneCount());
            if (VboVolume* placement = getVolumeByIndex(outcome.bakeScaleOf)) {
                placement->bakeScale();
            }
            // The grab starts at the last hover hit point, so the drag moves in the horizontal
            // plane through the surface point under the pointer.
            if (outcome.grab) dragPoint = Vec(editPlaneHit.x(), editPlaneHit.y(), editPlaneHit.z());
            for (const SelectionNotice& notice : outcome.notices) applySelectionNotice(notice);
        } else if (button == SceneHost::ViewButton::Edit && editHit) {
            // Ctrl erases support, otherwise the brush adds it.
            brushAt(event->modifiers() & Qt::ControlModifier);
        }
    } else if (event->button() == Qt::MiddleButton && !(event->modifiers() & Qt::ShiftModifier)) {
        if (normalEditable) {
            if (hoveredIndex >= 0) {
                fitVolume(getVolumeByIndex(hoveredIndex), camera()->viewDirection(),
                          camera()->upVector());
            }
        } else if (button == SceneHost::ViewButton::Edit) {
            fitScene(camera()->viewDirection(), camera()->upVector());
        } else if (button == SceneHost::ViewButton::Layer) {
            if (sceneCount() > 0) {
                fitScene(camera()->viewDirection(), camera()->upVector());
            } else {
                // An empty layer view goes back to the front view instead of fitting.
                FrontView();
            }
        }
    }
    // The base handler always runs last, so camera control works in every view.
    update();
    QGLViewer::mousePressEvent(event);
}

void Viewer::mouseMoveEvent(QMouseEvent* event) {
    // Hover runs first, so editHit and editPlaneHit are current before the brush or drag reads
    // them.
    mousePosition = event->pos() * devicePixelRatioF();
    updateHover();
    if (pressedButton == Qt::LeftButton && mainWindow) {
        // Dragging a model needs a selection, the normal viewer with no colour layer or analysis
        // dialog, and no modifier held.
        const bool dragging = getSelectedVolume() && !mainWindow->coloredLayerOn() &&
                              normalViewerOn() && !mainWindow->isShownAnalysisDialog() &&
                              event->modifiers() == Qt::NoModifier;
        if (!dragging) {
            // A left drag paints support continuously in the support edit view.
            if (editHit && mainWindow->checkedViewButton() == SceneHost::ViewButton::Edit) {
                brushAt(event->modifiers() & Qt::ControlModifier);
            }
        } else {
            Vec origin;
            Vec direction;
            if (clickToRay(mousePosition, origin, direction)) {
                // Move in the horizontal plane of the point where the model was grabbed; a
                // refused move keeps the drag point, so the next move measures from the last
                // accepted one.
                if (const auto hit =
                        viewgeom::rayHitsHorizontalPlane(origin, direction, dragPoint.z)) {
                    // With the drag point at (10, 5) and the ray hitting (12, 4), the selection is
                    // asked to move by (2, -1, 0).
                    const double dx = hit->x - dragPoint.x;
                    const double dy = hit->y - dragPoint.y;
                    if (checkAvailableMove(dx, dy, 0.0)) {
                        SelectedVolumeTranslate(dx, dy, 0.0);
                        dragPoint = *hit;
                        // Only an accepted move of nonzero length marks the drag, which the
                        // release then reads.
                        if (dx != 0.0 || dy != 0.0) dragMoved = true;
                    }
                }
            }
        }
    }
    update();
    QGLViewer::mouseMoveEvent(event);
}

void Viewer::mouseReleaseEvent(QMouseEvent* event) {
    // Only a drag that moved something pushes: a plain click leaves every model where it is.
    if (pressedButton == Qt::LeftButton && dragMoved && mainWindow && getSelectedVolume() &&
        normalViewerOn() && !mainWindow->coloredLayerOn() && !mainWindow->isShownAnalysisDialog() &&
        (sceneCount() > 1 || multiSelection.size() >= 2)) {
        // Other models are pushed away only when there is something to push: more than one model,
        // or two or more selected.
        mainWindow->pushOthersAway();
    }
    // Both flags are read before they are cleared and before the base class ends the camera drag.
    const bool menuRequested = pressedButton == Qt::RightButton && menuRequestedWhilePressed;
    const bool cameraWasDragged = cameraDragged();
    pressedButton = 0;
    dragMoved = false;
    menuRequestedWhilePressed = false;
    QGLViewer::mouseReleaseEvent(event);
    // The hover pick waited while the camera moved: what lies under the pointer now is picked
    // at once, so a click that follows without a mouse move selects (and drags) that model and
    // not the one that was under the pointer before the turn.
    if (cameraWasDragged && !cameraDragged()) {
        // The release position replaces the last move's, in device pixels like every other pointer
        // position.
        mousePosition = event->pos() * devicePixelRatioF();
        updateHover();
        update();
    }
    // Platforms that ask for the context menu at the press (X11) had it wait for the release.
    if (menuRequested) emit customContextMenuRequested(event->pos());
}

void Viewer::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only a left double click with a host window does anything.
    if (event->button() != Qt::LeftButton || !mainWindow) return;
    switch (mainWindow->checkedViewButton()) {
        case SceneHost::ViewButton::Normal:
            if (hoveredIndex >= 0) {
                fitVolume(getVolumeByIndex(hoveredIndex), camera()->viewDirection(),
                          camera()->upVector());
            }
            break;
        case SceneHost::ViewButton::Edit:
            fitScene(camera()->viewDirection(), camera()->upVector());
            break;
        case SceneHost::ViewButton::Layer:
            if (sceneCount() > 0) {
                fitScene(camera()->viewDirection(), camera()->upVector());
            } else {
                // An empty layer view is fitted looking along +y with z up.
                fitScene(Vec(0.0, 1.0, 0.0), Vec(0.0, 0.0, 1.0));
            }
            break;
    }
}

void Viewer::focusInEvent(QFocusEvent*) { focusGained = true; }

// Keys. The base's key handling is never called, so none of its shortcuts work.

void Viewer::keyPressEvent(QKeyEvent* event) {
    // Only Shift, Ctrl, Alt and Meta count, with the keypad bit removed, so keypad digits act like
    // plain ones.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~Qt::KeypadModifier &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // Alt with the keypad Enter toggles full screen before the modifier check below would drop the
    // key.
    if (key == Qt::Key_Enter && (event->modifiers() & Qt::KeypadModifier) &&
        modifiers == Qt::AltModifier) {
        setFullScreen(!isFullScreen());
        return;
    }
    // Any remaining modifier ends handling, so keys such as Ctrl+S do nothing here.
    if (modifiers != Qt::NoModifier || !mainWindow) return;
    // Qt's digit keys are consecutive, so each digit toggles its own entry from 0 to 9 in
    // displayFlags.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const std::size_t digit = static_cast<std::size_t>(key - Qt::Key_0);
        displayFlags[digit] = !displayFlags[digit];
        update();
        return;
    }
    switch (key) {
        case Qt::Key_M:
            if (!mainWindow->analysisOpen()) {
                mainWindow->MergingSelectedObjectes();
                update();
            }
            break;
        case Qt::Key_S:
            // The key follows the split action's enabled state, which
            // setEnabled_contextMenu_SplitObjects also sets for the menu.
            if (actionSplitObjects->isEnabled() && !mainWindow->analysisOpen()) {
                mainWindow->SplitSelectedObject();
                update();
            }
            break;
        case Qt::Key_Delete:
            if (mainWindow->isVolumeEditable()) mainWindow->DeleteSelectedVolume();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Up and Down step the edit or layer slider by one, kept in its range: at a maximum of
            // 120, Up gives clamp(121, minimum, 120) = 120.
            const int step = key == Qt::Key_Up ? 1 : -1;
            QAbstractSlider* slider = nullptr;
            if (mainWindow->checkedViewButton() == SceneHost::ViewButton::Edit) {
                slider = mainWindow->editSlider();
            } else if (mainWindow->checkedViewButton() == SceneHost::ViewButton::Layer) {
                slider = mainWindow->layerSlider();
            }
            if (slider) {
                slider->setValue(
                    std::clamp(slider->value() + step, slider->minimum(), slider->maximum()));
            }
            update();
            break;
        }
        default:
            break;  // Escape, A and every other key: nothing
    }
}

// Key releases go to the base class unchanged.
void Viewer::keyReleaseEvent(QKeyEvent* event) { QGLViewer::keyReleaseEvent(event); }

// Context menus.

void Viewer::createContextMenu() {
    // With a custom policy the widget sends customContextMenuRequested, which showContextMenu
    // handles, also when mouseReleaseEvent sends it again.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &Viewer::showContextMenu);
    // Texts are set before the actions go into the menus.
    retranslateContextMenu();
    // The same action objects sit in several menus, so enabling or disabling one shows in every
    // menu that holds it.
    objectMenu.addActions({actionMoveToCenter, actionDeleteObject, actionMultiplyObject,
                           actionLayFlat, actionMergeObjects, actionSplitObjects,
                           actionDeleteAllObjects, actionReloadAllObjects});
    sceneMenu.addActions({actionDeleteAllObjects, actionReloadAllObjects});
    supportMenu.addActions({actionDeleteAllSupports, actionResetAllSupports});
    layerMenu.addAction(actionDeleteAllObjects);

    // The window may be replaced by a later host: every action asks the current one.
    const auto call = [this](void (SceneHost::*command)()) {
        // mainWindow is read when the action fires, and a null host makes the action do nothing.
        return [this, command] {
            if (mainWindow) (mainWindow->*command)();
        };
    };
    // Move to center calls the viewer's own BedCenter rather than the host.
    connect(actionMoveToCenter, &QAction::triggered, this, &Viewer::BedCenter);
    connect(actionDeleteObject, &QAction::triggered, this, call(&SceneHost::DeleteSelectedVolume));
    connect(actionMultiplyObject, &QAction::triggered, this, call(&SceneHost::ShowMultiplyDialog));
    connect(actionLayFlat, &QAction::triggered, this, call(&SceneHost::LayFlat));
    connect(actionMergeObjects, &QAction::triggered, this,
            call(&SceneHost::MergingSelectedObjectes));
    connect(actionSplitObjects, &QAction::triggered, this, call(&SceneHost::SplitSelectedObject));
    connect(actionDeleteAllObjects, &QAction::triggered, this, call(&SceneHost::DeleteVolume_All));
    connect(actionReloadAllObjects, &QAction::triggered, this, call(&SceneHost::ReloadVolume_All));
    connect(actionDeleteAllSupports, &QAction::triggered, this,
            call(&SceneHost::DeleteAllSupports));
    connect(actionResetAllSupports, &QAction::triggered, this, call(&SceneHost::ResetAllSupports));
}

void Viewer::retranslateContextMenu() {
    // Every context action's text comes from tr, so a new translation shows once this runs again.
    actionMoveToCenter->setText(tr("Move to center"));
    actionDeleteObject->setText(tr("Delete object"));
    actionMultiplyObject->setText(tr("Multiply object"));
    actionLayFlat->setText(tr("Lay Flat"));
    actionMergeObjects->setText(tr("Merge objects"));
    actionSplitObjects->setText(tr("Split objects"));
    actionDeleteAllObjects->setText(tr("Delete all objects"));
    actionReloadAllObjects->setText(tr("Reload all objects"));
    actionDeleteAllSupports->setText(tr("Delete all supports"));
    actionResetAllSupports->setText(tr("Reset all supports"));
}

// Each setter changes one shared action, seen in every menu that holds it.
void Viewer::setEnabled_contextMenu_CenterOnPlatform(bool enabled) {
    actionMoveToCenter->setEnabled(enabled);
}

void Viewer::setEnabled_contextMenu_MultiplyObject(bool enabled) {
    actionMultiplyObject->setEnabled(enabled);
}

void Viewer::setEnabled_contextMenu_MergeObjects(bool enabled) {
    actionMergeObjects->setEnabled(enabled);
}

void Viewer::setEnabled_contextMenu_SplitObjects(bool enabled) {
    actionSplitObjects->setEnabled(enabled);
}

void Viewer::showContextMenu(QPoint point) {
    if (!mainWindow) return;
    // A right drag turns the camera: only a release where the press was opens a menu. Where the
    // platform asks at the press, the request waits for the release.
    if (pressedButton == Qt::RightButton) {
        // Requests at the press are only noted; mouseReleaseEvent emits the request again once
        // pressedButton is cleared.
        menuRequestedWhilePressed = true;
        return;
    }
    // The point is in logical pixels while pressPosition is in device pixels: with a ratio of 2, a
    // press at (50, 30) is stored as (100, 60) and matches a release at (50, 30), while any
    // pointer movement between press and release cancels the menu.
    if (point != pressPosition / devicePixelRatioF()) return;
    QMenu* menu = nullptr;
    switch (mainWindow->checkedViewButton()) {
        case SceneHost::ViewButton::Normal:
            // In the normal view no menu opens with the colour layer on, an empty scene or the
            // analysis dialog shown.
            if (mainWindow->coloredLayerOn() || sceneCount() == 0 ||
                mainWindow->isShownAnalysisDialog()) {
                return;
            }
            // The hovered model is selected before the menu opens, so its actions apply to it;
            // with nothing hovered -1 is passed and the scene menu opens.
            selectVolume(hoveredIndex);
            menu = hoveredIndex >= 0 ? &objectMenu : &sceneMenu;
            break;
        case SceneHost::ViewButton::Edit:
            menu = &supportMenu;
            break;
        case SceneHost::ViewButton::Layer:
            menu = &layerMenu;
            break;
    }
    menu->popup(mapToGlobal(point));
}
