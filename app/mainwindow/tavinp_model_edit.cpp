// The model edit commands of the main window: deleting one, the selection or every model,
// merging the selection, copying and splitting the selected model. Placement belongs to the
// 3D view; the mesh operations to the model.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "app/mainwindow/tavinp.h"
#include "base/daily_log.h"
#include "scene/model_edit.h"
#include "widgets/common_dialog.h"

namespace {

// Far outside every occupancy image: a parked copy neither blocks nor is found.
const qglviewer::Vec kParking(-1000.0, -1000.0, 0.0);

// The scene as an edit found it, to put back when memory runs short in the middle of the edit:
// the models in their order with their placements and range flags, whole copies of the models
// whose mesh the edit changes or destroys, and the selection. Everything it needs to put the
// scene back is taken when it is made, so that a shortage then only refuses the edit.
class EditRestorePoint {
public:
    // changed: the scene indices of the models whose mesh the edit may change or remove.
    EditRestorePoint(VolumeContainer& scene, const Viewer& view, const QList<int>& changed)
        : scene_(scene),
          models_(scene.models()),
          selected_(view.selectedIndex),
          multiSelection_(view.multiSelection) {
        placements_.reserve(models_.size());
        copies_.resize(models_.size());
        for (std::size_t i = 0; i < models_.size(); ++i) {
            placements_.push_back(Placement::of(models_[i]->placement));
            if (changed.contains(static_cast<int>(i)))
                copies_[i] = std::make_unique<zelkVolume>(*models_[i]);
        }
        restored_.reserve(models_.size());
    }

    // The models back in their order: a copied one as copied, the others (in the scene or
    // among removed, the ones the edit took out) with their placements; models the edit added
    // are destroyed. The support data and the dirty flag are the scene's as they are.
    void restore(Viewer& view, std::vector<std::unique_ptr<zelkVolume>>& removed) {
        std::vector<std::unique_ptr<zelkVolume>> now;
        scene_.swapModels(now);
        for (std::size_t i = 0; i < models_.size(); ++i) {
            if (copies_[i]) {
                restored_.push_back(std::move(copies_[i]));
                continue;
            }
            for (auto* list : {&now, &removed}) {
                for (std::unique_ptr<zelkVolume>& model : *list) {
                    if (model.get() != models_[i]) continue;
                    placements_[i].putBack(model->placement);
                    restored_.push_back(std::move(model));
                    break;
                }
            }
        }
        removed.clear();
        scene_.swapModels(restored_);
        // Relinking a copy rebuilds its centre and bounds: memory it may not get leaves the
        // copy as it is, to be relinked by the next edit.
        try {
            for (std::size_t i = 0; i < models_.size(); ++i) {
                zelkVolume* model = scene_.getVolume(static_cast<int>(i));
                if (model && model != models_[i]) {
                    model->relink();
                    placements_[i].putBack(model->placement);
                }
            }
            scene_.updateBounds();
            view.selectVolume(selected_);
            view.multiSelection = multiSelection_;
        } catch (const std::bad_alloc&) {
        }
    }

private:
    // Where a model stands, with what the range check and the bounds made of it and the
    // flags that tell the next run what changed.
    struct Placement {
        VboVolume record;  // its frames and scale
        qglviewer::Quaternion rememberedOrientation;
        QVector3D size;
        QVector3D worldMin;
        QVector3D worldMax;
        bool outOfRange = false;
        bool moved = false;
        bool rotated = false;
        bool scaled = false;
        static Placement of(const VboVolume& v) {
            Placement p;
            v.copyPlacementTo(p.record);
            p.rememberedOrientation = v.rememberedOrientation;
            p.size = v.size;
            p.worldMin = v.worldMin;
            p.worldMax = v.worldMax;
            p.outOfRange = v.outOfRange;
            p.moved = v.moved;
            p.rotated = v.rotated;
            p.scaled = v.scaled;
            return p;
        }
        void putBack(VboVolume& v) const {
            record.copyPlacementTo(v);
            v.rememberedOrientation = rememberedOrientation;
            v.size = size;
            v.worldMin = worldMin;
            v.worldMax = worldMax;
            v.outOfRange = outOfRange;
            // Flags an edit cleared are set again; ones it set stay: at worst the next run
            // takes a model for changed that is not.
            v.moved = v.moved || moved;
            v.rotated = v.rotated || rotated;
            v.scaled = v.scaled || scaled;
            v.markDisplayStale();
        }
    };

    VolumeContainer& scene_;
    std::vector<zelkVolume*> models_;
    std::vector<Placement> placements_;
    std::vector<std::unique_ptr<zelkVolume>> copies_;
    std::vector<std::unique_ptr<zelkVolume>> restored_;
    int selected_;
    QList<int> multiSelection_;
};

}  // namespace

bool tavinP::runModelEdit(const QList<int>& changed, const std::function<void()>& edit) {
    if (m_InModelEdit) {
        edit();
        return true;
    }
    // Cleared however the edit ends.
    struct Inside {
        bool& flag;
        ~Inside() { flag = false; }
    };
    std::unique_ptr<EditRestorePoint> before;
    try {
        before = std::make_unique<EditRestorePoint>(m_Scene, *ui.viewer, changed);
        m_RemovedByEdit.clear();
        m_RemovedByEdit.reserve(static_cast<std::size_t>(m_Scene.count()));
        {
            const Inside inside{m_InModelEdit};
            m_InModelEdit = true;
            edit();
        }
        m_RemovedByEdit.clear();
        return true;
    } catch (const std::bad_alloc&) {
        std::printf("out of memory in a model edit!\n");
        std::fflush(stdout);
        if (before) before->restore(*ui.viewer, m_RemovedByEdit);
        m_RemovedByEdit.clear();
        before.reset();
        try {
            writeLog(QStringLiteral("model edit ended : out of memory"));
            commonDialog box(this, tr("MainMsg_EditOutOfMemory"), 2, true, false, false, false,
                             false, false);
            ui.viewer->update();
        } catch (const std::bad_alloc&) {
        }
        return false;
    }
}

bool tavinP::runPlacementEdit(const std::function<void()>& edit) { return runModelEdit({}, edit); }

void tavinP::DeleteSelectedVolume() { DeleteVolume(ui.viewer->selectedIndex); }

void tavinP::removeModels(QList<int> indices) {
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    // The room for them was made before the edit began: taking them out takes no memory.
    for (int i : indices) {
        if (std::unique_ptr<zelkVolume> model = m_Scene.takeVolume(i))
            m_RemovedByEdit.push_back(std::move(model));
    }
}

void tavinP::DeleteVolume(int index) {
    if (index < 0 || index >= m_Scene.count()) return;
    // The models stay whole until the selection, the menus and the view have followed: a
    // shortage on the way puts them back with the support data they had.
    runModelEdit({}, [this, index] {
        Viewer* view = ui.viewer;
        if (view->isMultiSelected()) {
            const QList<int> selected = view->multiSelection;
            removeModels(selected);
            view->multiSelection.clear();
        } else {
            removeModels({index});
            m_Processor.modelsRemoved();
        }
        m_Scene.updateBounds();
        view->selectVolume(-1);
        view->update();
        updateMenuState();
        m_Scene.discardSupport();
    });
}

void tavinP::DeleteVolume_All() {
    runModelEdit({}, [this] {
        Viewer* view = ui.viewer;
        QList<int> all;
        all.reserve(m_Scene.count());
        for (int i = 0; i < m_Scene.count(); ++i) all.append(i);
        removeModels(all);
        view->multiSelection.clear();
        m_Processor.modelsRemoved();
        view->selectVolume(-1);
        view->update();
        updateMenuState();
        setNormalViewUI();
        m_HideSlicingNotice = false;
        m_Scene.discardSupport();
    });
}

void tavinP::MergingSelectedObjectes() {
    const QList<int> selected = ui.viewer->multiSelection;
    if (selected.isEmpty()) return;
    runModelEdit(selected, [this, selected] { mergeModels(selected); });
}

void tavinP::mergeModels(const QList<int>& selected) {
    Viewer* view = ui.viewer;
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
    if (num < 1 || !m_Scene.getVolume(ui.viewer->selectedIndex)) return;
    runModelEdit({}, [this, num] { copyModel(num); });
}

void tavinP::copyModel(int num) {
    Viewer* view = ui.viewer;
    const int original = view->selectedIndex;
    const zelkVolume* source = m_Scene.getVolume(original);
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
    const int index = ui.viewer->selectedIndex;
    if (!m_Scene.getVolume(index)) return;
    runModelEdit({index}, [this] { splitModel(); });
}

void tavinP::splitModel() {
    Viewer* view = ui.viewer;
    const int index = view->selectedIndex;
    zelkVolume* model = m_Scene.getVolume(index);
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
