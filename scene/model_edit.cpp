#include "scene/model_edit.h"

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
    std::vector<std::unique_ptr<zelkVolume>> before;
    scene.swapModels(before);
    std::vector<std::unique_ptr<zelkVolume>> after;
    for (std::unique_ptr<zelkVolume>& model : before) {
        groups.starts.push_back(static_cast<int>(after.size()));
        if (model->parts.size() < 2) {
            // A single part is sliced as it is: the model itself goes on, not a copy.
            groups.sizes.push_back(1);
            after.push_back(std::move(model));
            continue;
        }
        std::vector<zelkVolume> pieces = splitIntoParts(*model);
        groups.sizes.push_back(static_cast<int>(pieces.size()));
        for (zelkVolume& piece : pieces) {
            auto stored = std::make_unique<zelkVolume>(std::move(piece));
            model->placement.copyPlacementTo(stored->placement);
            stored->placement.outOfRange = model->placement.outOfRange;
            stored->relink();
            // A model changed since the engine last saw it keeps saying so through its parts.
            stored->changed = model->changed;
            // The piece keeps the whole model's centre, so its surface stays where its part was.
            stored->placement.localCentre = model->placement.localCentre;
            stored->placement.markDisplayStale();
            stored->placement.refreshSize();
            after.push_back(std::move(stored));
        }
    }
    scene.swapModels(after);
    std::printf("split before slicing time : %d ms\n\n", elapsedMs(start));
    std::fflush(stdout);
}

void mergeVolumesAfterSlicing(VolumeContainer& scene, const SplitGroups& groups) {
    const Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<zelkVolume>> split;
    scene.swapModels(split);
    std::vector<std::unique_ptr<zelkVolume>> joined;
    std::vector<bool> taken(split.size(), false);
    for (std::size_t g = 0; g < groups.starts.size() && g < groups.sizes.size(); ++g) {
        const int first = groups.starts[g];
        const int size = groups.sizes[g];
        if (first < 0 || size < 1 || first + size > static_cast<int>(split.size())) continue;
        std::unique_ptr<zelkVolume> model = std::move(split[static_cast<std::size_t>(first)]);
        taken[static_cast<std::size_t>(first)] = true;
        if (size > 1) {
            const bool changed = model->changed;
            for (int i = first + 1; i < first + size; ++i) {
                model->append(*split[static_cast<std::size_t>(i)]);
                taken[static_cast<std::size_t>(i)] = true;
            }
            model->relink();
            model->changed = changed;
        }
        joined.push_back(std::move(model));
    }
    // Models the records do not name (none after a split of this scene) are kept at the end.
    for (std::size_t i = 0; i < split.size(); ++i) {
        if (!taken[i] && split[i]) joined.push_back(std::move(split[i]));
    }
    scene.swapModels(joined);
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
