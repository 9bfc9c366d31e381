// The three view modes of the window (normal, support edit, layer), the controls each mode
// enables, the menus and context-menu entries that follow the selection, and the window events
// that close the floating windows. GUI thread only.

#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>

#include "app/mainwindow/tavinp.h"
#include "widgets/common_dialog.h"
#include "widgets/icon_dialog.h"

namespace {

// The label beside the colour-by-layer switch: white while off, cyan while on.
QString coloredLayerLabel(bool on, const QString& text) {
    // Builds a centred rich-text paragraph whose span colour follows the switch. The text is
    // appended after arg(), so any % in it is kept as is. For on=true and "Layer Color" the result
    // is <p align=center><span style=color:#00f0d4;>Layer Color</span></p>.
    return QStringLiteral("<p align=center><span style=color:%1;>")
               .arg(on ? QStringLiteral("#00f0d4") : QStringLiteral("#ffffff")) +
           text + QStringLiteral("</span></p>");
}

// Builds a commonDialog for text with the same kind value 2 that showSlicingNotices passes. Unlike
// there, exec is not called here and nothing is read back, so callers get no answer.
void showAlert(QWidget* parent, const QString& text) {
    commonDialog box(parent, text, 2, true, false, false, false, false, false);
}

}  // namespace

// Runs at the start of every mode switch and on resize, removing both the transform panel and the
// cartridge panels. moveEvent closes only the cartridge panels.
void tavinP::closeFloatingWindows() {
    deleteTransformDialog();
    closeCartridgePanels();
}

// toggleSwitch flips the state, so the isOn check makes this a no-op while the switch is already
// off.
void tavinP::turnColoredLayerOff() {
    if (ui.btn_coloredLayer->isOn()) ui.btn_coloredLayer->toggleSwitch();
}

// Stops at the first model marked outOfRange; an empty scene gives false.
bool tavinP::anyModelOutOfBed() const {
    for (const zelkVolume* volume : m_Scene.models()) {
        if (volume->placement.outOfRange) return true;
    }
    return false;
}

// The switch and replication states are read once here. The three buttons are matched by pointer;
// any other button only reaches the menu and selection updates at the end.
void tavinP::setViewerUI(QPushButton* button) {
    const bool switchOn = ui.btn_coloredLayer->isOn();
    const bool replication = ui.actionReplication_Print->isChecked();
    const QString replicationText = replication ? tr("Replication Print Mode") : QString();
    if (button == ui.normalViewer) {
        ui.normalViewer->setChecked(true);
        ui.editViewer->setChecked(false);
        ui.layerViewer->setChecked(false);
        ui.layerFrame->setVisible(false);
        ui.editFrame->setVisible(false);
        ui.frm_switch->setVisible(true);
        ui.actionLoad_GCode->setEnabled(true);
        // In the normal view the Normal action is usable only while the switch is on. Choosing it
        // then goes through setNormalViewerMode's colour-by-layer branch.
        ui.actionNormal_Viewer->setEnabled(switchOn);
        ui.actionEdit_Support->setEnabled(true);
        ui.actionLayer_Viewer->setEnabled(true);
        // Models are not moved while the colour-by-layer panel plans by height.
        for (QAction* action : {ui.actionPosition, ui.actionScale, ui.actionRotation})
            action->setEnabled(!switchOn);
        for (QPushButton* transform : {ui.move, ui.scale, ui.rotate})
            transform->setEnabled(!switchOn);
        // Needs the switch off and at least two cartridges: with m_CartridgeCount 1 the action
        // stays disabled.
        ui.actionReplication_Print->setEnabled(!switchOn && m_CartridgeCount >= 2);
        ui.printString->setText(replicationText);
        ui.lab_coloredLayer->setText(coloredLayerLabel(switchOn, tr("Layer Color")));
        updateCartridgeButton();
        // With the switch on, colour and focus are left to the colour-by-layer panel.
        if (!switchOn) {
            setVolumeColor();
            ui.viewer->setFocus(Qt::OtherFocusReason);
        }
    } else if (button == ui.editViewer) {
        // A scene that cannot be prepared shows no supports; the view mode is still applied.
        EditSupport();
        ui.normalViewer->setChecked(false);
        ui.editViewer->setChecked(true);
        ui.layerViewer->setChecked(false);
        ui.layerFrame->setVisible(false);
        ui.editFrame->setVisible(true);
        ui.frm_switch->setVisible(false);
        ui.actionNormal_Viewer->setEnabled(true);
        ui.actionEdit_Support->setEnabled(false);
        ui.actionLayer_Viewer->setEnabled(true);
        for (QAction* action : {ui.actionPosition, ui.actionScale, ui.actionRotation})
            action->setEnabled(false);
        for (QPushButton* transform : {ui.move, ui.scale, ui.rotate}) transform->setEnabled(false);
        ui.actionReplication_Print->setEnabled(false);
        ui.printString->clear();
        updateCartridgeButton();
        setVolumeColor();
    } else if (button == ui.layerViewer) {
        ui.normalViewer->setChecked(false);
        ui.editViewer->setChecked(false);
        ui.layerViewer->setChecked(true);
        ui.layerFrame->setVisible(true);
        ui.editFrame->setVisible(false);
        ui.frm_switch->setVisible(false);
        ui.actionNormal_Viewer->setEnabled(true);
        ui.actionEdit_Support->setEnabled(true);
        ui.actionLayer_Viewer->setEnabled(false);
        for (QAction* action : {ui.actionPosition, ui.actionScale, ui.actionRotation})
            action->setEnabled(false);
        for (QPushButton* transform : {ui.move, ui.scale, ui.rotate}) transform->setEnabled(false);
        ui.actionReplication_Print->setEnabled(false);
        updateCartridgeButton();
    }
    // Runs for every button. checkVolumeSelection returns at once in the edit and layer views,
    // because both disable ui.move above.
    updateMenuState();
    checkVolumeSelection();
}

// Three cases. In the normal view with the switch off, the button shows only for more than one
// cartridge without replication: with 2 cartridges and replication checked it hides and an open
// selection dialog closes. In the normal view with the switch on it always shows. In the other
// views the panels close and it hides.
void tavinP::updateCartridgeButton() {
    const bool switchOn = ui.btn_coloredLayer->isOn();
    if (ui.normalViewer->isChecked() && !switchOn) {
        const bool visible = m_CartridgeCount > 1 && !ui.actionReplication_Print->isChecked();
        if (!visible && m_SelectCartridgeDlg) m_SelectCartridgeDlg->close();
        ui.Button_SelectCartridge->setVisible(visible);
    } else if (ui.normalViewer->isChecked()) {
        ui.Button_SelectCartridge->setVisible(true);
    } else {
        closeCartridgePanels();
        ui.Button_SelectCartridge->setVisible(false);
    }
}

// The range check on the selected volume runs before any view change.
void tavinP::setNormalViewerMode() {
    closeFloatingWindows();
    ui.viewer->checkVolumeInRange(ui.viewer->getSelectedVolume());
    if (!ui.normalViewer->isChecked()) setViewerUI(ui.normalViewer);
    // Read after the possible setViewerUI call. When normalViewer was unchecked, that call has
    // unchecked the other two, so previous ends as normalViewer; only when normalViewer was
    // already checked and another button still is does previous name that view.
    QPushButton* previous = ui.editViewer->isChecked()    ? ui.editViewer
                            : ui.layerViewer->isChecked() ? ui.layerViewer
                                                          : ui.normalViewer;
    // With no models, a switch that was on is turned off with an alert, and the previous view is
    // restored.
    if (m_Scene.count() == 0) {
        if (ui.btn_coloredLayer->isOn()) {
            turnColoredLayerOff();
            showAlert(this, tr("MainMsg_noLoaded"));
        }
        setViewerUI(previous);
    } else if (ui.btn_coloredLayer->isOn()) {
        // The early return skips the printString update below.
        if (anyModelOutOfBed()) {
            showAlert(this, tr("MainMsgB"));
            setViewerUI(previous);
            turnColoredLayerOff();
            return;
        }
        setViewerUI(ui.normalViewer);
        // The colour-by-layer panel opens only after the normal view's controls are set.
        openColoredLayerDialog();
    } else {
        setViewerUI(ui.normalViewer);
        ui.viewer->update();
    }
    ui.printString->setText(ui.actionReplication_Print->isChecked() ? tr("Replication Print Mode")
                                                                    : QString());
}

// Follows setNormalViewerMode's pattern; an empty scene restores the previous view without an
// alert.
void tavinP::setEditViewerMode() {
    closeFloatingWindows();
    if (!ui.editViewer->isChecked()) setViewerUI(ui.editViewer);
    QPushButton* previous = ui.normalViewer->isChecked()  ? ui.normalViewer
                            : ui.layerViewer->isChecked() ? ui.layerViewer
                                                          : ui.editViewer;
    if (m_Scene.count() == 0) {
        setViewerUI(previous);
    } else if (anyModelOutOfBed()) {
        showAlert(this, tr("MainMsgB"));
        setViewerUI(previous);
        return;
    } else {
        // Any multiple selection is dropped before the edit view is entered.
        ui.viewer->multiSelection.clear();
        setViewerUI(ui.editViewer);
    }
    ui.printString->setText(ui.actionReplication_Print->isChecked() ? tr("Replication Print Mode")
                                                                    : QString());
}

void tavinP::setLayerViewerMode() {
    closeFloatingWindows();
    // A click that unchecked the checked layer button: the layer view stays, sliced as it is.
    if (!ui.layerViewer->isChecked()) {
        setViewerUI(ui.layerViewer);
        return;
    }
    // Already in the layer view with layers of the scene as it is (a print job that has just
    // sliced asks for the view): slicing again would replace the file the job is sending.
    if (ui.layerFrame->isVisibleTo(this) && !m_ShowsLoadedGcode && finishedGcodeCurrent()) {
        setViewerUI(ui.layerViewer);
        return;
    }
    QPushButton* previous = ui.normalViewer->isChecked() ? ui.normalViewer
                            : ui.editViewer->isChecked() ? ui.editViewer
                                                         : ui.layerViewer;
    // The count test short-circuits, so Slice never runs on an empty scene; a failed slice also
    // restores the previous view.
    if (m_Scene.count() == 0 || !Slice()) {
        setViewerUI(previous);
        return;
    }
    setViewerUI(ui.layerViewer);
    // The raft warning comes before the thin-region and overhang notices.
    if (m_Processor.raftWarning) showAlert(this, tr("MainMsg_SlicingRaftPathWarning"));
    showSlicingNotices();
    ui.viewer->update();
}

void tavinP::toolpathsOutdated() {
    // A run under way fills the preview anew, one that ended since has filled it; another
    // view does not show it.
    if (m_IsSlicing || ui.viewer->toolpathPreview.layerCount() > 0 || !ui.layerViewer->isChecked())
        return;
    // The models the user changed are shown again, where they are now.
    if (m_ShowsLoadedGcode) {
        // setNormalViewUI leaves the G-code preview and turns the switch off before switching
        // views.
        setNormalViewUI();
    } else {
        setNormalViewerMode();
    }
}

void tavinP::showSlicingNotices() {
    const bool thin = m_Processor.thinRegionFound;
    const bool overhang = m_Processor.overhangWithoutSupport;
    // Once m_HideSlicingNotice is set, this return keeps the box from running again, so the flag
    // is never cleared here.
    if (m_HideSlicingNotice || (!thin && !overhang)) return;
    QString text;
    if (thin && overhang) {
        // With both findings, the two messages are shown on separate lines in one box.
        text = tr("MainMsgT") + QLatin1Char('\n') + tr("MainMsgV");
    } else {
        text = thin ? tr("MainMsgT") : tr("MainMsgV");
    }
    commonDialog box(this);
    box.setDialogContents(text, 2, true, false, false, false, false);
    box.setCheckbox(true, tr("MainMsgU"), true);
    box.exec();
    // The checkbox state after exec decides whether later slices show notices.
    m_HideSlicingNotice = box.checkboxChecked;
}

// Checking the button first lets the mode method see what a click leaves: setViewerUI is skipped
// before previous is read.
void tavinP::setNormalViewerModeForAction() {
    ui.normalViewer->setChecked(true);
    setNormalViewerMode();
}

void tavinP::setEditViewerModeForAction() {
    ui.editViewer->setChecked(true);
    setEditViewerMode();
}

// With layerViewer checked first, the unchecked-click return in setLayerViewerMode does not fire.
void tavinP::setLayerViewerModeForAction() {
    ui.layerViewer->setChecked(true);
    setLayerViewerMode();
}

void tavinP::setNormalViewUI() {
    leaveGcodePreview();
    // The switch goes off before the mode switch, so setNormalViewerMode takes its plain branch
    // and opens no colour-by-layer panel.
    turnColoredLayerOff();
    setNormalViewerMode();
    ui.viewer->update();
    ui.viewer->setFocus(Qt::OtherFocusReason);
}

void tavinP::checkVolumeSelection() {
    // Outside the plain normal view and while the analysis holds the window nothing changes.
    if (!ui.move->isEnabled()) return;
    Viewer* view = ui.viewer;
    // none means neither a single index nor any multiple selection.
    const bool none = view->selectedIndex < 0 && view->multiSelection.isEmpty();
    const bool several = view->isMultiSelected();
    if (none) {
        ui.menuAnalysis->setEnabled(false);
        view->setEnabled_contextMenu_CenterOnPlatform(true);
        view->setEnabled_contextMenu_MultiplyObject(true);
        view->setEnabled_contextMenu_MergeObjects(false);
        view->setEnabled_contextMenu_SplitObjects(false);
        ui.actionScale->setEnabled(true);
        ui.scale->setEnabled(true);
    } else if (several) {
        ui.menuAnalysis->setEnabled(false);
        view->setEnabled_contextMenu_CenterOnPlatform(false);
        view->setEnabled_contextMenu_MultiplyObject(false);
        view->setEnabled_contextMenu_MergeObjects(true);
        view->setEnabled_contextMenu_SplitObjects(false);
        // Scale is turned off only when the selected scales differ; with equal scales the scale
        // controls keep their current state.
        if (!view->hasSameScaleSelection()) {
            ui.actionScale->setEnabled(false);
            ui.scale->setEnabled(false);
        }
    } else {
        ui.menuAnalysis->setEnabled(true);
        view->setEnabled_contextMenu_CenterOnPlatform(true);
        view->setEnabled_contextMenu_MultiplyObject(true);
        view->setEnabled_contextMenu_MergeObjects(false);
        // Split is offered only for a single selection that the viewer reports as splittable.
        view->setEnabled_contextMenu_SplitObjects(view->isSelectedVolumeSplittable());
        ui.actionScale->setEnabled(true);
        ui.scale->setEnabled(true);
    }
    // Scale is forced off in the edit and layer views whatever the selection.
    if (ui.editViewer->isChecked() || ui.layerViewer->isChecked()) {
        ui.actionScale->setEnabled(false);
        ui.scale->setEnabled(false);
    }
}

void tavinP::setActiveMainControls(bool enable) {
    menuBar()->setEnabled(enable);
    // Enables all ten controls, the three transform buttons included, whatever the current view.
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.loadIcon, ui.settingIcon, ui.normalViewer, ui.editViewer, ui.layerViewer, ui.move,
             ui.scale, ui.rotate, ui.print, ui.btn_coloredLayer}) {
        control->setEnabled(enable);
    }
}

void tavinP::setVolumeColor() {
    // Normal view with the switch off only repaints. The edit view sets one model colour first.
    // The layer view, or the normal view with the switch on, changes nothing here.
    if (ui.normalViewer->isChecked() && !ui.btn_coloredLayer->isOn()) {
        ui.viewer->update();
    } else if (ui.editViewer->isChecked()) {
        ui.viewer->setModelColor(68, 162, 255);
        ui.viewer->update();
    }
}

void tavinP::moveEvent(QMoveEvent* event) {
    // The transform panel is a child of the central widget and moves with the window; only the
    // cartridge panels are closed.
    closeCartridgePanels();
    QMainWindow::moveEvent(event);
}

void tavinP::resizeEvent(QResizeEvent* event) {
    // The transform panel's place was computed from the tool column when it was docked, so a
    // resize closes it too.
    closeFloatingWindows();
    QMainWindow::resizeEvent(event);
}

void tavinP::mousePressEvent(QMouseEvent* event) {
    Viewer* view = ui.viewer;
    if (view->focusGained) {
        // Maps the press from window coordinates to view coordinates through global coordinates.
        const QPoint point = view->mapFromGlobal(mapToGlobal(event->pos()));
        // A press beside the view (on a panel or the column) picks nothing.
        if (view->rect().contains(point)) view->pickAt(point);
        // focusGained is used once: it is cleared and the view repainted even when the press lies
        // outside the view.
        view->focusGained = false;
        view->update();
    }
    QMainWindow::mousePressEvent(event);
}
