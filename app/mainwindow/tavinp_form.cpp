// The window's form and its finishing steps, and the menu entries that depend on the scene.

#include <QActionGroup>
#include <QFrame>
#include <QIcon>
#include <QLabel>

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
    fitSideBar();
}

void tavinP::fitSideBar() {
    QFrame* bar = ui.rightMenuFrame;
    const int iconWidth = 52;
    int needed = iconWidth;
    // Hidden labels count too (the layer view's shows later): each label's narrowest width
    // with the margins and frames around it up to the bar.
    for (QLabel* label : bar->findChildren<QLabel*>()) {
        if (!label->wordWrap()) continue;
        int width = label->minimumSizeHint().width();
        for (QWidget* around = label->parentWidget(); around; around = around->parentWidget()) {
            if (around->layout()) {
                const QMargins margins = around->layout()->contentsMargins();
                width += margins.left() + margins.right();
            }
            if (auto* frame = qobject_cast<QFrame*>(around)) width += 2 * frame->frameWidth();
            if (around == bar) break;
        }
        needed = qMax(needed, width);
    }
    bar->setFixedWidth(needed);
}

void tavinP::updateMenuState() {
    const bool hasModels = m_Scene.count() > 0;
    ui.actionSave_model_file->setEnabled(hasModels);
    ui.actionSave_GCode->setEnabled(hasModels);
    ui.menuAnalysis->setEnabled(hasModels && isVolumeEditable());
}
