// The main window as the slicing engine's host: progress with cancel, messages, and the
// window's values that a slicing run reads and fills.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QProgressDialog>
#include <cstdio>
#include <new>

#include "app/mainwindow/tavinp.h"
#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "base/utilities.h"
#include "widgets/common_dialog.h"

namespace {

// The engine's texts are translation keys of its own context.
QString engineText(const char* key) { return QCoreApplication::translate("ZELKfffProcessor", key); }

}  // namespace

void tavinP::openProgress(const ProgressStage& stage) {
    // The box is the toolkit's: a shortage while it is made, shown or set has passed through
    // the toolkit's frames and ends the program (shortageend), never the run that drives it.
    shortageend::throughToolkit([&] {
        m_ProgressDialog = std::make_unique<QProgressDialog>(
            engineText(stage.label), engineText(stage.cancelText), stage.minimum, stage.maximum,
            this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        m_ProgressDialog->setWindowTitle(engineText(stage.title));
        m_ProgressDialog->setFont(QFont(QStringLiteral("arial"), 10));
        m_ProgressDialog->setWindowModality(Qt::ApplicationModal);
        m_ProgressDialog->setMinimumDuration(0);
        m_ProgressDialog->setValue(stage.minimum);
        // The engine's stages run on this thread: the box must appear before the work starts.
        m_ProgressDialog->show();
    });
    QProgressDialog* box = m_ProgressDialog.get();
    connect(&m_Processor, &ZELKfffProcessor::updateProgressValue, box,
            [box](int value) { shortageend::throughToolkit([&] { box->setValue(value); }); });
}

bool tavinP::progressCanceled() {
    if (!m_ProgressDialog) return false;
    // The engine polls from its loops on this thread: let the cancel button be clicked.
    QCoreApplication::processEvents();
    return m_ProgressDialog->wasCanceled();
}

void tavinP::closeProgress() {
    if (!m_ProgressDialog) return;
    shortageend::throughToolkit([this] {
        m_ProgressDialog->setValue(m_ProgressDialog->maximum());
        m_ProgressDialog.reset();
    });
}

void tavinP::showMessage(const char* key) {
    commonDialog box(this, engineText(key), 2, true, false, false, false, false, false);
}

void tavinP::showMessage(const char* key, const QStringList& arguments) {
    QString text = engineText(key);
    for (const QString& argument : arguments) text = text.arg(argument);
    commonDialog box(this, text, 2, true, false, false, false, false, false);
}

void tavinP::tellCommandOutOfMemory(const char* command) {
    std::printf("out of memory in %s!\n", command);
    std::fflush(stdout);
    try {
        writeLog(QLatin1String(command) + QStringLiteral(" ended : out of memory"));
    } catch (const std::bad_alloc&) {
    }
    commonDialog box(this, tr("MainMsg_CommandOutOfMemory"), 2, true, false, false, false, false,
                     false);
}

int tavinP::supportCartridgeIndex() const { return m_CommonProfile.support_cartridge_index.value; }

int tavinP::platformAdhesion() const { return m_CommonProfile.platform_adhesion.value; }

bool tavinP::colourByLayer() const { return ui.btn_coloredLayer->isOn(); }

bool tavinP::replicationPrint() const { return currentMachineProfile.replicationPrintMode; }

void tavinP::setReplicationPrint(bool on) {
    if (ui.actionReplication_Print->isChecked() == on) return;
    // As a user's click would: the action's toggled signal starts the mode switch.
    ui.actionReplication_Print->setChecked(on);
}

SceneBox tavinP::sceneBox() const {
    SceneBox box;
    box.size = m_Scene.sceneSize;
    box.minCorner = m_Scene.minCorner;
    box.maxCorner = m_Scene.maxCorner;
    return box;
}

// The preview turns the layer into vertices at once and, through the view's context, uploads
// them in batches while the run or the read goes on: no second copy of all layers waits for
// the first frame.
void tavinP::addPreviewLayer(const std::vector<PreviewPath>& paths) {
    ui.viewer->toolpathPreview.addLayer(paths, *ui.viewer);
}

void tavinP::clearPreview() { ui.viewer->toolpathPreview.clear(); }

QString tavinP::thumbnailPath() const {
    return QDir(tempFolderPath()).filePath(QStringLiteral("thumbnail_image.png"));
}
