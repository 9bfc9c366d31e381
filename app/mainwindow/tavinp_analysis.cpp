// Analysis > Thickness / Overhang: the window's side of the thickness analysis. The window
// analyses the selected model with its one analyser, then holds its main controls while the
// analysis panel is open; the 3D view draws the analysis through the window meanwhile.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "analysis/volume_analysis_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "base/daily_log.h"
#include "base/shortage_end.h"
#include "base/shortage_point.h"
#include "base/thread_start.h"
#include "widgets/common_dialog.h"

namespace {

void alert(QWidget* parent, const QString& text) {
    commonDialog box(parent, text, 2, true, false, false, false, false, false);
}

void printLine(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

void tavinP::ShowAnalysisDialog() {
    if (m_AnalysisDialog) return;
    closeFloatingWindows();
    if (m_Scene.count() == 0) {
        alert(this, tr("MainMsgQ"));
        printLine("no model!");
        return;
    }
    zelkVolume* model = m_Scene.getVolume(ui.viewer->selectedIndex);
    if (!model) {
        printLine("no model selected!");
        alert(this, tr("MainMsgF"));
        return;
    }
    // The analysis runs its layers in parallel: a thread the system refuses is this
    // command's out-of-memory message, before anything of the model is touched.
    try {
        ensureParallelTeam();
    } catch (const std::bad_alloc&) {
        writeLog(QStringLiteral("analysis refused : no thread for the parallel loops"));
        alert(this, tr("MainMsg_AnalysisOutOfMemory"));
        return;
    }
    m_VolumeAnalyzer.clear();
    m_VolumeAnalyzer.setHost(this);
    m_VolumeAnalyzer.setModel(model);
    // Memory running out in the slicing or the measurement is the same message: no panel.
    try {
        m_VolumeAnalyzer.prepareModel();
        // Cancelled by the user: no panel, no message, the controls stay as they are.
        if (!m_VolumeAnalyzer.calculateThickness()) return;
        m_VolumeAnalyzer.calculateFaceNormals();
    } catch (const std::bad_alloc&) {
        m_VolumeAnalyzer.clear();
        writeLog(QStringLiteral("analysis ended : out of memory"));
        alert(this, tr("MainMsg_AnalysisOutOfMemory"));
        return;
    }
    // The panel takes the main controls while it is open: memory running short while it is
    // being built or shown gives them back, with no panel and no analysis.
    std::unique_ptr<VolumeAnalysisDialog> dialog;
    try {
        shortageend::throughToolkit([this] { setActiveMainControls(false); });
        shortagepoint::reached("analysis panel");
        dialog = shortageend::throughToolkit(
            [this] { return std::make_unique<VolumeAnalysisDialog>(this, this); });
        m_AnalysisDialog = dialog.get();
        shortageend::throughToolkit([&dialog] { dialog->show(); });
        m_IsAnalysisShown = true;
        dialog.release();
    } catch (const std::bad_alloc&) {
        m_AnalysisDialog = nullptr;
        dialog.reset();
        m_IsAnalysisShown = false;
        m_VolumeAnalyzer.clear();
        shortageend::throughToolkit([this] {
            setActiveMainControls(true);
            ui.viewer->update();
        });
        try {
            writeLog(QStringLiteral("analysis ended : out of memory"));
            alert(this, tr("MainMsg_AnalysisOutOfMemory"));
        } catch (const std::bad_alloc&) {
        }
    }
}

void tavinP::DeleteAnalysisDialog() {
    if (!m_AnalysisDialog) return;
    // Called while the panel's own click or rejection is being delivered: it goes once control
    // is back in the event loop, and the pointer is forgotten now so that a second call (the
    // other signal of the same click) finds no panel.
    QWidget* dialog = m_AnalysisDialog.data();
    m_AnalysisDialog = nullptr;
    dialog->hide();
    dialog->deleteLater();
    setActiveMainControls(true);
    ui.viewer->update();
}

void tavinP::analysisDialogDestroyed(const QWidget* dialog) {
    // A panel whose deferred deletion comes after a new analysis opened leaves its flag alone.
    if (!m_AnalysisDialog || m_AnalysisDialog.data() == dialog) m_IsAnalysisShown = false;
}

void tavinP::updateAnalysisView() { ui.viewer->update(); }

Viewer* tavinP::analysisViewer() { return ui.viewer; }

void tavinP::drawAnalysis() {
    const auto* dialog = qobject_cast<const VolumeAnalysisDialog*>(m_AnalysisDialog.data());
    if (!dialog || dialog->isHidden()) return;
    // Only a model still in the scene: the analyser keeps a plain pointer to it.
    const std::vector<zelkVolume*> models = m_Scene.models();
    if (std::find(models.begin(), models.end(), m_VolumeAnalyzer.model()) == models.end()) return;
    if (dialog->isOverhangShown()) {
        m_VolumeAnalyzer.drawOverhang();
    } else {
        m_VolumeAnalyzer.drawThickness();
    }
}
