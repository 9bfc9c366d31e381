// The offscreen images of the 3D view: the plate thumbnail and the selected model's image.

#include <QFile>
#include <QOpenGLFunctions>
#include <new>

#include "base/shortage_point.h"
#include "base/utilities.h"
#include "tests/scene/viewer_fixture.h"

namespace {

QString thumbnailPath() {
    return QDir(tempFolderPath()).filePath(QStringLiteral("thumbnail_image.png"));
}

struct CameraState {
    qglviewer::Vec position;
    qglviewer::Quaternion orientation;
    qglviewer::Vec pivot;
};

CameraState cameraOf(const Viewer& view) {
    return {view.camera()->position(), view.camera()->orientation(), view.camera()->pivotPoint()};
}

void expectSameCamera(const CameraState& a, const CameraState& b) {
    EXPECT_LT((a.position - b.position).norm(), 1e-12);
    EXPECT_LT((a.pivot - b.pivot).norm(), 1e-12);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a.orientation[i], b.orientation[i]);
}

// What a picture drawn in the view's context must leave to the view's own drawing: the depths
// of the matrix and attribute stacks and the framebuffer bound. Read in the current context.
struct GlStacks {
    GLint modelview = -1;
    GLint projection = -1;
    GLint attributes = -1;
    GLint framebuffer = -1;
};

GlStacks currentGlStacks() {
    GlStacks s;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelview);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projection);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attributes);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    return s;
}

}  // namespace

TEST_F(ShownViewer, ThumbnailIsATransparentPngWithTheModelsInTheMiddle) {
    QFile::remove(thumbnailPath());
    view->makeThumbnailImage(300, 360);
    EXPECT_FALSE(QFile::exists(thumbnailPath()));  // an empty scene writes nothing

    // One model: it appears in the middle of the picture.
    addBox(20, 20, 20, 20, 30);
    view->makeThumbnailImage(300, 360);
    QImage single(thumbnailPath(), "PNG");
    ASSERT_FALSE(single.isNull());
    double sumX = 0;
    double sumY = 0;
    int drawn = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            if (qAlpha(single.pixel(x, y)) == 0) continue;
            sumX += x;
            sumY += y;
            ++drawn;
        }
    }
    ASSERT_GT(drawn, 1000);
    EXPECT_NEAR(sumX / drawn, 150.0, 10.0);
    EXPECT_NEAR(sumY / drawn, 180.0, 15.0);

    addBox(150, 140, 30, 30, 10);
    view->selectVolume(1);
    const CameraState before = cameraOf(*view);
    const QImage frameBefore = frame(QStringLiteral("before_thumbnail"));
    view->makeThumbnailImage(300, 360);
    ASSERT_TRUE(QFile::exists(thumbnailPath()));
    QImage thumbnail(thumbnailPath(), "PNG");
    ASSERT_FALSE(thumbnail.isNull());
    thumbnail.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath("thumbnail.png"));
    EXPECT_EQ(thumbnail.size(), QSize(300, 360));
    EXPECT_TRUE(thumbnail.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 359), QPoint(299, 359)}) {
        EXPECT_EQ(qAlpha(thumbnail.pixel(corner)), 0);
    }

    // Camera, selection and the view's own frame stay as they were.
    expectSameCamera(before, cameraOf(*view));
    EXPECT_EQ(view->selectedIndex, 1);
    EXPECT_EQ(frame(QStringLiteral("after_thumbnail")), frameBefore);

    // Another size changes only the picture size.
    view->makeThumbnailImage(120, 80);
    EXPECT_EQ(QImage(thumbnailPath()).size(), QSize(120, 80));
}

// Memory running short while the thumbnail draws a model (its per-corner buffers) leaves the
// view's GL state as it was: every matrix and attribute pushed for the picture popped, the
// view's own framebuffer bound, and the next thumbnail draws.
TEST_F(ShownViewer, ThumbnailThatRunsShortLeavesTheViewsGlStateAsItWas) {
    addBox(20, 20, 20, 20, 30);
    addBox(100, 60, 20, 20, 10);
    QOpenGLContext* context = view->context();
    // The slice command draws the thumbnail with the view's context current.
    view->makeCurrent();
    QSurface* surface = context->surface();
    const GlStacks before = currentGlStacks();
    ASSERT_EQ(before.framebuffer, static_cast<GLint>(view->defaultFramebufferObject()));
    shortagepoint::armForTesting("corner buffers");
    EXPECT_THROW(view->makeThumbnailImage(300, 360), std::bad_alloc);
    shortagepoint::disarmForTesting();
    EXPECT_TRUE(shortagepoint::struckForTesting()) << "no model's buffers were made";
    EXPECT_FALSE(QFile::exists(thumbnailPath()));
    // Current again without the view's makeCurrent, which would bind its framebuffer itself.
    ASSERT_TRUE(context->makeCurrent(surface));
    ASSERT_EQ(QOpenGLContext::currentContext(), context);
    const GlStacks after = currentGlStacks();
    EXPECT_EQ(after.modelview, before.modelview);
    EXPECT_EQ(after.projection, before.projection);
    EXPECT_EQ(after.attributes, before.attributes);
    EXPECT_EQ(after.framebuffer, before.framebuffer);
    view->doneCurrent();

    view->makeThumbnailImage(300, 360);
    EXPECT_FALSE(QImage(thumbnailPath(), "PNG").isNull());
}

TEST_F(ShownViewer, SelectedModelImageIsSquareAndNullWithoutSelection) {
    EXPECT_TRUE(view->renderSelectedVolumeImage().isNull());
    addBox(95, 90, 20, 20, 20);
    EXPECT_TRUE(view->renderSelectedVolumeImage().isNull());
    view->selectVolume(0);
    const CameraState before = cameraOf(*view);
    const QImage image = view->renderSelectedVolumeImage();
    image.save(QDir(QStringLiteral(VELTA_SCENE_IMAGES_DIR)).filePath("selected_model.png"));
    ASSERT_EQ(image.size(), QSize(250, 250));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(125, 125)), 255);
    expectSameCamera(before, cameraOf(*view));
    EXPECT_EQ(view->selectedIndex, 0);

    // The same picture again: one picture leaves no drawing state behind that spoils the next.
    const QImage again = view->renderSelectedVolumeImage();
    EXPECT_EQ(again.pixel(125, 125), image.pixel(125, 125))
        << QColor(again.pixel(125, 125)).name().toStdString() << " after "
        << QColor(image.pixel(125, 125)).name().toStdString();

    // An out-of-range model shows in the view's edit model colour.
    host.models.getVolume(0)->placement.outOfRange = true;
    view->setModelColor(20, 120, 200);
    const QImage coloured = view->renderSelectedVolumeImage();
    EXPECT_TRUE(isShadeOf(coloured.pixel(125, 125), QColor(20, 120, 200), 0.3, 1.4))
        << QColor(coloured.pixel(125, 125)).name().toStdString();
}

TEST_F(ShownViewer, ThumbnailThatCannotBeRenderedLeavesNoOldFile) {
    // A view whose GL context was never made cannot render: the old picture must not stay
    // behind for the next G-code header.
    QFile old(thumbnailPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    Viewer hidden;
    hidden.mainWindow = &host;
    addBox(95, 90, 20, 20, 20);
    hidden.makeThumbnailImage(300, 360);
    EXPECT_FALSE(QFile::exists(thumbnailPath()));
}
