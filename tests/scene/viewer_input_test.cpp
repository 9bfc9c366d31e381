// Picking, selection, the mouse, the keys and the context menus of a shown 3D view.

#include <QSignalSpy>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "slicer/zelk_fff_processor.h"
#include "tests/scene/viewer_fixture.h"

namespace {

// Three boxes on the plate, seen from the top.
class ViewerInput : public ShownViewer {
protected:
    // The boxes and the first frame are made only when the base fixture has not skipped the test,
    // since a skipped fixture leaves no usable view to draw into.
    void SetUp() override {
        ShownViewer::SetUp();
        if (IsSkipped()) return;
        addBox(20, 20, 20, 20, 20);                                 // model 0
        // HoverNamesTheModelAndPartUnderTheMouse relies on this model having part 0 under plate x
        // = 100 and part 1 under x = 120, both at y = 100.
        addBox(90, 90, 20, 20, 20, QStringLiteral("two.stl"), 20);  // model 1: parts 0 and 1
        addBox(160, 150, 20, 20, 20);                               // model 2
        // The top view keeps the plate points handed to screenOf and the pixels the picks read in
        // step. A frame is drawn before any test so that hover and click picks run on a rendered
        // scene.
        view->TopView();
        frame(QStringLiteral("input_scene"));
    }
    // Projects the model's placement position at z = 20. That is the height the hover test reads
    // back in editPlaneHit and the drag test in dragPoint, so the point lands on that model in the
    // top view.
    QPoint centreOf(int model) const {
        const qglviewer::Vec p = host.models.getVolume(model)->placement.frame.position();
        return screenOf(p.x, p.y, 20);
    }
    // A plate point that none of the three boxes covers. It is used wherever a hover, click or
    // right click must hit nothing.
    QPoint emptySpace() const { return screenOf(60, 150, 0); }
    // Moving first lets the hover pick run for the point before the press. Selection is made from
    // that pick, so a click without the move could act on what was hovered before.
    void clickAt(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        moveTo(point);
        QTest::mouseClick(view.get(), Qt::LeftButton, modifiers, point);
    }
    // Events sent here enter through the native window instead of the widget. The right-click
    // tests use it for their presses, moves and releases.
    QWindow* window() const { return view->windowHandle(); }
};

}  // namespace

TEST_F(ViewerInput, HoverNamesTheModelAndPartUnderTheMouse) {
    QSignalSpy on(view.get(), &Viewer::MouseIsOnVolume);
    QSignalSpy onPart(view.get(), &Viewer::MouseIsOnVolumeMaterial);
    QSignalSpy outPart(view.get(), &Viewer::MouseIsOutVolumeMaterial);
    // Plate point (120, 100) lies on part 1 of model 1. It yields one MouseIsOnVolume for model 1
    // and one MouseIsOnVolumeMaterial carrying (model 1, part 1).
    moveTo(screenOf(120, 100, 20));  // model 1, part 1
    ASSERT_EQ(on.count(), 1);
    EXPECT_EQ(on.at(0).at(0).toInt(), 1);
    ASSERT_EQ(onPart.count(), 1);
    EXPECT_EQ(onPart.at(0).at(0).toInt(), 1);
    EXPECT_EQ(onPart.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(view->hoverHit);
    EXPECT_NEAR(view->editPlaneHit.x(), 120.0, 1.0);
    // editPlaneHit holds the scene point under the mouse. Its z is the 20 used for the projection,
    // within half a millimetre.
    EXPECT_NEAR(view->editPlaneHit.z(), 20.0, 0.5);

    // Moving within the same model to part 0 emits a part-enter for part 0 and a part-leave for
    // part 1. No second MouseIsOnVolume follows, because the hovered model did not change.
    moveTo(screenOf(100, 100, 20));  // model 1, part 0
    ASSERT_EQ(onPart.count(), 2);
    EXPECT_EQ(onPart.at(1).at(1).toInt(), 0);
    EXPECT_EQ(outPart.last().at(0).toInt(), 1);
    EXPECT_EQ(outPart.last().at(1).toInt(), 1);
    EXPECT_EQ(on.count(), 1);  // still the same model

    // Leaving for empty space clears the hover and emits exactly one more part-leave, for the part
    // last entered: model 1, part 0.
    const int outBefore = outPart.count();
    moveTo(emptySpace());
    EXPECT_FALSE(view->hoverHit);
    EXPECT_EQ(view->hoveredIndex, -1);
    ASSERT_EQ(outPart.count(), outBefore + 1);
    EXPECT_EQ(outPart.last().at(0).toInt(), 1);
    EXPECT_EQ(outPart.last().at(1).toInt(), 0);
}

// Each row is one click in order, with the expected selected index and group after it. Traced:
// Ctrl adds 1 and then 2 to the group {0, 1, 2}. Shift on 1 drops it, leaving {0, 2} with 2
// selected. A plain click on 0 inside the group keeps the group and selects 0. Shift on 0 leaves
// one model, which is no group, so only 2 stays selected. Shift on 2 then deselects it.
TEST_F(ViewerInput, ClicksSelectModelsAndGroups) {
    QSignalSpy selected(view.get(), &Viewer::VolumeSelected);
    QSignalSpy cleared(view.get(), &Viewer::NoSelectedVolume);
    const struct {
        Qt::KeyboardModifiers modifiers;
        int target;  // -1: empty space
        int selected;
        QList<int> group;
    } clicks[] = {
        {Qt::NoModifier, 0, 0, {}},
        {Qt::ControlModifier, 1, 1, {0, 1}},
        {Qt::ControlModifier, 2, 2, {0, 1, 2}},
        {Qt::ShiftModifier, 1, 2, {0, 2}},
        {Qt::NoModifier, 0, 0, {0, 2}},
        {Qt::ShiftModifier, 0, 2, {}},
        {Qt::ShiftModifier, 2, -1, {}},
        {Qt::NoModifier, 1, 1, {}},
        {Qt::NoModifier, -1, -1, {}},
    };
    int step = 0;
    for (const auto& click : clicks) {
        clickAt(click.target < 0 ? emptySpace() : centreOf(click.target), click.modifiers);
        EXPECT_EQ(view->selectedIndex, click.selected) << "step " << step;
        EXPECT_EQ(view->multiSelection, click.group) << "step " << step;
        ++step;
    }
    // Seven clicks end with a model selected. The two clears are the Shift click that deselects
    // the last model and the click on empty space.
    EXPECT_EQ(selected.count(), 7);
    EXPECT_EQ(cleared.count(), 2);
    // The final click on empty space left no group, so there is nothing to compare.
    EXPECT_FALSE(view->hasSameScaleSelection());

    // Selecting moves the camera's pivot to the model.
    clickAt(centreOf(2));
    EXPECT_LT((view->camera()->pivotPoint() - host.models.getVolume(2)->placement.frame.position())
                  .norm(),
              1e-9);
    // Model 2 was added as one box, while model 1 has two parts. Only the latter can be split.
    EXPECT_FALSE(view->isSelectedVolumeSplittable());
    clickAt(centreOf(1));
    EXPECT_TRUE(view->isSelectedVolumeSplittable());
}

// Both signals are counted even though there is no model to deselect: a click on nothing clears
// the selection and resets the layer colours once each.
TEST_F(ShownViewer, ClickOnAnEmptySceneClearsAndResetsTheLayerColours) {
    view->TopView();
    frame(QStringLiteral("empty_click"));
    QSignalSpy cleared(view.get(), &Viewer::NoSelectedVolume);
    QSignalSpy reset(view.get(), &Viewer::resetColoredLayerListSig);
    moveTo(QPoint(320, 240));
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(320, 240));
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(reset.count(), 1);
}

// Only model 1's factors change from case to case. The last case expects false with equal factors,
// so hasSameScaleSelection needs at least two models in the group.
TEST_F(ViewerInput, GroupsOfEqualFactorsHaveTheSameScale) {
    const struct {
        const char* what;
        QList<int> group;
        QVector3D second;  // factors of model 1
        bool same;
    } cases[] = {
        {"two at factor 1", {0, 1}, {1, 1, 1}, true},
        {"three, equal factors", {2, 0, 1}, {1, 1, 1}, true},
        {"one differs", {0, 1, 2}, {1, 2, 1}, false},
        {"one model is no group", {1}, {1, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.models.getVolume(1)->placement.scale(c.second.x(), c.second.y(), c.second.z());
        view->multiSelection = c.group;
        EXPECT_EQ(view->hasSameScaleSelection(), c.same);
    }
    // Equal factors set apart: same again.
    for (int i : {0, 1, 2}) host.models.getVolume(i)->placement.scale(1, 2, 1);
    view->multiSelection = {0, 1, 2};
    EXPECT_TRUE(view->hasSameScaleSelection());
}

// The first loop fits the camera on the model under the mouse. The second loop, in the edit view,
// fits it on the whole scene.
TEST_F(ViewerInput, DoubleAndMiddleClicksFitTheCamera) {
    using qglviewer::Vec;
    const auto near = [](const Vec& a, const Vec& b) { return (a - b).norm() < 1e-6; };
    // Normal view: the model under the mouse fills the view, seen along the same direction.
    for (bool doubleClick : {true, false}) {
        SCOPED_TRACE(doubleClick ? "double click" : "middle click");
        view->TopView();
        const Vec direction = view->camera()->viewDirection();
        const QPoint at = centreOf(2);
        moveTo(at);
        ASSERT_EQ(view->hoveredIndex, 2);
        if (doubleClick) {
            QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseClick(view.get(), Qt::MiddleButton, Qt::NoModifier, at);
        }
        const VboVolume& model = host.models.getVolume(2)->placement;
        const Vec centre = model.frame.position();
        EXPECT_TRUE(near(view->camera()->pivotPoint(), centre));
        // π/8 is half of a 45° field of view. With the margin of 1.2, the camera stands radius /
        // 0.3827 × 1.2 ≈ 3.14 radii from the model's centre, for example about 31.4 for a radius
        // of 10.
        EXPECT_NEAR((view->camera()->position() - centre).norm(),
                    model.radius() / std::sin(M_PI / 8.0) * 1.2, 1e-3);
        // Only the distance and pivot change; the top view's direction is kept.
        EXPECT_TRUE(near(view->camera()->viewDirection(), direction));
    }

    // Support edit view: the whole scene, whatever lies under the mouse.
    update_VBO_to_Volume_All(host.models);
    const Vec low(host.models.minCorner.x / 1000.0, host.models.minCorner.y / 1000.0,
                  host.models.minCorner.z / 1000.0);
    const Vec high(host.models.maxCorner.x / 1000.0, host.models.maxCorner.y / 1000.0,
                   host.models.maxCorner.z / 1000.0);
    const Vec sceneCentre = (low + high) / 2.0;
    host.button = SceneHost::ViewButton::Edit;
    for (bool doubleClick : {true, false}) {
        SCOPED_TRACE(doubleClick ? "double click, edit view" : "middle click, edit view");
        view->TopView();
        if (doubleClick) {
            QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, emptySpace());
        } else {
            QTest::mouseClick(view.get(), Qt::MiddleButton, Qt::NoModifier, emptySpace());
        }
        EXPECT_TRUE(near(view->camera()->pivotPoint(), sceneCentre));
        // Same rule as for one model, but with half the scene box's diagonal as the radius and the
        // camera's actual field of view. The tolerance is looser, at 1e-2.
        EXPECT_NEAR(
            (view->camera()->position() - sceneCentre).norm(),
            ((high - low) / 2.0).norm() / std::sin(view->camera()->fieldOfView() / 2.0) * 1.2,
            1e-2);
    }
    host.button = SceneHost::ViewButton::Normal;

    // fitScene without models looks at the bed, the pivot on the plate.
    const Vec down(0, 0, -1);
    // With models present, fitScene pivots on the scene centre whatever direction it is given.
    view->fitScene(down, Vec(0, 1, 0));
    EXPECT_TRUE(near(view->camera()->pivotPoint(), sceneCentre));
    while (host.models.count() > 0) host.models.removeVolume(0);
    view->selectVolume(-1);
    update_VBO_to_Volume_All(host.models);
    view->fitScene(down, Vec(0, 1, 0));
    EXPECT_TRUE(
        near(view->camera()->pivotPoint(), Vec(view->bedCentre.x(), view->bedCentre.y(), 0.0)));
    EXPECT_TRUE(near(view->camera()->viewDirection(), down));
}

TEST_F(ViewerInput, RightClickOpensTheObjectOrSceneMenuButNotAfterADrag) {
    // A menu counts as opened when it was popped up: on a loaded X server a popup can lose its
    // pointer grab and close again before the test looks, which says nothing of the view.
    QMenu* const menus[] = {&view->objectMenu, &view->sceneMenu, &view->supportMenu,
                            &view->layerMenu};
    // Spies on every menu's aboutToShow, right-clicks, and returns the menu that showed, or null.
    // Each menu is hidden afterwards so the next click starts with none open, and at most one
    // popup is allowed per click.
    auto rightClick = [&](QPoint at) {
        std::vector<std::unique_ptr<QSignalSpy>> shown;
        for (QMenu* menu : menus)
            shown.push_back(std::make_unique<QSignalSpy>(menu, &QMenu::aboutToShow));
        QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, at);
        QMenu* opened = nullptr;
        int count = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i]->count() > 0) {
                opened = menus[i];
                count += shown[i]->count();
            }
            menus[i]->hide();
        }
        EXPECT_LE(count, 1);
        return opened;
    };

    QSignalSpy selected(view.get(), &Viewer::VolumeSelected);
    // A right click on a model selects it, with one VolumeSelected, before the object menu opens.
    const QPoint onModel = centreOf(2);
    QTest::mouseMove(window(), onModel);
    EXPECT_EQ(rightClick(onModel), &view->objectMenu);
    EXPECT_EQ(view->selectedIndex, 2);
    EXPECT_EQ(selected.count(), 1);

    // A right click on empty space drops the selection, and the scene menu opens instead.
    QTest::mouseMove(window(), emptySpace());
    EXPECT_EQ(rightClick(emptySpace()), &view->sceneMenu);
    EXPECT_EQ(view->selectedIndex, -1);

    // A right drag turns the camera and opens nothing.
    QSignalSpy anyShown(&view->objectMenu, &QMenu::aboutToShow);
    QSignalSpy sceneShown(&view->sceneMenu, &QMenu::aboutToShow);
    // Pressing, moving 40 × 25 pixels and releasing the right button counts as a camera turn. The
    // camera must move more than 1 unit and neither menu may show.
    const qglviewer::Vec before = view->camera()->position();
    QTest::mouseMove(window(), onModel);
    QTest::mousePress(window(), Qt::RightButton, Qt::NoModifier, onModel);
    QTest::mouseMove(window(), onModel + QPoint(40, 25));
    QTest::mouseRelease(window(), Qt::RightButton, Qt::NoModifier, onModel + QPoint(40, 25));
    EXPECT_EQ(anyShown.count(), 0);
    EXPECT_EQ(sceneShown.count(), 0);
    EXPECT_GT((view->camera()->position() - before).norm(), 1.0);

    // The other views have their own menus; the colour-by-layer view has none.
    const struct {
        SceneHost::ViewButton button;
        bool coloured;
        QMenu* menu;
    } views[] = {{SceneHost::ViewButton::Edit, false, &view->supportMenu},
                 {SceneHost::ViewButton::Layer, false, &view->layerMenu},
                 {SceneHost::ViewButton::Normal, true, nullptr}};
    // The view button and coloredLayer are set per row before the same right click on empty space.
    // Normal mode without coloured layers gave the scene menu above; with them, nothing opens.
    for (const auto& v : views) {
        host.button = v.button;
        host.coloredLayer = v.coloured;
        EXPECT_EQ(rightClick(emptySpace()), v.menu);
    }
}

TEST_F(ViewerInput, MenuEntriesAndKeysReachTheWindow) {
    // These counts pin the menus' layout, so an added or removed entry shows up here before the
    // call list below shifts.
    EXPECT_EQ(view->objectMenu.actions().size(), 8);
    EXPECT_EQ(view->sceneMenu.actions().size(), 2);
    EXPECT_EQ(view->supportMenu.actions().size(), 2);
    EXPECT_EQ(view->layerMenu.actions().size(), 1);
    EXPECT_EQ(view->objectMenu.actions().at(0)->text(), QStringLiteral("Move to center"));
    EXPECT_EQ(view->supportMenu.actions().at(1)->text(), QStringLiteral("Reset all supports"));
    // Ten actions fire in menu order but nine names are recorded, so not every action reaches the
    // host.
    for (QAction* action : view->objectMenu.actions()) action->trigger();
    for (QAction* action : view->supportMenu.actions()) action->trigger();
    EXPECT_EQ(host.calls,
              QStringList({"DeleteSelectedVolume", "ShowMultiplyDialog", "LayFlat",
                           "MergingSelectedObjectes", "SplitSelectedObject", "DeleteVolume_All",
                           "ReloadVolume_All", "DeleteAllSupports", "ResetAllSupports"}));

    // Each setter enables or disables its menu action. The key handling checks the same action, as
    // the S presses below show.
    view->setEnabled_contextMenu_SplitObjects(false);
    view->setEnabled_contextMenu_CenterOnPlatform(false);
    EXPECT_FALSE(view->actionSplitObjects->isEnabled());
    EXPECT_FALSE(view->objectMenu.actions().at(0)->isEnabled());
    view->setEnabled_contextMenu_MultiplyObject(false);
    view->setEnabled_contextMenu_MergeObjects(false);
    EXPECT_FALSE(view->actionMultiplyObject->isEnabled());
    EXPECT_FALSE(view->actionMergeObjects->isEnabled());

    // Traced keys: S is ignored while split is disabled. M merges and Delete deletes. A and Escape
    // record nothing. After split is re-enabled, S splits. With analysisFlag set, S and M are
    // ignored, and in the edit view Delete is ignored. That leaves three calls.
    host.calls.clear();
    QTest::keyClick(view.get(), Qt::Key_S);  // split is disabled
    QTest::keyClick(view.get(), Qt::Key_M);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    QTest::keyClick(view.get(), Qt::Key_A);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    view->setEnabled_contextMenu_SplitObjects(true);
    QTest::keyClick(view.get(), Qt::Key_S);
    host.analysisFlag = true;  // the analysis dialog blocks M and S
    QTest::keyClick(view.get(), Qt::Key_S);
    QTest::keyClick(view.get(), Qt::Key_M);
    host.analysisFlag = false;
    host.button = SceneHost::ViewButton::Edit;  // Delete only while models are editable
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(host.calls, QStringList({"MergingSelectedObjectes", "DeleteSelectedVolume",
                                       "SplitSelectedObject"}));

    // Up and Down step the slider of the view, within its range.
    host.edit.setRange(0, 2);
    host.edit.setValue(1);
    host.layer.setRange(1, 50);
    host.layer.setValue(7);
    QTest::keyClick(view.get(), Qt::Key_Up);
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(host.edit.value(), 2);
    host.button = SceneHost::ViewButton::Layer;
    QTest::keyClick(view.get(), Qt::Key_Down);
    EXPECT_EQ(host.layer.value(), 6);
    EXPECT_EQ(host.edit.value(), 2);

    // Alt + keypad Enter toggles full screen; plain Enter does not.
    QTest::keyClick(view.get(), Qt::Key_Enter, Qt::AltModifier);
    EXPECT_FALSE(view->isFullScreen());
    QTest::keyClick(view.get(), Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_TRUE(view->isFullScreen());
    QTest::keyClick(view.get(), Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_FALSE(view->isFullScreen());
}

TEST_F(ViewerInput, DragMovesOnTheGrabPlaneAndPushesApartOnRelease) {
    const qglviewer::Vec start = host.models.getVolume(0)->placement.frame.position();
    const QPoint grab = centreOf(0);
    moveTo(grab);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, grab);
    ASSERT_EQ(view->selectedIndex, 0);
    // The press records where the pointer met the model, at height 20. The drag plane is z = that
    // height.
    const qglviewer::Vec grabbed = view->dragPoint;
    EXPECT_NEAR(grabbed.z, 20.0, 0.5);

    // Each move is measured from the last accepted point of the plane z = grab height.
    const auto position = [&] { return host.models.getVolume(0)->placement.frame.position(); };
    // The pointer moves 10 mm in x and 5 mm in y on that plane, and the model follows by the same
    // amounts within 0.8 mm. Its height stays, and the camera pivot follows its x.
    moveTo(screenOf(grabbed.x + 10, grabbed.y + 5, grabbed.z));
    EXPECT_NEAR(position().x - start.x, 10.0, 0.8);
    EXPECT_NEAR(position().y - start.y, 5.0, 0.8);
    EXPECT_EQ(position().z, start.z);
    EXPECT_NEAR(view->camera()->pivotPoint().x, position().x, 1e-9);
    const qglviewer::Vec accepted = view->dragPoint;
    EXPECT_NEAR(accepted.x - grabbed.x, 10.0, 0.8);

    // A move that would carry the model more than 100 mm beyond the bed is refused: model and
    // drag point stay. A narrower bed puts that limit 15 mm to the right.
    const qglviewer::Vec before = position();
    // The bed width is set so the allowed limit lies at before.x + 15. Traced: the next point is
    // 20 mm past the accepted one, so the model would reach before.x + 20 and the move is refused.
    view->bedSize.setX(static_cast<float>(before.x - 100.0 + 15.0));
    moveTo(screenOf(grabbed.x + 30, grabbed.y + 5, grabbed.z));
    EXPECT_EQ(position().x, before.x);
    EXPECT_EQ(position().y, before.y);
    EXPECT_EQ(view->dragPoint.x, accepted.x);
    // The next move is measured from the last accepted point: 10 mm, within the limit.
    moveTo(screenOf(grabbed.x + 20, grabbed.y + 5, grabbed.z));
    EXPECT_NEAR(position().x - before.x, 10.0, 0.8);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier,
                        screenOf(grabbed.x + 20, grabbed.y + 5, grabbed.z));
    // The release after an accepted move asks the host once to push the other models away.
    EXPECT_EQ(host.calls, QStringList({"pushOthersAway"}));

    // A drag with a modifier moves nothing.
    const QPoint from = centreOf(0);
    moveTo(from);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, from);
    const qglviewer::Vec held = position();
    // The press had no modifier, but Shift held during the move is enough to keep the model in
    // place.
    moveTo(from + QPoint(15, 0), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(position().x, held.x);
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, from + QPoint(15, 0));
}

// The hover pick waits while the camera turns. A left click right after the turn, without a
// mouse move, selects (and a drag then moves) what lies under the pointer after the turn, not
// the model that was under it before.
TEST_F(ViewerInput, ClickAfterACameraDragPicksWhatIsUnderThePointerNow) {
    // Each row is a camera turn between two screen points. Both start on model 0, so a model is
    // hovered before the turn.
    const struct {
        const char* what;
        QPoint from;
        QPoint to;
    } turns[] = {
        {"from model 0 onto empty space", centreOf(0), emptySpace()},
        {"from model 0 to model 2's old place", centreOf(0), centreOf(2)},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.what);
        view->TopView();
        view->selectVolume(-1);
        frame(QStringLiteral("before_camera_drag"));
        moveTo(turn.from);
        const int before = view->hoveredIndex;
        ASSERT_GE(before, 0);
        // A right drag turns the camera.
        QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, turn.from);
        // The turn is made in four steps with the right button held, a quarter of the way each,
        // ending exactly on the target point.
        const QPoint step = (turn.to - turn.from) / 4;
        for (int i = 1; i < 4; ++i) moveTo(turn.from + step * i, Qt::RightButton);
        moveTo(turn.to, Qt::RightButton);
        QTest::mouseRelease(view.get(), Qt::RightButton, Qt::NoModifier, turn.to);
        frame(QStringLiteral("after_camera_drag"));

        const std::vector<qglviewer::Vec> placed = {
            host.models.getVolume(0)->placement.frame.position(),
            host.models.getVolume(1)->placement.frame.position(),
            host.models.getVolume(2)->placement.frame.position()};
        // Pressed without a move after the turn, so the pick must come from the scene as it now
        // is. The 12-pixel move after it makes this press a drag too.
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, turn.to);
        const int clicked = view->selectedIndex;
        moveTo(turn.to + QPoint(12, 0), Qt::LeftButton);
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, turn.to + QPoint(12, 0));
        // What the pointer stands on now, picked afresh (-1 for empty space).
        moveTo(turn.to);
        const int under = view->hoveredIndex;
        ASSERT_NE(under, before) << "the turn must carry the model away from the pointer";
        EXPECT_EQ(clicked, under);
        // Only a model that was under the pointer may have been dragged.
        for (int i = 0; i < 3; ++i) {
            if (i == under) continue;
            const qglviewer::Vec now = host.models.getVolume(i)->placement.frame.position();
            EXPECT_EQ(now.x, placed[static_cast<std::size_t>(i)].x) << "model " << i;
            EXPECT_EQ(now.y, placed[static_cast<std::size_t>(i)].y) << "model " << i;
        }
    }
}

TEST_F(ViewerInput, ReleaseWithoutAMovePushesNothing) {
    const struct {
        const char* what;
        Qt::KeyboardModifiers pressModifiers;
        QPoint move;  // pointer move while held, pixels
        Qt::KeyboardModifiers moveModifiers;
    } presses[] = {
        {"plain click", Qt::NoModifier, QPoint(0, 0), Qt::NoModifier},
        {"click again on the selected model", Qt::NoModifier, QPoint(0, 0), Qt::NoModifier},
        {"Ctrl click", Qt::ControlModifier, QPoint(0, 0), Qt::NoModifier},
        {"drag with Shift held", Qt::NoModifier, QPoint(15, 0), Qt::ShiftModifier},
    };
    // The rows run in order and share the scene. "Click again on the selected model" relies on the
    // plain click before it having selected model 0.
    for (const auto& press : presses) {
        SCOPED_TRACE(press.what);
        host.calls.clear();
        std::vector<qglviewer::Vec> before;
        for (int i = 0; i < 3; ++i)
            before.push_back(host.models.getVolume(i)->placement.frame.position());
        const QPoint at = centreOf(0);
        moveTo(at);
        QTest::mousePress(view.get(), Qt::LeftButton, press.pressModifiers, at);
        // Only the Shift row moves while held; the others release where they pressed.
        if (!press.move.isNull()) moveTo(at + press.move, Qt::LeftButton, press.moveModifiers);
        QTest::mouseRelease(view.get(), Qt::LeftButton, press.pressModifiers, at + press.move);
        // None of these presses may push the others away or shift any model in x or y.
        EXPECT_FALSE(host.calls.contains("pushOthersAway")) << host.calls.join(' ').toStdString();
        for (int i = 0; i < 3; ++i) {
            const qglviewer::Vec after = host.models.getVolume(i)->placement.frame.position();
            EXPECT_EQ(after.x, before[static_cast<std::size_t>(i)].x) << "model " << i;
            EXPECT_EQ(after.y, before[static_cast<std::size_t>(i)].y) << "model " << i;
        }
    }
}

TEST_F(ShownViewer, ReleaseAfterADragOfTheOnlyModelPushesNothing) {
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    frame(QStringLiteral("single_model"));
    // The pointer is grabbed at plate (105, 100). A 10-pixel move must carry the model past x =
    // 105.5, yet with no other model there is no push call.
    const QPoint grab = screenOf(105, 100, 20);
    moveTo(grab);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, grab);
    moveTo(grab + QPoint(10, 0));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, grab + QPoint(10, 0));
    EXPECT_GT(host.models.getVolume(0)->placement.frame.position().x, 105.5);
    EXPECT_TRUE(host.calls.isEmpty());
}

// The models are indexed 0 to 299, and 299 is beyond 255, the largest index eight bits can hold.
// The pick must still name it for both hover and click.
TEST_F(ShownViewer, PickNamesModelsBeyondTheEightBitCode) {
    // 300 models: the last one stands alone where the mouse is; the others in a corner.
    for (int i = 0; i < 299; ++i) addBox(0, 0, 5, 5, 5);
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    frame(QStringLiteral("three_hundred_models"));
    QSignalSpy on(view.get(), &Viewer::MouseIsOnVolume);
    moveTo(screenOf(105, 100, 20));
    ASSERT_EQ(on.count(), 1);
    EXPECT_EQ(on.at(0).at(0).toInt(), 299);
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, screenOf(105, 100, 20));
    EXPECT_EQ(view->selectedIndex, 299);
}

// A FocusIn event sets focusGained. pickAt then picks the model under a given point directly,
// without any mouse move.
TEST_F(ShownViewer, FocusInMarksThePendingPickThatTheWindowForwards) {
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    frame(QStringLiteral("focus_pick"));
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(view.get(), &focus);
    EXPECT_TRUE(view->focusGained);
    view->pickAt(screenOf(105, 100, 20));
    EXPECT_TRUE(view->hoverHit);
    EXPECT_EQ(view->hoveredIndex, 0);
}

TEST_F(ShownViewer, SupportBrushMarksAlongTheDragAndCtrlErases) {
    // A 10 mm pillar under a 30 x 10 mm slab at 5 to 6 mm: the slab overhangs on the right.
    zelkVolume model;
    // The pillar and the slab become one volume. relink is called on the stored copy after the
    // append, before it is placed at (100, 100, 3).
    meshfixtures::fillBox(model, 0, 0, 0, 10, 10, 5);
    zelkVolume slab;
    meshfixtures::fillBox(slab, 0, 0, 5, 30, 10, 1);
    model.append(slab);
    host.models.appendVolume(model);
    zelkVolume& stored = *host.models.getVolume(0);
    stored.relink();
    stored.placement.translate(100, 100, 3);
    const qglviewer::Vec placed = stored.placement.frame.position();
    update_VBO_to_Volume_All(host.models);

    ConfigSettings settings;
    // Machine sizes and thicknesses are in thousandths of a millimetre. Layer 10 at 200 each gives
    // an edit height of 2000, that is 2 mm, below the slab.
    settings.machineWidth = 1000000;
    settings.machineDepth = 1000000;
    settings.layerThickness = 200;
    settings.initialLayerThickness = 200;
    settings.raftBaseThickness = 0;
    settings.supportPlacement = 1;
    settings.supportAngle = 45;
    host.engine.applyConfigSettings({settings});
    // The slice's console output is captured and dropped, so it does not mix with the test's own
    // output.
    testing::internal::CaptureStdout();
    const bool ran = host.engine.processSlice(true);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ran);
    SupportEditLayer& layer = host.engine.supportEditLayer;
    // Any marks left by the slice are cleared, so the counts below start at zero.
    layer.clearSupportMarks();
    layer.setBrushRadius(2);
    const auto marks = [&] {
        int count = 0;
        for (std::uint8_t mark : host.models.supportGrid.needSupport) count += mark;
        return count;
    };
    ASSERT_EQ(marks(), 0);

    host.button = SceneHost::ViewButton::Edit;
    view->SetLayer(10);  // 2 mm: below the slab
    EXPECT_EQ(layer.editHeight, 2000);
    view->TopView();
    frame(QStringLiteral("support_edit"));
    // The edit height of 2 mm is lifted by the engine's model offset into scene height. The brush
    // then meets the plane at that layer.
    const double z = 2.0 + host.engine.modelOffset[2];
    // Presses at x = 92 and moves in 2 mm steps to 114 along y = 100, then releases. The modifiers
    // are held throughout.
    const auto drag = [&](Qt::KeyboardModifiers modifiers) {
        moveTo(screenOf(92, 100, z));
        QTest::mousePress(view.get(), Qt::LeftButton, modifiers, screenOf(92, 100, z));
        for (double x = 94; x <= 114; x += 2) {
            moveTo(screenOf(x, 100, z), Qt::LeftButton, modifiers);
        }
        QTest::mouseRelease(view.get(), Qt::LeftButton, modifiers, screenOf(114, 100, z));
    };
    drag(Qt::NoModifier);
    EXPECT_TRUE(view->editHit);
    const int painted = marks();
    EXPECT_GT(painted, 20);
    // The cells along the path carry marks, the slab away from it none.
    const SupportGrid& grid = host.models.supportGrid;
    const auto markedAt = [&](double x, double y) {
        // Plate millimetres become grid cells: times 1000, minus the grid origin, divided by the
        // cell size. A cell counts as marked if any hit in its range needs support.
        const int column = static_cast<int>((x * 1000 - grid.originX) / grid.cellSize);
        const int row = static_cast<int>((y * 1000 - grid.originY) / grid.cellSize);
        if (!grid.contains(column, row)) return false;
        const int cell = grid.cellIndex(column, row);
        for (std::size_t i = grid.hitBegin(cell); i < grid.hitEnd(cell); ++i) {
            if (grid.needSupport[i]) return true;
        }
        return false;
    };
    const double ox = host.engine.modelOffset[0];
    const double oy = host.engine.modelOffset[1];
    // The points are shifted back by the engine's offset into grid coordinates. They lie on the
    // path at x = 104 and 110, while y = 104 is 4 mm off the path.
    EXPECT_TRUE(markedAt(104 - ox, 100 - oy));
    EXPECT_TRUE(markedAt(110 - ox, 100 - oy));
    EXPECT_FALSE(markedAt(110 - ox, 104 - oy));  // on the slab, away from the path

    // The same path with Ctrl held must erase every mark the first drag left.
    drag(Qt::ControlModifier);
    EXPECT_EQ(marks(), 0);
    // The brush never drags models.
    EXPECT_EQ(stored.placement.frame.position().x, placed.x);
    EXPECT_EQ(stored.placement.frame.position().y, placed.y);
}
