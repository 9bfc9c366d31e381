// The window's connections, made once as the last step of its construction.

#include "app/mainwindow/tavinp.h"

void tavinP::setConnections() {
    // A scene emptied in the view starts the colour-by-layer plan again.
    connect(ui.viewer, &Viewer::resetColoredLayerListSig, this, &tavinP::resetColoredLayer);
}
