#pragma once

// The slicing stage of a run: every model of the scene is cut into layers and each layer is
// split into islands. The processor drives it with its progress display; the functions keep no
// state of their own.
//
// Threads: both steps run parallel loops over planes or layers on all threads of the parallel
// runtime (OMP_NUM_THREADS). Each iteration writes only its own plane or layer slot, so the
// result is the same on any thread count.

#include <atomic>
#include <functional>

class ConfigSettings;
class VolumeContainer;

// Builds every model's planes from the first cartridge's settings (first plane at
// initialLayerThickness - layerThickness / 2, then every layerThickness; the repair bits pick
// open-outline keeping and extensive stitching) and gives each model one empty layer per plane.
// Returns the largest plane count, which is also stored as the scene's layer count. Cannot be
// cancelled.
int prepareMeshLayers(VolumeContainer& models, const ConfigSettings& settings);

// The per-layer loop: layer i of every model that has one is filled from plane i, whose
// outlines are then released. layerCount is prepareMeshLayers's result.
//
// cancelled is read before every layer; once set, the remaining layers are skipped. progress
// (may be empty) is called with the layer index only on the calling thread, before that
// layer's work; it is the place to poll the user's cancel button and set cancelled. Worker
// threads never call it. Returns false when the run was cancelled; the layers done so far stay.
bool splitMeshLayers(VolumeContainer& models, const ConfigSettings& settings, int layerCount,
                     std::atomic<bool>& cancelled, const std::function<void(int)>& progress);

// Both steps in order. maxLayerCount receives the largest plane count.
bool runSlicingStage(VolumeContainer& models, const ConfigSettings& settings,
                     std::atomic<bool>& cancelled, const std::function<void(int)>& progress,
                     int& maxLayerCount);
