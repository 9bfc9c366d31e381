#pragma once

// The OpenGL view of the build plate in the middle of the main window. It draws the bed and,
// by the window's view mode, the models (normal view), the models cut into colour bands
// (colour-by-layer view), the sliced job (layer view) or the support plane that the user edits
// with a brush (support edit view). It owns the camera presets, the selection, the pick
// buffers, the outline effect, the context menus and the offscreen images.
//
// The window makes it in its form and then calls, in this order:
//   viewer->mainWindow = <its SceneHost>;
//   viewer->setMachineSize();
//   viewer->createContextMenu();
// The base calls init() once the GL context exists. GUI thread only; every GL call runs with
// the view's context current (paint, or makeCurrent for picks and offscreen images).

#include <QGLViewer/qglviewer.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QVector3D>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "scene/pick_code.h"
#include "scene/support_display.h"
#include "scene/toolpath_preview.h"
#include "scene/view_selection.h"

class ConfigSettings;
class QAction;
class QMatrix4x4;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class SceneHost;
class VboVolume;
class VolumeContainer;

class Viewer : public QGLViewer, public ViewSelection {
    Q_OBJECT
public:
    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    // Set-up (viewer.cpp).
    // Bed geometry from the current machine profile; at start-up and after a printer switch.
    void setMachineSize();
    // The layer view's translation: half the bed for machines whose centre is zero.
    void setPreviewOffset();
    // Taken into the GL clear colour at the next init.
    void setBackgroundColor(int r, int g, int b);
    // The colour of the models in the support edit view (and of the single-model image).
    void setModelColor(int r, int g, int b);
    // Camera fits of the double and middle clicks.
    void fitScene(const qglviewer::Vec& viewDirection, const qglviewer::Vec& upVector);
    void fitVolume(VboVolume* placement, const qglviewer::Vec& viewDirection,
                   const qglviewer::Vec& upVector);

    // Picking and selection (viewer_input.cpp).
    void selectVolume(int index);
    VboVolume* getSelectedVolume();
    VboVolume* getVolumeByIndex(int index);
    bool hasSameScaleSelection();
    bool isSelectedVolumeSplittable();
    // The window forwards the first click after the view got the focus: point in widget
    // coordinates.
    void pickAt(const QPoint& point);
    // Reads the colour and depth of one device pixel of a pick buffer; true, with the world
    // point under it, when something was drawn there.
    bool readPickPixel(QOpenGLFramebufferObject* framebuffer, const QPoint& pixel, QVector3D& point,
                       PickColour& colour);
    void updateHover();
    void createContextMenu();
    void retranslateContextMenu();

    // Offscreen images (viewer_images.cpp).
    // Renders every model into "thumbnail_image.png" in the program's temporary folder.
    void makeThumbnailImage(int width, int height);
    // The selected model alone at size (device pixels; 250 x 250 unless its user shows it at
    // another size); a null image without a valid selection.
    QImage renderSelectedVolumeImage(const QSize& size = QSize(250, 250));

    // Build-volume check (viewer_volume_check.cpp). Margins in millimetres from the engine
    // settings list (one per cartridge): the first cartridge's lengths, the support
    // cartridge's support switch. x and y give the same side margin.
    double calculateXmargin(const std::vector<ConfigSettings>& configs);
    double calculateYmargin(const std::vector<ConfigSettings>& configs);
    double calculateZmargin(const std::vector<ConfigSettings>& configs);
    // The largest box a model may fill for these margins and x and y offsets (mm).
    std::array<float, 3> calculateMaxSizeFromMachine(const QVector3D& xyzMargin, int offset_w,
                                                     int offset_d);
    // 1 in range, 0 outside the printable box less the margins (or no model), -1 in a rear
    // corner zone, -2 in the front upper block; sets or clears the model's outOfRange flag
    // (a null model changes nothing).
    int checkVolumeInRange(VboVolume* volume);
    // The engine settings turn the wipe tower on and, placed beside the models as they stand
    // now, it would not keep the margins inside the bed: the slice command refuses the run.
    bool wipeTowerOffBed();
    // wipeTowerOffBed() for the models as they stood at the last range check of any model; the
    // view greys every model while it holds. Kept apart from the models' outOfRange flags: the
    // tower is a question of the slicing run, not of each model's place (saving a model does
    // not depend on it). Worked out once after a run of checks (a push-apart checks every model
    // it moves), since it walks every model's vertices.
    bool wipeTowerOutside();
    // Occupancy images, one pixel per millimetre, each model in (index, 0, 255) on black.
    // From above over the whole box (row 0 the rear edge): mode 1 every model but the given
    // one, mode 2 the given one only, any other mode every model.
    QImage renderTopOccupancyImage(int mode, VboVolume* model);
    // The model alone seen from +x: column 0 the front edge, row 0 the top of the box.
    QImage renderSideOccupancyImage(VboVolume* model);
    // One model from above, cropped to its bounding box; at least 1 x 1 pixel.
    QImage renderModelFootprintImage(int index);

    // Automatic placement (viewer_placement.cpp). The free spot nearest the bed centre (the
    // left half's in replication), or nearest a target in world mm, for the selected model.
    void findEmptySpace();
    void findEmptySpace(const QVector3D& target);
    // Every model again: the first at the centre, the others on the nearest free spots; each
    // model's reference position becomes its new position. The last stays selected.
    void arrangeAll();
    // A model just appended to the scene: selected, dropped onto the bed and put at the centre
    // when it is the only one, else on the free spot nearest target (the bed centre when not
    // given); its reference position becomes where it landed.
    void placeNewVolume(int index);
    void placeNewVolume(int index, const QVector3D& target);
    // Tests a move of the selected model by (x, y) mm: true when its position stays within
    // 100 mm of the nominal bed; z is not limited. False without a selection.
    bool checkAvailableMove(double x, double y, double z);
    // Clamps the move instead: out per axis as given, or ending exactly on the limit it would
    // pass (an axis without move keeps what out holds); true when out is not zero.
    bool checkAvailableMove(double x, double y, double z, QPointF& out);

    // Runs an edit of the placements through the window (SceneHost::runPlacementEdit), which
    // puts the models back when memory runs short in it; false then. The view's own commands
    // and its panels' run through it.
    bool placementEdit(const std::function<void()>& edit);
    // Push-apart (viewer_push_apart.cpp): pushes every in-range model of others whose footprint
    // hull comes closer than pushApartGap to selected's, each pushed one in turn pushing the
    // rest of the list; true when one moved. Repetitions are capped (see pushOthersAway).
    bool moving(VboVolume* selected, const std::vector<VboVolume*>& others);
    // Lay flat of one model (viewer_lay_flat.cpp): turned onto its best hull facet, dropped
    // onto the plate and checked against the build volume when that changed it.
    void layFlatVolume(VboVolume* volume);
    float pushApartGap = 2.0f;  // mm between footprint hulls after a push

    // The scene the view shows (the processor's); null before the window set itself.
    VolumeContainer* scene() const;

    SceneHost* mainWindow = nullptr;  // set by the window after construction; not owned
    // The sliced job's toolpaths of the layer view. The window hands the engine's preview
    // layers to it (addLayer, clear) and reads its layer count for the layer slider.
    ToolpathPreview toolpathPreview;
    // Remembers that the toolpath preview shows a slice of the models as they are now; the
    // window calls it once a slicing run or an opened G-code file has filled the preview. From
    // then on the layer view checks the models before each frame: once any model differs
    // (moved, turned, scaled, its mesh or its parts' cartridges changed, a model added or
    // removed), whichever command did it, the preview is emptied before it is drawn again,
    // forgotten, and the window is told (SceneHost::toolpathsOutdated).
    void previewShowsScene();
    // The support edit view's plane, coloured by the edit layer and painted with the brush, and
    // the colour-by-layer view's plane at the current layer. SetLayer builds them; the main
    // window's support commands rebuild the edit plane.
    SupportDisplay editSupportDisplay;
    SupportDisplay layerPlaneDisplay;
    // Toggled by the digit keys; flag 1 draws the wireframe overlay, the others are unused.
    std::array<bool, 10> displayFlags{};
    int currentLayer = 0;  // layer of the layer view and the planes
    // Draw the front upper restricted block even while the selected model is in range.
    bool showFrontBlock = false;
    float rearZoneWidth = 4.0f;  // mm, each rear-corner restricted zone
    float rearZoneDepth = 14.0f;
    float frontBlockDepth = 12.0f;  // mm, the front upper restricted block
    float frontBlockHeight = 10.0f;

    QColor backgroundColour{208, 208, 208, 255};
    QColor editModelColour{230, 240, 50, 255};
    QColor outOfRangeColour{150, 150, 150, 255};
    // The answer of wipeTowerOutside() and whether a range check came since it was worked out.
    bool wipeTowerOutsideAnswer = false;
    bool wipeTowerStale = true;
    QColor outlineFallbackColour{255, 50, 50, 30};
    QColor planeColour{255, 255, 255, 250};

    int gridCountX = 21;
    int gridCountY = 20;
    float gridCell = 10.0f;                     // mm
    QVector3D bedSize{210.0f, 200.0f, 195.0f};  // build size, mm
    QVector3D bedHalf{105.0f, 100.0f, 97.5f};
    QVector3D bedCentre;               // centre of the build area on the platform
    QVector3D platformSize;            // build size plus twice the offsets (z without)
    std::array<int, 3> bedOffset{};    // x and y offsets of the build area, z 0
    float maxCameraDistance = 500.0f;  // largest camera-to-pivot distance along the view
    float minCameraDistance = 1.0f;
    double isoSceneRadius = 160.0;
    double viewSceneRadius = 500.0;
    QVector3D previewOffset;
    bool focusGained = false;  // set on focus-in; the window clears it after pickAt

    // Pick state beside the selection: the support plane under the mouse, the world point
    // under it (mm) and the colour read by the last pick.
    bool editHit = false;
    QVector3D editPlaneHit;
    PickColour pickColour;
    int pressedButton = 0;     // Qt button of the last press, 0 after the release
    QPoint pressPosition;      // device pixels
    QPoint mousePosition;      // device pixels
    qglviewer::Vec dragPoint;  // last accepted point of the drag plane, mm
    bool dragMoved = false;    // the left drag since the last press moved the selection
    int highlightObject = -1;  // mesh part highlighted from the cartridge panel
    int highlightPart = -1;

    QMenu objectMenu;
    QMenu sceneMenu;
    QMenu supportMenu;
    QMenu layerMenu;
    QAction* actionMoveToCenter = nullptr;
    QAction* actionDeleteObject = nullptr;
    QAction* actionMultiplyObject = nullptr;
    QAction* actionLayFlat = nullptr;
    QAction* actionMergeObjects = nullptr;
    QAction* actionSplitObjects = nullptr;
    QAction* actionDeleteAllObjects = nullptr;
    QAction* actionReloadAllObjects = nullptr;
    QAction* actionDeleteAllSupports = nullptr;
    QAction* actionResetAllSupports = nullptr;

    // GL resources, made by init and resizeEvent in device pixels.
    std::unique_ptr<QOpenGLFramebufferObject> pickFramebuffer;
    std::unique_ptr<QOpenGLFramebufferObject> maskFramebuffer;
    std::unique_ptr<QOpenGLFramebufferObject> outlineFramebuffer;
    std::unique_ptr<QOpenGLShaderProgram> outlineProgram;
    bool outlineProgramLinked = false;  // the outline pass is skipped without it

signals:
    void VolumeSelected();
    // Declared for listeners (the cartridge panel); the view does not emit it.
    void VolumeChanged();
    void MouseIsOnVolume(int object);
    void MouseIsOnVolumeMaterial(int object, int part);
    void MouseIsOutVolumeMaterial(int object, int part);
    void NoSelectedVolume();
    void resetColoredLayerListSig();

public slots:
    void setRenderingTwoSide(bool state);
    void setVisualMoveLine(bool show);
    void setCameraViewOrientation(qglviewer::Vec viewDirection, qglviewer::Vec cam_X_direction,
                                  double sceneRadius);
    void IsometricCamera();
    void TopView();
    void RightView();
    void LeftView();
    void FrontView();
    void ResetCamera();
    // buildLayer, then a repaint.
    void SetLayer(int n);
    // The layer number n and, in the support edit and colour-by-layer views, the support layer
    // and the plane at it: the program's own data, no widget touched.
    void buildLayer(int n);
    void drawSelectedMesh(int objectIdx, int meshIdx);
    void setEnabled_contextMenu_CenterOnPlatform(bool enabled);
    void setEnabled_contextMenu_MultiplyObject(bool enabled);
    void setEnabled_contextMenu_MergeObjects(bool enabled);
    void setEnabled_contextMenu_SplitObjects(bool enabled);
    void showContextMenu(QPoint point);

    // Placement (viewer_placement.cpp): the selected model centred on the bed; the selected
    // models dropped onto the bed.
    void BedCenter();
    void OnPlatform();
    // The selected models turned onto their best hull facets and dropped onto the plate.
    void LayFlat();
    // The models that the selected one crowds pushed aside, then the selection dropped.
    void pushOthersAway();

    // Transform commands (viewer_transform.cpp): the primary model first, then, for the
    // commands of the whole selection, every other selected model. Each changed model is
    // checked against the build volume; nothing is dropped, pushed or repainted. Millimetres
    // and degrees; dim 0 X, 1 Y, 2 Z.
    // Refused for every model when the primary would end beyond 100 mm off the bed.
    void SelectedVolumeTranslate(double x, double y, double z);
    void SelectedVolumeRotate(double degree, double axis_x, double axis_y, double axis_z);
    void SelectedVolumeRotate_X(double degree);
    void SelectedVolumeRotate_Y(double degree);
    void SelectedVolumeRotate_Z(double degree);
    void SelectedVolumeScale(double scale_x, double scale_y, double scale_z);
    void SelectedVolumeScale_mm(double scale_x_mm, double scale_y_mm,
                                double scale_z_mm);  // primary
    void SelectedVolumeScale2(double scale, int dim, bool isUniform = false);
    void SelectedVolumeScale2_mm(double scale_mm, int dim, bool isUniform = false);  // primary
    void ResetOrientation();
    void ResetPosition();  // primary only
    // Factors back to 1 and the reference orientation; primary only.
    void ResetScale();

    // Fit to the build volume (viewer_max_size.cpp): the model scaled uniformly to the largest
    // size the volume allows after the margins, then moved or shrunk until the range check
    // accepts it. deformOrigin multiplies the factor into the mesh (reset-scale cannot undo
    // it); otherwise the scale factors change. A model without extent is not fitted.
    void MaxSize(bool deformOrigin = false);
    void MaxSize(VboVolume* vol, bool deformOrigin = false);
    // The fits that keep out of the rear corner zones and under the front upper block.
    void MaxSize_XYLimit(bool deformOrigin = false);
    void MaxSize_ZLimit(bool deformOrigin = false);
    // One correction step for a range-check result; true when nothing more is to be done.
    bool maxSizeSubFunction2(VboVolume* v, int state, bool deformOrigin = false);
    // The correction steps, each followed by a range check, until the model is in range or
    // the same number of further checks as MaxSize has been spent.
    void maxSizeSubFunction(VboVolume* v, int state, bool deformOrigin = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void init() override;
    void preDraw() override;
    void draw() override;

private:
    // What the pick buffer's codes were drawn with: the GL matrices and viewport, and each
    // model's buffers, frame and part ends in scene order. A pick under the very same keeps
    // the buffer as it is (every mouse move picks, and most leave the camera and the models
    // where they were).
    struct PickBufferState {
        std::array<double, 16> projection{};
        std::array<double, 16> modelView{};
        std::array<int, 4> viewport{};
        std::vector<std::uint64_t> buffers;  // displayBuffersSerial per model
        std::vector<double> frames;          // 16 entries of each model's world matrix
        std::vector<int> partEnds;           // per model: the part count, then the part ends
        bool operator==(const PickBufferState& other) const;
    };
    // Which of the four views the window's buttons choose.
    enum class Mode { Normal, Colour, Layer, Edit };
    // What a slice of the models is made of, as bytes to compare: per model in scene order its
    // identity and mesh arrays (every command that changes a mesh gives it new arrays or new
    // sizes), its parts' face ends and cartridges, its frame and its scaling. Nothing of the
    // view and nothing that is worked out from these (bounds, range flags, display buffers)
    // takes part.
    QByteArray sceneLayout() const;
    // Before a layer-view frame: empties a preview made of other models than the scene's now.
    void dropOutdatedPreview();
    // sceneLayout() when the preview was made; empty when nobody said what it was made of.
    QByteArray previewScene;
    Mode viewMode() const;
    bool normalViewerOn() const;
    int sceneCount() const;
    double cameraPivotDistance() const;

    // Drawing (viewer_drawing.cpp).
    void drawBed();
    void drawBox(float a, float b, float c);
    void drawReplicationShade();
    void drawFrontUpperBlock();
    void drawNormalView();
    void drawColourView();
    void drawEditView();
    // The layer view: the toolpath preview up to currentLayer (viewer.cpp).
    void drawLayerView();
    // Draws the models' codes into the pick buffer with the current matrices, unless it holds
    // them for these matrices and models already.
    void drawPickBuffer();
    // The pick buffer brought up to date for the normal view's camera, outside a frame.
    void refreshPickBuffer();
    // The camera follows a mouse drag (turn, move): the hover pick waits for its end.
    bool cameraDragged() const;
    // The models' buffers (uploaded first), frames and part ends with the current matrices.
    std::optional<PickBufferState> shownModelsState();
    // Per model index: 1 for the selected, grouped and hovered models that the outline marks.
    std::vector<char> outlinedModels() const;
    void drawPickPlane();
    void drawVolumes();
    // The analysed model in grey under the analysis's drawing (viewer_analysis.cpp).
    void drawAnalysedVolume(VboVolume& placement);
    void drawLayerBands();
    // shown: the models as this frame draws them; without it the band image is not kept.
    void drawOutline(const std::optional<PickBufferState>& shown);
    // Fills the outline mask from the stencil marks of this frame's model pass instead of
    // drawing the models again; false, with the mask untouched, when an outlined model was
    // not marked.
    bool maskFromStencil(const std::vector<char>& outlined, const QRect& area);
    void drawPartOutline();
    // Device pixels (GL window coordinates) that can hold the outline of these models.
    QRect outlineRect(const QList<int>& models);
    // Draws the band image of the mask into the outline buffer, within area.
    void drawOutlinePass(const QColor& lineColour, float lineThickness, const QRect& area);
    // Blends the band image over the frame, within area.
    void compositeOutline(const QRect& area);
    // Pixels: thinner as the camera moves away from the pivot.
    float outlineLineThickness() const;
    void drawFullScreenPass();
    void drawOrientationGizmo();
    void drawGizmoArrows(double length);
    void drawFileNames();
    void applyBaseGlState();
    void bindDefaultFramebuffer();
    void makeFramebuffers();
    void buildOutlineProgram();

    // Input (viewer_input.cpp).
    void applySelectionNotice(const SelectionNotice& notice);
    void emitHoverNotices(const std::vector<HoverNotice>& notices);
    bool clickToRay(const QPoint& pixel, qglviewer::Vec& origin, qglviewer::Vec& direction);
    void brushAt(bool erase);

    // Build-volume check and placement helpers.
    int supportCartridge();
    bool replicationOn() const;
    int indexOfVolume(const VboVolume* volume);
    // Draws the listed models unlit in their index colours into a new buffer of size (at
    // least 1 x 1) and returns its image; a null image without a context.
    QImage renderOccupancy(QSize size, const QMatrix4x4& projection, const QMatrix4x4& look,
                           const std::vector<int>& models);
    // The bed centre, its x halved in replication.
    QVector3D placementTarget() const;
    void dropOntoPlatform(VboVolume& placement, bool movePivot);
    // The bodies of SelectedVolumeTranslate and BedCenter, for the placing of a new model,
    // whose load has a shortage handler of its own.
    void translateSelection(double x, double y, double z);
    void centreSelection();
    // Runs operation on the primary model and, when allSelected, on every other selected
    // model; checks each changed one; true when any changed.
    bool transformSelection(const std::function<bool(VboVolume&)>& operation, bool allSelected,
                            bool movePivot);
    // As transformSelection; a change clears showFrontBlock.
    void scaleSelection(const std::function<bool(VboVolume&)>& operation, bool allSelected);
    // Fit helpers (viewer_max_size.cpp): the full target size with the margins of the current
    // profiles, a uniform scale of v by factor (axis measures its target), and the two
    // limited fits of one model.
    std::array<float, 3> maxSizeTarget(QVector3D& margin);
    void applyFitScale(VboVolume& v, float factor, int axis, float target, bool deformOrigin);
    void fitXYLimit(VboVolume* v, bool deformOrigin);
    void fitZLimit(VboVolume* v, bool deformOrigin);

    // Offscreen images (viewer_images.cpp).
    QImage renderModels(int width, int height, const std::vector<VboVolume*>& models,
                        bool singleModel);

    // Letters of the orientation gizmo in widget coordinates, drawn with the file names.
    struct GizmoLetter {
        QPointF position;
        QColor colour;
        QString text;
    };
    QList<GizmoLetter> gizmoLetters;

    PickBufferState currentPickBufferState(VolumeContainer& models) const;
    // Empty while the buffer does not hold the normal view's model codes.
    std::optional<PickBufferState> pickBufferState;

    // The normal view's model pass sets this stencil bit under every pixel of the models in
    // stencilModels, in front or behind others; stencilMarked tells which it marked in this
    // frame (models drawn otherwise, such as the analysed one, are not).
    static constexpr std::uint8_t kOutlineStencilBit = 1;
    std::vector<char> stencilModels;
    std::vector<char> stencilMarked;

    // What the band image in the outline buffer was drawn from: the camera and the models,
    // the outlined models, the area, the line colour and thickness, and the widget size the
    // shader is given.
    struct OutlineImageState {
        PickBufferState shown;
        std::vector<char> outlined;
        QRect area;
        QColor colour;
        float thickness = 0.0f;
        QSize widgetSize;
        bool operator==(const OutlineImageState& other) const;
    };
    // Empty while the outline buffer holds no reusable band image.
    std::optional<OutlineImageState> outlineImageState;
    // Pushes left in the current pushOthersAway: packed models whose pushes keep undoing each
    // other end there.
    int pushesLeft = 0;
    // A context menu was asked for while the right button was still down.
    bool menuRequestedWhilePressed = false;
};
