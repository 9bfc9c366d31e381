// Offscreen images of the models: the plate thumbnail for the G-code header and the image of
// the selected model alone. Both look from a fixed camera at the models' joint bounding box
// and leave the view's camera, selection and colours as they were.

#include <QDir>
#include <QFile>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <limits>

#include "base/utilities.h"
#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/view_geometry.h"
#include "scene/viewer.h"
#include "scene/volume_display.h"

namespace {

// The same box as VboVolume::worldBounds (the same float scaled vertices placed by the same
// frame, so the fixed camera does not move by a bit), with the vertices placed in parallel:
// a minimum and a maximum do not depend on the order.
void placedBounds(const VboVolume& placement, QVector3D& min, QVector3D& max) {
    const std::vector<QVector3D> scaled = placement.getScaledVertices();
    if (scaled.empty()) {
        placement.worldBounds(min, max);
        return;
    }
    const int count = static_cast<int>(scaled.size());
    double low[3] = {std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity()};
    double high[3] = {-low[0], -low[1], -low[2]};
    // Small meshes stay on one thread: waking the team costs more than their placing.
    const bool parallel = count >= 100000;
#pragma omp parallel for reduction(min : low[:3]) reduction(max : high[:3]) if (parallel)
    for (int k = 0; k < count; ++k) {
        const qglviewer::Vec p = placement.placed(scaled[static_cast<std::size_t>(k)]);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    min = QVector3D(static_cast<float>(low[0]), static_cast<float>(low[1]),
                    static_cast<float>(low[2]));
    max = QVector3D(static_cast<float>(high[0]), static_cast<float>(high[1]),
                    static_cast<float>(high[2]));
}

}  // namespace

QImage Viewer::renderModels(int width, int height, const std::vector<VboVolume*>& models,
                            bool singleModel) {
    if (models.empty() || width <= 0 || height <= 0 || !context() || !context()->isValid()) {
        return QImage();
    }
    // Each model's bounds once: they go through every vertex of the model.
    QVector3D low;
    QVector3D high;
    placedBounds(*models.front(), low, high);
    for (std::size_t i = 1; i < models.size(); ++i) {
        QVector3D min;
        QVector3D max;
        placedBounds(*models[i], min, max);
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], min[axis]);
            high[axis] = std::max(high[axis], max[axis]);
        }
    }
    const viewgeom::FixedCamera camera = viewgeom::fixedCameraFor(low, high);

    makeCurrent();
    // Memory may run short while the picture is drawn (the models' buffers): the view gets its
    // own framebuffer and state back, and the caller's command ends with its message.
    struct Restore {
        Viewer& view;
        ~Restore() {
            view.bindDefaultFramebuffer();
            view.doneCurrent();
        }
    } restore{*this};
    QImage image;
    {
        QOpenGLFramebufferObject framebuffer(QSize(width, height), QOpenGLFramebufferObject::Depth,
                                             GL_TEXTURE_2D);
        framebuffer.bind();
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glDisable(GL_BLEND);
        glDisable(GL_CLIP_PLANE0);
        glDisable(GL_CLIP_PLANE1);
        // The view's frame keeps polygon offset on for its overlays; here nothing is drawn over
        // the model, and the offset sends every triangle down Mesa's slow path (on llvmpipe it
        // took three fifths of a 1.2 M-triangle picture).
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_POLYGON_OFFSET_LINE);
        glEnable(GL_DEPTH_TEST);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        QMatrix4x4 projection;
        projection.perspective(45.0f, static_cast<float>(width) / static_cast<float>(height), 0.1f,
                               camera.distance * 10.0f);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadMatrixf(projection.constData());
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        // Light 0 in eye coordinates: placed while the model-view matrix is the identity.
        const GLfloat ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        const GLfloat position[4] = {0.0f, 0.0f, 1.0f, 1.0f};
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_SPECULAR, white);
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        // The colour material follows the current colour only when that colour changes. After
        // the last picture's glPopAttrib the material can hold another value while the current
        // colour already equals the first colour drawn here, and Mesa then never updates the
        // material (the model came out black): change the colour and flush it once, so the
        // first colour of this picture reaches the material.
        glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
        glBegin(GL_POINTS);
        glEnd();
        QMatrix4x4 look;
        look.lookAt(camera.eye, camera.centre, camera.up);
        glMultMatrixf(look.constData());

        if (singleModel) {
            glColor4ub(static_cast<GLubyte>(editModelColour.red()),
                       static_cast<GLubyte>(editModelColour.green()),
                       static_cast<GLubyte>(editModelColour.blue()), 255);
        }
        auto popState = [&framebuffer] {
            glMatrixMode(GL_PROJECTION);
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
            glPopMatrix();
            glPopAttrib();
            framebuffer.release();
        };
        try {
            for (VboVolume* placement : models) drawVolume(*placement, false, true);
        } catch (...) {
            popState();
            throw;
        }
        popState();
        image = framebuffer.toImage();
    }
    return image;
}

void Viewer::makeThumbnailImage(int width, int height) {
    VolumeContainer* models = scene();
    if (!models || models->count() == 0) return;
    const QString folder = tempFolderPath();
    if (folder.isEmpty()) return;
    // The G-code header embeds whatever file is there: an earlier scene's picture must not
    // survive a render or save that fails.
    const QString path = QDir(folder).filePath(QStringLiteral("thumbnail_image.png"));
    QFile::remove(path);
    std::vector<VboVolume*> placements;
    for (int i = 0; i < models->count(); ++i)
        placements.push_back(&models->getVolume(i)->placement);
    const QImage image = renderModels(width, height, placements, false);
    if (image.isNull() || !image.save(path)) QFile::remove(path);
}

QImage Viewer::renderSelectedVolumeImage(const QSize& size) {
    VboVolume* selected = getSelectedVolume();
    if (!selected) return QImage();
    return renderModels(size.width(), size.height(), {selected}, true);
}
