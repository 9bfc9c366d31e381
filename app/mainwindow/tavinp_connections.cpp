// The window's connections, made once as the last step of its construction, in one table.
// Every sender lives in the GUI thread, so each slot runs directly in the emitting call.

#include "app/mainwindow/tavinp.h"

// Makes each link once, with no unique-connection flag: a second call would link every pair again
// and each slot would then run twice for one signal.
void tavinP::setConnections() {
    Viewer* view = ui.viewer;
    // qOverload<> takes the LoadModelFile with no argument, the one that asks for files in a
    // dialog; the overload taking a path serves the command line.
    connect(ui.actionLoad_model_file, &QAction::triggered, this,
            qOverload<>(&tavinP::LoadModelFile));
    connect(ui.actionSave_model_file, &QAction::triggered, this, &tavinP::SaveModelFile);
    connect(ui.actionLoad_GCode, &QAction::triggered, this, &tavinP::LoadPathfromGCode);
    connect(ui.actionSave_GCode, &QAction::triggered, this, &tavinP::SaveGCode);
    connect(ui.actionSlice, &QAction::triggered, this, &tavinP::Slice);
    connect(ui.actionDelete_All, &QAction::triggered, this, &tavinP::DeleteVolume_All);
    // A second trigger while the analysis panel is open does nothing, since ShowAnalysisDialog
    // returns at once while it holds a panel.
    connect(ui.actionThickness_Overhang, &QAction::triggered, this, &tavinP::ShowAnalysisDialog);
    // The five camera buttons go straight to the view, without passing through the window.
    connect(ui.isometric, &QPushButton::clicked, view, &Viewer::IsometricCamera);
    connect(ui.top, &QPushButton::clicked, view, &Viewer::TopView);
    connect(ui.left, &QPushButton::clicked, view, &Viewer::LeftView);
    connect(ui.right, &QPushButton::clicked, view, &Viewer::RightView);
    connect(ui.front, &QPushButton::clicked, view, &Viewer::FrontView);
    connect(ui.actionMachine_Setting, &QAction::triggered, this,
            &tavinP::ViewProfileSettingMachineDlg);
    connect(ui.actionStartEnd_Gcode, &QAction::triggered, this, &tavinP::ViewStartEndGcodeDlg);
    connect(ui.actionReset_Profile, &QAction::triggered, this, &tavinP::ResetProfile);
    // Import and Export each have more than one overload, so qOverload<> picks the one with no
    // argument, which the argument-free triggered connection can call.
    connect(ui.actionImport_Profile, &QAction::triggered, this,
            qOverload<>(&tavinP::ImportProfile));
    connect(ui.actionExport_Profile, &QAction::triggered, this,
            qOverload<>(&tavinP::ExportProfile));
    connect(ui.actionCheck_OpenGL_ver, &QAction::triggered, this, &tavinP::CheckOpenGLversion);
    connect(ui.actionProgram_Version, &QAction::triggered, this, &tavinP::ProgramVersion);
    connect(ui.actionOptimized_Direction, &QAction::triggered, this, &tavinP::ShowOptimizedDialog);
    connect(ui.actionShortcutInfo, &QAction::triggered, this, &tavinP::ShowShortcutInfoDialog);
    connect(ui.actionInformation, &QAction::triggered, this, &tavinP::ShowInformationDialog);
    connect(ui.loadIcon, &QPushButton::clicked, this, qOverload<>(&tavinP::LoadModelFile));
    // Home and the isometric button give the same camera.
    connect(ui.actionHome, &QAction::triggered, view, &Viewer::IsometricCamera);
    connect(ui.actionNormal_Viewer, &QAction::triggered, this,
            &tavinP::setNormalViewerModeForAction);
    connect(ui.actionEdit_Support, &QAction::triggered, this, &tavinP::setEditViewerModeForAction);
    connect(ui.actionLayer_Viewer, &QAction::triggered, this, &tavinP::setLayerViewerModeForAction);
    // toggled rather than triggered: the slot learns the new checked state, and it also runs when
    // the state is set from code.
    connect(ui.actionReplication_Print, &QAction::toggled, this,
            &tavinP::setReplicationPrintModeForAction);
    connect(ui.normalViewer, &QPushButton::clicked, this, &tavinP::setNormalViewerMode);
    connect(ui.editViewer, &QPushButton::clicked, this, &tavinP::setEditViewerMode);
    // Turning the colour-by-layer switch brings the window back to the normal view, as the normal
    // view button does.
    connect(ui.btn_coloredLayer, &Switch::coloredLayerSignal, this, &tavinP::setNormalViewerMode);
    connect(ui.layerViewer, &QPushButton::clicked, this, &tavinP::setLayerViewerMode);
    connect(ui.Button_SelectCartridge, &QPushButton::clicked, this,
            &tavinP::showSelectCartridgeDlg);
    // The window starts in the normal view.
    setViewerUI(ui.normalViewer);
    // Two slots share one signal and run in the order they were linked: first the label shows the
    // number through QLabel::setNum(int), then the view moves to that layer.
    connect(ui.layerSlider, &QSlider::valueChanged, ui.CurLayerNo, qOverload<int>(&QLabel::setNum));
    connect(ui.layerSlider, &QSlider::valueChanged, view, &Viewer::SetLayer);
    connect(ui.MoveLine, &QCheckBox::toggled, view, &Viewer::setVisualMoveLine);
    // The support edit slider moves the view's layer as the layer slider does.
    connect(ui.editSlider, &QSlider::valueChanged, view, &Viewer::SetLayer);
    // The combo box's index reaches setBrushRadius as it is: index 0 paints 4 cells and index 2
    // paints 4 × 2 + 4 = 12.
    connect(ui.radiusSize, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &tavinP::setBrushRadius);
    connect(ui.actionUpdate, &QAction::triggered, this, &tavinP::chkVersion);
    connect(ui.actionOnline_FAQ, &QAction::triggered, this, &tavinP::faqOpen);
    // Selecting a model and losing the selection both run checkVolumeSelection.
    connect(view, &Viewer::VolumeSelected, this, &tavinP::checkVolumeSelection);
    connect(view, &Viewer::NoSelectedVolume, this, &tavinP::checkVolumeSelection);
    // A scene emptied in the view starts the colour-by-layer plan again.
    connect(view, &Viewer::resetColoredLayerListSig, this, &tavinP::resetColoredLayer);
    connect(ui.actionCartridge_Information, &QAction::triggered, this,
            &tavinP::showCartridgeInfoDlg);
    connect(ui.actionMy_Printers, &QAction::triggered, this, &tavinP::showMyPrinters);
    // The dialog pointer these slots return is discarded by the connection; each dialog deletes
    // itself when it closes.
    connect(ui.actionAdd_My_Printer, &QAction::triggered, this, &tavinP::showAddNetPrinter);
    connect(ui.actionAdd_Local_Printer, &QAction::triggered, this, &tavinP::showAddUSBPrinter);
    connect(ui.actionAdd_IP_Address, &QAction::triggered, this, &tavinP::showFindIPPrinter);
    connect(ui.actionCustom_Profile, &QAction::triggered, this,
            &tavinP::ViewProfileSettingCustomProfileDlg);
    connect(ui.actionReload_All, &QAction::triggered, this, &tavinP::ReloadVolume_All);
    // The menu entries and the buttons below share the same three slots, so both paths open the
    // same dialog.
    connect(ui.actionPosition, &QAction::triggered, this, &tavinP::showMoveDialog);
    connect(ui.actionScale, &QAction::triggered, this, &tavinP::showScaleDialog);
    connect(ui.actionRotation, &QAction::triggered, this, &tavinP::showRotateDialog);
    connect(ui.move, &QPushButton::clicked, this, &tavinP::showMoveDialog);
    connect(ui.scale, &QPushButton::clicked, this, &tavinP::showScaleDialog);
    connect(ui.rotate, &QPushButton::clicked, this, &tavinP::showRotateDialog);
    // The Print menu entry and the print button both start the same print.
    connect(ui.actionPrint_2, &QAction::triggered, this, &tavinP::startPrint);
    connect(ui.print, &QPushButton::clicked, this, &tavinP::startPrint);
    connect(ui.actionWeb_Browser, &QAction::triggered, this, &tavinP::viewBrowser);
}
