// The pick buffer of the normal view and the outline mask. The pick buffer is drawn when a
// hover pick reads it and its codes would have changed, not with every frame: a frame of a
// large model costs one pass over every triangle, and the frames of a turning camera are not
// read. The outline mask comes from the stencil marks that the frame's own model pass leaves,
// so it costs no pass of its own either.

#include <QGLViewer/manipulatedCameraFrame.h>

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/pick_code.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "scene/volume_display.h"

bool Viewer::PickBufferState::operator==(const PickBufferState& other) const {
    return projection == other.projection && modelView == other.modelView &&
           viewport == other.viewport && buffers == other.buffers && frames == other.frames &&
           partEnds == other.partEnds;
}

Viewer::PickBufferState Viewer::currentPickBufferState(VolumeContainer& models) const {
    PickBufferState state;
    glGetDoublev(GL_PROJECTION_MATRIX, state.projection.data());
    glGetDoublev(GL_MODELVIEW_MATRIX, state.modelView.data());
    glGetIntegerv(GL_VIEWPORT, state.viewport.data());
    for (int i = 0; i < models.count(); ++i) {
        const zelkVolume& model = *models.getVolume(i);
        state.buffers.push_back(displayBuffersSerial(model.placement));
        const GLdouble* world = model.placement.frame.worldMatrix();
        state.frames.insert(state.frames.end(), world, world + 16);
        state.partEnds.push_back(static_cast<int>(model.parts.size()));
        for (const MeshPart& part : model.parts) state.partEnds.push_back(part.faceEnd);
    }
    return state;
}

std::optional<Viewer::PickBufferState> Viewer::shownModelsState() {
    VolumeContainer* models = scene();
    if (!models) return std::nullopt;
    // The serials name the buffers that the models are drawn from: upload first.
    for (int i = 0; i < models->count(); ++i) uploadBuffers(models->getVolume(i)->placement);
    return currentPickBufferState(*models);
}

void Viewer::drawPickBuffer() {
    VolumeContainer* models = scene();
    if (!pickFramebuffer || !models) return;
    std::optional<PickBufferState> state = shownModelsState();
    if (pickBufferState && state && *pickBufferState == *state) return;
    pickFramebuffer->bind();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The colours are codes: nothing may blend, smooth, dither, light, cut or shift them.
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_MULTISAMPLE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (int i = 0; i < models->count(); ++i) {
        drawVolumePickColours(models->getVolume(i)->placement, i);
    }
    glPopAttrib();
    bindDefaultFramebuffer();
    pickBufferState = std::move(state);
}

void Viewer::refreshPickBuffer() {
    if (!pickFramebuffer || !scene() || !mainWindow || !context() || !context()->isValid()) return;
    makeCurrent();
    // The normal view's matrices, as its frame sets them: the camera's, then the sink.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    camera()->loadProjectionMatrix();
    camera()->loadModelViewMatrix();
    glTranslated(0.0, 0.0, -0.001 * mainWindow->firstCartridgeObjectSink());
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, pickFramebuffer->width(), pickFramebuffer->height());
    drawPickBuffer();
    glPopAttrib();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    doneCurrent();
}

bool Viewer::cameraDragged() const { return camera()->frame()->isManipulated(); }

std::vector<char> Viewer::outlinedModels() const {
    std::vector<char> outlined(static_cast<std::size_t>(std::max(sceneCount(), 0)), 0);
    QList<int> indices = multiSelection;
    indices << selectedIndex << hoveredIndex;
    for (int index : indices) {
        if (index >= 0 && index < static_cast<int>(outlined.size()))
            outlined[static_cast<std::size_t>(index)] = 1;
    }
    return outlined;
}

bool Viewer::maskFromStencil(const std::vector<char>& outlined, const QRect& area) {
    if (!maskFramebuffer || stencilMarked.size() != outlined.size()) return false;
    for (std::size_t i = 0; i < outlined.size(); ++i) {
        if (outlined[i] && !stencilMarked[i]) return false;
    }
    const double ratio = devicePixelRatioF();
    const QRect whole(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    // The outline shader reads the mask up to three pixels beyond the band's area.
    const QRect region = area.adjusted(-4, -4, 4, 4) & whole;
    if (region.isEmpty() || maskFramebuffer->size() != whole.size()) return false;

    const int w = region.width();
    const int h = region.height();
    std::vector<GLubyte> marks(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    bindDefaultFramebuffer();
    glReadPixels(region.x(), region.y(), w, h, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, marks.data());
    // White where an outlined model covers the pixel, in front or behind, black elsewhere:
    // what drawing the outlined models into the cleared mask gives.
    std::vector<GLubyte> pixels(marks.size() * 4);
    for (std::size_t p = 0; p < marks.size(); ++p) {
        const GLubyte value = (marks[p] & kOutlineStencilBit) ? 255 : 0;
        pixels[4 * p] = pixels[4 * p + 1] = pixels[4 * p + 2] = value;
        pixels[4 * p + 3] = 255;
    }
    maskFramebuffer->bind();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, maskFramebuffer->texture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x(), region.y(), w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopAttrib();
    glPopClientAttrib();
    bindDefaultFramebuffer();
    return true;
}
