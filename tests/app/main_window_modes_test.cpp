// The window's wiring and its three view modes on the shown window: the state after
// construction, each sender reaching its receiver, the transitions between the modes with their
// refusals, the slicing notices, the selection-dependent controls, the floating windows' events
// and screenshots of the modes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QScreen>
#include <QTest>
#include <QVector3D>
#include <functional>
#include <memory>

#include "app/mainwindow/tavinp.h"
#include "model/model_io.h"
#include "tests/app/app_test_support.h"
#include "tests/common/window_settle.h"
#include "widgets/common_dialog.h"
#include "widgets/icon_dialog.h"

namespace {

using apptest::Box;
using apptest::writeBoxes;

// Writes an ASCII STL of a prism: a polygon in the (u, v) plane, counter-clockwise and wholly
// visible from `centre` (the caps are fans around it), extruded by depth along w. The point
// (u, v, w) lands at x = u, y = -w, z = v when standing, else at x = u, y = v, z = w.
QString writePrism(const QString& folder, const QString& name, const std::vector<QPointF>& polygon,
                   QPointF centre, double depth, bool standing) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    auto place = [standing](QPointF p, double w) {
        return standing ? QVector3D(p.x(), -w, p.y()) : QVector3D(p.x(), p.y(), w);
    };
    QByteArray text = "solid prism\n";
    auto triangle = [&text](QVector3D a, QVector3D b, QVector3D c) {
        text += "  facet normal 0 0 0\n    outer loop\n";
        for (const QVector3D& v : {a, b, c}) {
            text += QByteArray("      vertex ") + QByteArray::number(v.x()) + ' ' +
                    QByteArray::number(v.y()) + ' ' + QByteArray::number(v.z()) + '\n';
        }
        text += "    endloop\n  endfacet\n";
    };
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF p = polygon[i];
        const QPointF q = polygon[(i + 1) % n];
        triangle(place(centre, 0), place(q, 0), place(p, 0));              // the w = 0 cap
        triangle(place(centre, depth), place(p, depth), place(q, depth));  // the far cap
        triangle(place(p, 0), place(q, 0), place(q, depth));
        triangle(place(p, 0), place(q, depth), place(p, depth));
    }
    text += "endsolid prism\n";
    file.write(text);
    return path;
}

class ModesTest : public ::testing::Test {
protected:
    void open(const QString& model = QStringLiteral("MK310")) {
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(folders.addModel("MK310"));
        ASSERT_TRUE(folders.addModel("MK320"));
        tavinP::writeSetting("model", model);
        window = std::make_unique<tavinP>();
        ASSERT_FALSE(window->startEnded());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        gl = window->ui.viewer->context() && window->ui.viewer->context()->isValid();
        ASSERT_TRUE(testsupport::settleAndPaint(window.get()));
    }

    // Adds a model file to the scene with its centre at (x, y) on the plate.
    void addModel(const QString& path, double x, double y, double height, int cartridge = 0,
                  bool twoParts = false) {
        ModelIO io;
        ModelIO::ModelList loaded;
        ASSERT_TRUE(io.LoadModel(path, loaded) && !loaded.empty());
        loaded[0]->parts.back().name = path;
        loaded[0]->parts.back().cartridgeIndex = cartridge;
        // A second mesh part, as a merged model holds.
        if (twoParts) loaded[0]->parts.push_back(loaded[0]->parts.back());
        window->m_Scene.appendVolume(*loaded[0]);
        zelkVolume* stored = window->m_Scene.getVolume(window->m_Scene.count() - 1);
        stored->relink();
        stored->placement.translate(x, y, height / 2.0);
    }
    void addCube(double x = 105.0, double y = 100.0, int cartridge = 0) {
        addModel(writeBoxes(folders.root(), "cube.stl", {{0, 0, 0, 20, 20, 20}}), x, y, 20.0,
                 cartridge);
    }

    // Runs an action with every message box answered by the hook (OK by default) and recorded.
    void answered(const std::function<void()>& action,
                  const std::function<void(commonDialog&)>& answer = {}) {
        commonDialog::ScopedModalHook hook([this, answer](commonDialog& box) {
            messages << box.messageText();
            if (answer) {
                answer(box);
            } else {
                box.clickOk();
            }
        });
        ::testing::internal::CaptureStdout();
        action();
        ::testing::internal::GetCapturedStdout();
    }

    int slicingStarts() const { return folders.logText().count("slicing start"); }

    QImage grab(const QString& name) const {
        const QImage image =
            testsupport::shownWindow(window.get()).convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(QStringLiteral(VELTA_APP_IMAGES_DIR));
        image.save(QDir(QStringLiteral(VELTA_APP_IMAGES_DIR)).filePath(name + ".png"));
        return image;
    }
    QColor at(const QImage& image, const QWidget* widget, const QPoint& point) const {
        return QColor(image.pixel(widget->mapTo(window.get(), point)));
    }

    Ui_tavinPClass& ui() { return window->ui; }

    apptest::AppFolders folders;
    std::unique_ptr<tavinP> window;
    bool gl = false;
    QStringList messages;
};

TEST_F(ModesTest, ConstructionEndsInTheNormalView) {
    open();
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_FALSE(ui().editViewer->isChecked());
    EXPECT_FALSE(ui().layerViewer->isChecked());
    EXPECT_FALSE(ui().layerFrame->isVisible());
    EXPECT_FALSE(ui().editFrame->isVisible());
    EXPECT_TRUE(ui().frm_switch->isVisible());
    for (QPushButton* b : {ui().move, ui().scale, ui().rotate}) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(ui().actionNormal_Viewer->isEnabled());
    EXPECT_TRUE(ui().actionEdit_Support->isEnabled());
    EXPECT_TRUE(ui().actionLayer_Viewer->isEnabled());
    EXPECT_EQ(ui().lab_coloredLayer->text(), "<p align=center><span style=color:#ffffff;>" +
                                                 window->tr("Layer Color") + "</span></p>");
    // One cartridge: no cartridge assignment.
    EXPECT_FALSE(ui().Button_SelectCartridge->isVisible());
}

TEST_F(ModesTest, EachSenderReachesItsReceiverOnce) {
    open();
    Viewer* view = ui().viewer;
    auto cameraPosition = [view]() { return view->camera()->position(); };

    // The camera buttons and Home move only the camera when no model is loaded.
    struct CameraCase {
        const char* name;
        std::function<void()> fire;
    };
    const CameraCase cameras[] = {
        {"top", [this] { QTest::mouseClick(ui().top, Qt::LeftButton); }},
        {"isometric", [this] { QTest::mouseClick(ui().isometric, Qt::LeftButton); }},
        {"left", [this] { QTest::mouseClick(ui().left, Qt::LeftButton); }},
        {"isometric again", [this] { ui().actionHome->trigger(); }},
        {"right", [this] { QTest::mouseClick(ui().right, Qt::LeftButton); }},
        {"front", [this] { QTest::mouseClick(ui().front, Qt::LeftButton); }},
    };
    for (const CameraCase& c : cameras) {
        SCOPED_TRACE(c.name);
        const qglviewer::Vec before = cameraPosition();
        c.fire();
        EXPECT_GT((cameraPosition() - before).norm(), 1e-3);
        EXPECT_EQ(window->m_Scene.count(), 0);
        EXPECT_TRUE(ui().normalViewer->isChecked());
        EXPECT_TRUE(messages.isEmpty());
    }
    // The Home entry and the isometric button end at the same camera.
    QTest::mouseClick(ui().isometric, Qt::LeftButton);
    const qglviewer::Vec iso = cameraPosition();
    QTest::mouseClick(ui().top, Qt::LeftButton);
    ui().actionHome->trigger();
    EXPECT_LT((cameraPosition() - iso).norm(), 1e-6);

    // The layer slider drives the label also in the normal view, and the view's layer.
    ui().layerSlider->setRange(1, 50);
    ui().layerSlider->setValue(17);
    EXPECT_EQ(ui().CurLayerNo->text(), "17");
    EXPECT_EQ(view->currentLayer, 17);
    EXPECT_TRUE(ui().normalViewer->isChecked());
    ui().editSlider->setRange(1, 50);
    ui().editSlider->setValue(9);
    EXPECT_EQ(view->currentLayer, 9);
    EXPECT_EQ(ui().CurLayerNo->text(), "17");
    // The travel-path box switches the preview's travel lines.
    const bool travel = view->toolpathPreview.showTravel;
    ui().MoveLine->setChecked(!travel);
    EXPECT_EQ(view->toolpathPreview.showTravel, !travel);

    // The selection signals re-evaluate the context menu.
    view->setEnabled_contextMenu_MergeObjects(true);
    emit view->NoSelectedVolume();
    EXPECT_FALSE(view->actionMergeObjects->isEnabled());
    view->setEnabled_contextMenu_MergeObjects(true);
    emit view->VolumeSelected();
    EXPECT_FALSE(view->actionMergeObjects->isEnabled());

    // The replication entry follows its toggle.
    ui().printString->clear();
    ui().actionReplication_Print->setChecked(true);
    EXPECT_EQ(ui().printString->text(), window->tr("Replication Print Mode"));
    ui().actionReplication_Print->setChecked(false);
    EXPECT_TRUE(ui().printString->text().isEmpty());

    // A scene emptied in the view resets the colour plan.
    window->m_ColoredLayerList = {{5, 0}};
    emit view->resetColoredLayerListSig();
    EXPECT_EQ(window->m_ColoredLayerList, (std::vector<CartridgeBand>{{-10, 0}, {10000, 0}}));
}

TEST_F(ModesTest, TransitionsWithoutAModelKeepThePreviousMode) {
    open();
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); });
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_FALSE(ui().layerViewer->isChecked());
    EXPECT_FALSE(ui().layerFrame->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(slicingStarts(), 0);

    answered([this] { QTest::mouseClick(ui().editViewer, Qt::LeftButton); });
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_FALSE(ui().editFrame->isVisible());
    EXPECT_TRUE(messages.isEmpty());

    // The colour-by-layer switch turned on with no model goes back off with a message.
    answered([this] { ui().btn_coloredLayer->toggleSwitch(); });
    EXPECT_FALSE(ui().btn_coloredLayer->isOn());
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_noLoaded")});
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_TRUE(ui().move->isEnabled());
}

TEST_F(ModesTest, LayerButtonSlicesOnceAndTheMenuEntriesActAsTheButtons) {
    open();
    addCube();
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); });
    EXPECT_EQ(slicingStarts(), 1);
    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_FALSE(ui().normalViewer->isChecked());
    EXPECT_TRUE(ui().layerFrame->isVisible());
    EXPECT_FALSE(ui().frm_switch->isVisible());
    EXPECT_GT(ui().layerSlider->maximum(), 50);
    EXPECT_EQ(ui().layerSlider->value(), ui().layerSlider->maximum());
    EXPECT_EQ(ui().CurLayerNo->text(), QString::number(ui().layerSlider->maximum()));
    EXPECT_FALSE(ui().actionLayer_Viewer->isEnabled());
    for (QPushButton* b : {ui().move, ui().scale, ui().rotate}) EXPECT_FALSE(b->isEnabled());

    // The checked layer button again: the layer mode stays, nothing is sliced.
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); });
    EXPECT_EQ(slicingStarts(), 1);
    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_TRUE(ui().layerFrame->isVisible());

    // The View menu's entries act as the buttons.
    answered([this] { ui().actionEdit_Support->trigger(); });
    EXPECT_TRUE(ui().editViewer->isChecked());
    EXPECT_FALSE(ui().layerViewer->isChecked());
    EXPECT_TRUE(ui().editFrame->isVisible());
    EXPECT_FALSE(ui().layerFrame->isVisible());
    EXPECT_FALSE(ui().actionEdit_Support->isEnabled());
    EXPECT_EQ(ui().viewer->editModelColour, QColor(68, 162, 255));
    // The edit slider drives the view's layer.
    ui().editSlider->setValue(ui().editSlider->minimum());

    answered([this] { ui().actionNormal_Viewer->trigger(); });
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_TRUE(ui().frm_switch->isVisible());
    EXPECT_FALSE(ui().actionNormal_Viewer->isEnabled());
    for (QPushButton* b : {ui().move, ui().scale, ui().rotate}) EXPECT_TRUE(b->isEnabled());

    answered([this] { ui().actionLayer_Viewer->trigger(); });
    EXPECT_EQ(slicingStarts(), 2);
    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // The engine host's return to the plain normal view.
    window->setNormalViewUI();
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_EQ(window->m_GcodeModelName, "NONE");
}

TEST_F(ModesTest, RefusedMaterialPairReturnsToThePreviousMode) {
    open("MK320");
    addCube(90.0, 100.0, 0);
    addCube(130.0, 100.0, 1);
    window->m_SliceProfiles[0].filament_material = "PLA";
    window->m_SliceProfiles[1].filament_material = "ABS";
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); });
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_FALSE(ui().layerViewer->isChecked());
    EXPECT_FALSE(ui().layerFrame->isVisible());
    // Two cartridges: the cartridge assignment is offered in the normal view only.
    EXPECT_TRUE(ui().Button_SelectCartridge->isVisible());
    answered([this] { QTest::mouseClick(ui().editViewer, Qt::LeftButton); });
    EXPECT_FALSE(ui().Button_SelectCartridge->isVisible());
    // Replication hides it in the normal view.
    answered([this] { QTest::mouseClick(ui().normalViewer, Qt::LeftButton); });
    ui().actionReplication_Print->setChecked(true);
    EXPECT_FALSE(ui().Button_SelectCartridge->isVisible());
    // The entry is hidden from the menu; shown, it would be enabled with two cartridges.
    ui().actionReplication_Print->setVisible(true);
    EXPECT_TRUE(ui().actionReplication_Print->isEnabled());
    EXPECT_EQ(ui().printString->text(), window->tr("Replication Print Mode"));
}

TEST_F(ModesTest, SlicingNoticesFollowTheirCheckBox) {
    open();
    // A block with a fin thinner than one line, and a wedge whose slope hangs over; no support.
    addModel(
        writePrism(
            folders.root(), "fin.stl",
            {{0, 0}, {10, 0}, {10, 4.85}, {20, 4.85}, {20, 5.15}, {10, 5.15}, {10, 10}, {0, 10}},
            {5, 5}, 10.0, false),
        80.0, 100.0, 10.0);
    addModel(writePrism(folders.root(), "wedge.stl", {{0, 0}, {10, 0}, {30, 8}, {30, 10}, {0, 10}},
                        {10, 6}, 10.0, true),
             130.0, 100.0, 10.0);
    window->m_CommonProfile.support_placement.value = 0;
    // Loading a model shows the notices again.
    window->m_HideSlicingNotice = false;
    const QString both = window->tr("MainMsgT") + "\n" + window->tr("MainMsgV");

    bool ticked = false;
    QString boxLabel;
    auto okAsItIs = [&](commonDialog& box) {
        auto* check = box.findChild<QCheckBox*>("checkBox");
        ticked = check && check->isVisible() && check->isChecked();
        boxLabel = check ? check->text() : QString();
        box.clickOk();
    };
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); }, okAsItIs);
    ASSERT_TRUE(window->m_Processor.thinRegionFound);
    ASSERT_TRUE(window->m_Processor.overhangWithoutSupport);
    EXPECT_EQ(messages, QStringList{both});
    EXPECT_TRUE(ticked);
    EXPECT_EQ(boxLabel, window->tr("MainMsgU"));
    EXPECT_TRUE(window->m_HideSlicingNotice);

    // OK with the box ticked: the next run shows nothing.
    messages.clear();
    answered([this] { ui().actionNormal_Viewer->trigger(); });
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); }, okAsItIs);
    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // Unticked: the notice comes again.
    window->m_HideSlicingNotice = false;
    auto untick = [&](commonDialog& box) {
        auto* check = box.findChild<QCheckBox*>("checkBox");
        if (check) QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        box.clickOk();
    };
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        messages.clear();
        answered([this] { ui().actionNormal_Viewer->trigger(); });
        answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); }, untick);
        EXPECT_EQ(messages, QStringList{both});
        EXPECT_FALSE(window->m_HideSlicingNotice);
    }
}

TEST_F(ModesTest, ShortRaftBaseGivesItsWarning) {
    open();
    addModel(writeBoxes(folders.root(), "speck.stl", {{0, 0, 0, 5, 5, 5}}), 105.0, 100.0, 5.0);
    currentMachineProfile.raft_base_pathLengthLimit_enabled = true;
    window->m_CommonProfile.platform_adhesion.value = 3;  // raft
    window->m_SliceProfiles[0].platform_adhesion.value = 3;
    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); });
    EXPECT_TRUE(ui().layerViewer->isChecked());
    EXPECT_TRUE(window->m_Processor.raftWarning);
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_SlicingRaftPathWarning")});
}

TEST_F(ModesTest, ColourByLayerModeAndModelsOutOfBed) {
    open();
    addCube();
    // The switch on with a model in bed: the normal view without the transforms.
    answered([this] { ui().btn_coloredLayer->toggleSwitch(); });
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_TRUE(ui().btn_coloredLayer->isOn());
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_TRUE(ui().actionNormal_Viewer->isEnabled());
    for (QPushButton* b : {ui().move, ui().scale, ui().rotate}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(ui().lab_coloredLayer->text(), "<p align=center><span style=color:#00f0d4;>" +
                                                 window->tr("Layer Color") + "</span></p>");
    EXPECT_FALSE(window->isVolumeEditable());
    answered([this] { ui().btn_coloredLayer->toggleSwitch(); });
    EXPECT_FALSE(ui().btn_coloredLayer->isOn());
    for (QPushButton* b : {ui().move, ui().scale, ui().rotate}) EXPECT_TRUE(b->isEnabled());

    // A model out of bed refuses the colour plan and the support editing with "MainMsgB".
    window->m_Scene.getVolume(0)->placement.outOfRange = true;
    answered([this] { ui().btn_coloredLayer->toggleSwitch(); });
    EXPECT_EQ(messages, QStringList{window->tr("MainMsgB")});
    EXPECT_FALSE(ui().btn_coloredLayer->isOn());
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_TRUE(ui().move->isEnabled());
    messages.clear();
    answered([this] { QTest::mouseClick(ui().editViewer, Qt::LeftButton); });
    EXPECT_EQ(messages, QStringList{window->tr("MainMsgB")});
    EXPECT_TRUE(ui().normalViewer->isChecked());
    EXPECT_FALSE(ui().editViewer->isChecked());
    EXPECT_FALSE(ui().editFrame->isVisible());
}

TEST_F(ModesTest, SelectionDecidesAnalysisContextMenuAndScaling) {
    open();
    addCube(80.0, 100.0);
    addModel(writeBoxes(folders.root(), "small.stl", {{0, 0, 0, 10, 10, 10}}), 130.0, 100.0, 10.0,
             0, true);
    Viewer* view = ui().viewer;
    window->m_Scene.getVolume(1)->placement.currentScale = QVector3D(2.0f, 2.0f, 2.0f);
    auto state = [&]() {
        return std::vector<bool>{ui().menuAnalysis->isEnabled(),
                                 view->actionMoveToCenter->isEnabled(),
                                 view->actionMultiplyObject->isEnabled(),
                                 view->actionMergeObjects->isEnabled(),
                                 view->actionSplitObjects->isEnabled(),
                                 ui().actionScale->isEnabled(),
                                 ui().scale->isEnabled()};
    };
    struct Case {
        const char* name;
        int selected;
        QList<int> several;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"none", -1, {}, {false, true, true, false, false, true, true}},
        {"one splittable model", 1, {}, {true, true, true, false, true, true, true}},
        {"one plain model", 0, {}, {true, true, true, false, false, true, true}},
        {"two with different scales", 0, {0, 1}, {false, false, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->selectedIndex = c.selected;
        view->multiSelection = c.several;
        window->checkVolumeSelection();
        EXPECT_EQ(state(), c.expected);
    }
    // In the edit and layer views scaling is off whatever the selection.
    view->selectedIndex = 0;
    view->multiSelection.clear();
    window->setViewerUI(ui().editViewer);
    EXPECT_FALSE(ui().actionScale->isEnabled());
    EXPECT_FALSE(ui().scale->isEnabled());
    window->setViewerUI(ui().layerViewer);
    EXPECT_FALSE(ui().actionScale->isEnabled());
    EXPECT_FALSE(ui().scale->isEnabled());
}

TEST_F(ModesTest, FloatingWindowsAndMainControls) {
    open();
    // Resizing deletes the transform dialog; a dialog that deleted itself is not deleted again.
    window->m_IconDialog = new IconDialog(window.get());
    QPointer<IconDialog> icon = window->m_IconDialog;
    auto* cartridgePanel = new QWidget(window.get(), Qt::Tool);
    window->m_SelectCartridgeDlg = cartridgePanel;
    cartridgePanel->show();
    window->move(window->pos() + QPoint(5, 5));
    ASSERT_TRUE(testsupport::settleLayout(window.get()));
    QMoveEvent moved(QPoint(10, 10), QPoint(5, 5));
    QApplication::sendEvent(window.get(), &moved);
    EXPECT_FALSE(cartridgePanel->isVisible());
    EXPECT_FALSE(icon.isNull());

    window->resize(window->size() + QSize(10, 10));
    ASSERT_TRUE(testsupport::settleLayout(window.get()));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(window->m_IconDialog.isNull());

    window->m_IconDialog = new IconDialog(window.get());
    delete window->m_IconDialog.data();  // the dialog closed and deleted itself
    delete cartridgePanel;
    QMoveEvent movedBack(QPoint(5, 5), QPoint(10, 10));
    QApplication::sendEvent(window.get(), &movedBack);
    window->resize(window->size() - QSize(10, 10));
    ASSERT_TRUE(testsupport::settleLayout(window.get()));
    window->setNormalViewerMode();
    EXPECT_TRUE(window->m_SelectCartridgeDlg.isNull());

    // The main controls.
    const std::vector<QWidget*> controls{window->menuBar(), ui().loadIcon,        ui().settingIcon,
                                         ui().normalViewer, ui().editViewer,      ui().layerViewer,
                                         ui().move,         ui().scale,           ui().rotate,
                                         ui().print,        ui().btn_coloredLayer};
    window->setActiveMainControls(false);
    for (QWidget* w : controls) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ui().isometric->isEnabled());
    EXPECT_TRUE(ui().layerSlider->isEnabled());
    window->setActiveMainControls(true);
    for (QWidget* w : controls) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    // A press beside the view with the pick pending clears the flag and picks nothing.
    ui().viewer->focusGained = true;
    ui().viewer->selectedIndex = -1;
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(ui().viewer->focusGained);
}

TEST_F(ModesTest, ScreenshotsOfTheThreeModes) {
    open();
    if (!gl) GTEST_SKIP() << "no OpenGL context on this platform";
    addCube();
    // The cube entered the scene without the load command: ask for the frame that shows it.
    ui().viewer->update();
    const QColor pressed(110, 110, 110);
    QImage normal = grab("mode_normal");
    EXPECT_EQ(at(normal, ui().normalViewer, QPoint(4, 4)), pressed);
    EXPECT_NE(at(normal, ui().layerViewer, QPoint(4, 4)), pressed);
    EXPECT_TRUE(ui().frm_switch->isVisible());

    answered([this] { QTest::mouseClick(ui().editViewer, Qt::LeftButton); });
    QImage edit = grab("mode_edit");
    EXPECT_EQ(at(edit, ui().editViewer, QPoint(4, 4)), pressed);
    EXPECT_NE(at(edit, ui().normalViewer, QPoint(4, 4)), pressed);
    ASSERT_TRUE(ui().editFrame->isVisible());
    EXPECT_NE(at(edit, ui().editSlider,
                 QPoint(ui().editSlider->width() / 2, ui().editSlider->height() / 2)),
              at(normal, ui().editSlider,
                 QPoint(ui().editSlider->width() / 2, ui().editSlider->height() / 2)));

    answered([this] { QTest::mouseClick(ui().layerViewer, Qt::LeftButton); });
    QImage layer = grab("mode_layer");
    EXPECT_EQ(at(layer, ui().layerViewer, QPoint(4, 4)), pressed);
    EXPECT_NE(at(layer, ui().editViewer, QPoint(4, 4)), pressed);
    ASSERT_TRUE(ui().layerFrame->isVisible());
    EXPECT_NE(layer.copy(QRect(ui().layerFrame->mapTo(window.get(), QPoint(0, 0)),
                               ui().layerFrame->size())),
              normal.copy(QRect(ui().layerFrame->mapTo(window.get(), QPoint(0, 0)),
                                ui().layerFrame->size())));
}

}  // namespace
