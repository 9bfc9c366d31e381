#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "engine/support_grid.h"
#include "engine/support_layer.h"
#include "engine/wipe_tower.h"
#include "model/zelk_volume.h"

// The scene: the ordered list of loaded models, the scene's corners in whole micrometres and
// the support data the engine keeps for the scene. GUI thread only; the engine's parallel
// loops read the stored models while the GUI thread drives a slicing run.
class VolumeContainer {
public:
    VolumeContainer() = default;
    VolumeContainer(const VolumeContainer&) = delete;
    VolumeContainer& operator=(const VolumeContainer&) = delete;

    // The number of stored models.
    int count() const { return static_cast<int>(volumes_.size()); }
    // The model at index, counted from the front; null for any index outside 0 .. count - 1.
    zelkVolume* getVolume(int index);
    const zelkVolume* getVolume(int index) const;
    // The stored models in scene order.
    std::vector<zelkVolume*> models();
    std::vector<const zelkVolume*> models() const;
    // Stores a copy at the end. The caller then relinks the stored copy (getVolume(count - 1)).
    void appendVolume(const zelkVolume& model);
    // Appends the model by taking its mesh over instead of copying it.
    void appendVolume(zelkVolume&& model);
    // Destroys the model at index; the models behind it move down one index. False, changing
    // nothing, for an index outside 0 .. count - 1.
    bool removeVolume(int index);
    // Takes the model at index out of the scene, as removeVolume does, but hands it to the
    // caller and leaves the support data alone (discardSupport is the caller's to call); null,
    // changing nothing, for an index outside 0 .. count - 1. Takes no memory.
    std::unique_ptr<zelkVolume> takeVolume(int index);
    // Destroys every model; always true.
    bool clear();
    // Exchanges the stored models with list, leaving the dirty flag and the support data as
    // they are: splitting models into parts for a slicing run and joining them again keeps
    // every surface where it was, so the support (the user's brush edits among it) still fits.
    void swapModels(std::vector<std::unique_ptr<zelkVolume>>& list) { volumes_.swap(list); }
    // Drops the support results that depend on the models, the wipe tower among them.
    void discardSupport();
    // Name of the last part of the last model; empty without a model or part.
    QString getLastMeshName() const;
    // Recompute, store and return the scene corners; an empty scene keeps the stored ones.
    IntPoint3 getMaxCorner();
    IntPoint3 getMinCorner();
    // Refreshes every model's corners, folds changed models into the dirty flag and recomputes
    // the scene corners and size.
    void updateBounds();

    // The support raster with the user's brush edits; its hasSupport is the scene's support
    // flag. Rebuilt by the engine only when the models or the support settings changed.
    SupportGrid supportGrid;
    // One entry per layer index, emptied and refilled by every slicing run.
    std::vector<SupportLayer> supportLayers;
    // The largest layer count over all models, written by every slicing run.
    int layerCount = 0;
    // Written by every slicing run beside the models (micrometres): every skirt or brim ring,
    // innermost first; the area of the raft; the wipe tower of every layer index, its
    // footprint (the outer square of layer 0) and the four corners of layer 0's middle square.
    PolygonSet skirt;
    PolygonSet raftOutline;
    std::vector<WipeTowerLayer> wipeTowerLayers;
    PolygonSet wipeTowerFootprint;
    std::vector<IntPoint> wipeTowerCorners;
    IntPoint3 sceneSize;  // maxCorner - minCorner per axis
    IntPoint3 minCorner;
    IntPoint3 maxCorner;
    // The scene changed since the engine last built the support grid.
    bool dirty = false;

private:
    // A stored model never moves in memory: its placement record points back at it and the
    // engine keeps pointers to stored models during a run.
    std::vector<std::unique_ptr<zelkVolume>> volumes_;
};

// The main window's world-coordinate update, kept here because the engine slices its result:
// writes every vertex's placed position (millimetres) into the model's world vertices and, as
// whole micrometres truncated toward zero, into its micrometre positions; then refreshes the
// model's and the scene's corners. An index outside the scene is ignored.
void update_VBO_to_Volume(VolumeContainer& scene, int index);
// update_VBO_to_Volume for every model, then updateBounds; prints the time it took.
void update_VBO_to_Volume_All(VolumeContainer& scene);
