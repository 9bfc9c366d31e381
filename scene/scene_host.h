#pragma once

// Everything the 3D view needs of the main window, as one small interface of the scene's own:
// the window's view mode and flags, its layer colour list and profile values, the slicing
// processor (which holds the scene, the engine settings, the support edit layer and the model
// offset), the two layer sliders, and the window's commands that the view's context menu and
// keys call. The main window implements it; tests use a fake. GUI thread only.

#include <QString>
#include <functional>
#include <vector>

#include "engine/engine_values.h"

class ConfigSettings;
class QAbstractSlider;
class ZELKfffProcessor;
class zelkVolume;

class SceneHost {
public:
    virtual ~SceneHost() = default;

    // The checked one of the window's view buttons "normalViewer", "editViewer" and
    // "layerViewer" (exactly one is checked at a time).
    enum class ViewButton { Normal, Edit, Layer };
    virtual ViewButton checkedViewButton() const = 0;
    // The colour-by-layer switch "btn_coloredLayer" and the action "actionReplication_Print".
    virtual bool coloredLayerOn() const = 0;
    virtual bool replicationPrintOn() const = 0;

    // The thickness-analysis dialog exists and is visible; the analysis-open flag, set while
    // the dialog is open; the model the analysis works on (none when there is no analysis).
    virtual bool isShownAnalysisDialog() const = 0;
    virtual bool analysisOpen() const = 0;
    virtual const zelkVolume* analysedVolume() const = 0;
    // Draws the analysis over the analysed model with the view's context current: its
    // thickness outlines or its faces in their overhang colours, as the analysis panel chooses.
    virtual void drawAnalysis() = 0;
    // The normal view is active with the colour-by-layer switch off.
    virtual bool isVolumeEditable() const = 0;
    // Set while a slicing run is under way.
    virtual bool slicingBusy() const = 0;
    // The G-code file opened for preview; empty when none.
    virtual QString loadedGcodePath() const = 0;

    // The layer colour list: (first layer, cartridge) pairs, cartridge -1 a pause. The view
    // sorts it in place by first layer when it draws the bands.
    virtual std::vector<CartridgeBand>& coloredLayerList() = 0;
    // Millimetres: object_sink of the first cartridge's profile, layer_height and object_sink
    // of the common profile.
    virtual double firstCartridgeObjectSink() const = 0;
    virtual double commonLayerHeight() const = 0;
    virtual double commonObjectSink() const = 0;

    // The window's engine settings, one per cartridge (µm): the build-volume check reads its
    // margins from them.
    virtual const std::vector<ConfigSettings>& engineSettings() const = 0;
    // Rebuilds the engine settings list from the current profiles, one per cartridge, so that
    // the margins read after it follow them.
    virtual void refreshEngineSettings() = 0;
    // The window's slicing processor; its models pointer is the scene the view shows.
    virtual ZELKfffProcessor* processor() = 0;
    // The layer view's slider "layerSlider" and the support edit view's slider "editSlider";
    // a change of their values calls the view's SetLayer.
    virtual QAbstractSlider* layerSlider() = 0;
    virtual QAbstractSlider* editSlider() = 0;

    // The view emptied its toolpath preview because the models changed since the preview was
    // made of them (Viewer::previewShowsScene). Called from the event loop after the frame
    // that found it, never from inside a paint.
    virtual void toolpathsOutdated() {}

    // Commands of the context menu and the keys.
    virtual void DeleteSelectedVolume() = 0;
    virtual void ShowMultiplyDialog() = 0;
    virtual void MergingSelectedObjectes() = 0;
    virtual void SplitSelectedObject() = 0;
    virtual void DeleteVolume_All() = 0;
    virtual void ReloadVolume_All() = 0;
    virtual void DeleteAllSupports() = 0;
    virtual void ResetAllSupports() = 0;
    // Placement commands that the view's menu and mouse start and whose bodies belong to the
    // placement code: laying the selection flat, and pushing the other models away from it
    // after a drag.
    virtual void LayFlat() = 0;
    virtual void pushOthersAway() = 0;

    // Runs an edit of the models' placements that the view or one of its panels started (a
    // move, turn, scale, fit, drop, lay flat or push-apart). The window puts every model back
    // where it was when memory runs short in it, says so and returns false; an edit started
    // inside another one is part of that one. Without a window, the edit just runs.
    virtual bool runPlacementEdit(const std::function<void()>& edit) {
        edit();
        return true;
    }
};
