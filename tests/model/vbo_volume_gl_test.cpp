// Display buffers need a current OpenGL context: these tests make one on an offscreen surface
// and skip where the platform cannot give one (no X server).

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <memory>

#include "model/zelk_volume.h"
#include "scene/vbo_volume.h"
#include "tests/model/mesh_fixtures.h"

namespace {

// Each test runs with a context current on an offscreen surface; if the surface, the context or
// making it current fails, the test is skipped rather than failed.
class GlContext : public ::testing::Test {
protected:
    void SetUp() override {
        surface.create();
        if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
            GTEST_SKIP() << "no OpenGL context on this platform";
    }
    // Releases the context only while it is still current, since a test may switch it off and on
    // again.
    void TearDown() override {
        if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
    }
    // True while the id names a live buffer object in this context, so a test can see whether a
    // buffer was deleted.
    bool isBuffer(GLuint id) { return context.functions()->glIsBuffer(id) == GL_TRUE; }

    QOffscreenSurface surface;
    QOpenGLContext context;
};

}  // namespace

TEST_F(GlContext, BuffersAreCreatedForAModelAndReleasedWithIt) {
    auto model = std::make_unique<zelkVolume>();
    meshfixtures::fillBox(*model, 0, 0, 0, 20, 10, 6);
    // With a context current, relinking uploads the vertex and normal buffers for the placement.
    model->relink();
    VboVolume& v = model->placement;
    ASSERT_TRUE(v.hasBuffers());
    const GLuint vertexId = v.vertexBuffer.bufferId();
    const GLuint normalId = v.normalBuffer.bufferId();
    EXPECT_TRUE(isBuffer(vertexId));
    EXPECT_TRUE(isBuffer(normalId));
    ASSERT_TRUE(v.vertexBuffer.bind());
    // In bytes: 12 triangles times 3 vertices times 12, as each vertex is three 4-byte GL floats,
    // giving 432.
    EXPECT_EQ(v.vertexBuffer.size(), 12 * 3 * 12);  // twelve triangles of three-float vertices
    v.vertexBuffer.release();

    // Drawing in every mode leaves no GL error behind.
    v.draw(false, true);
    v.draw(true, false);
    v.drawPickColours(3);
    v.drawPart(0, false);
    v.drawPart(5, false);
    // A GL error flag stays set until it is read, so this one check covers all five draw calls
    // above.
    EXPECT_EQ(context.functions()->glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The ids were read beforehand because v refers into the model; once the model is destroyed,
    // both buffers must be deleted.
    model.reset();
    EXPECT_FALSE(isBuffer(vertexId));
    EXPECT_FALSE(isBuffer(normalId));
}

TEST_F(GlContext, AssignedRecordNeverSharesTheSourceBuffers) {
    zelkVolume source;
    meshfixtures::fillBox(source, 0, 0, 0, 20, 10, 6);
    source.relink();
    const GLuint sourceId = source.placement.vertexBuffer.bufferId();

    {
        zelkVolume target;
        meshfixtures::fillBox(target, 0, 0, 0, 1, 1, 1);
        target.relink();
        const GLuint oldTargetId = target.placement.vertexBuffer.bufferId();
        // Assigning a placement drops the target's old buffers and takes none from the source, so
        // the target has no buffers until it is relinked.
        target.placement = source.placement;
        EXPECT_FALSE(target.placement.hasBuffers());
        EXPECT_FALSE(isBuffer(oldTargetId));
        target.relink();
        ASSERT_TRUE(target.placement.hasBuffers());
        EXPECT_NE(target.placement.vertexBuffer.bufferId(), sourceId);
    }
    // The target and its buffers are gone; the source still draws from its own.
    EXPECT_TRUE(source.placement.hasBuffers());
    EXPECT_TRUE(isBuffer(sourceId));

    zelkVolume extracted;
    // Extraction relinks the new model, which gets buffers of its own while the source's stay
    // alive.
    source.extractFaces(extracted, {0, 1}, 0);
    ASSERT_TRUE(extracted.placement.hasBuffers());
    EXPECT_NE(extracted.placement.vertexBuffer.bufferId(), sourceId);
    EXPECT_TRUE(isBuffer(sourceId));
}

TEST_F(GlContext, GeometryChangedWithoutContextIsUploadedAtTheNextDraw) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 20, 10, 6);
    // With no context current, relink cannot upload, so the upload waits for the next draw.
    context.doneCurrent();
    model.relink();
    EXPECT_FALSE(model.placement.hasBuffers());

    ASSERT_TRUE(context.makeCurrent(&surface));
    model.placement.draw(false, false);
    EXPECT_TRUE(model.placement.hasBuffers());
}
