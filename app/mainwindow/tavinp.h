#pragma once

// The main window: the one long-lived object of the process. It owns every profile, the
// slicing processor and the scene, builds itself and its first printer model at construction,
// switches printer models, asks before it closes and saves the user's state when it ends.
// Its definition is split by capability over app/mainwindow/tavinp_*.cpp. GUI thread only;
// the slicing engine reaches it through EngineHost, the 3D view through SceneHost, the printer
// list and the cartridge panel through PrinterHost, the print command and its job through
// PrintStartHost.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/analysis_host.h"
#include "analysis/volume_analyzer.h"
#include "app/mainwindow/ui_tavinp.h"
#include "engine/config_settings.h"
#include "engine/volume_container.h"
#include "printers/cartridge_info_reader.h"
#include "printers/my_printers.h"
#include "printers/print_start_host.h"
#include "printers/printer_host.h"
#include "printers/printer_info.h"
#include "profiles/machine_profile.h"
#include "profiles/slice_profile.h"
#include "profiles/slice_profile_for_common.h"
#include "scene/model_edit.h"
#include "scene/panel_host.h"
#include "scene/scene_host.h"
#include "settingsui/profile_dialog_host.h"
#include "slicer/engine_host.h"
#include "slicer/gcode_information.h"
#include "slicer/slice_inputs.h"
#include "slicer/slicing_run.h"
#include "slicer/zelk_fff_processor.h"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMouseEvent;
class QMoveEvent;
class QPushButton;
class QResizeEvent;
class AddIPAddress;
class AddMyPrinter;
class EditRestorePoint;
class IconDialog;
class MoveDialog;
class RotationDialog;
class ScaleDialog;
class VboVolume;
class QProgressDialog;

class tavinP : public QMainWindow,
               public EngineHost,
               public SceneHost,
               public PrinterHost,
               public PrintStartHost,
               public PanelHost,
               public AnalysisHost,
               public ProfileDialogHost {
    Q_OBJECT

public:
    // Builds the window and its first printer model. When the start cannot go on (the
    // first-start chooser was cancelled, or no usable printer model exists) the constructor
    // returns early with startEnded() set: the caller must not show the window and ends the
    // program with startExitCode(); the destructor then saves and logs nothing.
    explicit tavinP(QWidget* parent = nullptr);
    ~tavinP() override;

    bool startEnded() const { return m_StartEnded; }
    int startExitCode() const { return m_StartExitCode; }

    // The user settings store: every key reads and writes as text; a missing key reads empty.
    // A write reaches the disk before it returns. Static, so that dialogs use the one store
    // without a window.
    static QString readSetting(const QString& key);
    static void writeSetting(const QString& key, const QString& value);

    // The folder that holds the printer-model folders ("profile") and the translations
    // ("languages") is the program's own folder; tests and the start-up benchmark point it
    // elsewhere before constructing a window. An empty text restores the program's folder.
    static void setApplicationFolderOverride(const QString& folder);

    // The program version, four numbers joined by points; empty when the build carries none.
    static QString getFileVersion();

    // Switches to the printer model whose folder under "profile" is model. Refuses (false,
    // nothing changed) a name that is not such a folder, and a folder whose machine file cannot
    // be read or names an unusable cartridge count. With loadMachineFile false the current
    // machine profile is kept (the printer settings dialog has already changed it).
    bool setPrinterModel(const QString& model, bool loadMachineFile) override;
    // Writes the profiles of the first cartridgeCount cartridges and the common profile as the
    // recent profiles of the current model; nothing in easy mode.
    void saveRecentProfile(int cartridgeCount);
    // The default colour-by-layer plan: cartridge 0 from below the first layer to the top.
    void resetColoredLayer();
    // The window's reaction to changed profiles (tavinp_profiles.cpp): the build-volume check
    // on the selected model; in the layer view a new slice when reslice is set and the last
    // run's warnings again; in the support edit view the supports prepared again.
    void refreshAfterProfileChange(bool reslice) override;
    // refreshAfterProfileChange after an import or a reset whose profiles stand: a shortage in
    // it is the command's message; false then.
    bool refreshAfterChangedProfiles(const char* command);
    // "Easy Mode (<quality>)" or "Advanced Mode", translated.
    QString getCurrentMode() const;

    // Enables Save Model and Save G-code when the scene holds a model, and the Analysis menu
    // when it does and the models may be edited; disables all three on an empty scene.
    void updateMenuState();

    // Model files (tavinp_files.cpp). Loads one model file behind a progress box with Cancel,
    // appends its models to the scene and selects the last. A file that cannot be read (missing,
    // a folder, not a model file, empty, or not readable as its format) adds nothing and is
    // named with its reason in a message; a cancelled load adds nothing and says nothing.
    void LoadModelFile(const QString& path);
    // Loads each file in order; one message names every file left out, with its reason.
    void loadModelFiles(const QStringList& paths);

    // G-code files (tavinp_gcode.cpp). Shows a readable G-code file in the layer view in place
    // of the scene and locks the editing controls until the normal view returns; a file that
    // cannot be read keeps the scene and the view and shows a message.
    void openGcodeForPreview(const QString& path);
    // Copies source to target in 1024-byte pieces behind a progress box with Cancel. The bytes go
    // to a temporary file beside the target that replaces it only when the whole copy succeeded:
    // on false an existing target is unchanged and no partial file is left. cancelled, when
    // given, tells a user's Cancel from a failure.
    bool copy_file(const QString& source, const QString& target, bool* cancelled = nullptr);

    // The slice command and what it shares with the profile dialogs (tavinp_slice.cpp).
    // The materials of the first two profiles may print together (a difficult pair shows its
    // warning and passes; a forbidden pair is false, and the caller shows the refusal). Always
    // true with fewer than two used cartridges or in replication.
    bool checkMaterialPair(const std::vector<SliceProfile>& profiles);
    // The sorted cartridge indices, without repeats, that a job with this common profile uses.
    QVector<int> getUsedExtruderList(const SliceProfileForCommon& common) const override;
    // One flag per machine cartridge: the last run extruded filament with it.
    std::vector<bool> getUsedCartridgeFlags() const;
    // The layer slider, Save G-code and the print information after a finished run.
    void updateAfterSlicing();
    // The finished temporary file exists and was made from the models, profiles and plan as
    // they are now: Save G-code and Print may hand it on without slicing again.
    bool finishedGcodeCurrent() const override;
    // The print time and the filament per used cartridge (mm and g) into printString and the log.
    void showPrintInfo(std::vector<double> lengths, std::vector<double> weights);

    // EngineHost: what a slicing run needs of the window (tavinp_host.cpp).
    void openProgress(const ProgressStage& stage) override;
    bool progressCanceled() override;
    void closeProgress() override;
    void showMessage(const char* key) override;
    void showMessage(const char* key, const QStringList& arguments) override;
    void setNormalViewUI() override;
    void setSlicingBusy(bool busy) override { m_IsSlicing = busy; }
    // Also the SceneHost's: the view draws no model names while a run is under way.
    bool slicingBusy() const override { return m_IsSlicing; }
    int supportCartridgeIndex() const override;
    int platformAdhesion() const override;
    const std::vector<SliceProfile>& sliceProfiles() const override { return m_SliceProfiles; }
    bool colourByLayer() const override;
    std::vector<CartridgeBand> cartridgeBands() const override { return m_CartridgeLayerList; }
    std::vector<int> pauseLayers() const override { return m_PauseLayerList; }
    bool replicationPrint() const override;
    std::vector<int>& firstUseList() override { return m_HeaderCartridgeList; }
    std::vector<bool>& usedCartridges() override { return m_UsedCartridges; }
    ModelExtents& modelExtents() override { return m_ModelBounds; }
    SceneBox sceneBox() const override;
    void addPreviewLayer(const std::vector<PreviewPath>& paths) override;
    void clearPreview() override;
    GcodeInformation& gcodeInformation() override { return m_GcodeInformation; }
    void setReplicationPrint(bool on) override;
    QString thumbnailPath() const override;

    // SceneHost: what the 3D view needs of the window (tavinp_scene_host.cpp).
    ViewButton checkedViewButton() const override;
    bool coloredLayerOn() const override;
    bool replicationPrintOn() const override;
    bool isShownAnalysisDialog() const override;
    bool analysisOpen() const override;
    const zelkVolume* analysedVolume() const override;
    void drawAnalysis() override;
    // The normal view's button is checked and the colour-by-layer switch is off.
    bool isVolumeEditable() const override;
    QString loadedGcodePath() const override;
    std::vector<CartridgeBand>& coloredLayerList() override { return m_ColoredLayerList; }
    double firstCartridgeObjectSink() const override;
    double commonLayerHeight() const override;
    double commonObjectSink() const override;
    const std::vector<ConfigSettings>& engineSettings() const override { return m_ConfigSettings; }
    void refreshEngineSettings() override;
    ZELKfffProcessor* processor() override { return &m_Processor; }
    QAbstractSlider* layerSlider() override;
    QAbstractSlider* editSlider() override;
    void toolpathsOutdated() override;
    void DeleteSelectedVolume() override;
    // Deletes the model at index, or every selected model (highest index first) when several
    // are selected; an index outside the scene does nothing (tavinp_model_edit.cpp).
    void DeleteVolume(int index);
    void ShowMultiplyDialog() override;
    // Appends num copies of the selected model, each on a free place near it.
    void MultiplySelectedObject(int num = 1);
    void MergingSelectedObjectes() override;
    void SplitSelectedObject() override;
    void DeleteVolume_All() override;
    void ReloadVolume_All() override;
    void DeleteAllSupports() override;
    void ResetAllSupports() override;
    void LayFlat() override;
    void pushOthersAway() override;
    // A placement edit of the view or its panels, through runModelEdit.
    bool runPlacementEdit(const std::function<void()>& edit) override;

    // PrinterHost: what the printer list and the cartridge panel need of the window
    // (tavinp_printers.cpp).
    QWidget* printerWindow() override { return this; }
    PrinterInfo& currentPrinter() override { return m_PrinterInfo; }
    QString currentPrinterModel() const override { return m_Model; }
    bool hasPrinterModel(const QString& model) const override;
    void showPrinterName(const QString& name) override;
    QObject* cartridgeAssignmentPanel() const override { return m_SelectCartridgeDlg.data(); }
    const PrinterModelMap& printerModelMap() const override { return m_PrinterModelMap; }
    const CartridgeInfoReader& cartridgeInfoReader() const override {
        return m_CartridgeInfoReader;
    }

    // Where the window asks network printers; the real ports unless a test points a window it
    // is about to construct at its own peers.
    static void setPrinterPorts(const PrinterPorts& ports);

    // ProfileDialogHost: what the profile dialogs need of the window (tavinp_profiles.cpp).
    std::vector<SliceProfile>& hostProfileList() override { return m_SliceProfiles; }
    SliceProfileForCommon& hostCommonProfile() override { return m_CommonProfile; }
    std::vector<ConfigSettings>& hostEngineSettings() override { return m_ConfigSettings; }
    bool replicationPrintChecked() const override { return replicationPrintOn(); }
    QString hostEasyQuality() const override { return m_EasyQuality; }
    void setHostEasyQuality(const QString& quality) override { m_EasyQuality = quality; }
    QString hostReadSetting(const QString& key) const override { return readSetting(key); }
    void hostWriteSetting(const QString& key, const QString& value) override {
        writeSetting(key, value);
    }

    // PrintStartHost: what the print command and its job need of the window
    // (tavinp_print.cpp).
    PrinterHost& printerHost() override { return *this; }
    bool gcodeFileOpened() const override { return m_IsGcodeLoaded; }
    QString openedGcodePath() const override { return m_LoadedGcodePath; }
    const GcodeInformation& openedGcodeInformation() const override { return m_GcodeInformation; }
    int previewLayerCount() const override;
    int modelCount() const override;
    bool modelOutOfRange(int index) const override;
    bool layerViewChecked() const override;
    bool replicationChecked() const override;
    QStringList profileMaterials() const override;
    std::vector<int> usedCartridgeList() const override;
    QString finishedGcodePath() const override { return m_Processor.finalTempPath; }
    std::vector<double> filamentEstimate() const override { return m_Processor.cartridgeTotals; }
    bool sliceScene() override { return Slice(); }
    QString shownPrinterName() const override;
    void closeTransformDialog() override { deleteTransformDialog(); }
    void openPrinterList() override { showMyPrinters(); }
    QPointer<printControl>& printJob() override { return m_PrintJob; }
    // The window's side of a running job: slicing and questions answered to the job that
    // asked, and its messages in modal boxes.
    void SliceForPrint(const QPointer<printControl>& job) override;
    void setDialogContents(const QString& p_message, int p_type, bool p_OkVisible,
                           bool p_cancelVisible, bool p_yesVisible, bool p_noVisible,
                           bool p_delay) override;
    void setDialogExec(const QPointer<printControl>& job, const QString& p_message, int p_type,
                       bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible, bool p_noVisible,
                       bool p_delay) override;
    // The current print job; null when none runs.
    QPointer<printControl> m_PrintJob;

    // PanelHost: what the two cartridge panels need of the window (tavinp_colored_layer.cpp).
    QWidget* panelParent() override { return this; }
    QPushButton* selectCartridgeButton() override;
    Viewer* panelView() override;
    bool prepareSupportGrid() override;

    // The colour-by-layer plan's pauses, and its bands without the pause rows, for a slicing
    // run (tavinp_colored_layer.cpp).
    std::vector<int> getPauseLayerList(std::vector<CartridgeBand> list) const;
    std::vector<CartridgeBand> getCartridgeLayerList(std::vector<CartridgeBand> list,
                                                     std::vector<int> pauses) const;

    // AnalysisHost: what the thickness analysis and its panel need of the window
    // (tavinp_analysis.cpp).
    QWidget* analysisParent() override { return this; }
    VolumeContainer& analysisScene() override { return m_Scene; }
    SliceProfile& analysisProfile() override { return m_AnalysisProfile; }
    ConfigSettings& analysisConfig() override { return m_AnalysisConfig; }
    const SliceProfileForCommon& analysisCommonProfile() const override { return m_CommonProfile; }
    VolumeAnalyzer& volumeAnalyzer() override { return m_VolumeAnalyzer; }
    void updateAnalysisView() override;
    void analysisDialogDestroyed(const QWidget* dialog) override;
    Viewer* analysisViewer() override;
    void optimizedDialogDestroyed() override;

    // The window's form: every action, menu, frame, button, slider and the 3D view `viewer`,
    // owned through the Qt parent chain.
    Ui_tavinPClass ui;

    // State that the window's commands and dialogs read and write directly.
    std::vector<SliceProfile> m_SliceProfiles;     // one per cartridge of the printer model
    std::vector<ConfigSettings> m_ConfigSettings;  // one per cartridge
    SliceProfileForCommon m_CommonProfile;
    ZELKfffProcessor m_Processor;
    VolumeContainer m_Scene;
    QString m_Language;     // language code read at start-up
    QString m_Mode;         // "easy" or "advanced"
    QString m_EasyQuality;  // "fast", "normal", "silent" or "fine"
    bool m_HideSlicingNotice = true;
    QString m_GcodeModelName = QStringLiteral("NONE");
    bool m_IsReplicationGcode = false;
    std::vector<bool> m_UsedCartridges;  // per cartridge: used by the last slicing run
    bool m_IsSlicing = false;
    std::vector<int> m_HeaderCartridgeList;
    QString m_Model;  // folder name of the current printer model
    int m_CartridgeCount = 0;
    // Whether the profiles were loaded for the built-in values of a damaged machine file: they
    // belong to no printer, and are never saved over the recent ones.
    bool m_ProfilesForDamagedMachine = false;
    // Colour-by-layer plan: (first layer, cartridge) pairs, cartridge -1 a pause.
    std::vector<CartridgeBand> m_ColoredLayerList;
    std::vector<CartridgeBand> m_CartridgeLayerList;
    std::vector<int> m_PauseLayerList;
    ModelExtents m_ModelBounds;
    // The models a slicing run split into parts, joined again when it ends; and whether the
    // last run's models came within about a millimetre of each other.
    SplitGroups m_SplitGroups;
    // Set while runModelEdit runs an edit; the models that edit removed, kept until it ended;
    // and its restore point, which keeps the mesh arrays that a split or merge replaces.
    bool m_InModelEdit = false;
    std::vector<std::unique_ptr<zelkVolume>> m_RemovedByEdit;
    EditRestorePoint* m_EditRestorePoint = nullptr;
    bool m_VolumeOverlapCheck = false;
    // What the last G-code file read for the preview said of its job.
    GcodeInformation m_GcodeInformation;
    // The digest of what the finished temporary file was made from; empty while no run has
    // finished since the last one started.
    QByteArray m_FinishedGcodeInputs;
    PrinterModelMap m_PrinterModelMap;  // product names reported by printers -> model folders
    bool m_IsSavingModel = false;       // the Save model dialog is open: drops are refused
    // Set while the layer view shows an opened G-code file rather than the last run's.
    bool m_ShowsLoadedGcode = false;
    // Set from a successful open of a G-code file for preview until the normal view returns;
    // the print command sends m_LoadedGcodePath and the processor's filament lengths then.
    bool m_IsGcodeLoaded = false;
    QString m_LoadedGcodePath;
    QString m_SavedGcodePath;  // the path Save G-code chose last
    // The one slicing run of the window; it keeps the highest used cartridge of the last
    // finished file, which the next run's start blocks are handed.
    SlicingRun m_SlicingRun{m_Processor, *this, m_Scene};
    int& m_LastUsedCartridge = m_SlicingRun.lastUsedCartridge;
    // The thickness analysis: its conversion scratch (a profile whose values are all zero, with
    // the common profile folded in), the one analyser of the window, and the analysis-open flag
    // (set while its panel is open; the view then skips the outline pass and the M and S keys).
    SliceProfile m_AnalysisProfile;
    ConfigSettings m_AnalysisConfig;
    VolumeAnalyzer m_VolumeAnalyzer;
    bool m_IsAnalysisShown = false;

    // The current printer (empty texts when none is chosen) and the reader of its cartridges.
    PrinterInfo m_PrinterInfo;
    CartridgeInfoReader m_CartridgeInfoReader{printerPorts()};

public slots:
    // Model files (tavinp_files.cpp): the open dialog for several model files; Save Model with
    // its dialog and messages; the scene as one AMF file, or as one ASCII STL file per model.
    void LoadModelFile();
    void SaveModelFile();
    bool saveAMF(QString filename);
    bool saveSTL(QString filename);
    // The three view modes and the controls each enables (tavinp_views.cpp). A failed change
    // re-applies the previous mode; the layer view slices the scene first.
    void setNormalViewerMode();
    void setEditViewerMode();
    void setLayerViewerMode() override;
    // The View menu's entries: check the mode's button, then run its handler.
    void setNormalViewerModeForAction();
    void setEditViewerModeForAction();
    void setLayerViewerModeForAction();
    // The Analysis menu, the view's context menu and scaling by the view's selection.
    void checkVolumeSelection();
    void setVolumeColor() override;

    // Save G-code asks, slices when the finished file is missing and copies it to the chosen
    // file; Open G-code shows a chosen G-code file in the layer view (tavinp_gcode.cpp).
    void SaveGCode();
    void LoadPathfromGCode();

    // The Help menu's languages, the Mode menu and the Temperature Unit menu
    // (tavinp_settings.cpp). Each change is stored at once.
    void langChanged(QAction* action);
    // Applies a mode's menu state and stores it; m_Mode itself is left alone.
    void setSettingMode(const QString& mode);
    // Asks, then switches the profiles between the easy and the advanced ones.
    void changeSettingMode(QAction* action);
    void setTemperatureUnit();
    void changeTemperatureUnit(QAction* action);
    // Follows the checked state of the Replication Print action.
    void setReplicationPrintModeForAction();

    // Slices the scene into the processor's finished temporary file; true when it holds the
    // G-code of the current scene. Refuses (false, nothing changed) while a run is under way.
    bool Slice();
    // The end of a slice command that ran short of memory: the parts joined again, no finished
    // file of the run, the busy flag cleared and the slicing out-of-memory message. Takes what
    // memory it can; a step that cannot have it is left out.
    void sliceRanShort(bool split, bool ran);

    // The user's printers and the current one (tavinp_printers.cpp). getDefaultPrinter makes
    // the default printer of myPrinters.ini current; getPrinterInfo makes the given printer
    // current and starts reading its cartridges; showMyPrinters opens the printer list, which is
    // deleted when closed.
    void getDefaultPrinter();
    void getPrinterInfo(const QString& connectionType, const QString& ip,
                        const QString& printerName, const QString& model);
    MyPrinters* showMyPrinters();
    // The add-printer dialogs of the Printer menu (tavinp_add_printers.cpp), each deleted when
    // closed; the printer chosen in them goes to addMyPrinterComp, which opens the printer list
    // and adds it there as a printer that is not the default.
    AddMyPrinter* showAddNetPrinter();
    AddMyPrinter* showAddUSBPrinter();
    AddIPAddress* showFindIPPrinter();
    void addMyPrinterComp(const QString& connectionType, const QString& printerName,
                          const QString& ip, const QString& model);

    // Print and Web Monitoring (tavinp_print.cpp).
    void startPrint();
    void viewBrowser();
    // The cartridge status panel in frame_filaInfo.
    void deleteFilaInfo() override;
    void addFilaInfo(int idx, int filaRemainCnt, const QString& rgb,
                     const QString& material) override;
    // Rebuilds the panel from the cartridge state and emits customColorChanged; an empty
    // cartridge list changes and emits nothing.
    void refreshFilaInfo() override;
    // Opens the cartridge information dialog without waiting (also the cartridge panel's info
    // button).
    void showCartridgeInfoDlg() override;

    // The cartridge button: opens the cartridge assignment panel, or with the colour-by-layer
    // switch on the colour-by-layer table; a second click closes what is open
    // (tavinp_colored_layer.cpp).
    void showSelectCartridgeDlg();

    // The small commands (tavinp_commands.cpp): the hidden OpenGL and program-version entries,
    // the about box, the shortcut help, the update check and the FAQ page of the Help menu.
    void CheckOpenGLversion();
    void ProgramVersion();
    void ShowInformationDialog();
    void ShowShortcutInfoDialog();
    // Refuses with a message when the scene is empty or no model is selected.
    void ShowOptimizedDialog();
    void chkVersion();
    void faqOpen();
    // The support brush radius of a radiusSize entry.
    void setBrushRadius(int r_int);

    // Analysis > Thickness / Overhang: analyses the selected model and opens the analysis panel,
    // which holds the main controls until DeleteAnalysisDialog closes it (tavinp_analysis.cpp).
    void ShowAnalysisDialog();
    void DeleteAnalysisDialog() override;

    // The profile and support commands (tavinp_profiles.cpp). The first four openers show a new
    // dialog and return at once; the start/end G-code editor runs modally before the slot
    // returns.
    void ViewProfileSettingMultiDlg();
    void ViewProfileSettingEasymodeDlg();
    void ViewProfileSettingMachineDlg();
    void ViewProfileSettingCustomProfileDlg();
    void ViewStartEndGcodeDlg();
    // Asks, then puts every cartridge back to the printer's shipped profiles.
    void ResetProfile();
    // Open the cartridge chooser, which calls the command below with the chosen cartridge.
    void ImportProfile();
    void ExportProfile();
    // Ask for the file and report the outcome; a cancelled file dialog does nothing. Export
    // asks once before replacing the per-cartridge files of "All Cartridge".
    void ImportProfile(int profileSelectedIndex) override;
    void ExportProfile(int profileSelectedIndex) override;
    // The support edit view's set-up: the support-only engine pass, the edit slider over the
    // scene's layers at its middle, and the supports drawn there. False with no model, no
    // usable layer height or a failed pass.
    bool EditSupport();

    // Fit offers after loading and the reload of every model (tavinp_auto_scaling.cpp): the fit
    // when some size exceeds refSize, the inch conversion when every size is below it.
    void autoScaling_maxSize(VboVolume* curV, double refSize);
    void autoScaling_inchToMM(VboVolume* curV, double refSize);

    // The move, rotate and scale panels (tavinp_transform_dialogs.cpp): each opens one beside
    // its tool button, replaces a panel of another kind or closes its own kind.
    void showMoveDialog();
    void showRotateDialog();
    void showScaleDialog();
    // A panel finished: the window forgets it and the 3D view gets the keyboard focus.
    void finishedDialog(int result);

signals:
    // The custom cartridge colours changed; the cartridge panel has been rebuilt.
    void customColorChanged();

public:
    // The controls of the mode whose button is given; any other button changes only the menus
    // and the selection-dependent controls.
    void setViewerUI(QPushButton* button);
    void updateCartridgeButton();
    // Enables or disables the menu bar and the main buttons (the analysis dialog holds them).
    void setActiveMainControls(bool enable);

    // The floating windows, held by guarded pointers: a panel that closed and deleted itself
    // reads as none. m_IconDialog is the one open move, rotate or scale dialog.
    QPointer<IconDialog> m_IconDialog;
    QPointer<QWidget> m_SelectCartridgeDlg;
    QPointer<QWidget> m_ColoredLayerDlg;
    QPointer<QWidget> m_AnalysisDialog;

protected:
    // Moving closes the two floating panels; resizing also deletes the transform dialog.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Hands the first press after the view gained focus to the view's pick.
    void mousePressEvent(QMouseEvent* event) override;
    // Asks "MainMsgR"; only Yes lets the window close, which ends the event loop.
    void closeEvent(QCloseEvent* event) override;
    // Files dragged onto the window: model files are opened, G-code files are shown in the
    // layer view, anything else is ignored.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static PrinterPorts printerPorts();

    // Construction steps (tavinp.cpp, tavinp_settings.cpp, tavinp_form.cpp,
    // tavinp_connections.cpp).
    void initSettings();
    void setUI();
    bool initPrinterAndProfiles();
    void setConnections();
    // Marks the start as ended: the caller shows nothing and exits with code.
    void endStart(int code);
    // Loads "tavinp_<code>.qm" of the "languages" folder into m_Translator; false when that
    // file is missing or does not load, or is refused (logged) because its structure is
    // damaged: such a file is never handed to the translator.
    bool loadTranslation(const QString& code);
    // Puts the seven language actions in one exclusive group and checks the one of code.
    void setLanguageActions(const QString& code);
    // Widens the right-hand bar from its 52 pixels where a word of its labels needs more in
    // the language and font shown; fonts wider than Arial cut long words at 52.
    void fitSideBar();
    // The profile commands that only advanced mode offers, and the Mode menu's check mark.
    void applyModeActions(bool advanced);
    // Checks the Mode menu's entry of m_Mode again.
    void recheckCurrentMode();
    // Deletes the transform dialog and closes the two floating panels.
    void closeFloatingWindows();
    // Closes the open ones of the cartridge assignment panel and the colour-by-layer table.
    void closeCartridgePanels();
    // Deletes the open move, rotate or scale dialog.
    void deleteTransformDialog();
    // A new transform panel for the view, finishing into finishedDialog; the caller owns it.
    MoveDialog* createMoveDialog();
    RotationDialog* createRotationDialog();
    ScaleDialog* createScaleDialog();
    // Puts a new panel into the floating-dialog pointer and docks it beside the button.
    void dockTransformDialog(IconDialog* dialog, QPushButton* button);
    // Creates the colour-by-layer table and shows it when it could prepare its layers.
    void openColoredLayerDialog();
    // Turns the colour-by-layer switch off; its signal runs setNormalViewerMode nested.
    void turnColoredLayerOff();
    bool anyModelOutOfBed() const;
    // Whether the private temporary folder, where slicing writes its files, can be used (and
    // the processor has its file names in it); when not, says which folder and why, in a
    // message and in the log, and returns false (tavinp_slice.cpp).
    bool temporaryFolderUsable();
    // The slice command's steps after its busy flag is set (tavinp_slice.cpp); may throw
    // std::bad_alloc, with split telling whether the models are split into their parts and
    // ran whether the run made the finished file.
    bool sliceSteps(bool& split, bool& ran);
    // Save G-code's steps (tavinp_gcode.cpp) up to the file in place, true then (the caller
    // says so); may throw std::bad_alloc, with sliced telling whether it switched the layer
    // view to a run of its own.
    bool saveGcodeCommand(bool& sliced);
    // Save model's steps after the checks (tavinp_files.cpp); may throw std::bad_alloc.
    void saveModelCommand();
    // The end of a command that ran short of memory in its own steps, once it has put back
    // what it changed: "out of memory in <command>!" on standard output, "<command> ended : out
    // of memory" in the log (either lost when even that memory is missing) and the message
    // "MainMsg_CommandOutOfMemory" (tavinp_host.cpp).
    void tellCommandOutOfMemory(const char* command);
    // Profile > Export's steps (tavinp_profiles.cpp); may throw std::bad_alloc.
    void exportProfileCommand(int profileSelectedIndex);
    // The profiles as an import or a reset found them, for putting back after a shortage.
    class ProfilesBefore;
    // Runs an edit of the models (tavinp_model_edit.cpp); when memory runs short in it, puts
    // the scene back as it was (changed: the indices of the models whose mesh the edit changes,
    // for which the restore point makes room before it begins), says so in the message
    // "MainMsg_EditOutOfMemory" and returns false. An edit that removes models hands them to
    // m_RemovedByEdit, which keeps them until it has ended; one that replaces or extends a mesh
    // hands the old arrays or counts to m_EditRestorePoint first.
    // An edit run inside another one is part of that one: it only runs.
    bool runModelEdit(const QList<int>& changed, const std::function<void()>& edit);
    // Removes the listed models (scene indices, any order) as one edit inside runModelEdit.
    void removeModels(QList<int> indices);
    void mergeModels(const QList<int>& selected);
    void copyModel(int num);
    void splitModel();
    // Loads one model file; when it cannot be read, appends its name and the reason to refused
    // and returns false (a cancelled load only returns false).
    bool loadModelFile(const QString& path, QStringList& refused);
    // What loadModelFile does, up to where memory runs out: throws std::bad_alloc then, with
    // placing set once the models are being handed to the scene (some may be in it already).
    bool readAndPlaceModelFile(const QString& path, QStringList& refused, bool& placing);
    // Hands the models read from the file at path to the scene, parts rebuilt, each placed and
    // selected in turn. May throw std::bad_alloc, with some of them already in the scene.
    void addLoadedModels(std::vector<std::unique_ptr<zelkVolume>>& models, const QString& path);
    // Why the file cannot be loaded as a model before it is read; empty when it may be tried.
    QString modelFileProblem(const QString& path) const;
    // One message naming every refused file with its reason; nothing when none was refused.
    void showRefusedModelFiles(const QStringList& refused);
    // The digest of the models, profiles and plan as a slicing run would take them now.
    QByteArray currentSliceInputs() const;
    // The build-volume check on every model, after a change of the bed (tavinp_placement.cpp).
    void checkVolumesInRange();
    void showSlicingNotices();
    // Leaves the state of an opened G-code file: clears its flags and path and enables what
    // opening it disabled (tavinp_gcode.cpp).
    void leaveGcodePreview();
    // Makes the 3D view's OpenGL context current when it has one (tavinp_commands.cpp).
    void makeViewContextCurrent();
    // Deletes the open profile dialogs and the cartridge chooser, which call the window back
    // (tavinp_profiles.cpp).
    void deleteProfileDialogs();

    // The checked bytes of the loaded translation file: m_Translator reads them in place, so
    // they are declared first and outlive it.
    QByteArray m_TranslationData;
    QTranslator m_Translator;
    std::unique_ptr<QProgressDialog> m_ProgressDialog;
    bool m_StartEnded = false;
    int m_StartExitCode = 0;
};
