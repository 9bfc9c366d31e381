// The pick buffer of the normal view: drawn only when its codes would change, and read back as
// the outline mask where that gives the same mask as drawing the outlined models again. Both
// save a pass over every triangle, which is what a frame of a large model costs.

#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <cmath>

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

bool Viewer::drawPickBuffer() {
    VolumeContainer* models = scene();
    if (!pickFramebuffer || !models) return false;
    // The serials name the buffers that the codes are drawn from: upload first.
    for (int i = 0; i < models->count(); ++i) uploadBuffers(models->getVolume(i)->placement);
    PickBufferState state = currentPickBufferState(*models);
    if (pickBufferState && *pickBufferState == state) return true;
    pickFramebuffer->bind();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The colours are codes: nothing may blend, smooth, dither or light them.
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_MULTISAMPLE);
    glEnable(GL_DEPTH_TEST);
    for (int i = 0; i < models->count(); ++i) {
        drawVolumePickColours(models->getVolume(i)->placement, i);
    }
    glPopAttrib();
    bindDefaultFramebuffer();
    pickBufferState = std::move(state);
    ++pickBufferDraws;
    return true;
}

QRect Viewer::modelScreenBound(const VboVolume& placement, double zShift) {
    const double ratio = devicePixelRatioF();
    const QRect whole(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    // The cube around the model's bounding sphere, grown by the shift.
    const qglviewer::Vec centre = placement.frame.position();
    const double r = displayRadius(placement) + std::abs(zShift);
    QRect bound;
    for (int corner = 0; corner < 8; ++corner) {
        const qglviewer::Vec point =
            centre +
            qglviewer::Vec((corner & 1) ? r : -r, (corner & 2) ? r : -r, (corner & 4) ? r : -r);
        const qglviewer::Vec screen = camera()->projectedCoordinatesOf(point);
        if (!(screen.z > 0.0 && screen.z < 1.0)) return whole;
        const QPoint pixel(static_cast<int>(screen.x * ratio),
                           static_cast<int>((height() - screen.y) * ratio));
        bound |= QRect(pixel, QSize(1, 1));
    }
    // Rounding of the projection against the rasteriser's pixel centres.
    return bound.adjusted(-2, -2, 2, 2) & whole;
}

bool Viewer::maskFromPickBuffer(const std::vector<char>& outlined, const QRect& area) {
    VolumeContainer* models = scene();
    if (!models || !pickBufferState || !pickFramebuffer || !maskFramebuffer) return false;
    const double ratio = devicePixelRatioF();
    const QRect whole(0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
    // The outline shader reads the mask up to three pixels beyond the band's area.
    const QRect region = area.adjusted(-4, -4, 4, 4) & whole;
    if (region.isEmpty() || pickFramebuffer->size() != whole.size() ||
        maskFramebuffer->size() != whole.size()) {
        return false;
    }
    // The mask holds the outlined models' whole silhouettes; the pick buffer shows only what
    // lies in front. They agree where no other model can cover the region, and where every
    // outlined model has a code of its own.
    const double zShift = 0.001 * mainWindow->firstCartridgeObjectSink();
    for (int i = 0; i < models->count(); ++i) {
        const zelkVolume& model = *models->getVolume(i);
        if (outlined[static_cast<std::size_t>(i)]) {
            if (i >= kPickableModels || static_cast<int>(model.parts.size()) > kPickableParts)
                return false;
        } else if (modelScreenBound(model.placement, zShift).intersects(region)) {
            return false;
        }
    }

    const int w = region.width();
    const int h = region.height();
    std::vector<GLubyte> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    pickFramebuffer->bind();
    glReadPixels(region.x(), region.y(), w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // White where an outlined model is the front one, black elsewhere: what the drawn mask
    // holds there (cleared to opaque black, the models drawn opaque white).
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        int model = -1;
        int part = -1;
        const bool white =
            decodePickColour({pixels[p], pixels[p + 1], pixels[p + 2]}, model, part) &&
            model < models->count() && outlined[static_cast<std::size_t>(model)];
        const GLubyte value = white ? 255 : 0;
        pixels[p] = pixels[p + 1] = pixels[p + 2] = value;
        pixels[p + 3] = 255;
    }
    maskFramebuffer->bind();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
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
