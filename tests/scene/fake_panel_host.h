#pragma once

// A main window for the cartridge panels' tests: a widget with the cartridge button and the
// signal customColorChanged, a real 3D view on a FakeSceneHost (its scene and engine), and a
// support-only engine run on plain settings in place of the window's profiles.

#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "engine/volume_container.h"
#include "model/zelk_volume.h"
#include "scene/panel_host.h"
#include "scene/viewer.h"
#include "tests/model/mesh_fixtures.h"
#include "tests/scene/fake_scene_host.h"

class FakePanelWindow : public QWidget, public PanelHost {
    Q_OBJECT

public:
    FakePanelWindow() {
        resize(900, 700);
        button.setParent(this);
        button.setGeometry(600, 40, 24, 24);
        view = std::make_unique<Viewer>(this);
        view->mainWindow = &host;
        view->setMachineSize();
        view->setGeometry(0, 80, 580, 600);
    }
    ~FakePanelWindow() override { view.reset(); }

    QWidget* panelParent() override { return this; }
    QPushButton* selectCartridgeButton() override { return &button; }
    Viewer* panelView() override { return view.get(); }
    bool prepareSupportGrid() override {
        ++supportRuns;
        if (failSupport || host.models.count() == 0) return false;
        update_VBO_to_Volume_All(host.models);
        ConfigSettings settings;
        settings.machineWidth = 1000000;
        settings.machineDepth = 1000000;
        settings.layerThickness = layerThickness;
        settings.initialLayerThickness = layerThickness;
        settings.raftBaseThickness = 0;
        settings.supportPlacement = 1;
        settings.supportAngle = 45;
        host.engine.applyConfigSettings({settings});
        if (!host.engine.processSlice(true)) return false;
        host.engine.positioning();
        return true;
    }
    void showCartridgeInfoDlg() override { ++infoDialogs; }

    // A box model with the given number of parts side by side, each 10 x 10 x height mm.
    zelkVolume& addModel(int parts, double x, double y, double height = 20.0) {
        zelkVolume model;
        meshfixtures::fillBox(model, 0, 0, 0, 10, 10, height, QStringLiteral("box.stl"));
        for (int k = 1; k < parts; ++k) {
            zelkVolume part;
            meshfixtures::fillBox(part, 10.0 * k, 0, 0, 10, 10, height, QStringLiteral("box.stl"));
            model.append(part);
        }
        host.models.appendVolume(model);
        zelkVolume& stored = *host.models.getVolume(host.models.count() - 1);
        stored.relink();
        stored.placement.translate(x + 5.0 * parts, y + 5.0, height / 2.0);
        stored.placement.refreshSize();
        return stored;
    }

    FakeSceneHost host;
    QPushButton button;
    std::unique_ptr<Viewer> view;
    int layerThickness = 200;  // µm
    bool failSupport = false;
    int supportRuns = 0;
    int infoDialogs = 0;

signals:
    void customColorChanged();
};
