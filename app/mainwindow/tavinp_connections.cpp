// The window's connections, made once as the last step of its construction.

#include "app/mainwindow/tavinp.h"

void tavinP::setConnections() {
    connect(ui.actionLoad_model_file, &QAction::triggered, this,
            qOverload<>(&tavinP::LoadModelFile));
    connect(ui.actionSave_model_file, &QAction::triggered, this, &tavinP::SaveModelFile);
    connect(ui.actionLoad_GCode, &QAction::triggered, this, &tavinP::LoadPathfromGCode);
    connect(ui.actionSave_GCode, &QAction::triggered, this, &tavinP::SaveGCode);
    connect(ui.loadIcon, &QPushButton::clicked, this, qOverload<>(&tavinP::LoadModelFile));
    // A scene emptied in the view starts the colour-by-layer plan again.
    connect(ui.viewer, &Viewer::resetColoredLayerListSig, this, &tavinP::resetColoredLayer);
}
