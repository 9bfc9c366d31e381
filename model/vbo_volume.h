#pragma once

#include <QGLViewer/frame.h>
#include <QGLViewer/quaternion.h>

#include <QMatrix4x4>
#include <QVector3D>
#include <cstddef>
#include <memory>
#include <vector>

class zelkVolume;
struct MeshVertex;

// Placement and display record of one model, embedded in its zelkVolume.
//
// Coordinate chain of a mesh vertex v (millimetres):
//   centred  c = float(v) - localCentre                       (single precision)
//   scaled   s = (pendingScaleMatrix * bakedScaleMatrix) * c  (single precision)
//   placed   p = frame.inverseCoordinatesOf(double(s))        (double precision)
// The display buffers hold the scaled vertices; the view applies the frame when it draws.
//
// The record makes no GL call: a change of the scaled triangles only marks its display
// buffers stale. The scene builds, uploads and draws them while the view's context is current,
// so everything here works without a display.

// GPU data of one placement record, built by the scene. The record owns it, so the buffers go
// with the model, but never looks inside.
class DisplayBuffers {
public:
    virtual ~DisplayBuffers() = default;
};

class VboVolume {
public:
    // Vertex loops over more vertices than this share the work among the OpenMP threads.
    static constexpr std::ptrdiff_t kParallelVertices = 50000;

    explicit VboVolume(zelkVolume* model = nullptr);
    // Copies the placement; the model pointer starts null and the buffers empty until the
    // owning model's copy relinks it. The remembered orientation starts again at identity.
    VboVolume(const VboVolume& other);
    // Copies every field including the model pointer and the remembered orientation, but never
    // the display buffers: this record drops its own and gets new ones at its next draw, so no
    // buffer is ever owned (and released) by two records.
    VboVolume& operator=(const VboVolume& other);
    ~VboVolume();

    // Mesh, buffers and geometry queries.
    void setMesh(zelkVolume* model);
    void computeLocalCentre();
    std::vector<QVector3D> getCentredVertices() const;
    std::vector<QVector3D> getScaledVertices() const;
    // getScaledVertices written into out, which holds one slot per mesh vertex (a display
    // buffer's storage, so that the vertices are not copied again).
    void writeScaledVertices(QVector3D* out) const;
    std::vector<int> getTriangleIndices() const;
    std::vector<QVector3D> getTriangleVertices() const;
    // The scaled triangles as separate corners with one flat normal per triangle: the arrays
    // the display buffers hold.
    void buildTriangleBuffers(std::vector<QVector3D>& vertices,
                              std::vector<QVector3D>& normals) const;
    // The same, written into arrays of three slots per face from the scaled vertices
    // (getScaledVertices): the display buffers' own storage.
    void writeTriangleBuffers(const QVector3D* scaledVertices, QVector3D* vertices,
                              QVector3D* normals) const;
    // The scaled triangles changed: the display buffers are rebuilt before the next draw.
    void markDisplayStale();
    void worldBounds(QVector3D& min, QVector3D& max) const;
    QVector3D worldMinCorner() const;
    QVector3D refreshSize();
    float radius() const;
    void copyPlacementTo(VboVolume& other) const;
    // One mesh vertex less the local centre, in single precision.
    QVector3D centred(const MeshVertex& v) const;
    // The placed (world) position in millimetres of one scaled vertex.
    qglviewer::Vec placed(const QVector3D& scaledVertex) const;

    // Transform operations; each returns true when it changed something.
    bool translate(double dx, double dy, double dz);
    bool rotateLocal(double degrees, double ax, double ay, double az);
    bool rotateWorld(double degrees, double ax, double ay, double az);
    void storeOrientation();
    void restoreOrientation();
    bool resetOrientation();
    bool resetPosition();
    bool resetScale();
    void bakeScale();
    void updatePendingScale();
    bool scale(double sx, double sy, double sz);
    bool scaleAxis(double factor, int axis, bool uniform);
    bool scaleAxisToSize(double millimetres, int axis, bool uniform);
    bool scaleToSize(double x, double y, double z);
    bool applyScaleToMesh(double sx, double sy, double sz);

    zelkVolume* volume = nullptr;
    // Built and drawn by the scene (null until the first draw); never shared by two records.
    std::unique_ptr<DisplayBuffers> display;
    // The scaled triangles changed since the display buffers were built.
    bool displayStale = true;
    qglviewer::Frame frame;           // position (mm) and orientation on the plate
    qglviewer::Frame referenceFrame;  // where resetPosition / resetOrientation return to
    qglviewer::Quaternion rememberedOrientation;
    QVector3D size;  // worldMax - worldMin, millimetres
    QVector3D worldMin;
    QVector3D worldMax;
    bool outOfRange = false;  // written only by the build-volume check
    // Change flags: set by the transforms, cleared by the scene's bounds refresh. They start
    // set so that a model entering the scene marks it dirty.
    bool moved = true;
    bool rotated = true;
    bool scaled = true;
    QVector3D bakedScale{1.0f, 1.0f, 1.0f};    // factors already in bakedScaleMatrix
    QVector3D currentScale{1.0f, 1.0f, 1.0f};  // factors along the world axes, as shown
    QMatrix4x4 bakedScaleMatrix;
    QMatrix4x4 pendingScaleMatrix;  // scaling since the last bakeScale
    QVector3D localCentre;          // centre of the mesh's own bounding box, millimetres

private:
    void releaseDisplay();
    void refreshBounds();
};
