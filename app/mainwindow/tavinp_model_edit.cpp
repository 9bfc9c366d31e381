// The model edit commands of the main window: deleting one, the selection or every model,
// merging the selection, copying and splitting the selected model. Placement belongs to the
// 3D view; the mesh operations to the model.

#include <algorithm>

#include "app/mainwindow/tavinp.h"
#include "scene/model_edit.h"

namespace {

// Far outside every occupancy image: a parked copy neither blocks nor is found.
const qglviewer::Vec kParking(-1000.0, -1000.0, 0.0);

}  // namespace

void tavinP::DeleteSelectedVolume() { DeleteVolume(ui.viewer->selectedIndex); }

void tavinP::DeleteVolume(int index) {
    if (index < 0 || index >= m_Scene.count()) return;
    Viewer* view = ui.viewer;
    if (view->isMultiSelected()) {
        QList<int> selected = view->multiSelection;
        view->multiSelection.clear();
        std::sort(selected.begin(), selected.end(), std::greater<int>());
        for (int i : selected) m_Scene.removeVolume(i);
        m_Scene.updateBounds();
    } else {
        m_Processor.removeModel(index);
    }
    view->selectVolume(-1);
    view->update();
    updateMenuState();
}

void tavinP::DeleteVolume_All() {
    Viewer* view = ui.viewer;
    view->multiSelection.clear();
    m_Processor.removeAllModels();
    view->selectVolume(-1);
    view->update();
    updateMenuState();
    setNormalViewUI();
    m_HideSlicingNotice = false;
}

void tavinP::MergingSelectedObjectes() {
    Viewer* view = ui.viewer;
    const QList<int> selected = view->multiSelection;
    if (selected.isEmpty()) return;
    view->multiSelection.clear();
    const int first = selected.front();
    zelkVolume* target = m_Scene.getVolume(first);
    if (!target) return;
    QList<int> others;
    for (int i = 1; i < selected.size(); ++i) {
        const zelkVolume* other = m_Scene.getVolume(selected[i]);
        if (!other || other == target || others.contains(selected[i])) continue;
        // The appended mesh keeps its own coordinates under the first model's placement.
        target->append(*other);
        others.append(selected[i]);
    }
    if (!others.isEmpty()) target->relink();
    std::sort(others.begin(), others.end(), std::greater<int>());
    int merged = first;
    for (int i : others) {
        if (i < first) --merged;
        m_Scene.removeVolume(i);
    }
    view->selectVolume(merged);
    view->OnPlatform();
    view->checkVolumeInRange(view->getSelectedVolume());
    view->update();
}

void tavinP::MultiplySelectedObject(int num) {
    Viewer* view = ui.viewer;
    const int original = view->selectedIndex;
    const zelkVolume* source = m_Scene.getVolume(original);
    if (num < 1 || !source) return;
    const qglviewer::Vec p = source->placement.frame.position();
    for (int n = 0; n < num; ++n) {
        m_Scene.appendVolume(*m_Scene.getVolume(original));
        const int index = m_Scene.count() - 1;
        zelkVolume& copy = *m_Scene.getVolume(index);
        copy.relink();
        view->selectVolume(index);
        copy.placement.frame.setPosition(kParking);
        copy.placement.moved = true;
        view->OnPlatform();
        view->findEmptySpace(QVector3D(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f));
        copy.placement.referenceFrame.setPosition(copy.placement.frame.position());
    }
    view->selectVolume(original);
    view->toolpathPreview.clear();
    // The copies and their names show at once, not at the view's next mouse event; the menus
    // follow the grown scene.
    updateMenuState();
    checkVolumeSelection();
    view->update();
}

void tavinP::SplitSelectedObject() {
    Viewer* view = ui.viewer;
    const int index = view->selectedIndex;
    zelkVolume* model = m_Scene.getVolume(index);
    if (!model) return;
    std::vector<zelkVolume> pieces = splitIntoShells(*model);
    if (pieces.empty()) return;
    // The selected model takes the first piece's mesh; its own placement stays.
    zelkVolume& first = pieces.front();
    const QVector3D oldCentre = model->placement.localCentre;
    model->vertices = std::move(first.vertices);
    model->faces = std::move(first.faces);
    model->parts = std::move(first.parts);
    model->worldVertices.clear();
    model->layers.clear();
    model->relink();
    // The mesh is drawn about its new box centre: the frame follows that centre (scaled and
    // turned as the model is), so the piece stays where it stood instead of taking the whole
    // model's place, perhaps on a neighbour.
    const VboVolume& kept = model->placement;
    const QVector3D shift =
        (kept.pendingScaleMatrix * kept.bakedScaleMatrix).mapVector(kept.localCentre - oldCentre);
    const qglviewer::Vec step =
        kept.frame.inverseTransformOf(qglviewer::Vec(shift.x(), shift.y(), shift.z()));
    model->placement.translate(step.x, step.y, step.z);
    view->OnPlatform();
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        m_Scene.appendVolume(std::move(pieces[k]));
        const int added = m_Scene.count() - 1;
        zelkVolume& piece = *m_Scene.getVolume(added);
        piece.relink();
        view->selectVolume(added);
        view->OnPlatform();
        view->findEmptySpace();
        piece.placement.referenceFrame.setPosition(piece.placement.frame.position());
    }
    // The pieces show at once, whichever command split: the S key, the view's context menu
    // (whose closing repaints only what the menu covered) or another caller.
    view->update();
}
