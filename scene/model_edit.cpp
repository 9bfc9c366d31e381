#include "scene/model_edit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>

#include "engine/volume_container.h"
#include "slicer/slicing_run.h"

namespace {

using Clock = std::chrono::steady_clock;

int elapsedMs(Clock::time_point start) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The face indices of part k: from the previous part's end (0 for the first) to its own.
std::vector<std::int32_t> facesOfPart(const zelkVolume& model, std::size_t k) {
    const std::int32_t begin = k == 0 ? 0 : model.parts[k - 1].faceEnd;
    const std::int32_t end = std::min<std::int32_t>(model.parts[k].faceEnd,
                                                    static_cast<std::int32_t>(model.faces.size()));
    std::vector<std::int32_t> faces;
    for (std::int32_t f = begin; f < end; ++f) faces.push_back(f);
    return faces;
}

// Moving a model into a list detaches its placement record again: the pieces are relinked
// once the list is complete.
void relinkAll(std::vector<zelkVolume>& pieces) {
    for (zelkVolume& piece : pieces) piece.relink();
}

// The shells of a one-part model whose neighbours were rebuilt by extractFaces, so that faces
// meeting at the same corner positions are linked, each extracted with part 0; the model
// itself, copied, when it has fewer than two.
void appendShells(const zelkVolume& model, std::vector<zelkVolume>& pieces) {
    std::vector<std::int32_t> labels;
    const int count = model.labelConnectedParts(labels);
    if (count < 2) {
        pieces.emplace_back(model);
        return;
    }
    std::vector<std::vector<std::int32_t>> faces(static_cast<std::size_t>(count));
    for (std::size_t f = 0; f < labels.size(); ++f) {
        faces[static_cast<std::size_t>(labels[f] - 1)].push_back(static_cast<std::int32_t>(f));
    }
    for (const std::vector<std::int32_t>& shell : faces) {
        zelkVolume piece;
        model.extractFaces(piece, shell, 0);
        pieces.push_back(std::move(piece));
    }
}

}  // namespace

std::vector<zelkVolume> splitIntoShells(const zelkVolume& model) {
    std::vector<zelkVolume> pieces;
    if (model.parts.size() < 2) {
        // The model's own neighbours come from its file, where one position may stand under
        // several vertices: its shells are labelled on a rebuilt copy of its faces.
        std::vector<std::int32_t> all(model.faces.size());
        std::iota(all.begin(), all.end(), 0);
        if (model.parts.empty() || all.empty()) {
            pieces.emplace_back(model);
        } else {
            zelkVolume whole;
            model.extractFaces(whole, all, 0);
            appendShells(whole, pieces);
            // One shell: the piece is the model itself, unchanged.
            if (pieces.size() == 1) {
                pieces.clear();
                pieces.emplace_back(model);
            }
        }
    } else {
        for (std::size_t k = 0; k < model.parts.size(); ++k) {
            zelkVolume part;
            model.extractFaces(part, facesOfPart(model, k), static_cast<int>(k));
            appendShells(part, pieces);
        }
    }
    relinkAll(pieces);
    return pieces;
}

std::vector<zelkVolume> splitIntoParts(const zelkVolume& model) {
    std::vector<zelkVolume> pieces;
    if (model.parts.size() < 2) {
        pieces.emplace_back(model);
    } else {
        for (std::size_t k = 0; k < model.parts.size(); ++k) {
            zelkVolume piece;
            model.extractFaces(piece, facesOfPart(model, k), static_cast<int>(k));
            pieces.push_back(std::move(piece));
        }
    }
    relinkAll(pieces);
    return pieces;
}

void splitVolumesBeforeSlicing(VolumeContainer& scene, SplitGroups& groups) {
    std::printf("\nsplit before slicing...\n");
    const Clock::time_point start = Clock::now();
    groups = SplitGroups();
    // Every allocation first: the pieces, the new list and the records, with room in the
    // list the merge fills. The scene changes only once nothing can run short any more.
    const std::vector<zelkVolume*> models = scene.models();
    std::vector<std::vector<std::unique_ptr<zelkVolume>>> piecesOf(models.size());
    std::size_t total = 0;
    for (std::size_t m = 0; m < models.size(); ++m) {
        const zelkVolume& model = *models[m];
        ++total;
        if (model.parts.size() < 2) continue;
        std::vector<zelkVolume> pieces = splitIntoParts(model);
        total += pieces.size() - 1;
        for (zelkVolume& piece : pieces) {
            auto stored = std::make_unique<zelkVolume>(std::move(piece));
            model.placement.copyPlacementTo(stored->placement);
            stored->placement.outOfRange = model.placement.outOfRange;
            stored->relink();
            // A model changed since the engine last saw it keeps saying so through its parts.
            stored->changed = model.changed;
            // The piece keeps the whole model's centre, so its surface stays where its part was.
            stored->placement.localCentre = model.placement.localCentre;
            stored->placement.markDisplayStale();
            stored->placement.refreshSize();
            piecesOf[m].push_back(std::move(stored));
        }
    }
    SplitGroups made;
    made.starts.reserve(models.size());
    made.sizes.reserve(models.size());
    // The join builds its list here: one slot per group, and room for every model of the split
    // scene should the records not match it when it is joined.
    made.wholeModels.reserve(models.size() + total);
    made.wholeModels.resize(models.size());
    std::vector<std::unique_ptr<zelkVolume>> after;
    after.reserve(total);

    std::vector<std::unique_ptr<zelkVolume>> before;
    scene.swapModels(before);
    for (std::size_t m = 0; m < before.size(); ++m) {
        made.starts.push_back(static_cast<int>(after.size()));
        if (piecesOf[m].empty()) {
            // A single part is sliced as it is: the model itself goes on, not a copy.
            made.sizes.push_back(1);
            after.push_back(std::move(before[m]));
            continue;
        }
        made.sizes.push_back(static_cast<int>(piecesOf[m].size()));
        made.wholeModels[m] = std::move(before[m]);
        for (std::unique_ptr<zelkVolume>& piece : piecesOf[m]) after.push_back(std::move(piece));
    }
    scene.swapModels(after);
    groups = std::move(made);
    std::printf("split before slicing time : %d ms\n\n", elapsedMs(start));
    std::fflush(stdout);
}

void mergeVolumesAfterSlicing(VolumeContainer& scene, SplitGroups& groups) {
    const Clock::time_point start = Clock::now();
    // The joined list is built in the list of whole models, whose room the split made: slot g
    // holds group g's whole model until the groups before it have taken their slots, which never
    // lie behind g, so that no whole model is overwritten. Any room still missing is asked for
    // while the scene and the list are whole (a reserve that fails changes neither); from the
    // swap on nothing asks for memory.
    const std::size_t groupCount = std::min(groups.starts.size(), groups.sizes.size());
    groups.wholeModels.reserve(std::max(groups.wholeModels.size(), groupCount) +
                               static_cast<std::size_t>(scene.count()));
    if (groups.wholeModels.size() < groupCount) groups.wholeModels.resize(groupCount);
    std::vector<std::unique_ptr<zelkVolume>> split;
    scene.swapModels(split);
    std::vector<std::unique_ptr<zelkVolume>> joined = std::move(groups.wholeModels);
    std::size_t slot = 0;
    int next = 0;
    for (std::size_t g = 0; g < groupCount; ++g) {
        const int first = groups.starts[g];
        const int size = groups.sizes[g];
        std::unique_ptr<zelkVolume> model = std::move(joined[g]);
        // A group joins the models that follow the previous group's in the split scene. The
        // whole model of a record that does not match the scene is kept as it is; so are the
        // models of the split scene that no group joins (behind the others, below).
        if (first == next && size >= 1 && first + size <= static_cast<int>(split.size())) {
            next += size;
            const auto f = static_cast<std::size_t>(first);
            if (model) {
                model->changed = split[f]->changed;
                for (std::size_t i = f; i < f + static_cast<std::size_t>(size); ++i)
                    split[i].reset();
            } else if (size == 1) {
                model = std::move(split[f]);
            }
        }
        if (model) joined[slot++] = std::move(model);
    }
    // Whole models past the records, then the models of the split scene no group took.
    for (std::size_t i = groupCount; i < joined.size(); ++i) {
        if (joined[i]) joined[slot++] = std::move(joined[i]);
    }
    joined.resize(slot);
    for (std::unique_ptr<zelkVolume>& model : split) {
        if (model) joined.push_back(std::move(model));
    }
    scene.swapModels(joined);
    groups = SplitGroups();
    std::printf("\nmerging after slicing time : %d ms\n\n", elapsedMs(start));
    std::fflush(stdout);
}

QVector2D getFootprintMinXY(const VolumeContainer& scene) {
    const FootprintExtremes e = footprintExtremes(scene);
    return QVector2D(e.minX, e.minY);
}

QVector2D getFootprintMaxXY(const VolumeContainer& scene) {
    const FootprintExtremes e = footprintExtremes(scene);
    return QVector2D(e.maxX, e.maxY);
}
