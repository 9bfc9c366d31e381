// The window's form and its finishing steps, and the menu entries that depend on the scene.

#include <QActionGroup>
#include <QIcon>

#include "app/mainwindow/tavinp.h"
#include "platform/version.h"

void tavinP::setUI() {
    ui.setupUi(this);
    setWindowTitle(platform::getProductName());
    // Slicing runs from the layer view and the print command; replication is switched by the
    // view modes only.
    ui.actionSlice->setVisible(false);
    ui.actionReplication_Print->setVisible(false);
    updateMenuState();
    setAcceptDrops(true);

    for (int size = 1; size <= 5; ++size) {
        ui.radiusSize->addItem(
            QIcon(QStringLiteral(":/tavinP/Resources/radiusSize%1.png").arg(size)),
            QString::number(size));
    }
    const int radiusIndex = 2;
    ui.radiusSize->setCurrentIndex(radiusIndex);
    // The combo box is connected to the brush only later: its first entry is applied here.
    setBrushRadius(radiusIndex);

    // The normal view is the one shown.
    ui.actionNormal_Viewer->setEnabled(false);

    auto* modeGroup = new QActionGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addAction(ui.actionEasy_Mode);
    modeGroup->addAction(ui.actionAdvanced_Mode);
    connect(modeGroup, &QActionGroup::triggered, this, &tavinP::changeSettingMode);
}

void tavinP::updateMenuState() {
    const bool hasModels = m_Scene.count() > 0;
    ui.actionSave_model_file->setEnabled(hasModels);
    ui.actionSave_GCode->setEnabled(hasModels);
    ui.menuAnalysis->setEnabled(hasModels && isVolumeEditable());
}
