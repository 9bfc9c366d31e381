// Display buffers need a current OpenGL context: these tests make one on an offscreen surface
// and skip where the platform cannot give one (no X server).

#include "scene/volume_display.h"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <memory>

#include "model/vbo_volume.h"
#include "model/zelk_volume.h"
#include "tests/model/mesh_fixtures.h"

namespace {

class GlContext : public ::testing::Test {
protected:
    void SetUp() override {
        surface.create();
        if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
            GTEST_SKIP() << "no OpenGL context on this platform";
    }
    void TearDown() override {
        if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
    }
    bool isBuffer(GLuint id) { return context.functions()->glIsBuffer(id) == GL_TRUE; }

    QOffscreenSurface surface;
    QOpenGLContext context;
};

}  // namespace

TEST_F(GlContext, BuffersAreCreatedForAModelAndReleasedWithIt) {
    auto model = std::make_unique<zelkVolume>();
    meshfixtures::fillBox(*model, 0, 0, 0, 20, 10, 6);
    model->relink();
    VboVolume& v = model->placement;
    uploadBuffers(v);
    ASSERT_TRUE(hasBuffers(v));
    const GLuint vertexId = vertexBufferId(v);
    const GLuint normalId = normalBufferId(v);
    EXPECT_TRUE(isBuffer(vertexId));
    EXPECT_TRUE(isBuffer(normalId));
    EXPECT_EQ(uploadedVertexCount(v), 12 * 3);  // twelve triangles

    // Drawing in every mode leaves no GL error behind.
    drawVolume(v, false, true);
    drawVolume(v, true, false);
    drawVolumePickColours(v, 3);
    drawVolumePart(v, 0, false);
    drawVolumePart(v, 5, false);
    EXPECT_EQ(context.functions()->glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    model.reset();
    EXPECT_FALSE(isBuffer(vertexId));
    EXPECT_FALSE(isBuffer(normalId));
}

TEST_F(GlContext, AssignedRecordNeverSharesTheSourceBuffers) {
    zelkVolume source;
    meshfixtures::fillBox(source, 0, 0, 0, 20, 10, 6);
    source.relink();
    uploadBuffers(source.placement);
    const GLuint sourceId = vertexBufferId(source.placement);

    {
        zelkVolume target;
        meshfixtures::fillBox(target, 0, 0, 0, 1, 1, 1);
        target.relink();
        uploadBuffers(target.placement);
        const GLuint oldTargetId = vertexBufferId(target.placement);
        ASSERT_NE(oldTargetId, 0u);
        target.placement = source.placement;
        EXPECT_FALSE(hasBuffers(target.placement));
        EXPECT_FALSE(isBuffer(oldTargetId));
        target.relink();
        drawVolume(target.placement, false, false);
        ASSERT_TRUE(hasBuffers(target.placement));
        EXPECT_NE(vertexBufferId(target.placement), sourceId);
    }
    // The target and its buffers are gone; the source still draws from its own.
    EXPECT_TRUE(hasBuffers(source.placement));
    EXPECT_TRUE(isBuffer(sourceId));

    zelkVolume extracted;
    source.extractFaces(extracted, {0, 1}, 0);
    uploadBuffers(extracted.placement);
    ASSERT_TRUE(hasBuffers(extracted.placement));
    EXPECT_NE(vertexBufferId(extracted.placement), sourceId);
    EXPECT_TRUE(isBuffer(sourceId));
}

TEST_F(GlContext, GeometryChangedWithoutContextIsUploadedAtTheNextDraw) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 20, 10, 6);
    context.doneCurrent();
    model.relink();
    uploadBuffers(model.placement);
    EXPECT_FALSE(hasBuffers(model.placement));

    ASSERT_TRUE(context.makeCurrent(&surface));
    drawVolume(model.placement, false, false);
    EXPECT_TRUE(hasBuffers(model.placement));
    const GLuint first = vertexBufferId(model.placement);

    // A scale changes the scaled triangles: the next draw builds new buffers, sized alike.
    model.placement.scale(2, 2, 2);
    EXPECT_TRUE(model.placement.displayStale);
    drawVolume(model.placement, false, false);
    EXPECT_FALSE(model.placement.displayStale);
    EXPECT_EQ(uploadedVertexCount(model.placement), 12 * 3);
    EXPECT_NE(first, 0u);
}
