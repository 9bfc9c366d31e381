// Print and Web Monitoring, and the window's side of a running print job. The checks, the
// confirmation and the job's wiring live in printers/print_start; these members give them the
// window's state.

#include <QTextBlock>
#include <QTextCursor>
#include <new>

#include "app/mainwindow/tavinp.h"
#include "printers/print_start.h"

void tavinP::startPrint() {
    try {
        printstart::startPrint(*this);
    } catch (const std::bad_alloc&) {
        // Only the command's own steps get here (its dialogs end the program on a shortage of
        // their own). The job and its box are made whole before the job becomes the window's
        // running one: none is left waiting, and the next Print starts.
        tellCommandOutOfMemory("Print");
    }
}

void tavinP::viewBrowser() { printstart::viewBrowser(*this); }

int tavinP::previewLayerCount() const { return ui.viewer->toolpathPreview.layerCount(); }

int tavinP::modelCount() const { return static_cast<int>(m_Scene.count()); }

bool tavinP::modelOutOfRange(int index) const {
    const std::vector<const zelkVolume*> models =
        static_cast<const VolumeContainer&>(m_Scene).models();
    return index >= 0 && index < static_cast<int>(models.size()) &&
           models[index]->placement.outOfRange;
}

bool tavinP::layerViewChecked() const { return ui.layerViewer->isChecked(); }

bool tavinP::replicationChecked() const { return ui.actionReplication_Print->isChecked(); }

QStringList tavinP::profileMaterials() const {
    QStringList materials;
    for (const SliceProfile& profile : m_SliceProfiles) materials << profile.filament_material;
    return materials;
}

std::vector<int> tavinP::usedCartridgeList() const {
    const QVector<int> used = getUsedExtruderList(m_CommonProfile);
    return std::vector<int>(used.begin(), used.end());
}

QString tavinP::shownPrinterName() const { return ui.printerName->textCursor().block().text(); }

void tavinP::SliceForPrint(const QPointer<printControl>& job) {
    try {
        printstart::sliceForPrint(*this, job);
    } catch (const std::bad_alloc&) {
        // The job has ended without its answer: nothing is sent.
        tellCommandOutOfMemory("Print");
    }
}

void tavinP::setDialogContents(const QString& p_message, int p_type, bool p_OkVisible,
                               bool p_cancelVisible, bool p_yesVisible, bool p_noVisible,
                               bool p_delay) {
    printstart::showForJob(this, p_message, p_type, p_OkVisible, p_cancelVisible, p_yesVisible,
                           p_noVisible, p_delay);
}

void tavinP::setDialogExec(const QPointer<printControl>& job, const QString& p_message, int p_type,
                           bool p_OkVisible, bool p_cancelVisible, bool p_yesVisible,
                           bool p_noVisible, bool p_delay) {
    printstart::askForJob(this, job, p_message, p_type, p_OkVisible, p_cancelVisible, p_yesVisible,
                          p_noVisible, p_delay);
}
