#pragma once

// The thickness and overhang analysis of one model. The main window owns one analyser for its
// whole life: each analysis clears it, hands it the selected model, prepares (places the model
// exactly on the plate in whole micrometres and slices it into the model's own layers),
// measures the wall thickness at every outline point behind a progress box with Cancel, and
// computes the face normals. The panel then recolours the results for a threshold or an angle
// without measuring again.
//
// Geometry and colours are plain data, built and tested without a display. The GL buffers are
// made from them lazily by the two draw calls, which the 3D view makes while its context is
// current. GUI thread only; the measurement runs its layers in parallel from the GUI thread.

#include <QColor>
#include <QVector2D>
#include <QVector3D>
#include <memory>
#include <vector>

class AnalysisHost;
class zelkVolume;

class VolumeAnalyzer {
public:
    VolumeAnalyzer();
    ~VolumeAnalyzer();
    VolumeAnalyzer(const VolumeAnalyzer&) = delete;
    VolumeAnalyzer& operator=(const VolumeAnalyzer&) = delete;

    // Forgets the window and the model and empties the measurement and its buffers.
    void clear();
    // Set before each analysis: the main window and the analysed model (the scene's own).
    void setHost(AnalysisHost* host) { mainWindow = host; }
    void setModel(zelkVolume* model) { volume = model; }
    zelkVolume* model() const { return volume; }

    // Writes the model's whole-micrometre world positions with its lowest point on the plate,
    // stores its bounds as the scene's, and slices it into its own layers with the layer heights
    // and repair switches of the common profile.
    void prepareModel();
    // Measures every outline point of every layer; false when the user cancelled (the layers
    // measured so far are kept). Needs a host for the progress box. Throws std::bad_alloc when
    // memory runs out, with nothing of the measurement kept.
    bool calculateThickness();
    // One unit normal per face from the whole-micrometre positions; faces lying on the plate get
    // (0, 0, 1), degenerate faces the zero vector.
    void calculateFaceNormals();
    // Blue where the thickness is at least the threshold (mm), red where thinner.
    void updateThicknessColours(double threshold);
    // Flags the faces steeper downward than the angle (degrees) and colours them red, the
    // others blue.
    void updateOverhang(double angle);

    // Draw calls of the 3D view, with its context current: the outlines in world millimetres,
    // or the model's faces in their overhang colours in the model's frame.
    void drawThickness();
    void drawOverhang();

    // Results, per layer, part, outline polygon and point.
    const std::vector<std::vector<std::vector<std::vector<double>>>>& thicknessList() const {
        return thickness;
    }
    const std::vector<std::vector<std::vector<std::vector<QVector2D>>>>& pointNormalList() const {
        return pointNormals;
    }
    const std::vector<std::vector<std::vector<std::vector<QColor>>>>& pointColourList() const {
        return pointColours;
    }
    // Per face.
    const std::vector<QVector3D>& faceNormalList() const { return faceNormals; }
    const std::vector<bool>& overhangList() const { return overhangFlags; }
    // The outline points as x, y, z floats in world millimetres with one red, green, blue float
    // triple each, in layer, part, polygon and point order; the overhang colours, three equal
    // triples per face.
    const std::vector<float>& outlineVertexData() const { return outlineVertices; }
    const std::vector<float>& outlineColourData() const { return outlineColours; }
    const std::vector<float>& overhangColourData() const { return overhangColours; }

private:
    // Fills the thickness and normal lists of one layer from the model's layer storage.
    void measureLayer(std::size_t layer);
    void buildOutlineVertices();

    AnalysisHost* mainWindow = nullptr;
    zelkVolume* volume = nullptr;
    std::vector<std::vector<std::vector<std::vector<double>>>> thickness;
    std::vector<std::vector<std::vector<std::vector<QVector2D>>>> pointNormals;
    std::vector<std::vector<std::vector<std::vector<QColor>>>> pointColours;
    std::vector<QVector3D> faceNormals;
    std::vector<bool> overhangFlags;

    // What the GL buffers are made from. Each outline polygon is one line loop: its first
    // point's index and its point count in the outline arrays.
    struct Loop {
        int first = 0;
        int count = 0;
    };
    std::vector<Loop> loops;
    std::vector<float> outlineVertices;
    std::vector<float> outlineColours;
    std::vector<float> overhangColours;

    // The GL side, made and drawn only with the view's context current.
    struct GlBuffers;
    std::unique_ptr<GlBuffers> gl;
    bool outlineVerticesStale = true;
    bool outlineColoursStale = true;
    bool overhangColoursStale = true;
};
