#pragma once

// Splitting models into their mesh parts and loose shells, and joining the parts that a
// slicing run split apart. GUI thread.

#include <QVector2D>
#include <memory>
#include <vector>

#include "model/zelk_volume.h"

class VolumeContainer;

// The pieces of a model: with two or more mesh parts, each part, itself split into its
// connected shells when it has several; with one part, its shells. A model of one shell gives
// one piece, a copy of it. Each piece has one part covering all its faces and the model's
// placement (its own centre), and is relinked.
std::vector<zelkVolume> splitIntoShells(const zelkVolume& model);

// One piece per mesh part (one part covering its faces, the model's placement), or one piece,
// a copy of the model, when it has a single part. Each piece is relinked.
std::vector<zelkVolume> splitIntoParts(const zelkVolume& model);

// Which models of a split scene came from one model: the index of the group's first model and
// the number of models in it, one entry per model of the scene before the split.
// The models of two or more parts themselves wait in wholeModels (at their index before the
// split; null for a model that went on as it was) until the groups are joined again.
struct SplitGroups {
    std::vector<int> starts;
    std::vector<int> sizes;
    std::vector<std::unique_ptr<zelkVolume>> wholeModels;
};

// Every model of two or more parts becomes one model per part, each placed exactly where its
// part was (same frame, scale and centre); groups records which models belong together. The
// others stay as they are. The scene's support data and dirty flag are kept, and each part
// carries its model's changed flag (a model the engine has not seen yet still marks the scene
// dirty). Every piece is made before the scene changes: when memory runs short (std::bad_alloc)
// the scene is as it was and groups is empty.
void splitVolumesBeforeSlicing(VolumeContainer& scene, SplitGroups& groups);
// Joins every recorded group again, in scene order: a group of two or more models gives its
// whole model back as it was before the split, which takes the first part's changed flag. The
// split set aside the memory it needs; any still missing (groups changed since) is asked for
// before the scene changes, so that a shortage (std::bad_alloc) leaves the scene and groups as
// they were. groups is empty after it.
void mergeVolumesAfterSlicing(VolumeContainer& scene, SplitGroups& groups);

// The smallest / largest x and y of the footprint hulls of every model whose outOfRange flag
// is clear, at the last world-coordinate update: (999, 999) / (0, 0) without any.
QVector2D getFootprintMinXY(const VolumeContainer& scene);
QVector2D getFootprintMaxXY(const VolumeContainer& scene);
