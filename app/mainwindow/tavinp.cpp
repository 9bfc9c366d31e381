// Construction, first printer model and shut-down of the main window.

#include "app/mainwindow/tavinp.h"

#include <QCloseEvent>
#include <QFile>
#include <QProgressDialog>

#include "analysis/optimized_dialog.h"
#include "analysis/volume_analysis_dialog.h"
#include "app/dialogs/select_model_dialog.h"
#include "app/printer_model_folders.h"
#include "app/web/check_version.h"
#include "base/daily_log.h"
#include "platform/version.h"
#include "printers/print_control.h"
#include "printers/print_start.h"
#include "printers/printer_peer_config.h"
#include "profiles/cartridge_status.h"
#include "settingsui/dialogs/adjusted_settings_notice.h"
#include "widgets/common_dialog.h"

tavinP::tavinP(QWidget* parent) : QMainWindow(parent) {
    initSettings();
    // The printers' community, enterprise arc and USB ids, read once before any printer query.
    loadPrinterPeerConfig();
    setUI();
    if (!initPrinterAndProfiles()) return;
    // Asks the maker's service for a newer version; the check reports only a newer one and
    // deletes itself when answered.
    new checkVersion(this, getFileVersion(), false);
    setConnections();
    writeLog(QStringLiteral("Start Application"));
}

tavinP::~tavinP() {
    // A running print job talks to this window until it ends: it is cancelled and waited for.
    // The window's end is the program's: a job it cuts says so in the log.
    if (m_PrintJob) m_PrintJob->cancelForProgramEnd();
    printstart::endPrintJob(m_PrintJob);
    // An analysis panel or optimiser dialog reports its end to this window, so it goes while
    // the window is whole (a closed one may still wait for its deferred deletion).
    qDeleteAll(findChildren<VolumeAnalysisDialog*>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<OptimizedDialog*>(QString(), Qt::FindDirectChildrenOnly));
    // The panels point at the window's button and view: they go first.
    delete m_SelectCartridgeDlg.data();
    delete m_ColoredLayerDlg.data();
    deleteTransformDialog();
    deleteProfileDialogs();
    // A start that ended early saved nothing and logs nothing.
    if (m_StartEnded) return;
    writeSetting(QStringLiteral("usingCustomColor"),
                 CartridgeStatus::usingCustomColor() ? QStringLiteral("Y") : QStringLiteral("N"));
    for (int i = 0; i < currentMachineProfile.extruder_count.value; ++i) {
        writeSetting(QStringLiteral("CustomColor_") + QString::number(i),
                     CartridgeStatus::getCustomColorString(i));
    }
    saveRecentProfile(m_CartridgeCount);
    // The file being written is removed by each slicing run itself.
    QFile::remove(m_Processor.finalTempPath);
    writeLog(QStringLiteral("Exit Application"));
}

void tavinP::closeEvent(QCloseEvent* event) {
    event->ignore();
    commonDialog box(this, tr("MainMsgR"), 4, false, false, true, true, false, false);
    if (box.yesClicked) event->accept();
}

QString tavinP::getFileVersion() { return platform::programVersionText(); }

void tavinP::endStart(int code) {
    m_StartEnded = true;
    m_StartExitCode = code;
}

bool tavinP::initPrinterAndProfiles() {
    ui.viewer->mainWindow = this;
    m_Processor.mainWindow = this;
    m_Processor.models = &m_Scene;

    m_HideSlicingNotice = true;
    m_GcodeModelName = QStringLiteral("NONE");
    m_IsReplicationGcode = false;

    m_CartridgeCount = currentMachineProfile.extruder_count.value;
    m_SliceProfiles.resize(static_cast<size_t>(std::max(0, m_CartridgeCount)));
    m_ConfigSettings.resize(static_cast<size_t>(std::max(0, m_CartridgeCount)));
    resetColoredLayer();

    QString model = readSetting(QStringLiteral("model"));
    // A stored model whose machine description is gone is no model any more: the start goes as
    // a first start does, and the user hears which file is missing. "model" keeps the old name
    // until another model is taken, so that a start left in the chooser finds it again.
    AdjustedSettings lostModel;
    if (isPrinterModelFolder(model) && !isUsablePrinterModel(model)) {
        lostModel.append(replacedFile(machineFilePath(model), FileReplacement::UnusableModel,
                                      FileDamage::Missing));
        model.clear();
    }
    if (!isPrinterModelFolder(model)) {
        const QStringList usable = listUsablePrinterModelFolders();
        if (usable.isEmpty()) {
            // Without a printer model nothing can be sliced; the chooser would offer nothing.
            commonDialog box(this, tr("MainMsg_NoPrinterModel"), 2, true, false, false, false,
                             false, false);
            endStart(1);
            return false;
        }
        // Where the user is asked, the notice says first why; with one model left, which is
        // taken without asking, it comes with the window's other notices of the start.
        if (usable.size() > 1) {
            const AdjustedSettings untold = untoldAdjustments(lostModel);
            AdjustedSettingsNotice::show(this, AdjustedSettingsNotice::introText(untold), untold);
            lostModel.clear();
        }
        SelectModelDialog chooser(this);
        if (chooser.cancelled) {
            endStart(0);
            return false;
        }
        model = readSetting(QStringLiteral("model"));
        // Escape or closing the chooser picks nothing: the start ends as on Cancel, since an
        // empty model has no cartridges to work with.
        if (!isUsablePrinterModel(model)) {
            endStart(0);
            return false;
        }
    }
    if (!setPrinterModel(model, true)) {
        commonDialog box(this, tr("MainMsg_NoPrinterModel"), 2, true, false, false, false, false,
                         false);
        endStart(1);
        return false;
    }
    AdjustedSettingsNotice::tell(this, lostModel);
    getDefaultPrinter();

    CartridgeStatus::setUsingCustomColor(readSetting(QStringLiteral("usingCustomColor")) ==
                                         QLatin1String("Y"));
    for (int i = 0; i < currentMachineProfile.extruder_count.value; ++i) {
        CartridgeStatus::setCustomColorString(
            i, readSetting(QStringLiteral("CustomColor_") + QString::number(i)));
    }
    m_Processor.applyConfigSettings(m_ConfigSettings);
    AdjustedSettings damagedLists;
    readProfileListFiles(m_PrinterModelMap, printerModelRoot(), &damagedLists);
    AdjustedSettingsNotice::tell(this, damagedLists);
    // The view draws the bed of the chosen printer; its context menu gets its texts. Its
    // outline shaders are read from the application folder when it is first shown.
    ui.viewer->setMachineSize();
    ui.viewer->createContextMenu();
    setSettingMode(m_Mode);
    setTemperatureUnit();
    setLanguageActions(m_Language);
    return true;
}
