// Display buffers need a current OpenGL context: these tests make one on an offscreen surface
// and skip where the platform cannot give one (no X server).

#include "scene/volume_display.h"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/vbo_volume.h"
#include "model/zelk_volume.h"
#include "tests/model/mesh_fixtures.h"

namespace {

class GlContext : public ::testing::Test {
protected:
    void SetUp() override {
        surface.create();
        // Each step runs only if the one before it worked: the context is created only for a valid
        // surface and made current only once created. GTEST_SKIP here skips the test body, so
        // every test may assume a current context.
        if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
            GTEST_SKIP() << "no OpenGL context on this platform";
    }
    void TearDown() override {
        // Some tests switch to another context or release this one, so it is released only if it
        // is still the current one. Members are destroyed in reverse order, so the context goes
        // before its surface.
        if (QOpenGLContext::currentContext() == &context) context.doneCurrent();
    }
    // Buffer names belong to a context and those sharing with it, so this answers only for the
    // fixture's context. A name whose buffer was deleted answers false.
    bool isBuffer(GLuint id) { return context.functions()->glIsBuffer(id) == GL_TRUE; }

    QOffscreenSurface surface;
    QOpenGLContext context;
};

}  // namespace

TEST_F(GlContext, BuffersAreCreatedForAModelAndReleasedWithIt) {
    // The model is held by a unique_ptr so that reset below can destroy it while the context is
    // still current, and the test can then ask whether its buffer names still exist.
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
    // A box has six sides of two triangles each, with three corners per triangle: 6 × 2 × 3 = 36.
    // The upload therefore stores corners per triangle, not shared vertices.
    EXPECT_EQ(uploadedVertexCount(v), 12 * 3);  // twelve triangles

    // Drawing in every mode leaves no GL error behind.
    drawVolume(v, false, true);
    drawVolume(v, true, false);
    drawVolumePickColours(v, 3);
    // Two part indices are drawn; this test asks only that they leave no GL error.
    drawVolumePart(v, 0, false);
    drawVolumePart(v, 5, false);
    // GL keeps an error flag until glGetError reads it, so one read after all the draws catches an
    // error from any of them.
    EXPECT_EQ(context.functions()->glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Destroying the model destroys its placement, and with it both buffers, so their names stop
    // being buffers.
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
        // Assignment copies the geometry but not the buffers: the target's old buffer is deleted
        // and it has none of its own until the next draw.
        target.placement = source.placement;
        EXPECT_FALSE(hasBuffers(target.placement));
        EXPECT_FALSE(isBuffer(oldTargetId));
        target.relink();
        // drawVolume uploads on demand when the record has no buffers, so no explicit upload is
        // needed here.
        drawVolume(target.placement, false, false);
        ASSERT_TRUE(hasBuffers(target.placement));
        // The target draws from a buffer of its own, so destroying it at the end of this block
        // cannot delete the source's buffer, as checked below.
        EXPECT_NE(vertexBufferId(target.placement), sourceId);
    }
    // The target and its buffers are gone; the source still draws from its own.
    EXPECT_TRUE(hasBuffers(source.placement));
    EXPECT_TRUE(isBuffer(sourceId));

    zelkVolume extracted;
    // A record filled from the source's faces likewise gets a buffer separate from the source's,
    // and uploading it leaves the source's buffer in place.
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
    // With no current context the upload does nothing and leaves no buffers; the draw after
    // makeCurrent builds them.
    uploadBuffers(model.placement);
    EXPECT_FALSE(hasBuffers(model.placement));

    ASSERT_TRUE(context.makeCurrent(&surface));
    drawVolume(model.placement, false, false);
    EXPECT_TRUE(hasBuffers(model.placement));
    const GLuint first = vertexBufferId(model.placement);

    // A scale changes the scaled triangles: the next draw builds new buffers, sized alike.
    model.placement.scale(2, 2, 2);
    // Scaling marks the display stale; the next draw rebuilds and clears the flag. The triangle
    // count is unchanged, so 36 corners are uploaded again.
    EXPECT_TRUE(model.placement.displayStale);
    drawVolume(model.placement, false, false);
    EXPECT_FALSE(model.placement.displayStale);
    EXPECT_EQ(uploadedVertexCount(model.placement), 12 * 3);
    EXPECT_NE(first, 0u);
}

TEST_F(GlContext, BuffersAreUploadedOnceAndAgainOnlyWhenStale) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 20, 10, 6);
    model.relink();
    drawVolume(model.placement, false, true);
    // The serial is nonzero once buffers have been built and changes at each rebuild, so an
    // unchanged serial means no new upload.
    const std::uint64_t first = displayBuffersSerial(model.placement);
    ASSERT_NE(first, 0u);
    // Three frames through all three draw paths must reuse the first buffers.
    for (int frame = 0; frame < 3; ++frame) {
        drawVolumePickColours(model.placement, 0);
        drawVolume(model.placement, false, true);
        drawVolumeUnlit(model.placement);
    }
    EXPECT_EQ(displayBuffersSerial(model.placement), first);
    model.placement.scale(2, 2, 2);
    // Even the unlit path notices the stale flag and rebuilds.
    drawVolumeUnlit(model.placement);
    EXPECT_NE(displayBuffersSerial(model.placement), first);
}

TEST_F(GlContext, UnlitDrawsCoverTheSamePixelsAtTheSameDepthsAsLitOnes) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 20, 10, 6);
    model.relink();
    // The turn shows several sides of the box at varying depths, so the depth comparison covers
    // more than one flat value.
    model.placement.rotateWorld(35.0, 1.0, 0.3, 0.2);
    QOpenGLFramebufferObject target(64, 64, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(target.bind());
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-16.0, 16.0, -16.0, 16.0, -40.0, 40.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    // With lighting off, both paths draw plain white, so their colour and depth buffers must match
    // exactly.
    glDisable(GL_LIGHTING);
    const auto render = [&](bool unlit) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1.0f, 1.0f, 1.0f);
        if (unlit) {
            drawVolumeUnlit(model.placement);
        } else {
            drawVolume(model.placement, false, false);
        }
        std::vector<GLubyte> colour(64 * 64 * 4);
        std::vector<GLfloat> depth(64 * 64);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
        glReadPixels(0, 0, 64, 64, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        return std::make_pair(colour, depth);
    };
    const auto lit = render(false);
    const auto unlit = render(true);
    EXPECT_EQ(lit.first, unlit.first);
    EXPECT_EQ(lit.second, unlit.second);
    // The depth buffer was cleared to 1.0. Finding some pixels at 1.0 and some not shows the box
    // covers part of the image, but not none and not all of it.
    EXPECT_GT(std::count(lit.second.begin(), lit.second.end(), 1.0f), 0);
    EXPECT_LT(std::count(lit.second.begin(), lit.second.end(), 1.0f), 64 * 64);
    target.release();
}

TEST_F(GlContext, AnUnsharedContextGetsBuffersOfItsOwn) {
    zelkVolume model;
    meshfixtures::fillBox(model, 0, 0, 0, 20, 10, 6);
    model.relink();
    drawVolume(model.placement, false, true);
    const std::uint64_t first = displayBuffersSerial(model.placement);
    ASSERT_NE(first, 0u);

    QOffscreenSurface otherSurface;
    otherSurface.create();
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    ASSERT_TRUE(other.makeCurrent(&otherSurface));
    // The contexts share nothing, so a buffer name made in the first does not exist in the other.
    ASSERT_FALSE(QOpenGLContext::areSharing(&context, &other));
    drawVolumePickColours(model.placement, 0);
    drawVolumeUnlit(model.placement);
    drawVolume(model.placement, false, true);
    const std::uint64_t second = displayBuffersSerial(model.placement);
    // Drawing in the other context builds new buffers there: the serial changes and the name is a
    // buffer in that context.
    EXPECT_NE(second, first);
    EXPECT_TRUE(other.functions()->glIsBuffer(vertexBufferId(model.placement)) == GL_TRUE);
    EXPECT_EQ(other.functions()->glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    other.doneCurrent();

    ASSERT_TRUE(context.makeCurrent(&surface));
    drawVolume(model.placement, false, true);
    // Switching back rebuilds once more, so the buffers follow whichever context draws, at the
    // cost of an upload at each switch.
    EXPECT_NE(displayBuffersSerial(model.placement), second);
    EXPECT_TRUE(isBuffer(vertexBufferId(model.placement)));
}

// Lit faces drawn from the shared vertices with one normal per face give the pixels that the
// per-corner normals give under fixed-function lighting: front faces, faces turned away from
// the viewer (an inside-out model) and both with two-sided lighting.
TEST_F(GlContext, FlatLitFacesMatchPerCornerNormals) {
    zelkVolume outward;
    meshfixtures::fillBox(outward, 0, 0, 0, 20, 10, 6);
    zelkVolume inward = outward;
    // Swapping two corners of each face reverses its winding, so every face of this copy points
    // inward.
    for (MeshFace& face : inward.faces) std::swap(face.corners[1], face.corners[2]);
    QOpenGLFramebufferObject target(64, 64, QOpenGLFramebufferObject::Depth);
    ASSERT_TRUE(target.bind());
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-16.0, 16.0, -16.0, 16.0, -40.0, 40.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    // A second light without any colour changes no pixel but is beyond the flat-lit program,
    // so the faces are drawn with the per-corner normals.
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // LIGHT1 has no colour at all, so enabling it changes no pixel; it is enabled only for the
    // per-corner pass.
    glLightfv(GL_LIGHT1, GL_AMBIENT, black);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, black);
    glLightfv(GL_LIGHT1, GL_SPECULAR, black);
    const auto render = [&](zelkVolume& model, bool perCorner) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (perCorner) glEnable(GL_LIGHT1);
        // The green channel, 240, is the one whose shades are counted below.
        glColor3ub(230, 240, 50);
        drawVolume(model.placement, false, true);
        glDisable(GL_LIGHT1);
        std::vector<GLubyte> colour(64 * 64 * 4);
        glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
        return colour;
    };
    for (zelkVolume* model : {&outward, &inward}) {
        model->relink();
        model->placement.rotateWorld(35.0, 1.0, 0.3, 0.2);
        for (GLint twoSided : {GL_FALSE, GL_TRUE}) {
            SCOPED_TRACE(testing::Message() << (model == &inward ? "inside out" : "outward")
                                            << (twoSided ? ", two-sided" : ", one-sided"));
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, twoSided);
            const std::vector<GLubyte> flat = render(*model, false);
            const std::vector<GLubyte> corners = render(*model, true);
            std::size_t worst = 0;
            for (std::size_t i = 0; i < flat.size(); ++i)
                worst = std::max<std::size_t>(worst, std::abs(flat[i] - corners[i]));
            EXPECT_LE(worst, 1u);
            // The background and the faces in several shades; faces turned away from the
            // light of a one-sided model all get the ambient shade.
            std::vector<GLubyte> greens;
            // Starting at index 1 and stepping by 4 picks the green byte of every RGBA pixel.
            for (std::size_t i = 1; i < flat.size(); i += 4) greens.push_back(flat[i]);
            std::sort(greens.begin(), greens.end());
            const bool ambientOnly = model == &inward && !twoSided;
            // After sorting, unique gives the number of distinct greens. The background's 0 is
            // one, and the lit faces add at least two more. An inside-out model under one-sided
            // lighting shows only faces turned away from the light, all at the ambient shade, so
            // it needs only two.
            EXPECT_GE(std::unique(greens.begin(), greens.end()) - greens.begin(),
                      ambientOnly ? 2 : 3);
        }
    }
    // Two-sided lighting is switched back to its default before the final error check.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    EXPECT_EQ(context.functions()->glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    target.release();
}
