#pragma once

// The print-direction optimiser: tries six orientations of one model (as it stands, upside
// down, and on each of its four sides) and measures for each the support material under its
// overhangs, the area of steep overhanging surface and the area of thin regions too narrow for
// walls, and renders a thumbnail of it.
//
// A run turns the scene's model itself through the candidates (the view drops it and checks
// the build volume each time), writes its whole-micrometre positions, slices it into its own
// layers and estimates the support on a grid of its own. Afterwards, finished or cancelled, the
// model stands exactly where it stood, with its positions, layers, change flags and range flag
// as before, so the scene's support grid and the user's brush marks are kept: only a candidate
// applied later changes the model. GUI thread; the slicing and the thin-region offsets run
// their layers in parallel.

#include <QImage>
#include <QSize>
#include <QVector3D>
#include <memory>
#include <vector>

#include "engine/support_grid.h"

class AnalysisHost;
class ConfigSettings;
class Viewer;
class zelkVolume;

class PrintDirectionOptimizer {
public:
    static constexpr int kCandidates = 6;

    PrintDirectionOptimizer();
    ~PrintDirectionOptimizer();
    PrintDirectionOptimizer(const PrintDirectionOptimizer&) = delete;
    PrintDirectionOptimizer& operator=(const PrintDirectionOptimizer&) = delete;

    // Measures the six candidates of the scene's model at index behind a progress box with
    // Cancel; the support angle in degrees (0 is taken as 1). True when all six were measured;
    // false without a window, view or model, or when the user cancelled (the candidates not
    // measured keep their earlier values). Throws std::bad_alloc when memory runs out, with the
    // model put back as after a cancel.
    bool run(AnalysisHost* host, int index, double supportAngle);
    // Turns the model of the last run into candidate i from the orientation it had when that
    // run began, drops it onto the plate and redraws the view. Nothing without a run or when the
    // model has left the scene. When memory runs short on the way, the model is put back where
    // and as it stood when that run began, and the std::bad_alloc goes on to the caller.
    void applyDirection(int candidate);

    // The angle the run uses: 0 degrees acts as 1.
    static double effectiveSupportAngle(double degrees);
    // Writes the model's placed positions in whole micrometres (truncated toward zero) and its
    // corners; a lowest point between 1 and 999 µm up (or below the plate) goes exactly onto
    // the plate and "auto On Platform" is printed; a higher one is lowered by 999 µm only.
    static void updateWorldCoordinates(zelkVolume& model);
    // Slices the model into its own layers with the layer heights and repair switches of the
    // settings; layers split in parallel.
    static void sliceModel(zelkVolume& model, const ConfigSettings& settings);
    // Square micrometres of the outlines narrower than about 400 µm over every layer: what an
    // opening (shrink by 200, grow by 250, miter joins) removes. Layers in parallel, summed in
    // layer order.
    static double thinRegionCost(const zelkVolume& model);

    const std::vector<double>& supportCosts() const { return supportCost; }
    const std::vector<double>& overhangCosts() const { return overhangCost; }
    const std::vector<double>& thinRegionCosts() const { return thinCost; }
    const std::vector<QImage>& thumbnails() const { return images; }
    // The size the thumbnails are drawn at, in device pixels: the size they are shown at, so
    // that no picture is drawn larger and scaled down. 250 x 250 until set.
    void setThumbnailSize(const QSize& size) { thumbnailSize = size; }
    static double candidateAngle(int candidate);
    static QVector3D candidateAxis(int candidate);

private:
    struct SavedModel;
    // Puts the model back exactly as the run found it and checks its build volume again.
    void restoreModel();
    // Puts the model's placement (position, orientation, flags) back as the run found it; the
    // mesh itself is never changed by turning it.
    void restorePlacement();
    bool modelInScene() const;

    AnalysisHost* mainWindow = nullptr;
    zelkVolume* model = nullptr;
    Viewer* view = nullptr;
    std::unique_ptr<SavedModel> saved;
    // The estimate's working grid; the scene's grid keeps the user's marks.
    SupportGrid grid;
    std::vector<double> supportCost;
    std::vector<double> overhangCost;
    std::vector<double> thinCost;
    std::vector<QImage> images;
    QSize thumbnailSize{250, 250};
};
