// Memory that runs short in the window's commands at points outside their runs: the slice
// command's thumbnail and world coordinates, the model edits (the ones that make or remove
// models, and the placement edits of the view, its panels and its menu), the analysis panel,
// the saving commands and the colour-by-layer table. Each command ends with its message, the
// scene as it was, and the program goes on: the same command works once memory is back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "analysis/volume_analysis_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "base/shortage_point.h"
#include "profiles/profile_converter.h"
#include "scene/colored_layer_dialog.h"
#include "tests/app/app_test_support.h"
#include "tests/app/shortage_window_fixture.h"
#include "tests/common/window_settle.h"
#include "tests/model/mesh_fixtures.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

// What a command must leave as it was: the models (which ones, in which order, their parts,
// faces, positions, orientations, scales and range flags) and the selection.
struct SceneState {
    std::vector<const zelkVolume*> models;
    std::vector<std::size_t> parts;
    std::vector<std::size_t> faces;
    std::vector<std::array<double, 3>> positions;
    std::vector<std::array<double, 4>> orientations;
    std::vector<std::array<float, 3>> scales;
    std::vector<bool> outOfRange;
    int selected = -1;
    QList<int> multiSelection;
    bool operator==(const SceneState& o) const {
        return models == o.models && parts == o.parts && faces == o.faces &&
               positions == o.positions && orientations == o.orientations && scales == o.scales &&
               outOfRange == o.outOfRange && selected == o.selected &&
               multiSelection == o.multiSelection;
    }
};

class CommandShortage : public apptest::ShortageWindow {
protected:
    // Two boxes as one model of two parts (one per cartridge), and a box beside it.
    void addScene() {
        zelkVolume twoParts;
        meshfixtures::fillBox(twoParts, 0, 0, 0, 20, 20, 10, QStringLiteral("left"));
        zelkVolume second;
        meshfixtures::fillBox(second, 30, 0, 0, 20, 20, 10, QStringLiteral("right"));
        twoParts.append(second);
        twoParts.parts[1].cartridgeIndex = 1;
        addModel(twoParts);
        zelkVolume box;
        meshfixtures::fillBox(box, 0, 0, 0, 15, 15, 15, QStringLiteral("box"));
        addModel(box);
        view->selectVolume(0);
    }
    SceneState state() const {
        SceneState s;
        for (const zelkVolume* model : std::as_const(window->m_Scene).models()) {
            s.models.push_back(model);
            s.parts.push_back(model->parts.size());
            s.faces.push_back(model->faces.size());
            const qglviewer::Vec p = model->placement.frame.position();
            s.positions.push_back({p.x, p.y, p.z});
            const qglviewer::Quaternion q = model->placement.frame.orientation();
            s.orientations.push_back({q[0], q[1], q[2], q[3]});
            const QVector3D scale = model->placement.currentScale;
            s.scales.push_back({scale.x(), scale.y(), scale.z()});
            s.outOfRange.push_back(model->placement.outOfRange);
        }
        s.selected = view->selectedIndex;
        s.multiSelection = view->multiSelection;
        return s;
    }

    // Runs a command with the point armed; every message box is answered OK and recorded.
    // False when the shortage left the command.
    bool runShort(const char* point, int pass, const std::function<void()>& command) {
        return runAtPoint(point, pass, command);
    }
    // As runShort, for the saving and profile commands: their questions are answered Yes (and
    // not recorded), every other box OK.
    bool runSaying(const char* point, int pass, const std::function<void()>& command) {
        return runAtPoint(point, pass, command, true);
    }
};

}  // namespace

// The thumbnail's per-corner buffers and the world coordinates before it run outside the
// slicing run: a shortage there is the slicing out-of-memory message, with the parts joined
// again, no finished file, the busy flag cleared and the scene as it was; the next slice runs.
TEST_F(CommandShortage, SliceShortageOutsideTheRunIsItsMessage) {
    struct Row {
        const char* point;
        int pass;  // the world coordinates are made twice: for the overlap check, then here
        bool needsGl;
    };
    const Row rows[] = {{"corner buffers", 1, true}, {"world coordinates", 2, false}};
    addScene();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point);
        if (row.needsGl && (!view->context() || !view->context()->isValid())) {
            ADD_FAILURE() << "no OpenGL context: the thumbnail is not drawn";
            continue;
        }
        const SceneState before = state();
        bool ok = true;
        EXPECT_TRUE(runShort(row.point, row.pass, [&] { ok = window->Slice(); }))
            << "the shortage left the command";
        EXPECT_TRUE(shortagepoint::struckForTesting());
        EXPECT_FALSE(ok);
        EXPECT_EQ(messages, QStringList{QCoreApplication::translate("ZELKfffProcessor",
                                                                    "MainMsg_SlicingOutOfMemory")})
            << printed;
        EXPECT_FALSE(window->slicingBusy());
        EXPECT_TRUE(state() == before);
        EXPECT_FALSE(window->finishedGcodeCurrent());
        // The program goes on: the same command slices, the parts joined again after it.
        EXPECT_TRUE(slice()) << printed;
        EXPECT_TRUE(state() == before);
        EXPECT_TRUE(window->finishedGcodeCurrent());
    }
}

// The model edits that add, replace or remove models: memory running short after the edit
// has begun changing the scene puts every model back where it was, with the selection, and
// says so; the same edit then works.
TEST_F(CommandShortage, ModelEditShortageLeavesTheSceneAsItWas) {
    struct Row {
        const char* name;
        const char* point;
        int pass;
        std::function<void(Viewer&)> select;
        std::function<void(tavinP&)> edit;
        int countAfter;  // models once the edit works
    };
    const Row rows[] = {
        {"copy", "scene append", 2, [](Viewer& v) { v.selectVolume(1); },
         [](tavinP& w) { w.MultiplySelectedObject(3); }, 5},
        // The model keeps the first shell; the second is appended beside it.
        {"split", "scene append", 1, [](Viewer& v) { v.selectVolume(0); },
         [](tavinP& w) { w.SplitSelectedObject(); }, 3},
        // The meshes are joined and the others removed before the range check.
        {"merge", "range check", 1,
         [](Viewer& v) {
             v.selectedIndex = 0;
             v.multiSelection = {0, 1};
         },
         [](tavinP& w) { w.MergingSelectedObjectes(); }, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->DeleteVolume_All();
        addScene();
        row.select(*view);
        const SceneState before = state();
        EXPECT_TRUE(runShort(row.point, row.pass, [&] { row.edit(*window); }))
            << "the shortage left the command";
        EXPECT_TRUE(shortagepoint::struckForTesting());
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_EditOutOfMemory")});
        EXPECT_NE(window->tr("MainMsg_EditOutOfMemory"), "MainMsg_EditOutOfMemory");
        const SceneState after = state();
        EXPECT_EQ(after.models.size(), before.models.size());
        EXPECT_EQ(after.parts, before.parts);
        EXPECT_EQ(after.faces, before.faces);
        EXPECT_EQ(after.positions, before.positions);
        EXPECT_EQ(after.selected, before.selected);
        EXPECT_EQ(after.multiSelection, before.multiSelection);
        // The program goes on: the edit works, and the scene slices.
        messages.clear();
        row.select(*view);
        ::testing::internal::CaptureStdout();
        row.edit(*window);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(window->m_Scene.count(), row.countAfter);
        EXPECT_TRUE(slice()) << printed;
    }
}

// The placement edits of the view, its panels and its menu, and the removals: memory running
// short once the edit has begun changing the scene (a changed model's build-volume check; the
// selection's notices after a removal) puts every model back as it stood, with the selection
// and the range flags, and says so once; the same command then works.
TEST_F(CommandShortage, PlacementEditOrRemovalShortageLeavesTheSceneAsItWas) {
    const auto click = [](tavinP& w, const char* name) {
        QPushButton* button = w.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        button->click();
    };
    struct Row {
        const char* name;
        const char* point;
        int pass;
        std::function<void(tavinP&, Viewer&)> prepare;  // before the state is taken
        std::function<void(tavinP&, Viewer&)> command;
    };
    const Row rows[] = {
        {"move panel", "range check", 1,
         [](tavinP& w, Viewer& v) {
             v.selectVolume(1);
             w.showMoveDialog();
         },
         [&](tavinP& w, Viewer&) {
             auto* x = w.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_trans_x"));
             ASSERT_TRUE(x);
             x->setValue(5.0);
             click(w, "pushButton_apply_trans");
         }},
        // The second model's check: the first one turned already.
        {"rotate both selected", "range check", 2,
         [](tavinP&, Viewer& v) {
             v.selectVolume(0);
             v.multiSelection = {0, 1};
         },
         [](tavinP&, Viewer& v) { v.SelectedVolumeRotate(30.0, 0, 0, 1); }},
        {"scale", "range check", 1, [](tavinP&, Viewer& v) { v.selectVolume(1); },
         [](tavinP&, Viewer& v) { v.SelectedVolumeScale(1.5, 1.5, 1.5); }},
        {"fit to size (scale panel)", "range check", 1,
         [](tavinP& w, Viewer& v) {
             v.selectVolume(1);
             w.showScaleDialog();
         },
         [&](tavinP& w, Viewer&) { click(w, "pushButton_maxsize"); }},
        {"lay flat (rotate panel)", "range check", 1,
         [](tavinP& w, Viewer& v) {
             v.selectVolume(1);
             v.SelectedVolumeRotate(30.0, 1, 0, 0);
             v.OnPlatform();
             w.showRotateDialog();
         },
         [&](tavinP& w, Viewer&) { click(w, "pushButton_layFlat"); }},
        {"move to centre", "range check", 1, [](tavinP&, Viewer& v) { v.selectVolume(1); },
         [](tavinP&, Viewer& v) { v.BedCenter(); }},
        // The box stands against the first model, which pushes it aside.
        {"push apart", "range check", 1,
         [](tavinP& w, Viewer& v) {
             VboVolume& box = w.m_Scene.getVolume(1)->placement;
             const qglviewer::Vec p = w.m_Scene.getVolume(0)->placement.frame.position();
             box.frame.setPosition(qglviewer::Vec(p.x, p.y + 12.0, box.frame.position().z));
             v.selectVolume(0);
         },
         [](tavinP& w, Viewer&) { w.pushOthersAway(); }},
        // The scale is reset, the fit offers made and every model arranged again.
        {"reload all", "range check", 1,
         [](tavinP& w, Viewer& v) {
             v.selectVolume(1);
             v.SelectedVolumeScale(2.0, 2.0, 2.0);
             w.m_Scene.getVolume(1)->placement.bakeScale();
         },
         [](tavinP& w, Viewer&) { w.ReloadVolume_All(); }},
        {"delete", "selection notice", 1, [](tavinP&, Viewer& v) { v.selectVolume(1); },
         [](tavinP& w, Viewer&) { w.DeleteSelectedVolume(); }},
        {"delete both selected", "selection notice", 1,
         [](tavinP&, Viewer& v) {
             v.selectVolume(1);
             v.multiSelection = {1, 0};
         },
         [](tavinP& w, Viewer&) { w.DeleteSelectedVolume(); }},
        {"delete all", "selection notice", 1, [](tavinP&, Viewer& v) { v.selectVolume(0); },
         [](tavinP& w, Viewer&) { w.DeleteVolume_All(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->closeTransformDialog();
        window->DeleteVolume_All();
        addScene();
        ::testing::internal::CaptureStdout();
        row.prepare(*window, *view);
        ::testing::internal::GetCapturedStdout();
        const SceneState before = state();
        EXPECT_TRUE(runShort(row.point, row.pass, [&] { row.command(*window, *view); }))
            << "the shortage left the command";
        EXPECT_TRUE(shortagepoint::struckForTesting());
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_EditOutOfMemory")}) << printed;
        EXPECT_TRUE(state() == before);
        // The program goes on: the same command changes the scene, and tells nothing.
        messages.clear();
        commonDialog::ScopedModalHook hook([this](commonDialog& box) {
            messages << box.messageText();
            box.clickOk();
        });
        ::testing::internal::CaptureStdout();
        row.command(*window, *view);
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(state() == before);
    }
    window->closeTransformDialog();
    window->DeleteVolume_All();
    addScene();
    EXPECT_TRUE(slice()) << printed;
}

// The analysis panel takes the main controls: memory running short while it is being built
// gives them back, with the analysis out-of-memory message and no panel; the next analysis
// opens its panel.
TEST_F(CommandShortage, AnalysisPanelShortageGivesTheControlsBack) {
    addScene();
    view->selectVolume(1);
    const auto controlsEnabled = [this] {
        const Ui_tavinPClass& ui = window->ui;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 window->menuBar(), ui.loadIcon, ui.settingIcon, ui.normalViewer, ui.editViewer,
                 ui.layerViewer, ui.move, ui.scale, ui.rotate, ui.print, ui.btn_coloredLayer}) {
            if (!w->isEnabled()) return false;
        }
        return true;
    };
    const SceneState before = state();
    EXPECT_TRUE(runShort("analysis panel", 1, [&] {
        window->ui.actionThickness_Overhang->trigger();
    })) << "the shortage left the command";
    EXPECT_TRUE(shortagepoint::struckForTesting());
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_AnalysisOutOfMemory")}) << printed;
    EXPECT_TRUE(window->findChildren<VolumeAnalysisDialog*>().isEmpty());
    EXPECT_FALSE(window->analysisOpen());
    EXPECT_FALSE(window->isShownAnalysisDialog());
    EXPECT_TRUE(controlsEnabled());
    EXPECT_TRUE(state() == before);
    messages.clear();
    EXPECT_TRUE(runShort("none", 1, [&] { window->ui.actionThickness_Overhang->trigger(); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window->findChildren<VolumeAnalysisDialog*>().size(), 1);
    EXPECT_TRUE(window->analysisOpen());
    EXPECT_FALSE(controlsEnabled());
    window->DeleteAnalysisDialog();
    EXPECT_TRUE(controlsEnabled());
}

// Opening a G-code file for its preview gives the scene up for the file: memory running short
// while the file's layers are read into the preview puts the models back, leaves no preview
// and no G-code mode (the controls it takes are back), and says so; the next open shows it.
TEST_F(CommandShortage, GcodePreviewShortagePutsTheSceneBack) {
    addScene();
    ASSERT_TRUE(slice()) << printed;
    const QString path = QDir(folders.root()).filePath(QStringLiteral("scene.gcode"));
    ASSERT_TRUE(QFile::copy(window->m_Processor.finalTempPath, path));
    window->setNormalViewUI();
    const SceneState before = state();
    EXPECT_TRUE(runShort("preview layer", 2, [&] { window->openGcodeForPreview(path); }))
        << "the shortage left the command";
    EXPECT_TRUE(shortagepoint::struckForTesting());
    EXPECT_EQ(messages, QStringList{window->tr("MainMsg_CommandOutOfMemory")}) << printed;
    EXPECT_TRUE(state() == before);
    EXPECT_TRUE(window->loadedGcodePath().isEmpty());
    EXPECT_EQ(view->toolpathPreview.layerCount(), 0);
    EXPECT_TRUE(window->ui.normalViewer->isChecked());
    EXPECT_TRUE(window->ui.normalViewer->isEnabled());
    EXPECT_TRUE(window->ui.settingIcon->isEnabled());
    EXPECT_TRUE(window->ui.menuSetting->isEnabled());
    // The program goes on: the scene slices, and the file opens for its preview.
    EXPECT_TRUE(slice()) << printed;
    EXPECT_TRUE(runShort("none", 1, [&] { window->openGcodeForPreview(path); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window->loadedGcodePath(), path);
    EXPECT_GT(view->toolpathPreview.layerCount(), 1);
    EXPECT_EQ(window->m_Scene.count(), 0);
}

// Saving runs short of memory in its own steps: Save G-code's copy, Save model's write, a profile
// export's write. Each ends with the command's message, reports nothing as saved, leaves no
// file (and no temporary one) behind and its flags down; a second shortage gets its message as
// the first did, and the same command then saves.
TEST_F(CommandShortage, SavingShortageIsTheCommandsMessageAndNothingIsSaved) {
    struct Row {
        const char* name;
        const char* point;
        const char* file;
        std::function<void(tavinP&)> command;
        const char* savedKey;  // the message of a save that worked
    };
    const Row rows[] = {
        {"Save G-code", "save G-code copy", "out.gcode", [](tavinP& w) { w.SaveGCode(); },
         "MainMsgA"},
        {"Save model", "save model write", "out.amf", [](tavinP& w) { w.SaveModelFile(); },
         "MainMsg_SaveModel"},
        {"Export profile", "profile write", "out.ini", [](tavinP& w) { w.ExportProfile(0); },
         "MainMsgO"},
    };
    addScene();
    ASSERT_TRUE(slice()) << printed;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir folder(folders.root() + QStringLiteral("/saved-") + QLatin1String(row.file));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        const QString target = folder.filePath(QLatin1String(row.file));
        FileDialogs::ScopedHook dialogs(
            [&target](const FileDialogRequest&) { return FileDialogAnswer({target}); });
        const SceneState before = state();
        // Twice short: the second shortage is told as the first.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            EXPECT_TRUE(runSaying(row.point, 1, [&] { row.command(*window); }))
                << "the shortage left the command";
            EXPECT_TRUE(shortagepoint::struckForTesting());
            EXPECT_EQ(messages, QStringList{window->tr("MainMsg_CommandOutOfMemory")}) << printed;
            EXPECT_TRUE(
                folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
                << folder.entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
            EXPECT_FALSE(window->m_IsSavingModel);
            EXPECT_TRUE(state() == before);
        }
        EXPECT_TRUE(window->ui.menuBar->isEnabled());
        // The program goes on: the same command saves.
        EXPECT_TRUE(runSaying("none", 1, [&] { row.command(*window); }));
        EXPECT_EQ(messages, QStringList{window->tr(row.savedKey)}) << printed;
        EXPECT_TRUE(QFileInfo(target).isFile());
        EXPECT_GT(QFileInfo(target).size(), 0);
    }
}

// Profile > Import and Reset run short once they have begun changing the profiles (the imported
// file taken into its cartridge; the first cartridge reset): every cartridge, the common values
// and the list of damaged files are put back as they were, the command says so, and then it
// works.
TEST_F(CommandShortage, ProfileImportOrResetShortagePutsTheProfilesBack) {
    const QString imported = QDir(folders.root()).filePath(QStringLiteral("imported.ini"));
    SliceProfile exported = window->m_SliceProfiles[0];
    exported.fan_speed_regular.value = 77;
    ASSERT_TRUE(exported.save(imported));
    FileDialogs::ScopedHook dialogs(
        [&imported](const FileDialogRequest&) { return FileDialogAnswer({imported}); });
    const auto profiles = [this] {
        QList<QByteArray> texts;
        for (const SliceProfile& profile : window->m_SliceProfiles) texts << profile.fileText();
        texts << window->m_CommonProfile.fileText();
        for (const QString& file : currentMachineProfile.damagedProfileFiles)
            texts << file.toUtf8();
        return texts;
    };
    struct Row {
        const char* name;
        const char* point;
        int pass;
        std::function<void(tavinP&)> command;
        const char* doneKey;
        std::function<bool(tavinP&)> done;
    };
    const Row rows[] = {
        {"Import", "profile import taken", 1, [](tavinP& w) { w.ImportProfile(0); }, "MainMsgN",
         [](tavinP& w) { return w.m_SliceProfiles[0].fan_speed_regular.value == 77; }},
        {"Reset", "profile reset cartridge", 2, [](tavinP& w) { w.ResetProfile(); }, "MainMsgC",
         [](tavinP& w) {
             return w.m_SliceProfiles[0].fan_speed_regular.value != 33 &&
                    w.m_SliceProfiles[1].fan_speed_regular.value != 33;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Values that neither the file nor the shipped profiles hold.
        window->m_SliceProfiles[0].fan_speed_regular.value = 33;
        window->m_SliceProfiles[1].fan_speed_regular.value = 33;
        const QList<QByteArray> before = profiles();
        EXPECT_TRUE(runSaying(row.point, row.pass, [&] { row.command(*window); }))
            << "the shortage left the command";
        EXPECT_TRUE(shortagepoint::struckForTesting());
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_CommandOutOfMemory")}) << printed;
        EXPECT_TRUE(profiles() == before);
        EXPECT_TRUE(runSaying("none", 1, [&] { row.command(*window); }));
        EXPECT_EQ(messages.value(messages.size() - 1), window->tr(row.doneKey)) << printed;
        EXPECT_TRUE(row.done(*window));
    }
}

// The colour-by-layer table runs short in its own work before any widget is filled (at its
// start, or in the support grid's run): no panel is left, half made or whole, the plan is as it
// was, the command says so, and the table then opens.
TEST_F(CommandShortage, ColourTableShortageLeavesNoPanel) {
    struct Row {
        const char* point;
        int pass;
    };
    const Row rows[] = {{"colour table", 1}, {"world coordinates", 1}};
    addScene();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point);
        const std::vector<CartridgeBand> plan = window->m_ColoredLayerList;
        // The switch opens the table.
        EXPECT_TRUE(runShort(row.point, row.pass, [&] {
            window->ui.btn_coloredLayer->toggleSwitch();
        })) << "the shortage left the command";
        ASSERT_TRUE(window->ui.btn_coloredLayer->isOn());
        EXPECT_TRUE(struck);
        EXPECT_EQ(messages, QStringList{window->tr("MainMsg_CommandOutOfMemory")}) << printed;
        EXPECT_TRUE(window->findChildren<ColoredLayerDialog*>().isEmpty());
        EXPECT_FALSE(window->m_ColoredLayerDlg);
        EXPECT_EQ(window->m_ColoredLayerList, plan);
        EXPECT_TRUE(runShort("none", 1, [&] { window->showSelectCartridgeDlg(); }));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(window->findChildren<ColoredLayerDialog*>().size(), 1);
        EXPECT_TRUE(window->m_ColoredLayerDlg);
        // Closed again, with the switch off, for the next row.
        window->showSelectCartridgeDlg();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->ui.btn_coloredLayer->toggleSwitch();
        ASSERT_FALSE(window->ui.btn_coloredLayer->isOn());
        ASSERT_TRUE(window->findChildren<ColoredLayerDialog*>().isEmpty());
    }
}

// An import whose profiles stand runs short while the window follows them (the range check of
// the selected model): the imported profiles stay, with the engine settings made from them,
// and the command says it stopped instead of saying the profile was imported.
TEST_F(CommandShortage, ProfileImportShortageAfterTheImportKeepsIt) {
    addScene();
    const QString imported = QDir(folders.root()).filePath(QStringLiteral("imported.ini"));
    SliceProfile exported = window->m_SliceProfiles[0];
    exported.layer_height.value = 0.3;
    exported.fan_speed_regular.value = 77;
    ASSERT_TRUE(exported.save(imported));
    FileDialogs::ScopedHook dialogs(
        [&imported](const FileDialogRequest&) { return FileDialogAnswer({imported}); });
    window->m_SliceProfiles[0].fan_speed_regular.value = 33;
    EXPECT_TRUE(runSaying("range check", 1, [&] { window->ImportProfile(0); }))
        << "the shortage left the command";
    EXPECT_TRUE(struck);
    EXPECT_EQ(messages.value(messages.size() - 1), window->tr("MainMsg_CommandOutOfMemory"))
        << printed;
    EXPECT_FALSE(messages.contains(window->tr("MainMsgN")));
    EXPECT_EQ(window->m_SliceProfiles[0].fan_speed_regular.value, 77);
    std::vector<ConfigSettings> expected(window->m_SliceProfiles.size());
    const ProfileConverter converter;
    for (std::size_t i = 0; i < expected.size(); ++i)
        converter.buildConfigSettings(window->m_SliceProfiles[i], window->m_CommonProfile,
                                      expected[i]);
    ASSERT_EQ(window->m_ConfigSettings.size(), expected.size());
    EXPECT_EQ(window->m_ConfigSettings[0].layerThickness, expected[0].layerThickness);
    EXPECT_EQ(window->m_ConfigSettings[0].fanSpeedRegular, expected[0].fanSpeedRegular);
}
