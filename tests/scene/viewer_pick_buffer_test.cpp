// The pick buffer and the outline mask of a shown 3D view: a frame keeps the pick buffer and
// the band image only while they would be drawn the same, and the mask read from the pick
// buffer is the mask that drawing the outlined models gives.

#include <QOpenGLFramebufferObject>

#include "scene/volume_display.h"
#include "tests/common/window_settle.h"
#include "tests/scene/viewer_fixture.h"

namespace {

class PickBuffer : public ShownViewer {
protected:
    // The model and part under a widget point after a hover pick of the last frame's buffer;
    // -1 for nothing.
    int modelAt(const QPoint& point) {
        view->pickAt(point);
        return view->hoverHit ? view->hoveredIndex : -1;
    }
    QPoint centreOf(int model) const {
        const zelkVolume& m = *host.models.getVolume(model);
        const qglviewer::Vec p = m.placement.frame.position();
        return screenOf(p.x, p.y, m.placement.worldMax.z());
    }
    // The outline mask of the last frame, kept as a PNG beside the frames.
    QImage mask(const QString& name) {
        view->makeCurrent();
        const QImage image = view->maskFramebuffer->toImage();
        view->doneCurrent();
        image.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    }
};

}  // namespace

TEST_F(PickBuffer, FollowsEveryChangeOfWhatItShows) {
    addBox(40, 40, 20, 20, 20);    // model 0
    addBox(140, 120, 20, 20, 20);  // model 1
    view->TopView();
    frame(QStringLiteral("pick_start"));
    ASSERT_EQ(modelAt(centreOf(0)), 0);
    ASSERT_EQ(modelAt(centreOf(1)), 1);

    // A model moved under a still camera.
    const QPoint oldCentre = centreOf(0);
    host.models.getVolume(0)->placement.translate(60.0, 0.0, 0.0);
    host.models.getVolume(0)->placement.refreshSize();
    frame(QStringLiteral("pick_moved"));
    EXPECT_EQ(modelAt(oldCentre), -1);
    EXPECT_EQ(modelAt(centreOf(0)), 0);

    // A model scaled: new buffers under the same frame.
    host.models.getVolume(1)->placement.scale(2.0, 2.0, 2.0);
    host.models.getVolume(1)->placement.refreshSize();
    frame(QStringLiteral("pick_scaled"));
    // Outside the box before the scale.
    EXPECT_EQ(modelAt(screenOf(166, 130, host.models.getVolume(1)->placement.worldMax.z())), 1);

    // The camera moved.
    view->FrontView();
    frame(QStringLiteral("pick_front"));
    EXPECT_EQ(modelAt(centreOf(1)), 1);

    // The support edit view's plane replaces the codes; back in the normal view they return.
    host.button = SceneHost::ViewButton::Edit;
    frame(QStringLiteral("pick_edit"));
    host.button = SceneHost::ViewButton::Normal;
    frame(QStringLiteral("pick_normal_again"));
    EXPECT_EQ(modelAt(centreOf(1)), 1);
    EXPECT_EQ(view->pickColour.blue, 1);

    // A model removed: the next model takes its index and its old place is empty.
    view->TopView();
    frame(QStringLiteral("pick_top_again"));
    const QPoint firstCentre = centreOf(0);
    ASSERT_TRUE(host.models.removeVolume(0));
    frame(QStringLiteral("pick_removed"));
    EXPECT_EQ(modelAt(firstCentre), -1);
    EXPECT_EQ(modelAt(centreOf(0)), 0);

    // A new size: new buffers.
    view->resize(500, 400);
    ASSERT_TRUE(testsupport::settleLayout(view.get()));
    frame(QStringLiteral("pick_resized"));
    EXPECT_EQ(modelAt(centreOf(0)), 0);
}

TEST_F(PickBuffer, MaskHoldsTheWholeSilhouetteOfAModelBehindAnother) {
    addBox(90, 150, 20, 20, 20);  // model 0, at the back
    addBox(100, 40, 30, 20, 30);  // model 1, in front of its lower right part
    view->FrontView();
    view->selectVolume(0);
    frame(QStringLiteral("mask_hidden_part"));
    const QImage image = mask(QStringLiteral("mask_hidden_part_mask"));
    // Seen from the front: the back box's lower right corner lies behind the front box.
    const QPoint hidden = screenOf(107, 150, 3);
    const QPoint visible = screenOf(92, 150, 18);
    const QPoint outside = screenOf(80, 150, 10);
    EXPECT_EQ(QColor(image.pixel(hidden)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(visible)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(outside)), QColor(Qt::black));
}

TEST_F(PickBuffer, MaskReadFromThePickBufferIsTheDrawnMask) {
    addBox(95, 90, 20, 20, 20);
    view->ResetCamera();
    view->selectVolume(0);
    frame(QStringLiteral("mask_alone"));
    const QImage alone = mask(QStringLiteral("mask_alone_mask"));
    // A second model beside the first, near enough for the view to draw the mask instead of
    // reading it, without covering any pixel of the first.
    addBox(120, 90, 10, 10, 5);
    frame(QStringLiteral("mask_with_neighbour"));
    const QImage drawn = mask(QStringLiteral("mask_with_neighbour_mask"));
    ASSERT_EQ(alone.size(), drawn.size());
    int white = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            ASSERT_EQ(alone.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;
            white += QColor(alone.pixel(x, y)) == QColor(Qt::white) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 500);
}

TEST_F(PickBuffer, HoverOutlineComesAndGoesWithTheMouse) {
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    const QImage before = frame(QStringLiteral("hover_none"));
    moveTo(centreOf(0));
    ASSERT_EQ(view->hoveredIndex, 0);
    const QImage hovered = frame(QStringLiteral("hover_on"));
    EXPECT_FALSE(hovered == before);
    // A still mouse: the same frame again.
    EXPECT_TRUE(frame(QStringLiteral("hover_on_again")) == hovered);
    moveTo(screenOf(30, 30, 0));
    ASSERT_EQ(view->hoveredIndex, -1);
    EXPECT_TRUE(frame(QStringLiteral("hover_off")) == before);
    moveTo(centreOf(0));
    EXPECT_TRUE(frame(QStringLiteral("hover_on_once_more")) == hovered);
}

TEST_F(PickBuffer, HoverOutlineFollowsASmallModelBesideTheSelectedOne) {
    addBox(80, 80, 40, 40, 40);  // model 0, selected
    addBox(124, 70, 6, 6, 4);    // model 1, within the area of model 0's band
    view->TopView();
    view->selectVolume(0);
    const QImage selected = frame(QStringLiteral("hover_beside_selected"));
    moveTo(centreOf(1));
    ASSERT_EQ(view->hoveredIndex, 1);
    const QImage both = frame(QStringLiteral("hover_beside_both"));
    // A band around the small model too.
    EXPECT_FALSE(both == selected);
    moveTo(screenOf(30, 180, 0));
    ASSERT_EQ(view->hoveredIndex, -1);
    EXPECT_TRUE(frame(QStringLiteral("hover_beside_selected_again")) == selected);
}

// The codes are drawn for the camera as it stands when the pick reads them, not as the last
// frame left them: frames of a turning camera draw no codes.
TEST_F(PickBuffer, PickAfterACameraChangeWithoutAFrameFindsTheModel) {
    addBox(30, 30, 20, 20, 20);  // model 0, near the front left corner
    view->TopView();
    frame(QStringLiteral("pick_camera_top"));
    ASSERT_EQ(modelAt(centreOf(0)), 0);
    // The front view shows the model elsewhere on the screen; no frame comes between.
    view->FrontView();
    EXPECT_EQ(modelAt(centreOf(0)), 0);
    EXPECT_EQ(view->pickColour.blue, 1);
    frame(QStringLiteral("pick_camera_front"));
    EXPECT_EQ(modelAt(centreOf(0)), 0);
}

// While the right button turns the camera, mouse moves leave the hover state alone; the first
// move after the release picks again.
TEST_F(PickBuffer, HoverWaitsWhileTheCameraFollowsADrag) {
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    frame(QStringLiteral("drag_start"));
    const QPoint empty = screenOf(30, 30, 0);
    const QPoint onModel = centreOf(0);
    moveTo(empty);
    ASSERT_EQ(view->hoveredIndex, -1);
    QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, empty);
    moveTo(onModel, Qt::RightButton);
    EXPECT_EQ(view->hoveredIndex, -1);
    QTest::mouseRelease(view.get(), Qt::RightButton, Qt::NoModifier, onModel);
    frame(QStringLiteral("drag_end"));
    const QPoint stillOnModel = centreOf(0);
    moveTo(stillOnModel);
    EXPECT_EQ(view->hoveredIndex, 0);
}

// The colour-by-layer view's pick buffer holds its plane, not the model codes: the mouse over
// a model hovers nothing there.
TEST_F(PickBuffer, ColourByLayerViewHoversNoModel) {
    host.coloredLayer = true;
    host.layerHeight = 0.2;
    host.layers = {{-10, 0}, {50, 0}, {10000, 0}};
    addBox(95, 90, 20, 20, 20);
    view->TopView();
    frame(QStringLiteral("colour_view_hover"));
    moveTo(centreOf(0));
    EXPECT_EQ(view->hoveredIndex, -1);
    EXPECT_FALSE(view->hoverHit);
    host.coloredLayer = false;
    frame(QStringLiteral("normal_view_hover"));
    moveTo(centreOf(0));
    EXPECT_EQ(view->hoveredIndex, 0);
}

// The mask that the frame's stencil marks give is the mask that drawing the outlined model
// white on black with the frame's matrices gives, a model beside it left out.
TEST_F(PickBuffer, MaskFromTheFrameIsTheOutlinedModelDrawnAlone) {
    addBox(95, 90, 20, 20, 20);  // model 0, outlined
    addBox(120, 90, 10, 10, 5);  // model 1, not outlined
    view->ResetCamera();
    view->selectVolume(0);
    frame(QStringLiteral("mask_frame"));
    const QImage fromFrame = mask(QStringLiteral("mask_frame_mask"));
    view->makeCurrent();
    QImage drawn;
    {
        QOpenGLFramebufferObject target(view->maskFramebuffer->size());
        ASSERT_TRUE(target.bind());
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glViewport(0, 0, target.width(), target.height());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        view->camera()->loadProjectionMatrix();
        view->camera()->loadModelViewMatrix();
        glTranslated(0.0, 0.0, -0.001 * host.firstCartridgeObjectSink());
        glColor3f(1.0f, 1.0f, 1.0f);
        drawVolumeUnlit(host.models.getVolume(0)->placement);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
        target.release();
        drawn = target.toImage();
    }
    view->doneCurrent();
    ASSERT_EQ(fromFrame.size(), drawn.size());
    int white = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            ASSERT_EQ(QColor(fromFrame.pixel(x, y)), QColor(drawn.pixel(x, y))) << x << "," << y;
            white += QColor(drawn.pixel(x, y)) == QColor(Qt::white) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 500);
}
