// The analysed model while the analysis panel is open: the model in light grey, then the
// analysis over it (drawn by the window's analyser through the host).

#include <QOpenGLFunctions>

#include "model/vbo_volume.h"
#include "scene/scene_host.h"
#include "scene/viewer.h"
#include "scene/volume_display.h"

void Viewer::drawAnalysedVolume(VboVolume& placement) {
    glPushAttrib(GL_POLYGON_BIT | GL_CURRENT_BIT);
    // The outlines lie on the model's surface: the surface steps back a little so that they
    // are not half hidden in it, and the overhang colouring covers it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glColor3f(0.8f, 0.8f, 0.8f);
    drawVolume(placement, false, false);
    glPopAttrib();
    mainWindow->drawAnalysis();
}
