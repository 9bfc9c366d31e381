// The small commands of the main window: the Help menu (about box, shortcut help, update check,
// FAQ page), the two hidden version entries, the print-direction optimiser's opening and the
// support brush size.

#include <QOpenGLContext>
#include <cstdio>

#include "analysis/optimized_dialog.h"
#include "app/dialogs/information_dialog.h"
#include "app/dialogs/shortcut_info_dialog.h"
#include "app/mainwindow/tavinp.h"
#include "app/web/check_version.h"
#include "app/web/web_control.h"
#include "profiles/machine_profile.h"
#include "widgets/common_dialog.h"

namespace {

// Shows text as an information box with OK; an empty text still gives a box that can be closed.
void showInformation(QWidget* parent, const QString& text) {
    commonDialog box(parent);
    box.setDialogContents(text, 1, true);
    box.exec();
}

}  // namespace

void tavinP::makeViewContextCurrent() {
    // The version that matters is the 3D view's; it has a context once it has been shown.
    if (ui.viewer->context() && ui.viewer->context()->isValid()) ui.viewer->makeCurrent();
}

void tavinP::CheckOpenGLversion() {
    makeViewContextCurrent();
    showInformation(this, currentOpenGLVersionText());
}

void tavinP::ProgramVersion() { showInformation(this, QStringLiteral("ver : 0.487")); }

void tavinP::ShowInformationDialog() {
    makeViewContextCurrent();
    InformationDialog dialog(this);
}

void tavinP::ShowShortcutInfoDialog() { ShortcutInfoDialog dialog(this); }

void tavinP::ShowOptimizedDialog() {
    if (m_Scene.count() == 0) {
        commonDialog box(this, tr("MainMsgQ"), 2, true, false, false, false, false, false);
        std::printf("no model!\n");
        std::fflush(stdout);
        return;
    }
    const int selected = ui.viewer->selectedIndex;
    if (selected < 0 || selected >= m_Scene.count()) {
        std::printf("no model selected!\n");
        std::fflush(stdout);
        commonDialog box(this, tr("MainMsgF"), 2, true, false, false, false, false, false);
        return;
    }
    // Modal without blocking: the window keeps no hold on it, and takes no dropped files until
    // its destruction (optimizedDialogDestroyed).
    auto* dialog = new OptimizedDialog(this, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->show();
    setAcceptDrops(false);
}

void tavinP::optimizedDialogDestroyed() { setAcceptDrops(true); }

void tavinP::chkVersion() { new checkVersion(this, getFileVersion(), true); }

void tavinP::faqOpen() {
    webControl control;
    control.faqOpen(currentMachineProfile.company.value);
}

void tavinP::setBrushRadius(int r_int) {
    // Support grid cells around the pointer: entry "1" (index 0) paints 4, each further entry
    // 4 more.
    m_Processor.supportEditLayer.setBrushRadius(4 * r_int + 4);
}
