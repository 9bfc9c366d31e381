#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/int_point3.h"
#include "model/mesh_layer.h"
#include "model/mesh_slicer.h"
#include "model/vbo_volume.h"

// A position in millimetres as doubles (the world positions written before slicing).
struct Point3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct MeshVertex {
    // Millimetres, in the model file's own frame.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // Micrometres: the file position truncated toward zero when the vertex is made; before
    // slicing the world-coordinate update overwrites it with the world position. Nothing in
    // the model record refreshes it from x, y, z.
    IntPoint3 ipos;
    // One entry per corner that uses this vertex (a face using it twice is listed twice).
    std::vector<std::int32_t> faces;
};

struct MeshFace {
    // Vertex indices; their order gives the face's orientation.
    std::array<std::int32_t, 3> corners{{0, 0, 0}};
    // neighbours[k] is the face across the edge corners[k] -> corners[(k + 1) % 3], or -1 when
    // that edge is open. A face that was just added holds 0 until neighbours are computed.
    std::array<std::int32_t, 3> neighbours{{0, 0, 0}};
};

struct MeshPart {
    std::int32_t materialId = -1;        // -1: the file named no material
    QColor colour = QColor(0, 0, 0, 0);  // alpha 0: the part has no colour of its own
    std::int32_t faceEnd = 0;            // one past the part's last face
    std::int32_t cartridgeIndex = 0;     // cartridge that prints and colours this part
    QString name;                        // the model's file path or the part's name
};

// One loaded model: mesh, part table, placement record and the engine's per-model layers.
// The placement record and the slicer point back at the model, so a copy must be relinked
// before use and a model stored in the scene must never move in memory.
class zelkVolume {
public:
    zelkVolume();
    // Deep copy; the placement record starts detached and the slicer still points at other, so
    // call relink() on the copy.
    zelkVolume(const zelkVolume& other);
    // Takes the mesh over without copying it (a loaded model handed to the scene); like a copy,
    // the placement record starts detached, so call relink() on the new model. other is left
    // empty.
    zelkVolume(zelkVolume&& other) noexcept;
    // Assigning whole models would leave the placement record pointing at the wrong model.
    zelkVolume& operator=(const zelkVolume&) = delete;
    ~zelkVolume();

    // Smallest / largest micrometre position over all vertices, per axis; (0, 0, 0) without
    // vertices. The result is also stored in cornerMin / cornerMax.
    IntPoint3 minCorner();
    IntPoint3 maxCorner();

    // Marks the model changed, points the slicer at this model and re-attaches the placement
    // record to it, which rebuilds its centre, bounds and display buffers. Call after every
    // copy, split, merge or load.
    void relink();

    // Appends other's vertices, faces and parts, shifting their indices by the counts already
    // here (open edges stay -1); then relinks.
    void append(const zelkVolume& other);

    // Fills target with the listed faces (vertices in order of first use, topology rebuilt),
    // one part copied from part partIndex, and this model's placement; relinks the target.
    zelkVolume& extractFaces(zelkVolume& target, const std::vector<std::int32_t>& faceIndices,
                             int partIndex) const;

    // Multiplies the millimetre coordinates; micrometre positions and corners stay as they are.
    void scaleVertices(double sx, double sy, double sz);

    // Recomputes every vertex's face list and every face's neighbours from shared edges. Two
    // faces share an edge when their corners there lie at the same two positions, whether or
    // not they use the same vertices. An edge used by one face or by more than two faces gives
    // no neighbour across it.
    void rebuildTopology();

    // Labels connected pieces 1..k (numbered by their smallest face index) and returns k.
    int labelConnectedParts(std::vector<std::int32_t>& labels) const;

    // Rebuilds the mesh from its own face corners, merging coinciding vertices and
    // recomputing the neighbours. Defined with the mesh repair code.
    void mergeDuplicateVertices();

    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    // Valid only after minCorner() / maxCorner() ran.
    IntPoint3 cornerMin;
    IntPoint3 cornerMax;
    // The engine's layers of this model, one per plane, replaced by every slicing run.
    std::vector<MeshLayer> layers;
    // The engine's planes of this model; relink() points it at this model.
    MeshSlicer slicer;
    VboVolume placement;
    std::vector<MeshPart> parts;  // in face order; the last faceEnd equals faces.size()
    // Vertex positions on the build plate in millimetres, one per vertex; written by the
    // world-coordinate update before slicing and emptied by the main window afterwards.
    std::vector<Point3d> worldVertices;
    // Set by relink() and by the optimiser; cleared when the scene folds it into its dirty flag.
    bool changed = false;
};
