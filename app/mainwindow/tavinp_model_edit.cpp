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
#include "base/shortage_end.h"
#include "scene/model_edit.h"
#include "widgets/common_dialog.h"

namespace {

// Far outside every occupancy image: a parked copy neither blocks nor is found.
const qglviewer::Vec kParking(-1000.0, -1000.0, 0.0);

}  // namespace

// The scene as an edit found it, to put back when memory runs short in the middle of the edit:
// the models in their order with their placements and range flags, the selection, and what a
// split or merge replaced in a model's mesh. A replaced mesh is kept by moving its arrays here,
// never by copying them, so that an edit needs no more memory than it did without this; the
// engine's layers are not kept, as the next slicing run makes them anew. Everything else it
// needs to put the scene back is taken when it is made, so that a shortage then only refuses the
// edit, and putting back allocates nothing.
class EditRestorePoint {
public:
    // changed: the scene indices of the models whose mesh the edit may change; a record for
    // each is made room for now.
    EditRestorePoint(VolumeContainer& scene, const Viewer& view, const QList<int>& changed)
        : scene_(scene),
          models_(scene.models()),
          selected_(view.selectedIndex),
          multiSelection_(view.multiSelection) {
        placements_.reserve(models_.size());
        for (const zelkVolume* model : models_)
            placements_.push_back(Placement::of(model->placement));
        restored_.reserve(models_.size());
        meshes_.reserve(static_cast<std::size_t>(changed.size()));
    }

    // Before the model's mesh is replaced: its arrays move here, leaving it without a mesh.
    void keepMesh(zelkVolume& model) {
        KeptMesh& kept = record(model);
        kept.whole = true;
        kept.vertices = std::move(model.vertices);
        kept.faces = std::move(model.faces);
        kept.parts = std::move(model.parts);
        kept.worldVertices = std::move(model.worldVertices);
        model.vertices.clear();
        model.faces.clear();
        model.parts.clear();
        model.worldVertices.clear();
    }

    // Before more vertices, faces and parts are appended to the model: their counts now.
    void keepCounts(zelkVolume& model) { record(model); }

    // The models back in their order, each mesh as it was and each model where it stood (the
    // ones in the scene and the ones the edit took out into removed); models the edit added are
    // destroyed. The support data and the dirty flag are the scene's as they are.
    void restore(Viewer& view, std::vector<std::unique_ptr<zelkVolume>>& removed) {
        // Latest first, so that a model changed twice ends as it was before the first change.
        for (auto kept = meshes_.rbegin(); kept != meshes_.rend(); ++kept) {
            if (std::find(models_.begin(), models_.end(), kept->model) != models_.end())
                kept->putBack();
        }
        std::vector<std::unique_ptr<zelkVolume>> now;
        scene_.swapModels(now);
        for (std::size_t i = 0; i < models_.size(); ++i) {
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
        meshes_.clear();
        try {
            scene_.updateBounds();
            view.selectVolume(selected_);
            view.multiSelection = multiSelection_;
        } catch (const std::bad_alloc&) {
        }
    }

private:
    // One model's mesh before a split replaced it (whole) or a merge appended to it (counts).
    struct KeptMesh {
        zelkVolume* model = nullptr;
        bool whole = false;
        std::vector<MeshVertex> vertices;
        std::vector<MeshFace> faces;
        std::vector<MeshPart> parts;
        std::vector<Point3d> worldVertices;
        std::size_t vertexCount = 0;
        std::size_t faceCount = 0;
        std::size_t partCount = 0;
        QVector3D localCentre;

        // Moving the arrays back and cutting appended ones short free memory and take none.
        void putBack() {
            if (whole) {
                model->vertices = std::move(vertices);
                model->faces = std::move(faces);
                model->parts = std::move(parts);
                model->worldVertices = std::move(worldVertices);
            } else {
                cut(model->vertices, vertexCount);
                cut(model->faces, faceCount);
                cut(model->parts, partCount);
            }
            // The split dropped the model's layers with its mesh: the next run slices it anew.
            // The display buffers are marked stale with the placement.
            model->placement.localCentre = localCentre;
        }
        template <typename T>
        static void cut(std::vector<T>& list, std::size_t count) {
            if (list.size() > count)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(count), list.end());
        }
    };

    KeptMesh& record(zelkVolume& model) {
        KeptMesh& kept = meshes_.emplace_back();
        kept.model = &model;
        kept.vertexCount = model.vertices.size();
        kept.faceCount = model.faces.size();
        kept.partCount = model.parts.size();
        kept.localCentre = model.placement.localCentre;
        return kept;
    }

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
    std::vector<KeptMesh> meshes_;
    std::vector<std::unique_ptr<zelkVolume>> restored_;
    int selected_;
    QList<int> multiSelection_;
};

bool tavinP::runModelEdit(const QList<int>& changed, const std::function<void()>& edit) {
    if (m_InModelEdit) {
        edit();
        return true;
    }
    // Cleared however the edit ends.
    struct Inside {
        bool& flag;
        EditRestorePoint*& restorePoint;
        ~Inside() {
            flag = false;
            restorePoint = nullptr;
        }
    };
    std::unique_ptr<EditRestorePoint> before;
    try {
        before = std::make_unique<EditRestorePoint>(m_Scene, *ui.viewer, changed);
        m_RemovedByEdit.clear();
        m_RemovedByEdit.reserve(static_cast<std::size_t>(m_Scene.count()));
        {
            const Inside inside{m_InModelEdit, m_EditRestorePoint};
            m_InModelEdit = true;
            m_EditRestorePoint = before.get();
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
        } catch (const std::bad_alloc&) {
        }
        shortageend::throughToolkit([this] { ui.viewer->update(); });
        return false;
    }
}

bool tavinP::runPlacementEdit(const std::function<void()>& edit) { return runModelEdit({}, edit); }

void tavinP::DeleteSelectedVolume() { DeleteVolume(ui.viewer->selectedIndex); }

void tavinP::removeModels(QList<int> indices) {
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    // The room for them was made before the edit began (or here, before any is taken out, for
    // an edit that added models first): taking them out takes no memory.
    m_RemovedByEdit.reserve(m_RemovedByEdit.size() + static_cast<std::size_t>(indices.size()));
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
        others.append(selected[i]);
    }
    int merged = first;
    if (!others.isEmpty()) {
        // The first model's arrays grow in place: what it had before is its counts now. The
        // others leave the scene whole, kept until the edit has ended.
        if (m_EditRestorePoint) m_EditRestorePoint->keepCounts(*target);
        for (int i : std::as_const(others)) {
            // The appended mesh keeps its own coordinates under the first model's placement.
            target->append(*m_Scene.getVolume(i));
            if (i < first) --merged;
        }
        target->relink();
        removeModels(others);
        m_Scene.discardSupport();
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
    // The model's own arrays move to the restore point, not copied: a split needs the memory of
    // the model and its pieces, no more.
    if (m_EditRestorePoint) m_EditRestorePoint->keepMesh(*model);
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
