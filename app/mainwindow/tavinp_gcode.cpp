// The G-code file commands: Save G-code copies the finished temporary file of a slicing run to
// a file the user chooses, Open G-code shows an existing G-code file in the layer view in place
// of the scene. GUI thread only.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "app/mainwindow/model_file_names.h"
#include "app/mainwindow/tavinp.h"
#include "base/committed_file.h"
#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "base/shortage_point.h"
#include "platform/version.h"
#include "widgets/common_dialog.h"
#include "widgets/file_dialogs.h"

namespace {

const char* const kSaveFilter = "gcode type(*.gcode)";
const char* const kOpenFilter = "All supported formats (*.gcode);;G-code (*.gcode)";
// Bytes per copied piece; the progress box is updated between pieces.
constexpr qint64 kCopyPiece = 1024;

// The file is one that this user may open and read now. Opening a G-code file replaces the
// scene, so this is asked before anything is taken away.
bool isReadableFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    char probe = 0;
    return file.read(&probe, 1) >= 0;
}

// A message naming a file: the name is the user's text, shown as it is, never as markup.
void showPlainMessage(QWidget* parent, const QString& text) {
    shortageend::throughToolkit([&] {
        commonDialog box(parent, Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), 2, true,
                         false, false, false, false, false);
    });
}

QString refusalText(GcodeFileCheck::Verdict verdict, const QString& path,
                    const GcodePreviewBudgets& budgets) {
    const QString name = QFileInfo(path).fileName();
    switch (verdict) {
        case GcodeFileCheck::Verdict::NoGcode:
            return tavinP::tr("MainMsg_OpenGcode_NoGcode").arg(name);
        case GcodeFileCheck::Verdict::NoLayer:
            return tavinP::tr("MainMsg_OpenGcode_NoLayer").arg(name);
        case GcodeFileCheck::Verdict::LineTooLong:
        case GcodeFileCheck::Verdict::TooManyLayers:
        case GcodeFileCheck::Verdict::TooManyVertices:
            return tavinP::tr("MainMsg_OpenGcode_TooLarge")
                .arg(name)
                .arg(budgets.layers)
                .arg(budgets.vertices / 1000000)
                .arg(budgets.lineBytes / 1024);
        case GcodeFileCheck::Verdict::CannotOpen:
        case GcodeFileCheck::Verdict::Readable:
            break;
    }
    return tavinP::tr("MainMsg_OpenGcode_Fail");
}

}  // namespace

void tavinP::SaveGCode() {
    // Set once the layer view shows a run made for this save: a save that fails afterwards
    // leaves it as the failure found it.
    bool sliced = false;
    bool saved = false;
    try {
        saved = saveGcodeCommand(sliced);
    } catch (const std::bad_alloc&) {
        // The copy's temporary file has gone with its owner, nothing was saved, and the target
        // is as it was.
        if (sliced) shortageend::throughToolkit([this] { setNormalViewUI(); });
        tellCommandOutOfMemory("SaveGCode");
        return;
    }
    // Outside the handler: a file in place is never reported as a stopped command.
    if (saved) commonDialog box(this, tr("MainMsgA"), 1, true, false, false, false, false, false);
}

bool tavinP::saveGcodeCommand(bool& sliced) {
    // No run slices while a printer-folder file is damaged: the user hears why before being
    // asked anything, as a slicing run would tell.
    const QString damaged = damagedPrinterFile(currentMachineProfile);
    if (!damaged.isEmpty()) {
        showMessage("MainMsg_SlicingPrinterFileDamaged", {QDir::toNativeSeparators(damaged)});
        return false;
    }
    for (const zelkVolume* model : static_cast<const VolumeContainer&>(m_Scene).models()) {
        if (model->placement.outOfRange) {
            commonDialog box(this, tr("MainMsgB"), 2, true, false, false, false, false, false);
            return false;
        }
    }

    // The finished file is read from the temporary folder even when nothing is sliced again.
    if (!temporaryFolderUsable()) return false;

    QString question;
    if (!readSetting(QStringLiteral("emailAddress")).isEmpty() &&
        currentMachineProfile.has_web_camera) {
        question = QStringLiteral("- ") + tr("MainMsgZ") + QLatin1Char('\n');
    }
    question += tr("MainMsgW");
    {
        commonDialog ask(this, question, 4, false, false, true, true, false, false);
        if (!ask.yesClicked) return false;
    }

    m_SavedGcodePath = FileDialogs::getSaveFileName(
        this, tr("Save G-code"),
        defaultSaveName(m_Scene.getLastMeshName(), QStringLiteral(".gcode")),
        QString::fromLatin1(kSaveFilter));
    if (m_SavedGcodePath.isEmpty()) return false;
    writeLog(QStringLiteral("SaveGCode : ") + m_SavedGcodePath);

    // The layer view's file is copied as it is only while it was made from the models and
    // profiles as they are now: a profile changed since (even one whose new run was refused or
    // failed) or a changed scene slices again. An opened G-code file in the layer view is not
    // the scene's: the finished file may be older.
    if (ui.viewer->toolpathPreview.layerCount() == 0 || !ui.layerViewer->isChecked() ||
        m_ShowsLoadedGcode || !finishedGcodeCurrent()) {
        // The run shows its own messages.
        if (!Slice()) return false;
        sliced = true;
        shortageend::throughToolkit([this] { setViewerUI(ui.layerViewer); });
    }

    bool cancelled = false;
    // Nothing follows the commit inside the command: the caller says the file is saved.
    if (copy_file(m_Processor.finalTempPath, m_SavedGcodePath, &cancelled)) return true;
    if (sliced) shortageend::throughToolkit([this] { setNormalViewUI(); });
    if (!cancelled) {
        // A folder, a socket or a disk device of that name is left alone; the user learns why.
        const QString text = isRefusedSaveTarget(m_SavedGcodePath)
                                 ? tr("MainMsg_SaveTargetNotAFile")
                                 : tr("MainMsg_SaveGcode_Fail");
        commonDialog box(this, text, 2, true, false, false, false, false, false);
    }
    return false;
}

bool tavinP::copy_file(const QString& source, const QString& target, bool* cancelled) {
    if (cancelled) *cancelled = false;
    // The progress box is the toolkit's: a shortage while it is made or drawn ends the program
    // (shortageend); one in the copy itself is the caller's to tell.
    std::unique_ptr<QProgressDialog> box = shortageend::throughToolkit([this] {
        auto made = std::make_unique<QProgressDialog>(
            QCoreApplication::translate("QObject", "Saving G-code.."),
            QCoreApplication::translate("QObject", "Cancel"), 0, 100, this);
        made->setWindowModality(Qt::ApplicationModal);
        made->setMinimumDuration(1);
        made->setWindowTitle(platform::getProductName());
        made->setFont(QFont(QStringLiteral("arial"), 10));
        made->setValue(0);
        return made;
    });
    // However the copy ends; the box is gone before the commit when the copy is whole.
    const auto closeBox = [&box] { shortageend::throughToolkit([&box] { box.reset(); }); };
    const auto closeAtEnd = qScopeGuard(closeBox);
    std::printf("copy_file!\n");
    std::fflush(stdout);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Check the source file : (%s)\n", qUtf8Printable(source));
        return false;
    }
    const qint64 size = in.size();
    std::printf("file size = %lld\n", static_cast<long long>(size));
    std::fflush(stdout);

    // Written beside the target and renamed over it only at the end, so that a cancel or a
    // failure leaves an existing file as it was and no partial one (a device or a pipe of that
    // name gets the bytes in place).
    CommittedFile out(target);
    if (!out.open()) {
        std::fprintf(stderr, "Check the destination file : (%s)\n", qUtf8Printable(target));
        return false;
    }

    char piece[kCopyPiece];
    qint64 copied = 0;
    int shown = 0;
    for (;;) {
        const qint64 got = in.read(piece, kCopyPiece);
        if (got < 0 || (got > 0 && !out.write(piece, got))) return false;
        shortagepoint::reached("save G-code copy");
        copied += got;
        // An empty source is copied completely at once.
        const int percent =
            size > 0 ? static_cast<int>(std::min<qint64>(copied * 100 / size, 100)) : 100;
        // Setting the value runs the event loop: only when the shown percentage changes.
        if (percent != shown) {
            shown = percent;
            shortageend::throughToolkit([&] { box->setValue(percent); });
        }
        if (box->wasCanceled()) {
            if (cancelled) *cancelled = true;
            return false;
        }
        if (got == 0) break;
    }
    // Nothing that may run short comes after the commit: the box goes and the source closes
    // first.
    in.close();
    closeBox();
    return out.commit();
}

void tavinP::LoadPathfromGCode() {
    const QString path = FileDialogs::getOpenFileName(this, tr("Open G-code"), QString(),
                                                      QString::fromLatin1(kOpenFilter));
    if (!path.isEmpty()) openGcodeForPreview(path);
}

void tavinP::openGcodeForPreview(const QString& path) {
    if (!isReadableFile(path)) {
        commonDialog box(this, tr("MainMsg_OpenGcode_Fail"), 2, true, false, false, false, false,
                         false);
        return;
    }
    writeLog(QStringLiteral("LoadGCode : ") + path);
    // The whole file is read once before the scene is given up for it.
    const GcodeFileCheck check = m_Processor.checkGcodePath(path);
    if (check.verdict != GcodeFileCheck::Verdict::Readable) {
        showPlainMessage(this, refusalText(check.verdict, path, m_Processor.previewBudgets));
        return;
    }
    ui.printString->clear();
    // The models are set aside, not destroyed, until the file is shown: memory running short
    // while it is read into the preview or shown puts them back, with the view as it was.
    std::vector<std::unique_ptr<zelkVolume>> setAside;
    m_Scene.swapModels(setAside);
    m_Scene.dirty = true;
    m_Scene.discardSupport();
    const bool replicationBefore = ui.actionReplication_Print->isChecked();
    try {
        ui.viewer->toolpathPreview.clear();
        m_ShowsLoadedGcode = true;
        m_IsReplicationGcode = false;
        m_LoadedGcodePath = path;
        // A file without this program's header sets nothing of it: no value of an earlier file
        // may be shown for it.
        m_GcodeInformation = GcodeInformation();
        if (!m_Processor.loadGcodePath(path)) {
            m_ShowsLoadedGcode = false;
            m_LoadedGcodePath.clear();
            return;
        }
        m_IsReplicationGcode = m_GcodeInformation.replication;
        m_GcodeModelName = m_GcodeInformation.printerModel;
        // The file's layers go with the empty plate: a model that comes onto it ends the preview.
        ui.viewer->previewShowsScene();
        ui.viewer->setPreviewOffset();
        const int layers = ui.viewer->toolpathPreview.layerCount();
        m_IsGcodeLoaded = true;
        shortageend::throughToolkit([this, layers] {
            setViewerUI(ui.layerViewer);
            ui.layerSlider->setMinimum(1);
            ui.layerSlider->setMaximum(layers);
            ui.layerSlider->setValue(layers);
            ui.MaxLayerNo->setText(QString::number(layers));
            ui.CurLayerNo->setText(QString::number(layers));
            // The profiles belong to the scene, not to the file: they cannot be opened
            // meanwhile.
            ui.settingIcon->disconnect();
            ui.settingIcon->setEnabled(false);
            for (QMenu* menu : {ui.menuMode, ui.menuSetting, ui.menuAnalysis})
                menu->setEnabled(false);
            for (QAction* action :
                 {ui.actionNormal_Viewer, ui.actionEdit_Support, ui.actionSave_GCode})
                action->setEnabled(false);
            if (m_IsReplicationGcode) {
                ui.actionReplication_Print->setEnabled(true);
            } else {
                setReplicationPrint(false);
                ui.actionReplication_Print->setEnabled(false);
            }
            ui.normalViewer->setEnabled(false);
            ui.editViewer->setEnabled(false);
            ui.viewer->SetLayer(layers);
            ui.printString->clear();
        });
        shortagepoint::reached("preview shown");
        // The print command sends the file with these lengths.
        m_Processor.cartridgeTotals = m_GcodeInformation.filament;
        shortageend::throughToolkit(
            [this] { showPrintInfo(m_GcodeInformation.filament, m_GcodeInformation.mass); });
    } catch (const std::bad_alloc&) {
        std::printf("out of memory in opening a G-code file!\n");
        std::fflush(stdout);
        ui.viewer->toolpathPreview.clear();
        m_Scene.swapModels(setAside);
        m_ShowsLoadedGcode = false;
        m_LoadedGcodePath.clear();
        m_GcodeInformation = GcodeInformation();
        shortageend::throughToolkit([this, replicationBefore] {
            leaveGcodePreview();
            setReplicationPrint(replicationBefore);
            setNormalViewUI();
        });
        try {
            writeLog(QStringLiteral("LoadGCode ended : out of memory"));
            commonDialog box(this, tr("MainMsg_CommandOutOfMemory"), 2, true, false, false, false,
                             false, false);
        } catch (const std::bad_alloc&) {
        }
        return;
    }
    if (m_GcodeInformation.incomplete)
        showPlainMessage(this, tr("MainMsg_OpenGcode_Incomplete").arg(QFileInfo(path).fileName()));
}

void tavinP::leaveGcodePreview() {
    m_IsGcodeLoaded = false;
    m_ShowsLoadedGcode = false;
    m_IsReplicationGcode = false;
    m_LoadedGcodePath.clear();
    m_GcodeModelName = QStringLiteral("NONE");
    setSettingMode(m_Mode);
    ui.settingIcon->setEnabled(true);
    for (QMenu* menu : {ui.menuMode, ui.menuSetting, ui.menuAnalysis}) menu->setEnabled(true);
    for (QWidget* button : {ui.normalViewer, ui.editViewer, ui.layerViewer})
        button->setEnabled(true);
    ui.actionReplication_Print->setEnabled(true);
}
