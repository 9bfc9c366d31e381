// The window's side of the build-volume check: every model is checked again when the bed it
// is checked against changes.

#include "app/mainwindow/tavinp.h"

void tavinP::checkVolumesInRange() {
    for (zelkVolume* volume : m_Scene.models()) ui.viewer->checkVolumeInRange(&volume->placement);
}
