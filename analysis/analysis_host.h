#pragma once

// Everything the analysis needs of the main window, as one small interface of its own: the
// window as parent of the progress box and the panel, the scene, the window's scratch profile
// and engine settings for the conversion, the common profile, the analyser it owns, a redraw of
// the 3D view, the closing of the analysis panel, and for the print-direction optimiser the 3D
// view itself and the end of its dialog. The main window implements it; tests use a
// fake. GUI thread only.

class ConfigSettings;
class QWidget;
class SliceProfile;
class SliceProfileForCommon;
class VolumeAnalyzer;
class Viewer;
class VolumeContainer;

class AnalysisHost {
public:
    virtual ~AnalysisHost() = default;

    // The main window: parent of the progress box and of the analysis panel.
    virtual QWidget* analysisParent() = 0;
    // The scene whose integer bounds the analysis overwrites.
    virtual VolumeContainer& analysisScene() = 0;
    // The window's analysis profile (every value zero) and engine settings, used only as the
    // analysis's conversion scratch, and the current common profile folded into them.
    virtual SliceProfile& analysisProfile() = 0;
    virtual ConfigSettings& analysisConfig() = 0;
    virtual const SliceProfileForCommon& analysisCommonProfile() const = 0;
    // The one analyser of the window.
    virtual VolumeAnalyzer& volumeAnalyzer() = 0;
    // Redraws the 3D view.
    virtual void updateAnalysisView() = 0;
    // Closes the analysis: deletes the panel (deferred), forgets it and enables the window's
    // main controls again. A second call finds no panel and does nothing.
    virtual void DeleteAnalysisDialog() = 0;
    // The panel is being destroyed: the window clears its analysis-open flag unless a newer
    // panel has taken its place.
    virtual void analysisDialogDestroyed(const QWidget* dialog) = 0;

    // The 3D view: the print-direction optimiser turns, drops and range-checks the model through
    // it and takes its thumbnails from it.
    virtual Viewer* analysisViewer() = 0;
    // The optimiser dialog is being destroyed: the window accepts dropped files again.
    virtual void optimizedDialogDestroyed() = 0;
};
